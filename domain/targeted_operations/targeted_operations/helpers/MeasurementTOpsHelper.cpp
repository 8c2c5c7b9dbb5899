/*
 * Gives QML the unit texts and rate conversions by forwarding to the free functions in utils. Two
 * things are added here: the per-area texts get the area unit through perArea(), and the shorter
 * overloads fill in displayPrecision() and, without a flag, ask for trailing zeros to be kept. No
 * state is held, so calls may come in any order.
 */
#include "targeted_operations/helpers/MeasurementTOpsHelper.h"

#include "targeted_operations/helpers/utils.h"

#include "kwproject/helpers/MeasurementSystemHelper.h"

namespace tops::helpers {

namespace {
QString perArea(const QString& unitText)
{
    // The area unit is asked for on every call and not cached here; a unit text "kg" with the area
    // unit "ha" gives "kg/ha".
    return unitText + QStringLiteral("/") + MeasurementSystemHelper::instance()->areaUnitText();
}
} // namespace

MeasurementTOpsHelper::MeasurementTOpsHelper(QObject* parent) : QObject(parent) {}

QVariantList MeasurementTOpsHelper::supportedPrescriptionUnits() const
{
    QVariantList units;
    for (const PrescriptionUnit unit : utils::supportedPrescriptionUnits())
        units.append(QVariant::fromValue(unit));
    return units;
}

QString MeasurementTOpsHelper::prescriptionUnitFullText(PrescriptionUnit unit) const
{
    // The utils:: qualifier is needed: unqualified, the name finds this method and it would call
    // itself without end.
    return utils::prescriptionUnitFullText(unit);
}

QString MeasurementTOpsHelper::prescriptionUnitPerAreaFullText(PrescriptionUnit unit) const
{
    return perArea(utils::prescriptionUnitFullText(unit));
}

QString MeasurementTOpsHelper::prescriptionUnitTextBehindValue(PrescriptionUnit unit) const
{
    return utils::prescriptionUnitTextBehindValue(unit);
}

QString MeasurementTOpsHelper::prescriptionUnitPerAreaTextBehindValue(PrescriptionUnit unit) const
{
    return perArea(utils::prescriptionUnitTextBehindValue(unit));
}

double MeasurementTOpsHelper::ratePerArea(PrescriptionUnit unit, double ratePerSquareMeter, int precision) const
{
    return utils::ratePerArea(unit, ratePerSquareMeter, precision);
}

double MeasurementTOpsHelper::ratePerArea(PrescriptionUnit unit, double ratePerSquareMeter) const
{
    return utils::ratePerArea(unit, ratePerSquareMeter, displayPrecision());
}

QString MeasurementTOpsHelper::ratePerAreaString(PrescriptionUnit unit, double ratePerSquareMeter,
                                                 bool removeTrailingZeros, int precision) const
{
    return utils::ratePerAreaString(unit, ratePerSquareMeter, removeTrailingZeros, precision);
}

QString MeasurementTOpsHelper::ratePerAreaString(PrescriptionUnit unit, double ratePerSquareMeter,
                                                 bool removeTrailingZeros) const
{
    return utils::ratePerAreaString(unit, ratePerSquareMeter, removeTrailingZeros, displayPrecision());
}

QString MeasurementTOpsHelper::ratePerAreaString(PrescriptionUnit unit, double ratePerSquareMeter) const
{
    return utils::ratePerAreaString(unit, ratePerSquareMeter, false, displayPrecision());
}

double MeasurementTOpsHelper::ratePerSquareMeter(PrescriptionUnit unit, double ratePerArea) const
{
    // No precision is taken here, so displayPrecision() plays no part; digits already dropped for
    // display cannot be regained.
    return utils::ratePerSquareMeter(unit, ratePerArea);
}

} // namespace tops::helpers
