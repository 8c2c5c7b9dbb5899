/*
 * Converts and formats lengths, areas, ground resolutions, rates and coordinates for display in
 * the metric or imperial system. Inputs are mostly metres or square metres; a unit is either
 * picked by magnitude through areaUnitFor and lengthUnitFor or fixed per system, and the number is
 * then formatted with the default locale. The measurement system is asked for at each conversion
 * and not stored, so a changed setting shows in the next call, but texts already produced must be
 * rebuilt. Scale bars take their lengths from two ordered tables.
 */
#include "kwproject/helpers/MeasurementSystemHelper.h"

#include "common/Product.h"
#include "core/ApplicationSettings.h"
#include "kwproject/models/GeometryItem.h"
#include "localization/CommonStrings.h"
#include "localization/LocalizationService.h"
#include "localization/TrHelpers.h"

#include <QLocale>

#include <cmath>

namespace {

// Lengths are metres per unit and areas square metres per unit, so dividing converts to the unit.
// The square foot factor is the other way round, feet per metre, and is multiplied instead.
constexpr double kInch = 0.0254;
constexpr double kFoot = 0.3048;
constexpr double kMile = 1609.344;
constexpr double kAcre = 4046.8564224;
constexpr double kHectare = 10000.0;
constexpr double kSquareFeetPerSquareMeter = 10.76391041671;
constexpr double kEarthCircumference = 40075016.686;

bool imperial()
{
    return LocalizationService::measurementSystem() == application::MeasurementSystem::IMPERIAL;
}

// Half away from zero, as std::round does.
double roundTo(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    return std::round(value * factor) / factor;
}

QString number(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

QString withSpace(const QString& value, const QString& unit)
{
    return value + trHelpers::spaceTr() + unit;
}

// Numbers of the optimal unit: one decimal below 1, none above.
QString optimalNumber(double value)
{
    return number(value, value < 1.0 ? 1 : 0);
}

// Web Mercator resolution with 256-pixel tiles: the 8 added to the zoom is 2^8 = 256. At the
// equator and zoom 0 that is 40075016.686 / 256, about 156543 m per pixel; each zoom level halves
// it, and so does moving to latitude 60, where the cosine is 0.5.
double metresPerPixel(float latitude, float zoomLevel)
{
    const float exponent = zoomLevel + 8.0f;
    return std::cos(latitude * M_PI / 180.0) * kEarthCircumference / std::pow(2.0, static_cast<double>(exponent));
}

// Pairs of upper bound and bar length in metres. The first bound that is not below the value wins,
// so the rows must stay in ascending order.
const std::pair<double, double> kMetricBars[] = {
    {0.00015, 0.01}, {0.00035, 0.02}, {0.00075, 0.05}, {0.0015, 0.1}, {0.0035, 0.2}, {0.0075, 0.5},
    {0.015, 1},      {0.035, 2},      {0.075, 5},      {0.15, 10},    {0.35, 20},    {0.75, 50},
    {1.5, 100},      {3.5, 200},      {7.5, 500},      {15, 1000},    {35, 2000},    {75, 5000},
    {150, 10000},    {350, 20000},    {750, 50000},    {1500, 100000}, {3500, 200000}, {7500, 500000},
    {15000, 1000000}};
// Same layout, still in metres, with lengths that come out round in imperial units: 0.0254 is 1
// in, 0.3048 is 1 ft, 1609.344 is 1 mi.
const std::pair<double, double> kImperialBars[] = {
    {0.00036, 0.0254}, {0.0008, 0.0508}, {0.002, 0.127},    {0.0043, 0.3048}, {0.0096, 0.6096},
    {0.022, 1.524},    {0.048, 3.048},   {0.11, 7.62},      {0.22, 15.24},    {0.43, 30.48},
    {0.96, 60.96},     {2.16, 152.4},    {4.95, 304.8},     {11.4, 804.672},  {22.8, 1609.344},
    {50.9, 3218.688},  {113.8, 8046.72}, {227.6, 16093.44}, {508.9, 32186.88}, {1138, 80467.2},
    {2276, 160934.4},  {5088, 321868.8}, {11381, 804672}};

} // namespace

// Created on the first call and kept until the program ends; callers must not delete it.
MeasurementSystemHelper* MeasurementSystemHelper::instance()
{
    static MeasurementSystemHelper helper;
    return &helper;
}

QString MeasurementSystemHelper::areaUnitText() const
{
    return imperial() ? tr("ac") : tr("ha");
}

QString MeasurementSystemHelper::gsdUnitText() const
{
    return tr("%1/px").arg(imperial() ? tr("in") : tr("cm"));
}

QString MeasurementSystemHelper::lengthUnitText() const
{
    return imperial() ? tr("ft") : tr("m");
}

// The product decides the switching points. In the first branch acres start above one acre and
// square kilometres above 1000000 m²; otherwise acres start above a quarter acre and hectares
// above 1000 m². A value exactly on a limit keeps the smaller unit: 1000 m² stays in square
// metres, while 1200 m² becomes 0.12 ha.
MeasurementSystemHelper::AreaUnit MeasurementSystemHelper::areaUnitFor(double squareMeters)
{
    if (Product::isDornal()) {
        if (imperial())
            return squareMeters > 4046.856422353577 ? ACRES : SQUARE_FEET;
        return squareMeters <= 1000000.0 ? SQUARE_METERS : SQUARE_KILOMETERS;
    }
    if (imperial())
        return squareMeters > 1011.7141055883942 ? ACRES : SQUARE_FEET;
    return squareMeters > 1000.0 ? HECTARES : SQUARE_METERS;
}

// Unlike the area limits, a value on a limit takes the larger unit: 1 m is shown in metres and
// 1000 m in kilometres. In imperial, 0.3 m is about 0.98 ft and therefore falls to inches.
MeasurementSystemHelper::LengthUnit MeasurementSystemHelper::lengthUnitFor(double meters)
{
    if (imperial()) {
        const double feet = meters / kFoot;
        if (feet < 1.0)
            return Inches;
        return feet < 5280.0 ? Feet : Miles;
    }
    if (meters < 1.0)
        return Centimeters;
    return meters < 1000.0 ? Meters : Kilometers;
}

// The default case stands for square metres, which pass through unchanged. A new unit needs a case
// here, in fromAreaUnit and in areaUnitName, or it is silently treated as square metres.
double MeasurementSystemHelper::toAreaUnit(double squareMeters, AreaUnit unit)
{
    switch (unit) {
    case ACRES:
        return squareMeters / kAcre;
    case HECTARES:
        return squareMeters / kHectare;
    case SQUARE_FEET:
        return squareMeters * kSquareFeetPerSquareMeter;
    case SQUARE_KILOMETERS:
        return squareMeters / 1000000.0;
    default:
        return squareMeters;
    }
}

// Must stay the exact inverse of toAreaUnit, because roundAreaToDisplayed converts there and back.
double MeasurementSystemHelper::fromAreaUnit(double value, AreaUnit unit)
{
    switch (unit) {
    case ACRES:
        return value * kAcre;
    case HECTARES:
        return value * kHectare;
    case SQUARE_FEET:
        return value / kSquareFeetPerSquareMeter;
    case SQUARE_KILOMETERS:
        return value * 1000000.0;
    default:
        return value;
    }
}

double MeasurementSystemHelper::toLengthUnit(double meters, LengthUnit unit)
{
    switch (unit) {
    case Centimeters:
        return meters * 100.0;
    case Inches:
        return meters / kInch;
    case Feet:
        return meters / kFoot;
    case Kilometers:
        return meters / 1000.0;
    case Miles:
        return meters / kMile;
    default:
        return meters;
    }
}

QString MeasurementSystemHelper::areaUnitName(AreaUnit unit)
{
    switch (unit) {
    case ACRES:
        return tr("ac");
    case HECTARES:
        return tr("ha");
    case SQUARE_FEET:
        return tr("ft\u00B2");
    case SQUARE_KILOMETERS:
        return tr("km\u00B2");
    default:
        return tr("m\u00B2");
    }
}

QString MeasurementSystemHelper::lengthUnitName(LengthUnit unit)
{
    switch (unit) {
    case Centimeters:
        return tr("cm");
    case Inches:
        return tr("in");
    case Feet:
        return tr("ft");
    case Kilometers:
        return tr("km");
    case Miles:
        return tr("mi");
    default:
        return tr("m");
    }
}

QString MeasurementSystemHelper::lengthPerPixelUnitText(LengthUnit unit)
{
    return tr("%1/px").arg(lengthUnitName(unit));
}

// The unit follows the size of the value, unlike gsdUnitText, which stays with centimetres or
// inches. In metric, 0.025 m at precision 1 gives 2.5 cm/px, while 2 m gives a value in m/px.
QString MeasurementSystemHelper::gsdToString(double meters, int precision) const
{
    const LengthUnit unit = lengthUnitFor(meters);
    double value = toLengthUnit(meters, unit);
    if (precision == 0)
        value = std::round(value);
    return withSpace(number(value, precision), lengthPerPixelUnitText(unit));
}

// Stays in metres or feet at any size, so 1500 m is not turned into kilometres;
// lengthWithOptimalUnit does that.
QString MeasurementSystemHelper::lengthToString(double meters, int precision, bool units) const
{
    double value = lengthToLocalUnits(meters);
    if (precision == 0)
        value = std::round(value);
    const QString text = number(value, precision);
    return units ? withSpace(text, imperial() ? tr("ft") : tr("m")) : text;
}

// The unit changes with the size even when it is not printed, so a caller that leaves it out has
// to get it from areaUnitFor for the same value.
QString MeasurementSystemHelper::areaToString(double squareMeters, int precision, bool printUnit) const
{
    const AreaUnit unit = areaUnitFor(squareMeters);
    int decimals = precision;
    // For this product the decimals follow from the unit and the caller's precision is ignored.
    if (Product::isDornal()) {
        switch (unit) {
        case ACRES:
        case HECTARES:
            decimals = 8;
            break;
        case SQUARE_FEET:
            decimals = 3;
            break;
        case SQUARE_KILOMETERS:
            decimals = 10;
            break;
        default:
            decimals = 4;
        }
    }
    const QString text = number(toAreaUnit(squareMeters, unit), decimals);
    return printUnit ? withSpace(text, areaUnitName(unit)) : text;
}

QString MeasurementSystemHelper::pixelsSizeToString(QSize pixelSize) const
{
    const QLocale locale;
    return tr("%1 x %2 pixels").arg(locale.toString(pixelSize.width()), locale.toString(pixelSize.height()));
}

// Uses acres or hectares at any size, unlike areaToString: 500 m² at precision 2 is 0.05 in
// metric.
QString MeasurementSystemHelper::areaToLocalUnitsString(double squareMeters, int precision) const
{
    return number(squareMetersToLocalAreaUnits(squareMeters), precision);
}

// A rate grows with the area it refers to, hence the multiplication: 0.02 per m² is 200 per
// hectare. The result is rounded, so converting it back with rateToUnitsPerArea returns the
// rounded rate and not the exact one.
double MeasurementSystemHelper::ratePerArea(double ratePerSquareMeter, int precision) const
{
    return roundTo(ratePerSquareMeter * (imperial() ? kAcre : kHectare), precision);
}

double MeasurementSystemHelper::rateToUnitsPerArea(double rate) const
{
    return rate / (imperial() ? kAcre : kHectare);
}

// Only lengths have a unit; formatLegendValue takes the empty text as the sign to print the bare
// number.
QString MeasurementSystemHelper::legendUnitsText(application::LegendType valueType) const
{
    if (valueType != application::LegendType::LENGTH)
        return {};
    return imperial() ? tr("ft") : tr("m");
}

double MeasurementSystemHelper::legendValueToMeasurementUnits(double value, application::LegendType valueType) const
{
    return imperial() && valueType == application::LegendType::LENGTH ? value / kFoot : value;
}

double MeasurementSystemHelper::legendValueFromMeasurementUnits(double value, application::LegendType valueType) const
{
    return imperial() && valueType == application::LegendType::LENGTH ? value * kFoot : value;
}

// The size is tested after conversion: 3100 m stays in fixed notation in metric but is about 10171
// ft in imperial and switches. The switch also changes what precision means, from decimals with
// 'f' to significant digits with 'g', so 12345 at precision 2 is shown as roughly 1.2e+04.
QString MeasurementSystemHelper::formatLegendValue(double value, application::LegendType valueType,
                                                   bool useFixedPointFormat, int precision) const
{
    const double shown = legendValueToMeasurementUnits(value, valueType);
    const bool general = !useFixedPointFormat && std::round(shown) >= 10000.0;
    const QString text = QLocale().toString(shown, general ? 'g' : 'f', precision);
    const QString unit = legendUnitsText(valueType);
    return unit.isEmpty() ? text : withSpace(text, unit);
}

// The C locale keeps the point as decimal sign; in a locale with decimal commas the separator
// between the two numbers would be ambiguous. Seven decimals resolve about a centimetre on the
// ground.
QString MeasurementSystemHelper::formatLatLong(QGeoCoordinate coordinate) const
{
    const QLocale c = QLocale::c();
    return c.toString(coordinate.latitude(), 'f', 7) + QStringLiteral(", ") + c.toString(coordinate.longitude(), 'f', 7);
}

QString MeasurementSystemHelper::formatDMSCoord(QGeoCoordinate coordinate) const
{
    // Rebuilt from latitude and longitude alone, since toString would append the altitude of a
    // coordinate that has one.
    return QGeoCoordinate(coordinate.latitude(), coordinate.longitude())
        .toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere);
}

QString MeasurementSystemHelper::formatCoord(QGeoCoordinate coordinate) const
{
    return ApplicationSettings::instance()->coordinatesFormat() == application::CoordinatesFormat::DECIMAL_DEGREES
               ? formatLatLong(coordinate)
               : formatDMSCoord(coordinate);
}

// Fixed to centimetres or inches, matching gsdUnitText, and undone by valueToGsd: 0.05 m gives 5
// in metric and back.
double MeasurementSystemHelper::gsdToValue(double meters) const
{
    return imperial() ? meters / kInch : meters * 100.0;
}

double MeasurementSystemHelper::valueToGsd(double value) const
{
    return imperial() ? value * kInch : value / 100.0;
}

QString MeasurementSystemHelper::lengthWithOptimalUnit(double meters) const
{
    const LengthUnit unit = lengthUnitFor(meters);
    return QStringLiteral("%1 %2").arg(optimalNumber(toLengthUnit(meters, unit)), lengthUnitName(unit));
}

// The larger end picks the unit for both, so 0.5 to 20 m reads "0.5 - 20 m" and not a mix of
// units. The ends are compared as formatted text: 10.2 and 10.4 m both become "10" and collapse to
// "10 m".
QString MeasurementSystemHelper::lengthRangeWithOptimalUnit(double minMeters, double maxMeters) const
{
    const LengthUnit unit = lengthUnitFor(maxMeters);
    const QString low = optimalNumber(toLengthUnit(minMeters, unit));
    const QString high = optimalNumber(toLengthUnit(maxMeters, unit));
    if (low == high)
        return QStringLiteral("%1 %2").arg(low, lengthUnitName(unit));
    return tr("%1 - %2 %3").arg(low, high, lengthUnitName(unit));
}

double MeasurementSystemHelper::lengthToLocalUnits(double meters) const
{
    return imperial() ? meters / kFoot : meters;
}

double MeasurementSystemHelper::lengthFromLocalUnits(double value) const
{
    return imperial() ? value * kFoot : value;
}

// A value above the last bound of 15000 gets 2000 km. For example 0.4 is above 0.35 but not above
// 0.75, so the bar stands for 50 m.
double MeasurementSystemHelper::metricScaleBarLength(double value)
{
    for (const auto& [bound, length] : kMetricBars)
        if (value <= bound)
            return length;
    return 2000000.0;
}

// Returns the label and the number of pixels by which the bar must differ from referenceSize,
// negative when it has to be shorter. In metric with an override of 0.4 m per pixel and a size of
// 100, v is 0.4, the bar stands for 50 m, and the second value is (50 - 40) / 0.4 = 25, making a
// bar of 125 pixels.
QVariantList MeasurementSystemHelper::computeScaleBarParameters(float latitude, float zoomLevel, int referenceSize,
                                                                double screenToOffscreenDpiFactor,
                                                                double lengthPerPixelsOverride) const
{
    // A positive override replaces latitude and zoom and also switches off the DPI factor. That
    // factor affects only the choice of bar; the pixel difference is computed from m alone.
    const bool overridden = lengthPerPixelsOverride > 0.0;
    const double m = overridden ? lengthPerPixelsOverride : metresPerPixel(latitude, zoomLevel);
    const double factor = overridden ? 1.0 : screenToOffscreenDpiFactor;
    const double v = referenceSize / 100.0 * (factor * m);
    double length = 0.0;
    LengthUnit unit;
    if (imperial()) {
        // Kept when v is above the last bound: 1000 miles in metres.
        length = 1609344.0;
        for (const auto& [bound, bar] : kImperialBars)
            if (v <= bound) {
                length = bar;
                break;
            }
        // Half a mile is 2640 ft, which lengthUnitFor would show in feet; forcing miles gives "0.5
        // mi". The direct comparison also keeps 1 mi from depending on how the division by feet
        // rounds.
        unit = length >= 804.672 ? Miles : lengthUnitFor(length);
    } else {
        length = metricScaleBarLength(v);
        unit = lengthUnitFor(length);
    }
    const QString label = QStringLiteral("%1 %2").arg(optimalNumber(toLengthUnit(length, unit)), lengthUnitName(unit));
    return {label, (length - referenceSize * m) / m};
}

double MeasurementSystemHelper::lengthPerMapPixelAtLatitudeAndZoomLevel(float latitude, float zoomLevel) const
{
    return metresPerPixel(latitude, zoomLevel);
}

// The helper's result is passed on unconverted, whichever measurement system is set.
double MeasurementSystemHelper::pathLengthInLocalCoordinates(const QList<QGeoCoordinate>& path)
{
    if (path.isEmpty())
        return 0.0;
    return helpers::geometry::pathLengthInMeters(path);
}

double MeasurementSystemHelper::distanceInLocalCoordinates(QGeoCoordinate pointA, QGeoCoordinate pointB) const
{
    return pathLengthInLocalCoordinates({pointA, pointB});
}

double MeasurementSystemHelper::roundToOneDecimal(double value)
{
    return std::round(value * 10.0) * 0.1;
}

double MeasurementSystemHelper::squareMetersToLocalAreaUnits(double value)
{
    return imperial() ? squareMetersToAcres(value) : squareMetersToHectares(value);
}

// Rounds in the unit the area would be shown in, then returns square metres. With hectares, 12344
// m² is 1.2344, rounds to 1.234 and comes back as 12340 m². The unit is chosen once from the
// unrounded area, so both conversions use the same one.
double MeasurementSystemHelper::roundAreaToDisplayed(double squareMeters, bool round)
{
    const AreaUnit unit = areaUnitFor(squareMeters);
    double value = toAreaUnit(squareMeters, unit);
    if (round)
        value = roundTo(value, 3);
    return fromAreaUnit(value, unit);
}

QPair<QString, QString> MeasurementSystemHelper::areaLabelAndValue(double squareMeters)
{
    return {commonStrings::ValueLabels().area(), instance()->areaToString(squareMeters, 3, true)};
}

QPair<QString, QString> MeasurementSystemHelper::lengthLabelAndValue(double meters)
{
    return {commonStrings::ValueLabels().length(), instance()->lengthToString(meters, 3, true)};
}

// Half a pair gives an empty text, so no label stands without its value; the empty pair that
// measurementLabelAndValue returns for other geometry types also ends up empty.
QString MeasurementSystemHelper::joinLabelAndValue(const QPair<QString, QString>& labelAndValue)
{
    if (labelAndValue.first.isEmpty() || labelAndValue.second.isEmpty())
        return {};
    return labelAndValue.first + QStringLiteral(": ") + labelAndValue.second;
}

// sizeInMetric is read as metres for a line and as square metres for polygons, so the geometry
// type has to be settled before the size is formatted. A point shows the centre of its bounding
// box, a multipoint its count.
QPair<QString, QString> MeasurementSystemHelper::measurementLabelAndValue(const GeometryItem& item)
{
    switch (item.type()) {
    case application::GeometryType::POINT:
        return {commonStrings::ValueLabels().gps(), instance()->formatCoord(item.geoBoundingBox().center())};
    case application::GeometryType::LINE:
        return lengthLabelAndValue(item.sizeInMetric());
    case application::GeometryType::POLYGON:
    case application::GeometryType::MULTIPOLYGON:
        return areaLabelAndValue(item.sizeInMetric());
    case application::GeometryType::MULTIPOINT:
        return {commonStrings::ValueLabels().count(), QString::number(item.polygonsCount())};
    default:
        return {};
    }
}

QString MeasurementSystemHelper::lengthToStringWithLabel(double sizeInMeters) const
{
    return joinLabelAndValue(lengthLabelAndValue(sizeInMeters));
}

QString MeasurementSystemHelper::areaToStringWithLabel(double sizeInSquareMeters) const
{
    return joinLabelAndValue(areaLabelAndValue(sizeInSquareMeters));
}
