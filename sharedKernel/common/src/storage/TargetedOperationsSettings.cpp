/*
 * Converts the settings of a targeted operation to JSON and back: the grid, the geo image
 * placement, file names, flight parameters and prescription rates. TargetedOperationsSettings is
 * the outer object and hands the grid and the image part to their own toJson, readJson and
 * copyFrom. Most measures are stored as texts with a fixed number of decimals, while the transform
 * and the opacity are plain JSON numbers. Each reader has to match the form its writer chose.
 */
#include "common/storage/TargetedOperationsSettings.h"

#include "common/enums/ApplicationEnums.h"
#include "common/storage/JsonKeys.h"
#include "JsonValues.h"

#include <QJsonArray>
#include <QMetaEnum>

namespace data::storage {

// The colour mode is stored by enumerator name, so the numbers may be reordered but the names must
// stay. A number without an enumerator gives an empty text.
QString colorModeName(int colorMode)
{
    const char* name = QMetaEnum::fromType<application::ColorMode>().valueToKey(colorMode);
    return name ? QString::fromLatin1(name) : QString();
}

// The reverse of colorModeName: the match is exact and case-sensitive, and an empty or unknown
// name gives INVALID.
int colorModeFromName(const QString& name)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<application::ColorMode>().keyToValue(name.toLatin1().constData(), &ok);
    return ok && !name.isEmpty() ? value : static_cast<int>(application::ColorMode::INVALID);
}

QJsonObject GridSettings::toJson() const
{
    QJsonObject object;
    object.insert(key(GridKey::CELLS_FILE_NAME), m_cellsFileName);
    // Six decimals limit the precision: a cell size of 2.5 becomes "2.500000", and 0.0000004 would
    // be stored as "0.000000".
    object.insert(key(GridKey::CELL_SIZE), json::fixed(m_cellSize, 6));
    object.insert(key(GridKey::ROTATION), json::fixed(m_rotation, 6));
    object.insert(key(GridKey::OFFSET_H), json::fixed(m_offsetH, 6));
    object.insert(key(GridKey::OFFSET_V), json::fixed(m_offsetV, 6));
    // The count is an int but is written in the same text form as its neighbours, so 12 becomes
    // "12.000000".
    object.insert(key(GridKey::CELL_COUNT_X_AND_Y), json::fixed(static_cast<double>(m_cellCountXAndY), 6));
    return object;
}

void GridSettings::readJson(const QJsonObject& object)
{
    setCellsFileName(object.value(key(GridKey::CELLS_FILE_NAME)).toString());
    // The size, rotation and offsets are taken from texts only. "2.500000" gives 2.5, while a bare
    // JSON number gives 0.0.
    setCellSize(json::textToDouble(object.value(key(GridKey::CELL_SIZE))));
    setRotation(json::textToDouble(object.value(key(GridKey::ROTATION))));
    setOffsetH(json::textToDouble(object.value(key(GridKey::OFFSET_H))));
    setOffsetV(json::textToDouble(object.value(key(GridKey::OFFSET_V))));
    // Goes through double because "12.000000" does not parse as an int. The cast then cuts any
    // fraction, and a plain JSON number 12 works as well.
    setCellCountXAndY(static_cast<int>(json::numberOrText(object.value(key(GridKey::CELL_COUNT_X_AND_Y)))));
}

void GridSettings::copyFrom(const GridSettings& other)
{
    m_cellsFileName = other.m_cellsFileName;
    m_cellSize = other.m_cellSize;
    m_rotation = other.m_rotation;
    m_offsetH = other.m_offsetH;
    m_offsetV = other.m_offsetV;
    m_cellCountXAndY = other.m_cellCountXAndY;
}

QJsonObject GeoImageTransform::toJson() const
{
    QJsonObject object;
    object.insert(key(GeoImageKey::COLS), m_cols);
    object.insert(key(GeoImageKey::ROWS), m_rows);
    object.insert(key(GeoImageKey::GSD), json::fixed(m_gsd, 6));
    QJsonArray transform;
    // The coefficients are told apart by position alone, so their order must be kept. As JSON
    // numbers they are not rounded to six decimals.
    for (double v : m_transform)
        transform.append(v);
    object.insert(key(GeoImageKey::TRANSFORM), transform);
    object.insert(key(GeoImageKey::WKT), m_wkt);
    return object;
}

void GeoImageTransform::readJson(const QJsonObject& object)
{
    setCols(object.value(key(GeoImageKey::COLS)).toInt());
    setRows(object.value(key(GeoImageKey::ROWS)).toInt());
    // Read from either a text or a number, unlike the grid measures.
    setGsd(json::numberOrText(object.value(key(GeoImageKey::GSD))));
    QList<double> transform;
    // An entry that is not a number becomes 0.0 instead of being skipped, so the coefficients
    // after it do not shift.
    for (const QJsonValue& v : object.value(key(GeoImageKey::TRANSFORM)).toArray())
        transform.append(v.toDouble(0.0));
    setTransform(transform);
    setWkt(object.value(key(GeoImageKey::WKT)).toString());
}

void GeoImageTransform::copyFrom(const GeoImageTransform& other)
{
    m_wkt = other.m_wkt;
    m_rows = other.m_rows;
    m_cols = other.m_cols;
    m_gsd = other.m_gsd;
    m_transform = other.m_transform;
}

QJsonObject TargetedOperationsSettings::toJson() const
{
    QJsonObject object;
    object.insert(key(TargetedOperationsKey::GRID_SETTINGS), m_gridSettings.toJson());
    object.insert(key(TargetedOperationsKey::GEO_IMAGE_INFO), m_geoImageInfo.toJson());
    object.insert(key(TargetedOperationsKey::GRID_COLORSET), colorModeName(m_gridColorset));
    object.insert(key(TargetedOperationsKey::BOUNDARY_FILE_NAME), m_boundaryFileName);
    object.insert(key(TargetedOperationsKey::OBSTACLES_FILE_NAME), m_obstaclesFileName);
    object.insert(key(TargetedOperationsKey::ZONES_GRID_FILE_NAME), m_zonesGridFileName);
    object.insert(key(TargetedOperationsKey::ZONES_OPACITY), m_zonesOpacity);
    QJsonObject flight;
    // The pair has no names of its own: first is the flight height and second the spray width.
    // readJson passes them in this same order.
    flight.insert(key(FlightParametersKey::FLIGHT_HEIGHT), json::fixed(m_flightParameters.first, 6));
    flight.insert(key(FlightParametersKey::SPRAY_WIDTH), json::fixed(m_flightParameters.second, 6));
    object.insert(key(TargetedOperationsKey::FLIGHT_PARAMETERS), flight);
    QJsonArray rates;
    for (const PrescriptionRate& rate : m_prescriptionRates) {
        QJsonObject entry;
        entry.insert(key(PrescriptionRateKey::INDEX), rate.index);
        // Ten decimals rather than six, so small rates survive: 0.00001234 is stored as
        // "0.0000123400", where six decimals would leave "0.000012".
        entry.insert(key(PrescriptionRateKey::RATE), json::fixed(rate.rate, 10));
        rates.append(entry);
    }
    object.insert(key(TargetedOperationsKey::PRESCRIPTION_RATES), rates);
    object.insert(key(TargetedOperationsKey::PRESCRIPTION_RATE_UNIT), m_prescriptionRateUnit);
    return object;
}

void TargetedOperationsSettings::readJson(const QJsonObject& object)
{
    setBoundaryFileName(object.value(key(TargetedOperationsKey::BOUNDARY_FILE_NAME)).toString());
    setObstaclesFileName(object.value(key(TargetedOperationsKey::OBSTACLES_FILE_NAME)).toString());
    // A missing group arrives as an empty object, which sets the grid's texts to empty and its
    // numbers to zero.
    m_gridSettings.readJson(object.value(key(TargetedOperationsKey::GRID_SETTINGS)).toObject());
    m_geoImageInfo.readJson(object.value(key(TargetedOperationsKey::GEO_IMAGE_INFO)).toObject());
    setGridColorset(colorModeFromName(object.value(key(TargetedOperationsKey::GRID_COLORSET)).toString()));
    setZonesGridFileName(object.value(key(TargetedOperationsKey::ZONES_GRID_FILE_NAME)).toString());
    // A missing or non-numeric opacity reads as 0.5, so layers without the key show half
    // transparent zones instead of invisible ones.
    setZonesOpacity(object.value(key(TargetedOperationsKey::ZONES_OPACITY)).toDouble(0.5));
    const QJsonObject flight = object.value(key(TargetedOperationsKey::FLIGHT_PARAMETERS)).toObject();
    setFlightParameters(json::textToDouble(flight.value(key(FlightParametersKey::FLIGHT_HEIGHT))),
                        json::textToDouble(flight.value(key(FlightParametersKey::SPRAY_WIDTH))));
    for (const QJsonValue& v : object.value(key(TargetedOperationsKey::PRESCRIPTION_RATES)).toArray()) {
        // An entry that is not an object reads as index 0 with rate 0.0; it is not dropped.
        const QJsonObject entry = v.toObject();
        m_prescriptionRates.append({entry.value(key(PrescriptionRateKey::INDEX)).toInt(),
                                    json::textToDouble(entry.value(key(PrescriptionRateKey::RATE)))});
    }
    setPrescriptionRateUnit(object.value(key(TargetedOperationsKey::PRESCRIPTION_RATE_UNIT)).toString());
}

// Copies the nested parts and then each plain field without any conversion, so no decimals are
// lost as they would be by a trip through JSON.
void TargetedOperationsSettings::copyFrom(const TargetedOperationsSettings& other)
{
    m_gridSettings.copyFrom(other.m_gridSettings);
    m_geoImageInfo.copyFrom(other.m_geoImageInfo);
    m_gridColorset = other.m_gridColorset;
    m_obstaclesFileName = other.m_obstaclesFileName;
    m_boundaryFileName = other.m_boundaryFileName;
    m_zonesGridFileName = other.m_zonesGridFileName;
    m_flightParameters = other.m_flightParameters;
    m_prescriptionRates = other.m_prescriptionRates;
    m_prescriptionRateUnit = other.m_prescriptionRateUnit;
    m_zonesOpacity = other.m_zonesOpacity;
}

} // namespace data::storage
