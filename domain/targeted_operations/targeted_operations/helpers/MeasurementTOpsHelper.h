/*
 * Declares a QML singleton that offers prescription unit texts and converts rates between square
 * metres and the area unit shown to the user. The rate methods come in overloads that differ in
 * their number of arguments; the ones without a precision use displayPrecision(), so pages that
 * leave it out agree on the digits.
 */
#pragma once

#include "targeted_operations/TOpsCommon.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

namespace tops::helpers {

// The prescription unit texts and rate conversions for QML pages.
class MeasurementTOpsHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using PrescriptionUnit = tops::common::PrescriptionUnit;

    // The default argument makes the class default-constructible, which lets the QML engine create
    // the singleton itself.
    explicit MeasurementTOpsHelper(QObject* parent = nullptr);

    Q_INVOKABLE QVariantList supportedPrescriptionUnits() const;
    // The enum is spelled with its full namespace, not the alias above, because moc records
    // parameter types as written.
    Q_INVOKABLE QString prescriptionUnitFullText(tops::common::PrescriptionUnit unit) const;
    Q_INVOKABLE QString prescriptionUnitPerAreaFullText(tops::common::PrescriptionUnit unit) const;
    Q_INVOKABLE QString prescriptionUnitTextBehindValue(tops::common::PrescriptionUnit unit) const;
    Q_INVOKABLE QString prescriptionUnitPerAreaTextBehindValue(tops::common::PrescriptionUnit unit) const;
    Q_INVOKABLE double ratePerArea(tops::common::PrescriptionUnit unit, double ratePerSquareMeter, int precision) const;
    Q_INVOKABLE double ratePerArea(tops::common::PrescriptionUnit unit, double ratePerSquareMeter) const;
    Q_INVOKABLE QString ratePerAreaString(tops::common::PrescriptionUnit unit, double ratePerSquareMeter,
                                          bool removeTrailingZeros, int precision) const;
    Q_INVOKABLE QString ratePerAreaString(tops::common::PrescriptionUnit unit, double ratePerSquareMeter,
                                          bool removeTrailingZeros) const;
    Q_INVOKABLE QString ratePerAreaString(tops::common::PrescriptionUnit unit, double ratePerSquareMeter) const;
    Q_INVOKABLE double ratePerSquareMeter(tops::common::PrescriptionUnit unit, double ratePerArea) const;
    Q_INVOKABLE int displayPrecision() const { return 2; }
};

} // namespace tops::helpers
