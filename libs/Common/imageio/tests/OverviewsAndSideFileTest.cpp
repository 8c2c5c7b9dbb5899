/*
 * Checks the overview files beside a raster and the JSON side file that holds band histograms. The
 * overview tests write a small GeoTIFF into a temporary directory, run a build and look at which
 * of r.tif.ovr and r.tif.ovr.lock are left. That lock file, called the marker here, decides the
 * outcome: levels count as present once the .ovr exists and the marker is gone. The JSON tests
 * lean on scope, because an AuxJsonParser writes its changes when it is destroyed, so the file is
 * read back after the closing brace.
 */
#include "../src/OverviewFactors.h"
#include "TestRasters.h"

#include "imageio/AuxJsonParser.h"
#include "imageio/Overviews.h"
#include "imageio/TiffReader.h"
#include "testing/TempDir.h"
#include "utils/Log.h"

#include <gdal.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace corv;
using imageio_test::RasterSpec;
using imageio_test::writeRaster;

namespace {

class OverviewsTest : public tillora::testing::TempDirTest {
protected:
    std::string path(const std::string& name) const { return (tempDir / name).string(); }
};

} // namespace

TEST(OverviewFactors, GrowWithTheLogarithmOfThePixelCount)
{
    // The factors double from 2, and the list grows so that the last level stays about 500 to 625
    // pixels wide: 1000 / 2 = 500, 5000 / 8 = 625, 40000 / 64 = 625. Even a 0 x 0 raster gets one
    // factor rather than an empty list.
    EXPECT_EQ(imageio::overviewFactors(0, 0), (std::vector<int>{2}));
    EXPECT_EQ(imageio::overviewFactors(1, 1), (std::vector<int>{2}));
    EXPECT_EQ(imageio::overviewFactors(1000, 1000), (std::vector<int>{2}));
    EXPECT_EQ(imageio::overviewFactors(2000, 2000), (std::vector<int>{2, 4}));
    EXPECT_EQ(imageio::overviewFactors(5000, 5000), (std::vector<int>{2, 4, 8}));
    EXPECT_EQ(imageio::overviewFactors(10000, 10000), (std::vector<int>{2, 4, 8, 16}));
    EXPECT_EQ(imageio::overviewFactors(40000, 40000), (std::vector<int>{2, 4, 8, 16, 32, 64}));
}

TEST(GdalProgressAdapter, ForwardsToTheCallback)
{
    // GDAL reads 1 as "go on" and 0 as "stop". A missing callback must not stop the work, and
    // calling an empty std::function would throw std::bad_function_call.
    EXPECT_EQ(imageio::gdalProgressAdapter(0.3, nullptr, nullptr), 1);
    imageio::ProgressCallback empty;
    EXPECT_EQ(imageio::gdalProgressAdapter(0.3, "x", &empty), 1);
    float seen = -1;
    imageio::ProgressCallback stop = [&](float x) {
        seen = x;
        return false;
    };
    EXPECT_EQ(imageio::gdalProgressAdapter(0.25, "x", &stop), 0);
    EXPECT_FLOAT_EQ(seen, 0.25f);
}

TEST_F(OverviewsTest, BuildMarkerAndForce)
{
    RasterSpec spec;
    spec.rows = 300;
    spec.cols = 300;
    writeRaster(path("r.tif"), spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path("r.tif"));
    EXPECT_FALSE(reader.hasOverviews());
    ASSERT_TRUE(reader.buildOverviews({}, false));
    EXPECT_TRUE(reader.hasOverviews());
    EXPECT_TRUE(std::filesystem::exists(path("r.tif.ovr")));
    EXPECT_FALSE(std::filesystem::exists(path("r.tif.ovr.lock")));

    // Starting at -1, which is no valid progress, shows that the callback is called with 1.0 even
    // when the levels are already there and nothing is built.
    float reported = -1;
    const auto before = std::filesystem::last_write_time(path("r.tif.ovr"));
    ASSERT_TRUE(reader.buildOverviews([&](float x) { return reported = x, true; }, false));
    EXPECT_FLOAT_EQ(reported, 1.0f);
    EXPECT_EQ(std::filesystem::last_write_time(path("r.tif.ovr")), before); // nothing rebuilt

    // A marker next to a complete .ovr stands for an unfinished build, so the levels stop counting
    // although the file has not changed. Its text is no token of this reader, and force = true
    // still gets past it.
    std::ofstream(path("r.tif.ovr.lock")) << "123";
    EXPECT_FALSE(reader.hasOverviews());
    ASSERT_TRUE(reader.buildOverviews({}, true)); // the old marker is overwritten
    EXPECT_TRUE(reader.hasOverviews());
}

TEST_F(OverviewsTest, CancelledBuildRemovesLevelsAndKeepsTheMarker)
{
    RasterSpec spec;
    spec.rows = 600;
    spec.cols = 600;
    writeRaster(path("r.tif"), spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path("r.tif"));
    // The program's log says the build failed, at the level and in the words of any other failure.
    std::ostringstream logged;
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&logged);
    corv::utils::setLogLevel(corv::log::Notice);
    corv::utils::setLogPrefixItems({corv::log::Level});
    EXPECT_FALSE(reader.buildOverviews([](float) { return false; }, false));
    // The captured stream is a local variable, so the logger has to let go of it before the test
    // returns. The check above is an EXPECT, which does not leave the function, so this line is
    // reached even when that check fails.
    corv::utils::setLogConsoleStream(nullptr);
    // The newline in the searched text pins the end of the message: no reason may follow the path.
    EXPECT_NE(logged.str().find("Couldn't create overviews for " + path("r.tif") + "\n"), std::string::npos)
        << logged.str();
    EXPECT_EQ(logged.str().find("stopped"), std::string::npos) << logged.str();
    // The marker outlives the cancelled build while the partial .ovr does not, so the raster still
    // shows as one without usable overviews.
    EXPECT_TRUE(std::filesystem::exists(path("r.tif.ovr.lock")));
    EXPECT_FALSE(std::filesystem::exists(path("r.tif.ovr")));
    EXPECT_FALSE(reader.hasOverviews());
}

TEST_F(OverviewsTest, ForeignMarkerMakesTheBuildFail)
{
    RasterSpec spec;
    spec.rows = 300;
    spec.cols = 300;
    writeRaster(path("r.tif"), spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path("r.tif"));
    const std::string marker = path("r.tif.ovr.lock");
    // Another process overwrites the marker during the build.
    EXPECT_FALSE(reader.buildOverviews(
        [&](float) {
            std::ofstream(marker, std::ios::trunc) << "foreign";
            return true;
        },
        false));
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_FALSE(reader.hasOverviews());
}

TEST_F(OverviewsTest, PrecreatedFirstLevelIsAdopted)
{
    RasterSpec spec;
    spec.rows = 2000;
    spec.cols = 2000;
    writeRaster(path("r.tif"), spec, imageio_test::gradient);
    // A 2000 x 2000 raster has the factors 2 and 4, so its first level measures 1000 x 1000,
    // exactly the size of this file.
    RasterSpec half = spec;
    half.rows = 1000;
    half.cols = 1000;
    half.georeferenced = false;
    writeRaster(path("r.tif.ovr1"), half, imageio_test::gradient);
    {
        // Opened read-only, so GDAL puts the levels into an external .ovr and leaves the TIFF
        // itself alone. The dataset is closed before the files are checked and a reader opens the
        // raster again.
        GDALDatasetH ds = GDALOpen(path("r.tif").c_str(), GA_ReadOnly);
        imageio::DatasetOverviews record;
        record.path = path("r.tif");
        record.dataset = ds;
        ASSERT_TRUE(imageio::buildOverviews(record, {}, false, ""));
        GDALClose(ds);
    }
    EXPECT_FALSE(std::filesystem::exists(path("r.tif.ovr1")));
    EXPECT_TRUE(std::filesystem::exists(path("r.tif.ovr")));
    imageio::GeoTiffReader reader(path("r.tif"));
    EXPECT_TRUE(reader.hasOverviews());
}

TEST_F(OverviewsTest, MarkerInAnUnwritableDirectory)
{
    // A regular file stands where a directory is needed, so creating the marker fails whatever
    // rights the user has. An empty token reports that.
    std::ofstream(path("file")) << "x";
    EXPECT_EQ(imageio::createOverviewsLock(path("file") + "/r.tif"), "");
    EXPECT_FALSE(imageio::releaseOverviewsLock(path("nothing.tif"), "1"));
    const std::string token = imageio::createOverviewsLock(path("x.tif"));
    ASSERT_FALSE(token.empty());
    // A release with the wrong token is refused and must leave the marker alone; otherwise the
    // next release, with the right token, could not succeed.
    EXPECT_FALSE(imageio::releaseOverviewsLock(path("x.tif"), token + "0"));
    EXPECT_TRUE(imageio::releaseOverviewsLock(path("x.tif"), token));
    EXPECT_FALSE(std::filesystem::exists(path("x.tif.ovr.lock")));
}

class AuxJsonTest : public tillora::testing::TempDirTest {
protected:
    std::string path(const std::string& name) const { return (tempDir / name).string(); }
};

TEST_F(AuxJsonTest, WrittenCompactlyInBandOrder)
{
    {
        auto parser = imageio::AuxJsonParser::open(path("a.aux.json"));
        imageio::CountHistogram h;
        h.min = 0.0;
        h.max = 255.0;
        h.buckets = {3, 0, 7};
        // Band 2 is set before band 0, so the order in the file comes from the band numbers and
        // not from the calls.
        parser->setHistogram(2, h);
        parser->setHistogram(0, h);
    }
    // The comparison is byte for byte: nlohmann::json sorts object keys by name and prints the
    // double 255 as 255.0, while the buckets stay integers.
    EXPECT_EQ(tillora::testing::readFile(path("a.aux.json")),
              R"({"layer_histograms":[[0,{"buckets":[3,0,7],"max":255.0,"min":0.0}],[2,{"buckets":[3,0,7],"max":255.0,"min":0.0}]],"version":"1"})");
    auto again = imageio::AuxJsonParser::open(path("a.aux.json"));
    EXPECT_EQ(again->histogram(2).buckets, (std::vector<std::uint64_t>{3, 0, 7}));
    EXPECT_TRUE(again->histogram(1).buckets.empty());
    // Read and unchanged, it writes nothing when it goes: the file removed meanwhile stays away.
    std::filesystem::remove(path("a.aux.json"));
    again.reset();
    EXPECT_FALSE(std::filesystem::exists(path("a.aux.json")));
}

TEST_F(AuxJsonTest, OtherVersionIsDiscardedAndRewritten)
{
    std::ofstream(path("v.aux.json"))
        << R"({"layer_histograms":[[0,{"buckets":[1],"max":1,"min":0}],[1,{"buckets":[1],"max":1,"min":0}]],"version":"2"})";
    {
        // No histogram is set here, yet the file is rewritten at the end of the scope. Discarding
        // the content of another version counts as a change.
        auto parser = imageio::AuxJsonParser::open(path("v.aux.json"));
        EXPECT_TRUE(parser->histogram(0).buckets.empty());
    }
    EXPECT_EQ(tillora::testing::readFile(path("v.aux.json")), R"({"layer_histograms":[],"version":"1"})");
}

TEST_F(AuxJsonTest, InvalidContentThrowsAndNumbersConvert)
{
    std::ofstream(path("n.aux.json")) << R"({"layer_histograms":[],"version":1})";
    // The version has to be a string: the number 1 is a type error and not just another version.
    // An empty file and a missing key each raise their own exception type.
    EXPECT_THROW(imageio::AuxJsonParser::open(path("n.aux.json")), nlohmann::json::type_error);
    std::ofstream(path("e.aux.json")).close();
    EXPECT_THROW(imageio::AuxJsonParser::open(path("e.aux.json")), nlohmann::json::parse_error);
    std::ofstream(path("k.aux.json")) << R"({"version":"1"})";
    EXPECT_THROW(imageio::AuxJsonParser::open(path("k.aux.json")), nlohmann::json::out_of_range);

    std::ofstream(path("i.aux.json"))
        << R"({"layer_histograms":[[0.7,{"buckets":[7.9],"max":3,"min":0}],[0,{"buckets":[1],"max":1,"min":0}]],"version":"1"})";
    // Numbers are cut to integers, not rounded: band 0.7 becomes 0 and bucket 7.9 becomes 7. Both
    // entries then name band 0, and the later one is ignored.
    auto parser = imageio::AuxJsonParser::open(path("i.aux.json"));
    EXPECT_EQ(parser->histogram(0).buckets, std::vector<std::uint64_t>{7}); // the first entry of band 0 counts
    EXPECT_EQ(parser->histogram(0).min, 0.0);
}

TEST_F(AuxJsonTest, MissingFileWritesOnlyWhenChanged)
{
    { auto parser = imageio::AuxJsonParser::open(path("m.aux.json")); }
    EXPECT_FALSE(std::filesystem::exists(path("m.aux.json")));
    std::ofstream(path("file")) << "x";
    // Opening below a regular file does not throw, as the file merely counts as missing. The
    // problem shows up when save() has to write.
    auto parser = imageio::AuxJsonParser::open(path("file") + "/m.aux.json");
    parser->setHistogram(0, {});
    EXPECT_FALSE(parser->save()); // the failure is reported, not hidden
}
