/*
 * Checks the texts built from a report: weather cells in both unit systems, insight texts without
 * their headings, and the labels of a stored report. Cells and heading removal are also worked out
 * by short Python scripts, and that comparison is skipped where Python is missing. The last test
 * goes through storage: it saves a report under a layer id and then builds an item from that id,
 * so the save has to come first.
 */
#include "VadudOravurovItemTestAccess.h"
#include "VadudOravurovTestSupport.h"

#include "vadud_oravurov/models/VadudOravurovItem.h"
#include "vadud_oravurov/models/WeatherData.h"
#include "vadud_oravurov/services/VadudOravurovStorageService.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using application::MeasurementSystem;
using vadud_oravurov::models::VadudOravurovItem;
using vadud_oravurov::models::WeatherData;

namespace {

// Several values sit close to a rounding edge at two decimals. As doubles, 12.345 lies just above
// its decimal value and 31.005 just below, so they print as 12.35 and 31.00.
data::storage::WeatherRecord march2024()
{
    data::storage::WeatherRecord record;
    record.date = QDate(2024, 3, 1);
    record.precipitationSum = 12.345;
    record.sunshineDuration = 36000.0;
    record.temperature2mMean = 20.0;
    record.temperature2mMin = -3.456;
    record.temperature2mMax = 31.005;
    record.shortwaveRadiationSum = 401.239;
    record.et0FaoEvapotranspiration = 3.0;
    record.soilMoistureMean = 0.31;
    return record;
}

} // namespace

TEST(WeatherData, ColumnsAndCellsInBothSystems)
{
    const auto metricTable = vadud_oravurov::models::WeatherDataTestAccess::make({march2024()}, MeasurementSystem::METRIC);
    // Only a reference: metricTable has to stay alive as long as this is used.
    const WeatherData& metric = *metricTable;
    ASSERT_EQ(metric.columns().size(), 7);
    EXPECT_EQ(metric.columns()[0].description, "Month");
    EXPECT_EQ(metric.columns()[1].unit, "(°C)");
    EXPECT_EQ(metric.columns()[4].unit, "(mm)");
    EXPECT_EQ(metric.columns()[5].unit, "(hours)");
    EXPECT_EQ(metric.columns()[6].icon, "qrc:/images/radiation.svg");
    EXPECT_EQ(metric.numberOfMonths(), 1);
    // The order is month, mean, minimum, maximum, precipitation, sunshine, radiation. 36000 s of
    // sunshine make 10.00 hours. Evapotranspiration and soil moisture are set in the record but
    // have no column.
    EXPECT_EQ(metric.getDataPerIndex(0),
              QStringList({"March 2024", "20.00", "-3.46", "31.00", "12.35", "10.00", "401.24"}));

    const auto imperialTable =
        vadud_oravurov::models::WeatherDataTestAccess::make({march2024()}, MeasurementSystem::IMPERIAL);
    const WeatherData& imperial = *imperialTable;
    EXPECT_EQ(imperial.columns()[2].unit, "(°F)");
    EXPECT_EQ(imperial.columns()[4].unit, "(in)");
    EXPECT_EQ(imperial.columns()[5].unit, "(hours)");
    const QStringList row = imperial.getDataPerIndex(0);
    // 20 x 9 / 5 + 32 = 68, and 12.345 / 25.4 = 0.486, shown as 0.49.
    EXPECT_EQ(row[1], "68.00");
    EXPECT_EQ(row[4], "0.49");

    // With one record only index 0 is valid; an index on either side gives an empty row.
    EXPECT_TRUE(metric.getDataPerIndex(-1).isEmpty());
    EXPECT_TRUE(metric.getDataPerIndex(1).isEmpty());
}

// The cells against Python: °F = °C × 9/5 + 32, inches = mm / 25.4, hours = s / 3600, two decimals.
TEST(WeatherData, CellsAgreeWithPython)
{
    QList<data::storage::WeatherRecord> records;
    QJsonArray values;
    for (int i = 0; i < 24; ++i) {
        data::storage::WeatherRecord record;
        // Months repeat after twelve records, so 0 and 12 are both January 2023. The table must
        // still keep one row per record, in the order given.
        record.date = QDate(2023, 1 + i % 12, 1);
        record.temperature2mMean = -20.0 + i * 2.137;
        record.temperature2mMin = -30.0 + i * 1.111;
        record.temperature2mMax = i * 1.9999;
        record.precipitationSum = i * 7.777;
        record.sunshineDuration = i * 1234.5;
        record.shortwaveRadiationSum = i * 33.333;
        records.append(record);
        // Same order as the names the script unpacks: mean, minimum, maximum, precipitation,
        // sunshine, radiation.
        values.append(QJsonArray{record.temperature2mMean, record.temperature2mMin, record.temperature2mMax,
                                 record.precipitationSum, record.sunshineDuration, record.shortwaveRadiationSum});
    }
    const QString script = QStringLiteral(
        "import json,sys\n"
        "imp=sys.argv[2]=='1'\n"
        "t=lambda c: c*9/5+32 if imp else c\n"
        "for m,lo,hi,p,s,r in json.loads(sys.argv[1]):\n"
        "  print(' '.join('%.2f'%v for v in (t(m),t(lo),t(hi),p/25.4 if imp else p,s/3600,r)))\n");
    const QString json = QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
    for (const auto system : {MeasurementSystem::METRIC, MeasurementSystem::IMPERIAL}) {
        const auto out =
            vadud_test::python(script, {json, system == MeasurementSystem::IMPERIAL ? QStringLiteral("1") : "0"});
        if (!out)
            GTEST_SKIP() << "python3 not available";
        const QStringList lines = out->split('\n');
        const auto made = vadud_oravurov::models::WeatherDataTestAccess::make(records, system);
        const WeatherData& table = *made;
        // Holds only if the output comes back without its final line break, which would add an
        // empty line to the split.
        ASSERT_EQ(lines.size(), records.size());
        // The first cell, the month, is dropped because the script prints only the numbers.
        for (int i = 0; i < records.size(); ++i)
            EXPECT_EQ(table.getDataPerIndex(i).mid(1).join(' '), lines[i]) << i;
    }
}

TEST(VadudOravurovItem, HeadingRemoval)
{
    struct Row {
        const char* text;
        const char* title;
        const char* expected;
    };
    // Nothing is removed unless the first line holding the title, in any case, starts the text and
    // ends in a line break. Then every such line goes: in the "##" row "See soil analysis again"
    // disappears as well. A last line without a line break stays, and brackets and dots in the
    // title are taken literally.
    const Row rows[] = {
        {"Soil analysis:\nLoamy soil.", "Soil analysis", "Loamy soil."},
        {"SOIL ANALYSIS\n\nLoamy soil.", "Soil analysis", "Loamy soil."},
        {"Soil analysis: loamy", "Soil analysis", "Soil analysis: loamy"},
        {"Loamy soil.\nSoil analysis:\nmore", "Soil analysis", "Loamy soil.\nSoil analysis:\nmore"},
        {"## Soil analysis\nLoamy.\nSee soil analysis again\nEnd", "Soil analysis", "Loamy.\nEnd"},
        {"Growth (phase) 1.\nText", "Growth (phase) 1.", "Text"},
        {"Growth phase 1x\nText", "Growth (phase) 1.", "Growth phase 1x\nText"},
        {"Soil analysis\r\nLoamy.", "Soil analysis", "Loamy."},
        {"Soil analysis:\n\nA\n\nsoil analysis\n", "Soil analysis", "A\n\n"},
        {"Soil analysis\nLoamy.\nx soil ANALYSIS", "Soil analysis", "Loamy.\nx soil ANALYSIS"},
        {"Soil analysis\n", "Soil analysis", ""},
        {"", "Soil analysis", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(vadud_oravurov::models::VadudOravurovItemTestAccess::removeHeading(row.text, row.title), row.expected) << row.text;

    // The same pattern in Python's re.
    QJsonArray cases;
    // Only text and title are sent, so Python reaches its answers without seeing the expected
    // column.
    for (const Row& row : rows)
        cases.append(QJsonArray{row.text, row.title});
    const QString script = QStringLiteral(
        "import json,re,sys\n"
        "out=[]\n"
        "for t,h in json.loads(sys.argv[1]):\n"
        "  p=re.compile('(.*'+re.escape(h)+'.*:?\\n+)',re.I)\n"
        "  m=p.search(t)\n"
        "  out.append(p.sub('',t) if m and m.start()==0 else t)\n"
        "print(json.dumps(out))\n");
    const auto out = vadud_test::python(script, {QString::fromUtf8(QJsonDocument(cases).toJson(QJsonDocument::Compact))});
    if (!out)
        GTEST_SKIP() << "python3 not available";
    // The results travel as JSON because the texts contain line breaks, which plain printed lines
    // would mix up.
    const QJsonArray expected = QJsonDocument::fromJson(out->toUtf8()).array();
    ASSERT_EQ(expected.size(), cases.size());
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(vadud_oravurov::models::VadudOravurovItemTestAccess::removeHeading(rows[i].text, rows[i].title), expected[i].toString()) << i;
}

TEST(VadudOravurovItem, TextsOfAStoredReport)
{
    // Has to exist before the first item is built, and to last until the end of the test.
    vadud_test::Database db;
    const QUuid layer = QUuid::createUuid();
    {
        // Without a stored report the title and the default language are still there, but the
        // other texts are empty and the weather table is null, so users of weatherData must check
        // for that.
        const VadudOravurovItem none(layer);
        EXPECT_FALSE(vadud_oravurov::models::VadudOravurovItemTestAccess::hasReport(none));
        EXPECT_EQ(none.title(), "Vadud Oravurov");
        EXPECT_EQ(none.language(), "Report language: English");
        EXPECT_TRUE(none.layerName().isEmpty());
        EXPECT_TRUE(none.location().isEmpty());
        EXPECT_TRUE(none.cropHealthInsights().isEmpty());
        EXPECT_EQ(none.weatherData(), nullptr);
    }
    auto report = std::make_shared<data::storage::VadudOravurov>();
    report->setLayerId(layer);
    auto& request = report->requestData();
    request.setLocaleString("en");
    request.setUiLayerName("NDVI field");
    request.setLocationLat(46.523712);
    request.setLocationLng(6.567891);
    request.setDatePlanting(QDate(2024, 3, 10));
    request.setDateAcquisition(QDate(2024, 6, 1));
    request.setCropType("Wheat");
    report->report().nearestCity = "Lausanne";
    report->report().cropHealth = "Current crop health and growth phase:\nHealthy canopy.";
    report->report().conclusion = "All good.";
    report->report().weatherData = {march2024()};
    // Stops the test on failure, as the checks below would have no report to read.
    ASSERT_EQ(vadud_oravurov::services::VadudOravurovStorageService::instance().saveReport(report),
              application::Result::SUCCESS);

    const VadudOravurovItem item(layer);
    ASSERT_TRUE(vadud_oravurov::models::VadudOravurovItemTestAccess::hasReport(item));
    // The coordinates are cut to six significant digits, not to fixed decimals: 46.523712 gives
    // 46.5237 and 6.567891 gives 6.56789.
    EXPECT_EQ(item.location(), "Field location: Lausanne, (46.5237 lat, 6.56789 lng)");
    EXPECT_TRUE(item.layerName().contains("NDVI field"));
    EXPECT_NE(item.layerName(), "NDVI field"); // quoted
    // Only the year and the separator are checked, which leaves the date format open.
    EXPECT_TRUE(item.interval().contains("2024"));
    EXPECT_TRUE(item.interval().contains(" - "));
    // The stored text starts with a heading line, which must be gone here; the conclusion has none
    // and comes through unchanged.
    EXPECT_EQ(item.cropHealthInsights(), "Healthy canopy.");
    EXPECT_EQ(item.conclusionInsights(), "All good.");
    EXPECT_EQ(item.cropTypeText(), "Crop type: Wheat");
    ASSERT_NE(item.weatherData(), nullptr);
    EXPECT_EQ(item.weatherData()->numberOfMonths(), 1);
}
