/*
 * Converts metric values to the units and text shown to the user, and converts displayed numbers
 * back to metric ones. C++ and QML work through the object given by `instance()`, with the unit
 * texts as properties and most conversions as invokable methods. The inline static conversions at
 * the end are plain arithmetic with fixed factors and read no user setting, so a caller picks the
 * unit by picking the function.
 */
#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QGeoCoordinate>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class GeometryItem;

// Turns metric quantities (lengths, areas, rates, ground sampling distances, map scales,
// coordinates) into display text and values in the user's measurement system, and back. Holds no
// state: every call reads the measurement system, the product and the coordinates format anew.
class MeasurementSystemHelper : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString areaUnitText READ areaUnitText NOTIFY measurementSystemChanged)
    Q_PROPERTY(QString gsdUnitText READ gsdUnitText NOTIFY measurementSystemChanged)
    Q_PROPERTY(QString lengthUnitText READ lengthUnitText NOTIFY measurementSystemChanged)
public:
    enum AreaUnit { ACRES = 0, HECTARES = 1, SQUARE_FEET = 2, SQUARE_KILOMETERS = 3, SQUARE_METERS = 4 };
    // Registering the enum makes its numbers visible to QML and to the meta-object system, so
    // renumbering an entry also affects code that holds the plain integer.
    Q_ENUM(AreaUnit)
    enum LengthUnit { Centimeters = 0, Inches = 1, Feet = 2, Kilometers = 3, Meters = 4, Miles = 5 };
    Q_ENUM(LengthUnit)

    static MeasurementSystemHelper* instance();

    QString areaUnitText() const;
    QString gsdUnitText() const;
    QString lengthUnitText() const;

    Q_INVOKABLE int defaultPrecisionStatistics() const { return 5; }
    Q_INVOKABLE QString gsdToString(double meters, int precision = 3) const;
    Q_INVOKABLE QString lengthToString(double meters, int precision = 3, bool units = true) const;
    Q_INVOKABLE QString areaToString(double squareMeters, int precision = 3, bool printUnit = true) const;
    Q_INVOKABLE QString pixelsSizeToString(QSize pixelSize) const;
    Q_INVOKABLE QString areaToLocalUnitsString(double squareMeters, int precision = 8) const;
    // A rate per area converts the opposite way to an area: 0.01 per square metre is 100 per
    // hectare, while 0.01 square metres is 0.000001 hectares.
    Q_INVOKABLE double ratePerArea(double ratePerSquareMeter, int precision = 8) const;
    Q_INVOKABLE double rateToUnitsPerArea(double rate) const;
    Q_INVOKABLE QString legendUnitsText(application::LegendType valueType) const;
    Q_INVOKABLE double legendValueToMeasurementUnits(double value, application::LegendType valueType) const;
    Q_INVOKABLE double legendValueFromMeasurementUnits(double value, application::LegendType valueType) const;
    Q_INVOKABLE QString formatLegendValue(double value, application::LegendType valueType,
                                          bool useFixedPointFormat = false, int precision = 3) const;
    Q_INVOKABLE QString formatLatLong(QGeoCoordinate coordinate) const;
    Q_INVOKABLE QString formatDMSCoord(QGeoCoordinate coordinate) const;
    Q_INVOKABLE QString formatCoord(QGeoCoordinate coordinate) const;
    Q_INVOKABLE double gsdToValue(double meters) const;
    Q_INVOKABLE double valueToGsd(double value) const;
    Q_INVOKABLE QString lengthWithOptimalUnit(double meters) const;
    Q_INVOKABLE QString lengthRangeWithOptimalUnit(double minMeters, double maxMeters) const;
    Q_INVOKABLE double lengthToLocalUnits(double meters) const;
    // The number carries no unit, so it has to be converted back under the same measurement system
    // it was shown in: 10 is 3.048 m if it meant feet, but 10 m if it meant metres.
    Q_INVOKABLE double lengthFromLocalUnits(double value) const;
    Q_INVOKABLE QVariantList computeScaleBarParameters(float latitude, float zoomLevel, int referenceSize,
                                                       double screenToOffscreenDpiFactor = 1.0,
                                                       double lengthPerPixelsOverride = 0) const;
    Q_INVOKABLE double lengthPerMapPixelAtLatitudeAndZoomLevel(float latitude, float zoomLevel) const;
    // The offscreen renderer's name for the scale bar: {label, extra pixels}.
    QVariantList scaleBarLabel(float latitude, float zoomLevel, int width, double scale, double metresPerPixel) const
    {
        // The arguments are matched by position: `width` becomes the reference size, `scale` the
        // DPI factor and `metresPerPixel` the length-per-pixel override, where 0 equals the
        // default of the called method.
        return computeScaleBarParameters(latitude, zoomLevel, width, scale, metresPerPixel);
    }
    Q_INVOKABLE double distanceInLocalCoordinates(QGeoCoordinate pointA, QGeoCoordinate pointB) const;
    Q_INVOKABLE QString lengthToStringWithLabel(double sizeInMeters) const;
    Q_INVOKABLE QString areaToStringWithLabel(double sizeInSquareMeters) const;

    static AreaUnit areaUnitFor(double squareMeters);
    static LengthUnit lengthUnitFor(double meters);
    static QString areaUnitName(AreaUnit unit);
    static QString lengthPerPixelUnitText(LengthUnit unit);
    static double metricScaleBarLength(double value);
    static double roundAreaToDisplayed(double squareMeters, bool round);
    static double squareMetersToHectares(double value) { return value / 10000.0; }
    static double hectaresToSquareMeters(double value) { return value * 10000.0; }
    // An acre is 43,560 square feet of 0.3048 m squared, which gives exactly 4046.8564224 square
    // metres; 10,000 square metres become about 2.471 acres. The inverse below uses the same
    // factor, so a round trip changes a value by no more than floating-point rounding.
    static double squareMetersToAcres(double value) { return value / 4046.8564224; }
    static double acresToSquareMeters(double value) { return value * 4046.8564224; }
    static double metersToFeet(double value) { return value / 0.3048; }
    static double feetToMeters(double value) { return value * 0.3048; }
    // Agrees with the foot factor above, since 12 × 0.0254 = 0.3048; 0.0508 m gives 2 inches.
    static double metersToInches(double value) { return value / 0.0254; }
    static double roundToOneDecimal(double value);
    static double squareMetersToLocalAreaUnits(double value);
    static QPair<QString, QString> measurementLabelAndValue(const GeometryItem& item);
    static QPair<QString, QString> areaLabelAndValue(double squareMeters);
    static QPair<QString, QString> lengthLabelAndValue(double meters);
    static QString joinLabelAndValue(const QPair<QString, QString>& labelAndValue);
    static double pathLengthInLocalCoordinates(const QList<QGeoCoordinate>& path);

signals:
    // Notifies all three unit-text properties at once. A QML binding that merely calls an
    // invokable method is not evaluated again by this signal, unless it also reads one of those
    // properties.
    void measurementSystemChanged();

private:
    // Being private, it keeps outside code from constructing a second object, whose signal the
    // existing connections would not hear.
    MeasurementSystemHelper() = default;

    // Square metres or metres in the unit, by the factors of the unit tables, and back.
    static double toAreaUnit(double squareMeters, AreaUnit unit);
    // Needs the unit that produced the value: 2 is 20,000 square metres as hectares, but about
    // 8,094 as acres.
    static double fromAreaUnit(double value, AreaUnit unit);
    static double toLengthUnit(double meters, LengthUnit unit);
    static QString lengthUnitName(LengthUnit unit);
};
