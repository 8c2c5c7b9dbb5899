#include "pipeline/TilesSink.h"

#include "../../stitching/tests/LogCapture.h"

#include "image/Image.h"
#include "imageio/TiffReader.h"
#include "ioimage/Library.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace corv;
using namespace corv::pipeline::dsm;
using corv::pipeline::TileRectangle;

namespace {

// Rectangles of at most `size` pixels covering rows x cols, row by row.
std::vector<TileRectangle> grid(std::int32_t rows, std::int32_t cols, std::int32_t size)
{
    std::vector<TileRectangle> tiles;
    for (std::int32_t r = 0; r < rows; r += size)
        for (std::int32_t c = 0; c < cols; c += size)
            tiles.push_back({c, r, std::min(c + size, cols), std::min(r + size, rows)});
    return tiles;
}

using corv::pipeline::GeotiffGenerationSettings;

GeotiffGenerationSettings smallFrame(std::int64_t rows, std::int64_t cols, std::uint64_t tileSize)
{
    GeotiffGenerationSettings f;
    f.rows = rows;
    f.cols = cols;
    f.tileSize = tileSize;
    f.coordinateSystem = "EPSG:32615";
    f.gsd = 0.5; // 0.5 +- 0.0001 stay within 0.0001 of it in double
    f.minCorner = {576000.0, 5188000.0 - 0.5 * double(rows)};
    f.maxCorner = {576000.0 + 0.5 * double(cols), 5188000.0};
    return f;
}

Eigen::AlignedBox2d boxOf(const GeotiffGenerationSettings& f) { return {f.minCorner, f.maxCorner}; }

// The geotransform GDAL reads from a written file.
std::array<double, 6> geoTransformOf(const std::string& path)
{
    GDALAllRegister();
    std::array<double, 6> gt{};
    GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
    if (dataset) {
        GDALGetGeoTransform(dataset, gt.data());
        GDALClose(dataset);
    }
    return gt;
}

image::Matrix<float> ramp(std::int64_t rows, std::int64_t cols, float base)
{
    image::Matrix<float> m(rows, cols);
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < cols; ++c)
            m(r, c) = base + float(r * cols + c);
    return m;
}

// Runs a python3-gdal check (Debian's own interpreter) and returns its printed output.
std::string pythonGdal(const std::string& script, const std::filesystem::path& dir)
{
    const auto file = dir / "check.py";
    std::ofstream(file) << "from osgeo import gdal\nimport numpy as np\n" << script;
    return tillora::testing::runCommand("/usr/bin/python3 '" + file.string() + "' 2>&1");
}

class TilesSinkTest : public ::testing::Test {
protected:
    void SetUp() override { kwarel::ioimage::initialize(); }
};

bool haveGdalTools()
{
    return tillora::testing::hasCommand("gdalinfo") &&
           tillora::testing::runCommand("/usr/bin/python3 -c 'from osgeo import gdal; import numpy; print(1)'") == "1\n";
}

} // namespace

TEST_F(TilesSinkTest, FileNamesFromTheTemplate)
{
    const auto settings = smallFrame(20000, 20000, 512);
    const std::vector<TileRectangle> tiles;
    struct Case {
        std::string pattern;
        TileRectangle tile;
        std::string name;
    };
    for (const Case& c : {Case{"r{row}_{row}_c{col}.tif", {1024, 512, 1536, 1024}, "r1_1_c2.tif"},
                          Case{"same.tif", {1024, 512, 1536, 1024}, "same.tif"},
                          Case{"{col}{row}{{row}}", {5000, 0, 5100, 10}, "90{0}"},
                          Case{"{row}/{col}", {0, 10240, 10, 10250}, "20/0"}}) {
        const TiledTilesSink sink(tiles, boxOf(settings), settings, "unused.vrt", c.pattern);
        EXPECT_EQ(sink.tileFileName(c.tile), c.name) << c.pattern;
    }
}

// Each tile file is placed by the pixel-to-world matrix: the box's west and north edges moved by
// the offset, both corner and pixel size converted to the system's unit.
TEST_F(TilesSinkTest, PixelToWorldMatrix)
{
    tillora::testing::TempDir dir;
    auto f = smallFrame(8, 8, 4);
    f.origin = {100.0, -50.0, 0.0};
    const auto tiles = grid(8, 8, 4);
    for (const double divisor : {1.0, 1200.0 / 3937.0}) { // metres, then US survey feet
        f.unitFactor = divisor;
        const std::string pattern = (dir / ("t_" + std::to_string(int(divisor * 100)) + "_{row}_{col}.tif")).string();
        TiledTilesSink sink(tiles, boxOf(f), f, (dir / "dsm.vrt").string(), pattern);
        sink.function()(ramp(4, 4, 0), 0.5, 3); // first column 4, first row 4
        const auto gt = geoTransformOf(sink.writtenTileFileNames().at(0));
        EXPECT_NEAR(gt[0], (576100.0 + 0.5 * 4) / divisor, 1e-6) << divisor;
        EXPECT_NEAR(gt[3], (5187950.0 - 0.5 * 4) / divisor, 1e-6) << divisor;
        EXPECT_NEAR(gt[1], 0.5 / divisor, 1e-12) << divisor;
        EXPECT_NEAR(gt[5], -0.5 / divisor, 1e-12) << divisor;
    }
}

// Tile checks: the gsd tolerance, an index outside the list and data smaller than the tile are
// errors that leave the tile missing; larger data is cropped to the tile's top-left block.
TEST_F(TilesSinkTest, ReceivedTilesAreCheckedFirst)
{
    tillora::testing::TempDir dir;
    const auto tiles = grid(10, 10, 4);
    const auto settings = smallFrame(10, 10, 4);
    SimpleTilesSink sink(tiles, boxOf(settings), settings, (dir / "dsm.tif").string());
    auto write = sink.function();
    LogCapture log(log::Notice);
    EXPECT_NO_THROW(write(ramp(4, 4, 0), 0.5 + 0.0001, 0));
    EXPECT_NO_THROW(write(ramp(4, 4, 0), 0.5 - 0.0001, 1));
    for (const double gsd : {0.5 + 0.00011, 0.5 - 0.00011, std::nan("")}) {
        try {
            write(ramp(4, 4, 0), gsd, 2);
            ADD_FAILURE() << "accepted gsd " << gsd;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Dsm tile sink: inconsistent gsds");
        }
    }
    EXPECT_NE(log.text().find("Inconsistent gsds with difference: 0.00011"), std::string::npos) << log.text();
    EXPECT_THROW(write(ramp(4, 4, 0), 0.5, 9), std::runtime_error);
    EXPECT_THROW(write(ramp(4, 1, 0), 0.5, 2), std::runtime_error); // the third tile is 4 x 2
    EXPECT_EQ(sink.writtenTiles().size(), 2u); // none of the refused tiles was received
    EXPECT_NO_THROW(write(ramp(7, 7, 0), 0.5, 2)); // cropped to 4 x 2
    ASSERT_EQ(sink.writtenTiles().size(), 3u);
    EXPECT_EQ(sink.writtenTiles()[2], (Eigen::Matrix<std::int64_t, 2, 1>(8, 0)));
    EXPECT_TRUE(sink.finish());
}

// A template without placeholders gives every tile the same file: the second tile is refused
// instead of overwriting the first, and the first keeps its file.
TEST_F(TilesSinkTest, TwoTilesNamedAlikeAreRefused)
{
    tillora::testing::TempDir dir;
    const auto tiles = grid(8, 8, 4);
    const auto settings = smallFrame(8, 8, 4);
    TiledTilesSink sink(tiles, boxOf(settings), settings, (dir / "dsm.vrt").string(), (dir / "tile.tif").string());
    sink.function()(ramp(4, 4, 0), 0.5, 0);
    try {
        sink.function()(ramp(4, 4, 100), 0.5, 1);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("would both be written to " + (dir / "tile.tif").string()),
                  std::string::npos)
            << e.what();
    }
    const std::string name = (dir / "tile.tif").string();
    EXPECT_EQ(sink.writtenTiles().size(), 1u);
    EXPECT_EQ(sink.writtenTileFileNames(), (std::vector<std::string>{name}));
    const auto image = imageio::TiffReader(name).read();
    ASSERT_TRUE(image);
    EXPECT_EQ(image::imageCast<float>(*image).band(0).pixels(0, 0), 0.0f); // the first tile's
}

TEST_F(TilesSinkTest, DiscardLeavesNoFiles)
{
    tillora::testing::TempDir dir;
    const auto tiles = grid(8, 8, 4);
    {
        const auto settings = smallFrame(8, 8, 4);
        TiledTilesSink tiled(tiles, boxOf(settings), settings, (dir / "dsm.vrt").string(),
                             (dir / "t_{row}_{col}.tif").string());
        tiled.function()(ramp(4, 4, 0), 0.5, 0);
        tiled.function()(ramp(4, 4, 0), 0.5, 3);
        EXPECT_TRUE(std::filesystem::exists(dir / "t_1_1.tif"));
        tiled.discard();
    }
    {
        const auto settings = smallFrame(8, 8, 4);
        SimpleTilesSink simple(tiles, boxOf(settings), settings, (dir / "dsm.tif").string());
        simple.function()(ramp(4, 4, 0), 0.5, 1);
        simple.discard();
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A window the writer refuses (the tile reaches beyond the raster) is an error, never a received tile.
TEST_F(TilesSinkTest, RefusedWindowIsAnError)
{
    tillora::testing::TempDir dir;
    const std::vector<TileRectangle> tiles{{0, 0, 4, 4}, {6, 6, 12, 12}};
    const auto settings = smallFrame(8, 8, 4);
    SimpleTilesSink sink(tiles, boxOf(settings), settings, (dir / "dsm.tif").string());
    EXPECT_THROW(sink.function()(ramp(6, 6, 0), 0.5, 1), std::runtime_error);
    EXPECT_TRUE(sink.writtenTiles().empty());
}

// The real bare-soil DSM cut into 128-pixel tiles through both sinks, one tile held back:
// gdalinfo sees Float32, LZW, tiled, NoData -10000 and the source's geotransform; python3-gdal
// sees the source's pixels, -10000 where the tile is missing; the virtual raster opens.
TEST_F(TilesSinkTest, RealDsmThroughBothSinks)
{
    TILLORA_REQUIRE_SHARED_DATA(source, "fieldimager_dsm/EX_DSM0.tif");
    if (!haveGdalTools())
        GTEST_SKIP() << "gdalinfo or python3-gdal is missing";
    GDALAllRegister();
    GDALDatasetH dataset = GDALOpen(source.c_str(), GA_ReadOnly);
    ASSERT_TRUE(dataset);
    double gt[6];
    GDALGetGeoTransform(dataset, gt);
    const std::string wkt = GDALGetProjectionRef(dataset);
    GDALClose(dataset);
    const auto raster = imageio::TiffReader(source.string()).read();
    ASSERT_TRUE(raster);
    const auto& pixels = image::imageCast<float>(*raster).band(0).pixels;
    const auto rows = std::int32_t(pixels.rows()), cols = std::int32_t(pixels.cols());
    ASSERT_EQ(cols, 559);

    GeotiffGenerationSettings frame;
    frame.rows = rows;
    frame.cols = cols;
    frame.tileSize = 128;
    frame.coordinateSystem = wkt;
    frame.gsd = gt[1];
    frame.minCorner = {gt[0], gt[3] + gt[5] * rows};
    frame.maxCorner = {gt[0] + gt[1] * cols, gt[3]};
    const auto tiles = grid(rows, cols, 128);
    const std::size_t heldBack = 7; // row 1, column 2
    tillora::testing::TempDir dir;
    auto simple = std::make_unique<SimpleTilesSink>(tiles, boxOf(frame), frame, (dir / "dsm.tif").string());
    TiledTilesSink tiled(tiles, boxOf(frame), frame, (dir / "dsm.vrt").string(), (dir / "tile_{row}_{col}.tif").string());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i == heldBack)
            continue;
        const auto& t = tiles[i];
        // The package hands tiles with a margin: larger than the tile.
        image::Matrix<float> data = image::Matrix<float>::Constant(t[3] - t[1] + 3, t[2] - t[0] + 3, 1e6f);
        data.topLeftCorner(t[3] - t[1], t[2] - t[0]) = pixels.block(t[1], t[0], t[3] - t[1], t[2] - t[0]);
        simple->function()(data, frame.gsd, i);
        tiled.function()(data, frame.gsd, i);
    }
    ASSERT_TRUE(simple->finish());
    simple.reset(); // the file is complete once closed
    ASSERT_TRUE(tiled.finish());
    EXPECT_EQ(tiled.writtenTileFileNames().size(), tiles.size() - 1);

    const std::string info = tillora::testing::runCommand("gdalinfo '" + (dir / "dsm.tif").string() + "'");
    EXPECT_TRUE(info.find("NoData Value=-10000") != std::string::npos ||
                info.find("NoData Value=-1e+04") != std::string::npos)
        << info;
    for (const char* fact : {"Size is 559, 2017", "Type=Float32", "COMPRESSION=LZW",
                             "Origin = (296605.640139999974053,4888250.939340000040829)", "Block=256x256"})
        EXPECT_NE(info.find(fact), std::string::npos) << fact << "\n" << info;
    EXPECT_NE(info.find("UTM zone 16N"), std::string::npos);
    const std::string tileInfo = tillora::testing::runCommand("gdalinfo '" + (dir / "tile_1_3.tif").string() + "'");
    EXPECT_NE(tileInfo.find("Size is 128, 128"), std::string::npos) << tileInfo;
    EXPECT_NE(tileInfo.find("Origin = (296618.696"), std::string::npos) << tileInfo; // 296605.64014 + 384 * 0.034
    EXPECT_NE(tileInfo.find(",4888246.58"), std::string::npos) << tileInfo;          // 4888250.93934 - 128 * 0.034
    EXPECT_FALSE(std::filesystem::exists(dir / "tile_1_2.tif"));
    const std::string vrtInfo = tillora::testing::runCommand("gdalinfo '" + (dir / "dsm.vrt").string() + "'");
    EXPECT_NE(vrtInfo.find("Size is 559, 2017"), std::string::npos) << vrtInfo;

    const std::string out = pythonGdal(
        "src = gdal.Open('" + source.string() + "').ReadAsArray()\n"
        "for name in ['dsm.tif', 'dsm.vrt']:\n"
        "    ds = gdal.Open('" + dir.path().string() + "/' + name)\n"
        "    a = ds.GetRasterBand(1).ReadAsArray()\n"
        "    hole = a[128:256, 256:384]\n"
        "    b = a.copy(); b[128:256, 256:384] = src[128:256, 256:384]\n"
        "    nodata = ds.GetRasterBand(1).GetNoDataValue()\n"
        "    print(name, np.array_equal(b, src), float(hole.min()), float(hole.max()), nodata,\n"
        "          np.allclose(ds.GetGeoTransform(), gdal.Open('" + source.string() + "').GetGeoTransform()))\n",
        dir.path());
    EXPECT_NE(out.find("dsm.tif True -10000.0 -10000.0 -10000.0 True"), std::string::npos) << out;
    // The virtual raster has no file where the tile is missing: it reads as its no-data value.
    EXPECT_NE(out.find("dsm.vrt True -10000.0 -10000.0 -10000.0 True"), std::string::npos) << out;
}

TEST_F(TilesSinkTest, NoTileArrives)
{
    tillora::testing::TempDir dir;
    const auto tiles = grid(8, 8, 4);
    {
        const auto settings = smallFrame(8, 8, 4);
        SimpleTilesSink simple(tiles, boxOf(settings), settings, (dir / "dsm.tif").string());
        EXPECT_TRUE(simple.finish());
        EXPECT_TRUE(simple.writtenTiles().empty());
    }
    const auto image = imageio::TiffReader((dir / "dsm.tif").string()).read();
    ASSERT_TRUE(image);
    const auto& p = image::imageCast<float>(*image).band(0).pixels;
    EXPECT_EQ(p.rows(), 8);
    // Read back through our reader, no-data pixels come back as NaN or as the no-data value.
    for (Eigen::Index k = 0; k < p.size(); ++k)
        EXPECT_TRUE(std::isnan(p.data()[k]) || p.data()[k] == -10000.0f);
    const auto settings = smallFrame(8, 8, 4);
    TiledTilesSink tiled(tiles, boxOf(settings), settings, (dir / "empty.vrt").string(), (dir / "t{row}{col}.tif").string());
    tiled.finish(); // a virtual raster over no files: the result is GDAL's to give
    EXPECT_TRUE(tiled.writtenTileFileNames().empty());
}

namespace {

// Ground rising 0.05 m per metre northwards over w x h metres, a point every 0.2 m.
std::vector<Eigen::Vector3f> risingGround(double w, double h)
{
    std::vector<Eigen::Vector3f> points;
    for (double y = 0.1; y < h; y += 0.2)
        for (double x = 0.1; x < w; x += 0.2)
            points.emplace_back(float(x), float(y), float(2.0 + 0.05 * y));
    return points;
}

corv::pipeline::GeotiffGenerationSettings stepFrame()
{
    corv::pipeline::GeotiffGenerationSettings f;
    f.gsd = 0.25;
    f.minCorner = {0.0, 0.0};
    f.maxCorner = {24.0, 16.0};
    f.cols = 96;
    f.rows = 64;
    f.tileSize = 32;
    f.origin = {576000.0, 5188000.0, 100.0};
    f.coordinateSystem = "EPSG:32615";
    return f;
}

} // namespace

// The surface-model step writing through the sinks: one GeoTIFF at the frame's place, or one
// file per tile under a virtual raster with the same frame; a cancelled run leaves no file.
TEST_F(TilesSinkTest, SurfaceModelStepWritesThroughTheSinks)
{
    if (!haveGdalTools())
        GTEST_SKIP() << "gdalinfo or python3-gdal is missing";
    tillora::testing::TempDir dir;
    const auto points = risingGround(24, 16);
    const auto frame = stepFrame();
    corv::pipeline::PipelineDsmSettings settings;
    const auto simple =
        corv::pipeline::generateDsm(points, tilesSinkFactory(corv::pipeline::SimpleDsmOutputSettings{(dir / "dsm.tif").string()}),
                                    frame, settings, {});
    EXPECT_EQ(simple.size(), 6u);
    const auto tiled = corv::pipeline::generateDsm(
        points,
        tilesSinkFactory(corv::pipeline::TiledDsmOutputSettings{(dir / "dsm.vrt").string(), (dir / "t_{row}_{col}.tif").string()}),
        frame, settings, {});
    EXPECT_EQ(tiled.size(), 6u);
    EXPECT_TRUE(std::filesystem::exists(dir / "t_1_2.tif"));
    const std::string out = pythonGdal(
        "for name in ['dsm.tif', 'dsm.vrt']:\n"
        "    ds = gdal.Open('" + dir.path().string() + "/' + name)\n"
        "    a = ds.GetRasterBand(1).ReadAsArray()\n"
        "    gt = ds.GetGeoTransform()\n"
        "    inner = a[8:56, 8:88]\n"
        "    print(name, ds.RasterXSize, ds.RasterYSize, gt[0], gt[3], gt[1], round(float(inner.mean()), 2))\n",
        dir.path());
    // Heights 100 + 2 + 0.05 y; rows 8..55 span y from 14 down to 2: a mean of 102.4.
    EXPECT_NE(out.find("dsm.tif 96 64 576000.0 5188016.0 0.25 102.4"), std::string::npos) << out;
    EXPECT_NE(out.find("dsm.vrt 96 64 576000.0 5188016.0 0.25 102.4"), std::string::npos) << out;

    tillora::testing::TempDir cancelled;
    const auto none = corv::pipeline::generateDsm(
        points,
        tilesSinkFactory(corv::pipeline::TiledDsmOutputSettings{(cancelled / "dsm.vrt").string(),
                                                                (cancelled / "t_{row}_{col}.tif").string()}),
        frame, settings, [](float p) { return p < 0.3f; });
    EXPECT_TRUE(none.empty());
    const auto noneSimple = corv::pipeline::generateDsm(
        points, tilesSinkFactory(corv::pipeline::SimpleDsmOutputSettings{(cancelled / "dsm.tif").string()}), frame,
        settings, [](float p) { return p < 0.3f; });
    EXPECT_TRUE(noneSimple.empty());
    EXPECT_TRUE(std::filesystem::is_empty(cancelled.path()));
}

TEST_F(TilesSinkTest, ValuelessOutputSettingsAreRefused)
{
    struct Throws {
        Throws() = default;
        Throws(const Throws&) { throw 1; }
        operator corv::pipeline::SimpleDsmOutputSettings() const { throw 1; }
    };
    corv::pipeline::DsmOutputSettings output = corv::pipeline::TiledDsmOutputSettings{};
    try {
        output.emplace<corv::pipeline::SimpleDsmOutputSettings>(Throws{});
    } catch (int) {
    }
    ASSERT_TRUE(output.valueless_by_exception());
    const std::vector<TileRectangle> tiles;
    try {
        const auto settings = stepFrame();
        makeTilesSink(tiles, boxOf(settings), output, settings);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "unexpected DsmOutputSettings variant type");
    }
}
