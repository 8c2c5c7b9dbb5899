/*
 * Tests how TargetedOperationsSettings and its nested grid, geo image and rate records are written
 * to JSON and read back. Many numbers travel as text with a fixed count of decimals, others as
 * JSON numbers, and the readers differ in which of the two forms they accept. The cases pin these
 * forms, the defaults that stay when a member is missing or has the wrong type, and the copying of
 * a whole record.
 */
#include "common/storage/TargetedOperationsSettings.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace data::storage;

TEST(TargetedOperationsSettings, NewRecordIsWrittenWithDefaults)
{
    TargetedOperationsSettings s;
    const QJsonObject json = s.toJson();
    EXPECT_EQ(json.value("gridColorset").toString(), QStringLiteral("INVALID"));
    EXPECT_DOUBLE_EQ(json.value("zonesOpacity").toDouble(), 0.5);
    EXPECT_EQ(json.value("flightParameters").toObject().value("flightHeight").toString(), QStringLiteral("0.000000"));
    EXPECT_EQ(json.value("prescriptionRates").toArray().size(), 0);
    const QJsonObject grid = json.value("gridSettings").toObject();
    // Even the cell count, an integer in the record, is written as text with six decimals.
    for (const char* k : {"cellSize", "rotation", "offsetH", "offsetV", "cellCountXAndY"})
        EXPECT_EQ(grid.value(k).toString(), QStringLiteral("0.000000")) << k;
    const QJsonObject geo = json.value("geoImageInfo").toObject();
    // The default of -1 tells a written zero from a member that is missing or no number.
    EXPECT_EQ(geo.value("rows").toInt(-1), 0);
    EXPECT_EQ(geo.value("gsd").toString(), QStringLiteral("0.000000"));
    EXPECT_TRUE(geo.value("transform").toArray().isEmpty());
}

TEST(TargetedOperationsSettings, OpacityMustBeANumber)
{
    TargetedOperationsSettings a;
    a.readJson(QJsonObject{});
    EXPECT_DOUBLE_EQ(a.zonesOpacity(), 0.5);
    TargetedOperationsSettings b;
    // Text is not converted here: "0.8" is ignored and the default 0.5 stays.
    b.readJson(QJsonObject{{"zonesOpacity", "0.8"}});
    EXPECT_DOUBLE_EQ(b.zonesOpacity(), 0.5);
    TargetedOperationsSettings c;
    c.readJson(QJsonObject{{"zonesOpacity", 0.8}});
    EXPECT_DOUBLE_EQ(c.zonesOpacity(), 0.8);
}

TEST(TargetedOperationsSettings, FlightParametersAreReadOnlyFromText)
{
    TargetedOperationsSettings a;
    // The reverse of the opacity rule: the number 30 is ignored and leaves 0.0, while the text
    // "6.500000" is read as 6.5.
    a.readJson(QJsonObject{{"flightParameters", QJsonObject{{"flightHeight", 30}, {"sprayWidth", "6.500000"}}}});
    EXPECT_DOUBLE_EQ(a.flightParameters().first, 0.0);
    EXPECT_DOUBLE_EQ(a.flightParameters().second, 6.5);
}

TEST(TargetedOperationsSettings, RatesKeepTenDecimals)
{
    TargetedOperationsSettings s;
    // The rate has ten decimals. With the six used for other members it would come back as
    // 12.345679, far outside the tolerance of 1e-10 below.
    s.setPrescriptionRates({{3, 12.3456789012}});
    const QJsonObject json = s.toJson();
    EXPECT_EQ(json.value("prescriptionRates").toArray().at(0).toObject().value("rate").toString(),
              QStringLiteral("12.3456789012"));
    TargetedOperationsSettings r;
    r.readJson(json);
    ASSERT_EQ(r.prescriptionRates().size(), 1);
    EXPECT_EQ(r.prescriptionRates()[0].index, 3);
    EXPECT_NEAR(r.prescriptionRates()[0].rate, 12.3456789012, 1e-10);
}

TEST(TargetedOperationsSettings, ColorModeNames)
{
    EXPECT_EQ(colorModeFromName("TURBO"), 2);
    // Names are matched by case. An unknown name gives -2, since -1 is a real mode, GRAYSCALE.
    EXPECT_EQ(colorModeFromName("turbo"), -2);
    EXPECT_EQ(colorModeFromName(""), -2);
    EXPECT_EQ(colorModeName(-1), QStringLiteral("GRAYSCALE"));
    EXPECT_EQ(colorModeName(17), QString());
}

TEST(TargetedOperationsSettings, GridAndGeoImageRoundTrip)
{
    GridSettings grid;
    grid.setCellCountXAndY(7);
    grid.setCellSize(2.5);
    EXPECT_EQ(grid.toJson().value("cellCountXAndY").toString(), QStringLiteral("7.000000"));
    GridSettings gridBack;
    gridBack.readJson(grid.toJson());
    EXPECT_EQ(gridBack.cellCountXAndY(), 7);
    EXPECT_DOUBLE_EQ(gridBack.cellSize(), 2.5);
    // The count is also read from a JSON number, unlike the flight height above, and replaces the
    // 7 already held.
    gridBack.readJson(QJsonObject{{"cellCountXAndY", 9}});
    EXPECT_EQ(gridBack.cellCountXAndY(), 9);

    GeoImageTransform geo;
    geo.setGsd(0.05);
    // The nine values must come back in the same order, as the lists are compared element by
    // element.
    geo.setTransform({1, 0, 0, 0, -1, 0, 10, 20, 1});
    geo.setWkt("EPSG:32633");
    EXPECT_EQ(geo.toJson().value("gsd").toString(), QStringLiteral("0.050000"));
    GeoImageTransform back;
    back.readJson(geo.toJson());
    EXPECT_DOUBLE_EQ(back.gsd(), 0.05);
    EXPECT_EQ(back.transform(), geo.transform());
    EXPECT_EQ(back.wkt(), geo.wkt());
}

TEST(TargetedOperationsSettings, CopyFromCopiesNestedRecords)
{
    TargetedOperationsSettings a;
    a.gridSettings().setRotation(12);
    a.geoImageInfo().setRows(5);
    a.setGridColorset(3);
    a.setFlightParameters(30, 6);
    a.setPrescriptionRateUnit("l/ha");
    TargetedOperationsSettings b;
    b.copyFrom(a);
    // Comparing the JSON covers the nested records too, but only the members that toJson writes.
    EXPECT_EQ(b.toJson(), a.toJson());
}
