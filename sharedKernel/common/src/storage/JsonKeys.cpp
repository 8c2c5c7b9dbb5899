/*
 * Turns key enumerators into the texts used as JSON member names. Each enum type has its own
 * table, and the overloads of key pick the table by argument type, then let lookup use the
 * enumerator's number as the index. The order of a table must therefore match the numbering of its
 * enum. Reading and writing code that goes through key stays in step, but data stored under an
 * earlier text is no longer found once that text changes.
 */
#include "common/storage/JsonKeys.h"

#include <array>
#include <cstddef>

namespace data::storage {
namespace {

// A value outside the table gives an empty string, not an error. With kCommon, value 2 gives
// "displayName", while 7 is past the last index, 6, and gives the empty string.
template <std::size_t N, typename E>
QString lookup(const std::array<const char*, N>& table, E value)
{
    const int index = static_cast<int>(value);
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        return {};
    // The table texts are plain ASCII, so reading them as Latin-1 is exact. A new QString is built
    // on each call.
    return QString::fromLatin1(table[static_cast<std::size_t>(index)]);
}

// The sizes are written out by hand. Too many texts for the size fail to compile, but too few
// leave null pointers at the end, which lookup turns into empty keys. Change the number together
// with the list.
constexpr std::array<const char*, 7> kCommon{"layerType", "uuid", "displayName", "modificationDate",
                                             "version", "channels", "creationDate"};
// Insert a new text at the position of its enumerator. One put in the wrong place shifts those
// after it, and the code still compiles while using wrong names.
constexpr std::array<const char*, 14> kProject{"layers", "dataSync", "boundaries", "borders", "added",
                                               "removed", "exported", "docID", "name", "description",
                                               "fieldSize", "numberOfAnnotations", "vadudOravurov",
                                               "excludeData"};
constexpr std::array<const char*, 18> kLayer{"fileName", "creationType", "imageType", "annotationFileName",
                                             "annotationDisplayState", "sourceLayerUuid", "colorMap",
                                             "colorMapEqualizationMode", "colorMapOutOfBoundsMode",
                                             "colorMapMinValue", "colorMapMaxValue", "imageIndexName",
                                             "imageIndexFormula", "processingOptions", "satelliteOptions",
                                             "basemapOptions", "targetedOperationsSettings",
                                             "colorCompositeType"};
constexpr std::array<const char*, 2> kBasemap{"basemapSource", "showBasemapLayerBorder"};
constexpr std::array<const char*, 3> kSatellite{"satellitePlusInstrumentName", "satelliteProcessingInfo",
                                                "satelliteProviderType"};
constexpr std::array<const char*, 10> kTops{"gridSettings", "geoImageInfo", "gridColorset", "obstaclesFileName",
                                            "boundaryFileName", "flightParameters", "prescriptionRates",
                                            "prescriptionRateUnit", "zonesGridFileName", "zonesOpacity"};
// "flightHeight" answers to value 0 and "sprayWidth" to value 1; swapping them would exchange the
// two numbers in stored data without any error.
constexpr std::array<const char*, 2> kFlight{"flightHeight", "sprayWidth"};
constexpr std::array<const char*, 2> kRate{"index", "rate"};
constexpr std::array<const char*, 6> kGrid{"cellsFileName", "cellSize", "rotation", "offsetH", "offsetV",
                                           "cellCountXAndY"};
constexpr std::array<const char*, 5> kGeoImage{"wkt", "rows", "cols", "gsd", "transform"};
// With a single entry, only value 0 gives a key.
constexpr std::array<const char*, 1> kFormula{"formula"};
// From here to kRequest, names with underscores are common, unlike the camel case of the tables
// above. JSON member names are compared exactly, so the spelling must not be unified.
constexpr std::array<const char*, 5> kVadud{"layer_id", "report", "request_data", "request_user", "status"};
constexpr std::array<const char*, 3> kReport{"calculated_data", "insights", "reference_data"};
constexpr std::array<const char*, 4> kCalculated{"bbch_most_likely", "bbch_next_most_likely", "gdd",
                                                 "nearest_city"};
constexpr std::array<const char*, 4> kInsights{"crop_development", "crop_health", "soil_analysis", "conclusion"};
constexpr std::array<const char*, 11> kReference{"area_soil_composition", "weather_data", "date",
                                                 "et0_fao_evapotranspiration", "precipitation_sum",
                                                 "shortwave_radiation_sum", "soil_moisture_mean",
                                                 "sunshine_duration", "temperature_2m_min",
                                                 "temperature_2m_max", "temperature_2m_mean"};
// The longest table, with indices 0 to 20. Styles are mixed even within it, as "userid" next to
// "crop_type" shows.
constexpr std::array<const char*, 21> kRequest{"locale_string", "userid", "crop_type", "date_planting",
                                               "date_acquisition", "watering", "histogram_min",
                                               "histogram_max", "histogram_avg", "histogram_vals", "bucket",
                                               "counts", "color", "midpoint", "true_if_sat", "index_kind",
                                               "colorscheme", "ui_layer_name", "location_lat", "location_lng",
                                               "location_size"};
// Some texts also occur in other tables, such as "creationDate" in kCommon and "description" in
// kProject. They do not clash, because the enum type selects the table; a rename in one place
// leaves the other as it is.
constexpr std::array<const char*, 11> kAnnotation{"attachmentPath", "attachmentName", "title", "description",
                                                  "fill", "color", "name", "highestPoint", "lowestPoint",
                                                  "visualType", "creationDate"};

} // namespace

// The compiler picks the overload from the enum type. A new key enum needs a table above and one
// more line here, and the pairing of type and table is checked by nothing but this list.
QString key(CommonKey k) { return lookup(kCommon, k); }
QString key(ProjectKey k) { return lookup(kProject, k); }
QString key(LayerKey k) { return lookup(kLayer, k); }
QString key(BasemapOptionsKey k) { return lookup(kBasemap, k); }
QString key(SatelliteOptionsKey k) { return lookup(kSatellite, k); }
QString key(TargetedOperationsKey k) { return lookup(kTops, k); }
QString key(FlightParametersKey k) { return lookup(kFlight, k); }
QString key(PrescriptionRateKey k) { return lookup(kRate, k); }
QString key(GridKey k) { return lookup(kGrid, k); }
QString key(GeoImageKey k) { return lookup(kGeoImage, k); }
QString key(IndexFormulaKey k) { return lookup(kFormula, k); }
QString key(VadudOravurovKey k) { return lookup(kVadud, k); }
QString key(ReportKey k) { return lookup(kReport, k); }
QString key(CalculatedDataKey k) { return lookup(kCalculated, k); }
QString key(InsightsKey k) { return lookup(kInsights, k); }
QString key(ReferenceDataKey k) { return lookup(kReference, k); }
QString key(RequestKey k) { return lookup(kRequest, k); }
QString key(AnnotationPropertyKey k) { return lookup(kAnnotation, k); }

} // namespace data::storage
