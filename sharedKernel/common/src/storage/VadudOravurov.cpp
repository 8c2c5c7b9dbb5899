/*
 * Converts a stored crop report to JSON and back, together with the request that led to it and its
 * status. VadudOravurov is the outer record: it writes its own ids and status and nests the JSON
 * of the report and the request data. The report in turn splits into calculated values, insight
 * texts and reference data with soil shares and monthly weather. Readers do not report errors; a
 * missing group is read as an empty object, so its fields fall back to zeros, empty texts or empty
 * lists.
 */
#include "common/storage/VadudOravurov.h"

#include "common/storage/JsonKeys.h"
#include "JsonValues.h"

#include <QJsonArray>

namespace data::storage {
namespace {

// Weather records are stored by month, so the day is lost: 17 May 2024 is written as "2024-05" and
// reads back as 1 May 2024.
const QString kMonthFormat = QStringLiteral("yyyy-MM");

// Gives texts such as "2024-05-17". An unset date becomes an empty text, which parses to an
// invalid date again, so it stays unset over a round trip.
QString isoDate(const QDate& date) { return date.isValid() ? date.toString(Qt::ISODate) : QString(); }

QJsonObject weatherToJson(const WeatherRecord& w)
{
    using K = ReferenceDataKey;
    QJsonObject o;
    o.insert(key(K::DATE), w.date.isValid() ? w.date.toString(kMonthFormat) : QString());
    // The measurements are plain JSON numbers, not the fixed-decimal texts used for layers and
    // projects, so they are not rounded to a set number of decimals.
    o.insert(key(K::ET0_FAO_EVAPOTRANSPIRATION), w.et0FaoEvapotranspiration);
    o.insert(key(K::PRECIPITATION_SUM), w.precipitationSum);
    o.insert(key(K::SHORTWAVE_RADIATION_SUM), w.shortwaveRadiationSum);
    o.insert(key(K::SOIL_MOISTURE_MEAN), w.soilMoistureMean);
    o.insert(key(K::SUNSHINE_DURATION), w.sunshineDuration);
    o.insert(key(K::TEMPERATURE_2M_MIN), w.temperature2mMin);
    o.insert(key(K::TEMPERATURE_2M_MAX), w.temperature2mMax);
    o.insert(key(K::TEMPERATURE_2M_MEAN), w.temperature2mMean);
    return o;
}

// Absent measurements become 0.0, so afterwards a missing value cannot be told from a measured
// zero.
WeatherRecord weatherFromJson(const QJsonObject& o)
{
    using K = ReferenceDataKey;
    WeatherRecord w;
    // Needs the same pattern as the writer; a full date such as "2024-05-17" does not match it and
    // gives an invalid date.
    w.date = QDate::fromString(o.value(key(K::DATE)).toString(), kMonthFormat);
    w.et0FaoEvapotranspiration = o.value(key(K::ET0_FAO_EVAPOTRANSPIRATION)).toDouble();
    w.precipitationSum = o.value(key(K::PRECIPITATION_SUM)).toDouble();
    w.shortwaveRadiationSum = o.value(key(K::SHORTWAVE_RADIATION_SUM)).toDouble();
    w.soilMoistureMean = o.value(key(K::SOIL_MOISTURE_MEAN)).toDouble();
    w.sunshineDuration = o.value(key(K::SUNSHINE_DURATION)).toDouble();
    w.temperature2mMin = o.value(key(K::TEMPERATURE_2M_MIN)).toDouble();
    w.temperature2mMax = o.value(key(K::TEMPERATURE_2M_MAX)).toDouble();
    w.temperature2mMean = o.value(key(K::TEMPERATURE_2M_MEAN)).toDouble();
    return w;
}

} // namespace

QJsonObject RequestData::toJson() const
{
    using K = RequestKey;
    QJsonObject o;
    o.insert(key(K::LOCALE_STRING), m_localeString);
    o.insert(key(K::USERID), uuidToString(m_userId));
    o.insert(key(K::CROP_TYPE), m_cropType);
    o.insert(key(K::DATE_PLANTING), isoDate(m_datePlanting));
    o.insert(key(K::DATE_ACQUISITION), isoDate(m_dateAcquisition));
    o.insert(key(K::WATERING), m_watering);
    o.insert(key(K::HISTOGRAM_MIN), m_histogramMin);
    o.insert(key(K::HISTOGRAM_MAX), m_histogramMax);
    o.insert(key(K::HISTOGRAM_AVG), m_histogramAvg);
    QJsonArray buckets;
    // Buckets are written in list order, and each one carries its own colour, count and midpoint.
    for (const HistogramBucket& b : m_histogramValues) {
        QJsonObject bo;
        bo.insert(key(K::BUCKET), b.bucket);
        // The form is "#rrggbb", which drops transparency: a half transparent red is stored as
        // "#ff0000" and comes back opaque.
        bo.insert(key(K::COLOR), b.color.name(QColor::HexRgb));
        bo.insert(key(K::COUNTS), b.counts);
        bo.insert(key(K::MIDPOINT), b.midpoint);
        buckets.append(bo);
    }
    o.insert(key(K::HISTOGRAM_VALS), buckets);
    o.insert(key(K::TRUE_IF_SAT), m_trueIfSat);
    o.insert(key(K::INDEX_KIND), m_indexKind);
    o.insert(key(K::COLORSCHEME), m_colorScheme);
    o.insert(key(K::UI_LAYER_NAME), m_uiLayerName);
    o.insert(key(K::LOCATION_LAT), m_locationLat);
    o.insert(key(K::LOCATION_LNG), m_locationLng);
    o.insert(key(K::LOCATION_SIZE), m_locationSize);
    return o;
}

// Sets every field, so values from an earlier read do not linger when a key is absent.
void RequestData::readJson(const QJsonObject& o)
{
    using K = RequestKey;
    m_localeString = o.value(key(K::LOCALE_STRING)).toString();
    m_userId = json::toUuid(o.value(key(K::USERID)));
    m_cropType = o.value(key(K::CROP_TYPE)).toString();
    m_datePlanting = QDate::fromString(o.value(key(K::DATE_PLANTING)).toString(), Qt::ISODate);
    m_dateAcquisition = QDate::fromString(o.value(key(K::DATE_ACQUISITION)).toString(), Qt::ISODate);
    m_watering = o.value(key(K::WATERING)).toBool();
    m_histogramMin = o.value(key(K::HISTOGRAM_MIN)).toDouble();
    m_histogramMax = o.value(key(K::HISTOGRAM_MAX)).toDouble();
    m_histogramAvg = o.value(key(K::HISTOGRAM_AVG)).toDouble();
    // The list is built aside and then assigned, so a second read replaces the buckets instead of
    // adding to them.
    QList<HistogramBucket> buckets;
    for (const QJsonValue& v : o.value(key(K::HISTOGRAM_VALS)).toArray()) {
        const QJsonObject bo = v.toObject();
        HistogramBucket b;
        b.bucket = bo.value(key(K::BUCKET)).toInt();
        b.counts = bo.value(key(K::COUNTS)).toInt();
        b.midpoint = bo.value(key(K::MIDPOINT)).toDouble();
        // A text that names no colour gives an invalid QColor; the bucket itself is kept with its
        // counts.
        b.color = QColor::fromString(bo.value(key(K::COLOR)).toString());
        buckets.append(b);
    }
    m_histogramValues = buckets;
    m_trueIfSat = o.value(key(K::TRUE_IF_SAT)).toBool();
    m_indexKind = o.value(key(K::INDEX_KIND)).toString();
    m_colorScheme = o.value(key(K::COLORSCHEME)).toString();
    m_uiLayerName = o.value(key(K::UI_LAYER_NAME)).toString();
    m_locationLat = o.value(key(K::LOCATION_LAT)).toDouble();
    m_locationLng = o.value(key(K::LOCATION_LNG)).toDouble();
    // The size is a text here, unlike the latitude and longitude beside it, which are numbers.
    m_locationSize = o.value(key(K::LOCATION_SIZE)).toString();
}

// The fields lie flat in the struct and are grouped only in the JSON. A new field has to go into
// the same group here and in readJson.
QJsonObject VadudOravurovReport::toJson() const
{
    QJsonObject calculated;
    calculated.insert(key(CalculatedDataKey::BBCH_MOST_LIKELY), bbchMostLikely);
    calculated.insert(key(CalculatedDataKey::BBCH_NEXT_MOST_LIKELY), bbchNextMostLikely);
    calculated.insert(key(CalculatedDataKey::GDD), gdd);
    calculated.insert(key(CalculatedDataKey::NEAREST_CITY), nearestCity);

    QJsonObject insights;
    insights.insert(key(InsightsKey::CROP_DEVELOPMENT), cropDevelopment);
    insights.insert(key(InsightsKey::CROP_HEALTH), cropHealth);
    insights.insert(key(InsightsKey::SOIL_ANALYSIS), soilAnalysis);
    insights.insert(key(InsightsKey::CONCLUSION), conclusion);

    QJsonObject soil;
    // The soil names themselves serve as JSON keys, so the set of keys varies from report to
    // report and none of them is fixed in the key tables.
    for (auto it = areaSoilComposition.cbegin(); it != areaSoilComposition.cend(); ++it)
        soil.insert(it.key(), it.value());
    QJsonArray weather;
    // An array keeps the records in list order; nothing here sorts them by date.
    for (const WeatherRecord& w : weatherData)
        weather.append(weatherToJson(w));
    QJsonObject reference;
    reference.insert(key(ReferenceDataKey::AREA_SOIL_COMPOSITION), soil);
    reference.insert(key(ReferenceDataKey::WEATHER_DATA), weather);

    QJsonObject report;
    report.insert(key(ReportKey::CALCULATED_DATA), calculated);
    report.insert(key(ReportKey::INSIGHTS), insights);
    report.insert(key(ReportKey::REFERENCE_DATA), reference);
    return report;
}

void VadudOravurovReport::readJson(const QJsonObject& report)
{
    // If the report lacks this group, toObject gives an empty object and the four values below
    // become zeros and an empty text.
    const QJsonObject calculated = report.value(key(ReportKey::CALCULATED_DATA)).toObject();
    bbchMostLikely = calculated.value(key(CalculatedDataKey::BBCH_MOST_LIKELY)).toInt();
    bbchNextMostLikely = calculated.value(key(CalculatedDataKey::BBCH_NEXT_MOST_LIKELY)).toInt();
    gdd = calculated.value(key(CalculatedDataKey::GDD)).toDouble();
    nearestCity = calculated.value(key(CalculatedDataKey::NEAREST_CITY)).toString();

    const QJsonObject insights = report.value(key(ReportKey::INSIGHTS)).toObject();
    cropDevelopment = insights.value(key(InsightsKey::CROP_DEVELOPMENT)).toString();
    cropHealth = insights.value(key(InsightsKey::CROP_HEALTH)).toString();
    soilAnalysis = insights.value(key(InsightsKey::SOIL_ANALYSIS)).toString();
    conclusion = insights.value(key(InsightsKey::CONCLUSION)).toString();

    const QJsonObject reference = report.value(key(ReportKey::REFERENCE_DATA)).toObject();
    // Collected in a new map, so soils from an earlier read disappear. A share that is not a
    // number is kept under its name as 0.0.
    QMap<QString, double> soil;
    const QJsonObject soilObject = reference.value(key(ReferenceDataKey::AREA_SOIL_COMPOSITION)).toObject();
    for (auto it = soilObject.begin(); it != soilObject.end(); ++it)
        soil.insert(it.key(), it.value().toDouble());
    areaSoilComposition = soil;
    QList<WeatherRecord> weather;
    for (const QJsonValue& v : reference.value(key(ReferenceDataKey::WEATHER_DATA)).toArray())
        weather.append(weatherFromJson(v.toObject()));
    weatherData = weather;
}

VadudOravurov::VadudOravurov(QObject* parent) : StorageObject(parent) {}

// Does not call writeCommon: of the common fields just the uuid is written, without type tag,
// dates and version.
QJsonObject VadudOravurov::toJson() const
{
    QJsonObject o;
    o.insert(key(CommonKey::UUID), uuidToString(uuid()));
    o.insert(key(VadudOravurovKey::LAYER_ID), uuidToString(m_layerId));
    o.insert(key(VadudOravurovKey::REPORT), m_report.toJson());
    o.insert(key(VadudOravurovKey::REQUEST_DATA), m_requestData.toJson());
    o.insert(key(VadudOravurovKey::REQUEST_USER), uuidToString(m_requestUser));
    o.insert(key(VadudOravurovKey::STATUS), m_status);
    return o;
}

std::shared_ptr<VadudOravurov> VadudOravurov::fromJson(const QJsonObject& object)
{
    auto record = std::make_shared<VadudOravurov>();
    // Matches toJson, which stores no dates or version. The record therefore keeps the dates set
    // at construction, that is, the time of loading.
    record->readUuid(object);
    record->setLayerId(json::toUuid(object.value(key(VadudOravurovKey::LAYER_ID))));
    // The report and the request data are filled in place inside the new record, so no temporary
    // copies are needed.
    record->m_report.readJson(object.value(key(VadudOravurovKey::REPORT)).toObject());
    record->m_requestData.readJson(object.value(key(VadudOravurovKey::REQUEST_DATA)).toObject());
    record->setRequestUser(json::toUuid(object.value(key(VadudOravurovKey::REQUEST_USER))));
    record->setStatus(object.value(key(VadudOravurovKey::STATUS)).toString());
    return record;
}

void VadudOravurov::copyFrom(const VadudOravurov& other)
{
    // Brings over the dates and the version too, which a trip through toJson and fromJson would
    // not.
    StorageObject::copyFrom(other);
    m_layerId = other.m_layerId;
    // Plain assignment is enough for the report and the request data, lists and maps included,
    // because Qt containers behave as values: a later change to one record does not show in the
    // other.
    m_report = other.m_report;
    m_requestData = other.m_requestData;
    m_requestUser = other.m_requestUser;
    m_status = other.m_status;
}

} // namespace data::storage
