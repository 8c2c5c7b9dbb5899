/*
 * Tests the JSON form and the copying of VadudOravurov, a record that holds a report and the data
 * of a request. A helper fills nearly the whole record, which is then written, read back and
 * compared part by part. Smaller cases start from hand-written JSON and pin what the reader
 * accepts or falls back to: dates, colours, missing sections and the order of names.
 */
#include "common/storage/VadudOravurov.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace data::storage;

namespace {

// Sets values that differ from empty defaults, so that a member lost in reading or copying shows
// up in the comparison. The report and the request data are changed in place through the
// references their accessors return.
void fill(VadudOravurov& v)
{
    v.setUuid(QUuid::createUuid());
    v.setLayerId(QUuid::createUuid());
    v.setRequestUser(QUuid::createUuid());
    v.setStatus("done");
    auto& r = v.report();
    r.bbchMostLikely = 31;
    r.bbchNextMostLikely = 32;
    r.gdd = 812.5;
    r.nearestCity = "Leeds";
    r.cropDevelopment = "a";
    r.cropHealth = "b";
    r.soilAnalysis = "c";
    r.conclusion = "d";
    r.areaSoilComposition = {{"sand", 0.4}, {"clay", 0.35}};
    WeatherRecord w;
    // The first of the month, because weather dates are written as year and month and read back as
    // day one.
    w.date = QDate(2023, 3, 1);
    w.precipitationSum = 41.2;
    w.temperature2mMean = 7.5;
    r.weatherData = {w};
    auto& q = v.requestData();
    q.setLocaleString("en");
    q.setUserId(QUuid::createUuid());
    q.setCropType("wheat");
    q.setDatePlanting(QDate(2022, 10, 12));
    q.setDateAcquisition(QDate(2023, 4, 2));
    q.setWatering(true);
    q.setHistogramMin(-0.1);
    q.setHistogramMax(0.9);
    q.setHistogramAvg(0.5);
    q.setHistogramValues({{0, 10, 0.05, QColor("#ff8000")}});
    q.setTrueIfSat(true);
    q.setIndexKind("NDVI");
    q.setColorScheme("RED_GREEN");
    q.setUiLayerName("Index");
    q.setLocationLat(53.8);
    q.setLocationLng(-1.5);
    q.setLocationSize("12 ha");
}

} // namespace

TEST(VadudOravurov, RoundTripKeepsEverythingButBaseDatesAndVersion)
{
    VadudOravurov v;
    fill(v);
    v.setVersion(3);
    const QJsonObject json = v.toJson();
    // These members of the common storage form are absent from this record's JSON, so their values
    // cannot survive a round trip.
    for (const char* k : {"layerType", "creationDate", "modificationDate", "version"})
        EXPECT_FALSE(json.contains(k)) << k;
    auto r = VadudOravurov::fromJson(json);
    EXPECT_EQ(r->uuid(), v.uuid());
    EXPECT_EQ(r->layerId(), v.layerId());
    EXPECT_EQ(r->requestUser(), v.requestUser());
    EXPECT_EQ(r->status(), v.status());
    // Both sides are compared as JSON, so a member that toJson does not write would go unnoticed
    // here.
    EXPECT_EQ(r->report().toJson(), v.report().toJson());
    EXPECT_EQ(r->requestData().toJson(), v.requestData().toJson());
    // The 3 set above was never written; the object read back has the version of a new one.
    EXPECT_EQ(r->version(), 31);
}

TEST(VadudOravurov, WeatherDateHasMonthPrecision)
{
    VadudOravurov v;
    WeatherRecord w;
    w.date = QDate(2023, 3, 15);
    v.report().weatherData = {w};
    const QJsonObject json = v.toJson();
    const QJsonObject weather =
        json["report"].toObject()["reference_data"].toObject()["weather_data"].toArray().at(0).toObject();
    EXPECT_EQ(weather.value("date").toString(), QStringLiteral("2023-03"));
    // The 15th is lost: "2023-03" reads back as 1 March 2023.
    EXPECT_EQ(VadudOravurov::fromJson(json)->report().weatherData.at(0).date, QDate(2023, 3, 1));
}

TEST(VadudOravurov, BucketColoursAcceptAnyColourText)
{
    // Three spellings of one colour. Whichever was read, the writer gives the lower-case form with
    // six digits.
    for (const char* text : {"red", "#f00", "#FF0000"}) {
        QJsonObject bucket{{"bucket", 1}, {"color", text}};
        QJsonObject json{{"request_data", QJsonObject{{"histogram_vals", QJsonArray{bucket}}}}};
        auto r = VadudOravurov::fromJson(json);
        ASSERT_EQ(r->requestData().histogramValues().size(), 1);
        EXPECT_EQ(r->requestData().toJson()["histogram_vals"].toArray().at(0).toObject()["color"].toString(),
                  QStringLiteral("#ff0000"));
    }
}

TEST(VadudOravurov, MissingReferenceDataGivesEmptyCollections)
{
    // The report has no reference_data at all, and there is no request_data either; reading still
    // gives a usable record.
    auto r = VadudOravurov::fromJson(QJsonObject{{"report", QJsonObject{{"insights", QJsonObject{}}}}});
    EXPECT_TRUE(r->report().areaSoilComposition.isEmpty());
    EXPECT_TRUE(r->report().weatherData.isEmpty());
    EXPECT_FALSE(r->requestData().datePlanting().isValid());
    // An invalid date is written as empty text, so the member holds no made-up day.
    EXPECT_EQ(r->requestData().toJson().value("date_planting").toString(), QString());
}

TEST(VadudOravurov, SoilCompositionIsOrderedByName)
{
    QJsonObject soil{{"silt", 0.2}, {"clay", 0.3}, {"sand", 0.5}};
    QJsonObject json{{"report", QJsonObject{{"reference_data", QJsonObject{{"area_soil_composition", soil}}}}}};
    auto r = VadudOravurov::fromJson(json);
    // Alphabetical order, not the order of the shares or of the list above.
    EXPECT_EQ(r->report().areaSoilComposition.keys(), QStringList({"clay", "sand", "silt"}));
}

TEST(VadudOravurov, CopyFromCopiesWholeRecord)
{
    VadudOravurov v;
    fill(v);
    VadudOravurov c;
    c.copyFrom(v);
    // Equal JSON means that the copy has the uuid of the source as well, not one of its own.
    EXPECT_EQ(c.toJson(), v.toJson());
}
