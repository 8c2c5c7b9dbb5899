#pragma once

#include <QString>

// Key families of the stored entities. Keys are spelled once, here; `key` of a value outside its
// family is an empty text.
namespace data::storage {

enum class CommonKey : int { LAYER_TYPE, UUID, DISPLAY_NAME, MODIFICATION_DATE, VERSION, CHANNELS, CREATION_DATE };

enum class ProjectKey : int {
    LAYERS,
    DATA_SYNC,
    BOUNDARIES,
    BORDERS,
    ADDED,
    REMOVED,
    EXPORTED,
    DOC_ID,
    NAME,
    DESCRIPTION,
    FIELD_SIZE,
    NUMBER_OF_ANNOTATIONS,
    VADUD_ORAVUROV,
    EXCLUDE_DATA
};

enum class LayerKey : int {
    FILE_NAME,
    CREATION_TYPE,
    IMAGE_TYPE,
    ANNOTATION_FILE_NAME,
    ANNOTATION_DISPLAY_STATE,
    SOURCE_LAYER_UUID,
    COLOR_MAP,
    COLOR_MAP_EQUALIZATION_MODE,
    COLOR_MAP_OUT_OF_BOUNDS_MODE,
    COLOR_MAP_MIN_VALUE,
    COLOR_MAP_MAX_VALUE,
    IMAGE_INDEX_NAME,
    IMAGE_INDEX_FORMULA,
    PROCESSING_OPTIONS,
    SATELLITE_OPTIONS,
    BASEMAP_OPTIONS,
    TARGETED_OPERATIONS_SETTINGS,
    COLOR_COMPOSITE_TYPE
};

enum class BasemapOptionsKey : int { BASEMAP_SOURCE, SHOW_BASEMAP_LAYER_BORDER };
enum class SatelliteOptionsKey : int { SATELLITE_PLUS_INSTRUMENT_NAME, SATELLITE_PROCESSING_INFO, SATELLITE_PROVIDER_TYPE };

enum class TargetedOperationsKey : int {
    GRID_SETTINGS,
    GEO_IMAGE_INFO,
    GRID_COLORSET,
    OBSTACLES_FILE_NAME,
    BOUNDARY_FILE_NAME,
    FLIGHT_PARAMETERS,
    PRESCRIPTION_RATES,
    PRESCRIPTION_RATE_UNIT,
    ZONES_GRID_FILE_NAME,
    ZONES_OPACITY
};
enum class FlightParametersKey : int { FLIGHT_HEIGHT, SPRAY_WIDTH };
enum class PrescriptionRateKey : int { INDEX, RATE };
enum class GridKey : int { CELLS_FILE_NAME, CELL_SIZE, ROTATION, OFFSET_H, OFFSET_V, CELL_COUNT_X_AND_Y };
enum class GeoImageKey : int { WKT, ROWS, COLS, GSD, TRANSFORM };

enum class IndexFormulaKey : int { FORMULA };

enum class VadudOravurovKey : int { LAYER_ID, REPORT, REQUEST_DATA, REQUEST_USER, STATUS };
enum class ReportKey : int { CALCULATED_DATA, INSIGHTS, REFERENCE_DATA };
enum class CalculatedDataKey : int { BBCH_MOST_LIKELY, BBCH_NEXT_MOST_LIKELY, GDD, NEAREST_CITY };
enum class InsightsKey : int { CROP_DEVELOPMENT, CROP_HEALTH, SOIL_ANALYSIS, CONCLUSION };
enum class ReferenceDataKey : int {
    AREA_SOIL_COMPOSITION,
    WEATHER_DATA,
    DATE,
    ET0_FAO_EVAPOTRANSPIRATION,
    PRECIPITATION_SUM,
    SHORTWAVE_RADIATION_SUM,
    SOIL_MOISTURE_MEAN,
    SUNSHINE_DURATION,
    TEMPERATURE_2M_MIN,
    TEMPERATURE_2M_MAX,
    TEMPERATURE_2M_MEAN
};
enum class RequestKey : int {
    LOCALE_STRING,
    USERID,
    CROP_TYPE,
    DATE_PLANTING,
    DATE_ACQUISITION,
    WATERING,
    HISTOGRAM_MIN,
    HISTOGRAM_MAX,
    HISTOGRAM_AVG,
    HISTOGRAM_VALS,
    BUCKET,
    COUNTS,
    COLOR,
    MIDPOINT,
    TRUE_IF_SAT,
    INDEX_KIND,
    COLORSCHEME,
    UI_LAYER_NAME,
    LOCATION_LAT,
    LOCATION_LNG,
    LOCATION_SIZE
};

// Attribute keys of the map's annotation items (no stored entity uses them).
enum class AnnotationPropertyKey : int {
    ATTACHMENT_PATH,
    ATTACHMENT_NAME,
    TITLE,
    DESCRIPTION,
    FILL,
    COLOR,
    NAME,
    HIGHEST_POINT,
    LOWEST_POINT,
    VISUAL_TYPE,
    CREATION_DATE
};

QString key(CommonKey k);
QString key(ProjectKey k);
QString key(LayerKey k);
QString key(BasemapOptionsKey k);
QString key(SatelliteOptionsKey k);
QString key(TargetedOperationsKey k);
QString key(FlightParametersKey k);
QString key(PrescriptionRateKey k);
QString key(GridKey k);
QString key(GeoImageKey k);
QString key(IndexFormulaKey k);
QString key(VadudOravurovKey k);
QString key(ReportKey k);
QString key(CalculatedDataKey k);
QString key(InsightsKey k);
QString key(ReferenceDataKey k);
QString key(RequestKey k);
QString key(AnnotationPropertyKey k);

} // namespace data::storage

// The annotation property key of an index (0-10; any other gives an empty text), under the names
// the geometry and annotation code use.
inline QString geometryAttributeName(int index)
{
    return data::storage::key(static_cast<data::storage::AnnotationPropertyKey>(index));
}
namespace helpers::geometry {
inline QString attributeKeyName(int index) { return geometryAttributeName(index); }
} // namespace helpers::geometry
