/*
 * Runs the shapefile writers into a temporary folder and reads the .shp files back as plain rows,
 * so the checks look at what lands on disk. The usual order is: build export data from the fixture
 * field, construct the writer on it, set the output folder, prepare the folders, run. One test
 * leaves the folder step out to force a failure. The writer works through a raw pointer to the
 * export data, so the data must stay alive as long as the writer. The rate tests write no files
 * and go through a derived probe that reaches the protected rate members.
 */
#include "targeted_operations/entities/export/GenericShapefileGenerator.h"

#include "ExportFixture.h"
#include "localization/LocalizationService.h"
#include "../TestEnvironment.h"
#include "utils/Log.h"

#include <sstream>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace tops::entities;
using namespace tops::common;

namespace {

// One shapefile record with its attribute texts already converted to numbers, so that the tests
// can compare values directly.
struct Feature {
    // Stays -1 when the column holds no text, because 0 is a real value: the zone with rate zero.
    int zone = -1;
    double rate = 0;
    int rateInt = 0;
    std::string unit, appName, name;
    double area = 0; // the number of polygons, only compared with zero
    int rings = 0;
};

// Keeps the order in which readVector returns the features, so an index such as zones[2] stands
// for the position in the file. The layer name goes straight through to readVector and may be left
// out.
std::vector<Feature> readShapefile(const QString& path, std::string* layerName = nullptr)
{
    std::vector<Feature> out;
    // std::stod throws on an empty text, so that case becomes 0.0 before the call. An empty rate
    // therefore reads the same as a written zero.
    auto number = [](const std::string& text) { return text.empty() ? 0.0 : std::stod(text); };
    for (const auto& v : tops_test::readVector(path, layerName)) {
        Feature x;
        x.zone = v["zone"].empty() ? -1 : std::stoi(v["zone"]);
        x.rate = number(v["rate"]);
        // The cast cuts any fraction off, so 150.6 would read as 150. That the column really is an
        // integer one is checked through ogrinfo.
        x.rateInt = static_cast<int>(number(v["rateInt"]));
        x.unit = v["unit"];
        x.appName = v["appName"];
        x.name = v["name"];
        x.area = v.polygons;
        x.rings = v.rings;
        out.push_back(x);
    }
    return out;
}

// Exposes the protected rate step for the unit tables.
struct RateProbe : GenericShapefileGenerator {
    using GenericShapefileGenerator::GenericShapefileGenerator;
    // Returns a copy, so a later call that recomputes the member leaves results already taken
    // untouched.
    std::vector<double> ratesNow()
    {
        computeRates();
        return rates;
    }
    QString unit() const { return rateUnitName(); }
    // Replaces the computed rates by a list of two and asks for the attributes of index 1, so the
    // given rate reaches the rounding without any unit conversion. For 12.5 the list is {0.0,
    // 12.5} and the result 13. Afterwards the probe no longer holds the rates of its export data.
    int rateIntOf(double rate)
    {
        rates = {0.0, rate};
        Geometry feature;
        setFeatureAttributes(feature, 1);
        // at() throws if the attribute was not set, so a renamed column fails the test instead of
        // reading as 0.
        return feature.attributes.at("rateInt").integer;
    }
};

} // namespace

TEST(GenericShapefileGenerator, WritesZonesWithRatesAndTheBoundaryWithTheObstacleCutOut)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto data = field.data(GENERIC_SHAPEFILE, dir.path());
    GenericShapefileGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    // The folders have to exist before the writer runs; without them it fails, as
    // UnwritableFolderFailsWithTheFileServiceText shows.
    ASSERT_TRUE(prepareFolders(tops_test::exportPathsOf(writer)));
    ASSERT_TRUE(tops_test::runWriter(writer));

    std::string layerName;
    const auto zones = readShapefile(dir.path() + "/Project A/Rx/Field 7_Rx.shp", &layerName);
    EXPECT_EQ(layerName, "Field 7_Rx");
    // ASSERT rather than EXPECT, since the lines below index into the list and would read past its
    // end if a zone were lacking.
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0].zone, 1);
    EXPECT_DOUBLE_EQ(zones[0].rate, 150.0);
    EXPECT_EQ(zones[0].rateInt, 150);
    EXPECT_EQ(zones[0].unit, "l/ha");
    EXPECT_EQ(zones[0].appName, "Project A");
    EXPECT_EQ(zones[1].zone, 2);
    EXPECT_DOUBLE_EQ(zones[1].rate, 200.0);
    EXPECT_GT(zones[0].area, 0.0);

    const auto boundary = readShapefile(dir.path() + "/Project A/Boundary/Field 7_Boundary.shp", &layerName);
    EXPECT_EQ(layerName, "Field 7_Boundary");
    ASSERT_EQ(boundary.size(), 1u);
    EXPECT_EQ(boundary[0].name, "Project A");
    EXPECT_EQ(boundary[0].rings, 2) << "outer ring and the obstacle as a hole";

    // A second, independent reader looks at geometry type, projection and column types. Where the
    // tool is not installed this part is left out and the test rests on the checks above.
    if (tops_test::haveTool("ogrinfo")) {
        const std::string info = tops_test::runCommand(
            "ogrinfo -al -so '" + (dir.path() + "/Project A/Rx/Field 7_Rx.shp").toStdString() + "'");
        EXPECT_NE(info.find("Geometry: Polygon"), std::string::npos) << info;
        EXPECT_NE(info.find("Feature Count: 2"), std::string::npos) << info;
        EXPECT_NE(info.find("WGS 84"), std::string::npos) << info;
        EXPECT_NE(info.find("rateInt: Integer"), std::string::npos) << info;
        EXPECT_NE(info.find("rate: Real"), std::string::npos) << info;
        EXPECT_NE(info.find("unit: String"), std::string::npos) << info;
        // Terminals read the columns by position: they follow the order the attributes are set in.
        EXPECT_EQ(tops_test::ogrFieldNames(dir.path() + "/Project A/Rx/Field 7_Rx.shp"),
                  (std::vector<std::string>{"appName", "zone", "rate", "rateInt", "unit"}));
    }
}

// The additional feature carries zone number 0 but sits at index 2, behind the two rated zones, so
// number and position must not be mixed up here.
TEST(GenericShapefileGenerator, ZeroRateZoneIsTheLastFeatureClippedToTheSprayArea)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto data = field.data(AGRIFAC_SHAPEFILE, dir.path(), {}, true);
    GenericShapefileGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    ASSERT_TRUE(prepareFolders(tops_test::exportPathsOf(writer)));
    ASSERT_TRUE(tops_test::runWriter(writer));
    const auto zones = readShapefile(dir.path() + "/Project A/Rx/Field 7_Rx.shp");
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_EQ(zones[2].zone, 0);
    EXPECT_EQ(zones[2].rate, 0.0);
    EXPECT_EQ(zones[2].rateInt, 0);
    EXPECT_GT(zones[2].area, 0.0);
}

TEST(GenericShapefileGenerator, WithoutBoundaryEveryZoneIsEmpty)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    // A copy of the fixture's layer, so clearing the boundaries changes only this export.
    auto snapshot = field.layer();
    snapshot.boundaries.clear();
    auto data = field.data(GENERIC_SHAPEFILE, dir.path(), snapshot);
    GenericShapefileGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    ASSERT_TRUE(prepareFolders(tops_test::exportPathsOf(writer)));
    ASSERT_TRUE(tops_test::runWriter(writer));
    // The shared shapefile writer leaves features without geometry out: both files exist, empty.
    EXPECT_EQ(readShapefile(dir.path() + "/Project A/Rx/Field 7_Rx.shp").size(), 0u);
    EXPECT_EQ(readShapefile(dir.path() + "/Project A/Boundary/Field 7_Boundary.shp").size(), 0u);
}

// The Boundary folder has to be absent, not just empty. As prepareFolders runs first, the folder
// preparation for this type must leave it out as well as the writer.
TEST(GenericShapefileGenerator, JohnDeereWritesOnlyTheRates)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto data = field.data(JOHNDEERE_SHAPEFILE, dir.path());
    JohnDeereShapefileGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    ASSERT_TRUE(prepareFolders(tops_test::exportPathsOf(writer)));
    ASSERT_TRUE(tops_test::runWriter(writer));
    EXPECT_EQ(readShapefile(dir.path() + "/Project A/Rx/Field 7_Rx.shp").size(), 2u);
    EXPECT_FALSE(QDir(dir.path() + "/Project A/Boundary").exists());
}

TEST(GenericShapefileGenerator, GeotiffExportWritesOnlyTheBoundary)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto data = field.data(GENERIC_GEOTIFF, dir.path());
    GenericShapefileGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    ASSERT_TRUE(prepareFolders(tops_test::exportPathsOf(writer)));
    ASSERT_TRUE(tops_test::runWriter(writer));
    // entryList gives an empty list for an empty folder and for one that does not exist, so both
    // pass.
    EXPECT_EQ(QDir(dir.path() + "/Project A/Rx").entryList(QDir::Files).size(), 0);
    EXPECT_EQ(readShapefile(dir.path() + "/Project A/Boundary/Field 7_Boundary.shp").size(), 1u);
}

TEST(GenericShapefileGenerator, UnwritableFolderFailsWithTheFileServiceText)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto data = field.data(GENERIC_SHAPEFILE, dir.path());
    GenericShapefileGenerator writer(data.get());
    writer.setOutputFolder(dir.path() + "/missing"); // folders never prepared
    QStringList messages;
    std::ostringstream log;
    // The log target is shared by the whole program and points to a local stream. Until it is set
    // back, only EXPECT may be used: a failing ASSERT would return early and leave the log with a
    // pointer to a destroyed stream.
    corv::utils::setLogConsoleStream(&log);
    EXPECT_FALSE(tops_test::runWriter(writer, &messages));
    // Flushed while the stream is still attached, so that pending lines end up in it before it is
    // read.
    corv::utils::flushLog();
    corv::utils::setLogConsoleStream(nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Failed to write file 'Field 7_Rx'.");
    // The writer's own line, at ERROR in the program's log.
    bool logged = false;
    // Split into lines because both conditions must hold for the same line; rfind with position 0
    // only matches at the line's start.
    std::istringstream lines(log.str());
    for (std::string line; std::getline(lines, line);)
        logged = logged || (line.rfind("ERROR", 0) == 0
                            && line.find("GenericShapefileGenerator: Failed to write shape file Field 7_Rx") != std::string::npos);
    EXPECT_TRUE(logged) << log.str();
}

TEST(GenericShapefileGenerator, RatesFollowTheTypeAndTheMeasurementSystem)
{
    tops_test::ExportField field;
    auto snapshot = field.layer();
    // Index 5 would point beyond the list, and -1 shifted by one would hit slot 0, which is why
    // that slot is checked to be still 0.0.
    snapshot.rates = {{0, 0.0001}, {1, 0.00125}, {5, 1.0}, {-1, 1.0}}; // the last two have no zone
    auto generic = field.data(GENERIC_SHAPEFILE, {}, snapshot);
    auto dji = field.data(DJI_SHAPEFILE, {}, snapshot);
    {
        // Imperial units hold up to the closing brace; the probe created after it expects l/ha
        // again.
        tops_test::MeasurementSystemScope imperial(application::MeasurementSystem::IMPERIAL);
        RateProbe g(generic.get()), d(dji.get());
        const auto rg = g.ratesNow();
        ASSERT_EQ(rg.size(), 5u);
        EXPECT_EQ(rg[0], 0.0);
        EXPECT_DOUBLE_EQ(rg[1], 106.91);
        EXPECT_DOUBLE_EQ(d.ratesNow()[1], 1000.0);
        EXPECT_EQ(g.unit(), "gal/ac");
    }
    RateProbe g(generic.get());
    EXPECT_DOUBLE_EQ(g.ratesNow()[2], 12500.0);
    EXPECT_EQ(g.unit(), "l/ha");
}

// 12.5 tells the rounding rules apart: rounding halves to even would give 12, while away from zero
// gives 13.
TEST(GenericShapefileGenerator, RateIntRoundsHalvesAwayFromZero)
{
    tops_test::ExportField field;
    auto data = field.data(GENERIC_SHAPEFILE);
    RateProbe probe(data.get());
    EXPECT_EQ(probe.rateIntOf(12.5), 13);
    EXPECT_EQ(probe.rateIntOf(12.49), 12);
    EXPECT_EQ(probe.rateIntOf(0.0), 0);
}
