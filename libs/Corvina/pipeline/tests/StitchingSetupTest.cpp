/*
 * Checks the stitching step from its settings to the files it leaves. The first tests turn
 * settings into output names and blending parameters, then read a surface model back tile by tile
 * through DsmTileReader. The GroupStitching tests run stitchGroups on synthetic cameras above a
 * flat surface model: groupSettings writes the model, flatRun describes the matching frame, and
 * both have to agree on its 150 x 100 pixels. One more test writes a surface model through
 * generateDsm and reads it back with GDAL. Everything is written below the fixture's temporary
 * directory, so a test that loops over cases has to clear its own output in between.
 */
#include "pipeline/Pipeline.h"
#include "pipeline/StitchingSetup.h"
#include "pipeline/SurfaceModel.h"
#include "stitching/ProjectionSurface.h"

#include "testing/TempDir.h"
#include "utils/Config.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <filesystem>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "geocamera/GeolocatedCamera.h"

using namespace corv;
using namespace corv::pipeline;

TEST(StitchingSetupTest, GroupOrthomosaicNames)
{
    // The last argument is the number of groups, and it alone decides whether a suffix appears:
    // index 0 of 1 keeps the plain path, index 0 of 2 gets "_0".
    EXPECT_EQ(groupOrthomosaicPath("/out/ortho.tif", 0, 1), "/out/ortho.tif");
    EXPECT_EQ(groupOrthomosaicPath("/out/ortho.tif", 0, 2), "/out/ortho_0.tif");
    EXPECT_EQ(groupOrthomosaicPath("/out/ortho.tif", 1, 2), "/out/ortho_1.tif");
    // The suffix goes before the last dot only, so "my.map.tif" keeps its inner dot; without an
    // extension it is simply appended.
    EXPECT_EQ(groupOrthomosaicPath("/out/my.map.tif", 12, 13), "/out/my.map_12.tif");
    EXPECT_EQ(groupOrthomosaicPath("/out/ortho", 3, 4), "/out/ortho_3");
}

TEST(StitchingSetupTest, BlendingAlgorithmsChooseTheirBlenders)
{
    config::Config config;
    // One Settings object runs through all the cases, so what a case switches on stays on for the
    // later ones. Radiometry and pan sharpening, set for the second Fast case, still hold for
    // Full, Deghost and None.
    Settings s;
    s.blendingAlgorithm = stitching::BlendingAlgorithm::Fast;
    auto fastPlain = stitchingParameters(s, config);
    // Fast blending blends across seams too; its window follows the camera spacing.
    EXPECT_EQ(int(fastPlain.blender.blenderType), 2);
    EXPECT_EQ(int(fastPlain.blender.windowType), 1);
    EXPECT_EQ(fastPlain.blender.windowAmount, 0.0);
    EXPECT_FALSE(fastPlain.colorBalance.vertical_center);
    s.radiometry.enabled = true;
    s.panSharpening = true;
    auto fast = stitchingParameters(s, config);
    EXPECT_EQ(int(fast.blender.blenderType), 2);
    EXPECT_EQ(int(fast.blender.windowType), 1);
    // The window amount goes from 0 to 10 once radiometry and pan sharpening are on. Both are
    // switched together, so this case does not tell which of them causes it.
    EXPECT_EQ(fast.blender.windowAmount, 10.0);
    EXPECT_TRUE(fast.colorBalance.vertical_center);
    EXPECT_TRUE(fast.blender.panSharpening);
    s.blendingAlgorithm = stitching::BlendingAlgorithm::Full;
    auto full = stitchingParameters(s, config);
    EXPECT_FALSE(full.colorBalance.enable);
    EXPECT_EQ(int(full.blender.blenderType), 3);
    EXPECT_EQ(full.blender.numImages, 10u);
    s.blendingAlgorithm = stitching::BlendingAlgorithm::Deghost;
    auto deghost = stitchingParameters(s, config);
    EXPECT_EQ(int(deghost.blender.blenderType), 4);
    EXPECT_EQ(deghost.blender.numImages, 15u);
    // Any other configured word leaves the record's own blender, which still blends.
    s.blendingAlgorithm = stitching::BlendingAlgorithm::None;
    auto other = stitchingParameters(s, config);
    EXPECT_EQ(int(other.blender.blenderType), 2);
    EXPECT_EQ(int(other.blender.windowType), 1);
    // Radiometry is still enabled here, yet the amount is back at 0 and colour balancing, off for
    // Full, is on again: each call builds its parameters anew, and nothing carries over from the
    // previous result.
    EXPECT_EQ(other.blender.windowAmount, 0.0);
    EXPECT_TRUE(other.colorBalance.enable);
    // The configuration has the last word.
    config.set("pipeline", "tile_size", "512");
    // The result is dropped on purpose: the call also writes configured values back into the
    // Settings it is given, here the text "512" as the number 512. Callers that read s.tileSize
    // have to do so after this call.
    stitchingParameters(s, config);
    EXPECT_EQ(s.tileSize, 512u);
}

using DsmTileReading = tillora::testing::TempDirTest;

TEST_F(DsmTileReading, TilesOfTheOutputGridComeFromTheSurfaceModel)
{
    // Drivers have to be registered before GetDriverByName, which otherwise finds no GTiff driver
    // and returns null.
    GDALAllRegister();
    const auto path = (tempDir / "dsm.tif").string();
    {
        auto* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        // GDAL takes the width first (5 columns, 7 rows), while the Tiler below takes rows first
        // (7, 5). Mixing them up would transpose the grid.
        GDALDataset* ds = driver->Create(path.c_str(), 5, 7, 1, GDT_Float32, nullptr);
        std::vector<float> values(35);
        // Each height spells out its own position, 100 * row + column, so a wrong offset or
        // swapped axes shows in the value: 404 can only be row 4, column 4.
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c) values[r * 5 + c] = static_cast<float>(100 * r + c);
        ASSERT_EQ(ds->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 5, 7, values.data(), 5, 7, GDT_Float32, 0, 0), CE_None);
        // Closing flushes the raster to disk; the reader opens the same path afterwards and needs
        // the complete file.
        GDALClose(ds);
    }
    // Tiles of 4 x 4 over 7 rows and 5 columns make a 2 x 2 grid. The last column of tiles is 1
    // cell wide and the last row 3 cells high.
    const stitching::Tiler tiler(7, 5, 4, 4, "", Eigen::Matrix3d::Identity());
    auto reader = std::make_shared<DsmTileReader>(tiler, path);
    stitching::MultiTileOcclusionChecker::Heights heights;
    ASSERT_TRUE(reader->load(1, 1, heights));  // the clipped bottom-right tile
    ASSERT_EQ(heights.rows(), 3);
    ASSERT_EQ(heights.cols(), 1);
    // Tile (1, 1) starts at raster row 4, column 4, hence 404; its third row is raster row 6,
    // hence 604.
    EXPECT_EQ(heights(0, 0), 404.0f);
    EXPECT_EQ(heights(2, 0), 604.0f);
    // Indices outside the grid, on either side, are answered with false and not with an exception.
    EXPECT_FALSE(reader->load(2, 0, heights));
    EXPECT_FALSE(reader->load(-1, 0, heights));

    // The block is larger than the clipped tile and filled with -1, which no height equals, so
    // cells the loader leaves alone can be told from those it writes.
    Eigen::ArrayXXf block = Eigen::ArrayXXf::Constant(4, 4, -1.0f);
    // The loader takes row then column, the reverse of load(column, row). Value 4 at the block's
    // corner is raster row 0, column 4, which confirms the order; swapped, it would be 400.
    ASSERT_TRUE(DsmTileReader::settingsLoader(reader)(0, 1, block));  // row 0, column 1
    EXPECT_EQ(block(0, 0), 4.0f);
    EXPECT_EQ(block(3, 0), 304.0f);
    EXPECT_EQ(block(0, 1), -1.0f);  // past the clipped tile: untouched
    ASSERT_TRUE(DsmTileReader::compositionLoader(reader)(0, 0, heights));
    EXPECT_EQ(heights(3, 3), 303.0f);

    auto none = std::make_shared<DsmTileReader>(tiler, "");
    // Construction does not throw for this reader; both ways of loading report false, so callers
    // have to check the result.
    EXPECT_FALSE(none->load(0, 0, heights));
    EXPECT_FALSE(DsmTileReader::settingsLoader(none)(0, 0, block));
}

TEST_F(DsmTileReading, SmoothedTilesAreTheWholeModelsProjectionSurfaceCutIntoTiles)
{
    // 37 x 29 heights in tiles of 16: every tile read with a smoothing radius, its neighbours'
    // cells within reach included, is the projection surface of the whole model there, so tiles
    // meet without a step; the cells without a height (no-data, NaN) stay without one.
    GDALAllRegister();
    const auto path = (tempDir / "dsm.tif").string();
    const int width = 37, height = 29;
    // The buffer goes to RasterIO as it lies in memory, row after row, so the array type has to be
    // row-major for whole(r, c) to land at pixel (c, r).
    stitching::SurfaceHeights whole(height, width);
    // The two patterns scatter both kinds of missing cell over all the tiles and their borders:
    // (0, 0) is no-data, (0, 17) is NaN. The remaining heights lie between 330 and 352.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            whole(r, c) = (r * 7 + c * 3) % 11 == 0 ? -10000.0f
                          : (r * 5 + c) % 17 == 0   ? std::numeric_limits<float>::quiet_NaN()
                                                    : 330.0f + static_cast<float>((r * 31 + c * 17) % 23);
    {
        auto* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        GDALDataset* ds = driver->Create(path.c_str(), width, height, 1, GDT_Float32, nullptr);
        ASSERT_EQ(ds->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, width, height, whole.data(), width, height,
                                                 GDT_Float32, 0, 0),
                  CE_None);
        GDALClose(ds);
    }
    constexpr int radius = 2;
    const stitching::Tiler tiler(height, width, 16, 16, "", Eigen::Matrix3d::Identity());
    auto reader = std::make_shared<DsmTileReader>(tiler, path, radius);
    // The reader derives the opening radius from the smoothing radius, 3 for 2. The same pair has
    // to go into projectionSurface below, or the two results are not comparable.
    ASSERT_EQ(reader->openingRadius(), 3);
    // projectionSurface works in place, so it gets a copy; the untouched model is needed again for
    // the reader without a radius.
    stitching::SurfaceHeights expected = whole;
    stitching::projectionSurface(expected, 3, radius, -10000.0f);
    for (std::int64_t row = 0; row < 2; ++row)
        for (std::int64_t col = 0; col < 3; ++col) {
            stitching::MultiTileOcclusionChecker::Heights heights;
            ASSERT_TRUE(reader->load(col, row, heights)) << col << " " << row;
            // Column widths are 16, 16 and 5, row heights 16 and 13. Cells borrowed from the
            // neighbours for smoothing must not enlarge the tile handed back.
            ASSERT_EQ(heights.rows(), std::min<std::int64_t>(16, height - 16 * row));
            ASSERT_EQ(heights.cols(), std::min<std::int64_t>(16, width - 16 * col));
            for (std::int64_t r = 0; r < heights.rows(); ++r)
                for (std::int64_t c = 0; c < heights.cols(); ++c) {
                    const float want = expected(16 * row + r, 16 * col + c);
                    // NaN is not near anything, itself included, so cells without a height need
                    // their own check.
                    if (std::isnan(want))
                        EXPECT_TRUE(std::isnan(heights(r, c)));
                    else
                        ASSERT_NEAR(heights(r, c), want, 1e-4) << col << " " << row << ": " << r << " " << c;
                }
        }
    // Without a radius the tiles are the model as written.
    auto plain = std::make_shared<DsmTileReader>(tiler, path);
    stitching::MultiTileOcclusionChecker::Heights first;
    ASSERT_TRUE(plain->load(0, 0, first));
    EXPECT_EQ(first(1, 1), whole(1, 1));
    EXPECT_THROW(DsmTileReader(tiler, path, -1), std::invalid_argument);
}

namespace {

// At 10 m above the ground a focal length of 50 pixels gives 10 / 50 = 0.2 m per pixel, the
// resolution of the surface model. The 64 x 48 image then covers 12.8 m x 9.6 m.
constexpr double kFocal = 50.0;
constexpr int kRows = 48;
constexpr int kCols = 64;

// A nadir camera 10 m over flat ground at `centre` seeing a smooth colour ramp.
std::unique_ptr<geocamera::GeolocatedCamera> rampCamera(std::uint64_t id, const Eigen::Vector2d& centre,
                                                        bool withImages = true)
{
    // Without pictures the list stays empty and the camera has only its file name, which points to
    // a directory that does not exist. The failing-group test relies on this.
    std::vector<std::unique_ptr<image::ImageBase>> images;
    if (withImages) {
        auto picture = std::make_unique<image::Image<std::uint8_t>>();
        picture->resize(3, kRows, kCols, true);
        const image::BandType types[3] = {image::BandType::Red, image::BandType::Green, image::BandType::Blue};
        for (int b = 0; b < 3; ++b) {
            picture->band(b).type = types[b];
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kCols; ++c)
                    picture->band(b).pixels(r, c) = static_cast<std::uint8_t>(40 + 2 * c + r + 30 * b);
        }
        images.push_back(std::move(picture));
    }
    geocamera::PlacedRigCamera lens;
    lens.kind = geocamera::CameraKind::Perspective;
    lens.internals.radial = {1, 0, 0, 0, 0, 0, 0};
    lens.internals.tangential = {0, 0};
    // With the principal point in the image centre and no tangential or affine terms, the ground
    // right below the camera falls on pixel (32, 24).
    lens.internals.principalPoint = {kCols / 2.0, kRows / 2.0};
    lens.internals.affine = {0, 0};
    lens.internals.focalLength = kFocal;
    lens.internals.aspectRatio = 1;
    lens.rows = kRows;
    lens.cols = kCols;
    const Eigen::Vector3d position(centre.x(), centre.y(), 10.0);
    auto camera = std::make_unique<geocamera::GeolocatedCamera>(
        std::move(images), std::vector<geocamera::PlacedRigCamera>{lens}, kFocal, kRows, kCols, position,
        Eigen::Quaterniond::Identity(), std::vector<std::string>{"/nowhere/ramp" + std::to_string(id) + ".tif"},
        std::vector<image::BandInfo>{image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green),
                                     image::BandInfo(image::BandType::Blue)},
        0, 0, id, 0, 0, "", "camera");
    // A half turn about x flips y and z, so the view goes down to the ground and not up. The
    // constructor was given the identity, which makes this call the one that sets the nadir pose.
    camera->setPose(true, position, Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
    return camera;
}

// Writes heights of 0 without any georeference, so the position on the ground has to come from the
// run's frame. A failed write is thrown only after the dataset is closed, which keeps the handle
// from leaking.
void writeFlatDsm(const std::string& path, int rows, int cols)
{
    GDALAllRegister();
    auto* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDataset* ds = driver->Create(path.c_str(), cols, rows, 1, GDT_Float32, nullptr);
    std::vector<float> zeros(static_cast<std::size_t>(rows) * cols, 0.0f);
    const CPLErr written =
        ds->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, cols, rows, zeros.data(), cols, rows, GDT_Float32, 0, 0);
    GDALClose(ds);
    if (written != CE_None)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

// Two groups over a flat surface model 30 m x 20 m at 0.2 m.
class GroupStitching : public tillora::testing::TempDirTest {
protected:
    // Also creates the surface model on disk, so the path has to be set before writeFlatDsm uses
    // it. Tiles of 512 pixels exceed the 150 x 100 raster, which leaves the single tile (0, 0)
    // that flatRun lists.
    Settings groupSettings()
    {
        Settings s;
        s.orthomosaicPath() = (tempDir / "ortho.tif").string();
        s.dsmPath() = (tempDir / "dsm.tif").string();
        s.tileSize = 512;
        writeFlatDsm(s.dsmPath(), 100, 150);
        return s;
    }
    // The run keeps a pointer to the configuration, which therefore has to outlive every use of
    // the run. The frame spans 30 m x 20 m at 0.2 m, that is 150 x 100 pixels, the size
    // groupSettings writes.
    static StitchingRun flatRun(const config::Config& config)
    {
        StitchingRun run;
        run.configuration = &config;
        run.frame = {{500000.0, 4500000.0}, {500030.0, 4500020.0}, 0.2, "EPSG:32615"};
        run.overSurfaceModel = true;
        run.dsmTiles = {{0, 0}};
        run.elevationGsd = 1.0;
        return run;
    }
};

TEST_F(GroupStitching, OneOrthomosaicPerGroupOverTheSurfaceModel)
{
    auto a = rampCamera(1, {500010.0, 4500010.0});
    auto b = rampCamera(2, {500014.0, 4500010.0});
    // The groups hold raw pointers; the cameras stay owned by the test and have to live until
    // stitchGroups returns. Their centres are 4 m apart, so their 12.8 m wide views overlap, yet
    // each goes into its own orthomosaic.
    StitchingGroups groups{{0, {{0, a.get()}}}, {1, {{0, b.get()}}}};
    config::Config config;
    Settings s = groupSettings();
    StitchingRun run = flatRun(config);
    run.threads = 2;
    std::mutex mutex;
    std::vector<float> seen;
    // With two threads the callback may be entered concurrently, and push_back on a shared vector
    // needs the lock.
    run.progress = [&](float f) {
        std::lock_guard lock(mutex);
        seen.push_back(f);
        return true;
    };
    std::vector<Settings> stored;
    run.storeSettings = [&](const Settings& settings) {
        stored.push_back(settings);
        return settings;
    };
    const auto outcome = stitchGroups(groups, s, run);
    ASSERT_TRUE(outcome.ok);
    ASSERT_EQ(outcome.orthomosaics.size(), 2u);
    EXPECT_EQ(outcome.orthomosaics[0], (tempDir / "ortho_0.tif").string());
    EXPECT_EQ(outcome.orthomosaics[1], (tempDir / "ortho_1.tif").string());
    EXPECT_EQ(outcome.dsmPath, s.dsmPath());
    for (const auto& path : outcome.orthomosaics) EXPECT_TRUE(std::filesystem::exists(path)) << path;
    // With two groups the plain path is only the stem of the names; no file may appear under it.
    EXPECT_FALSE(std::filesystem::exists(tempDir / "ortho.tif"));
    // Settings are stored once per group. The stored copy says a surface model is used but has its
    // path cleared, while the outcome still reports the path.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(stored[0].useDsm);
    EXPECT_TRUE(stored[0].dsmPath().empty());
    // An empty list would let the range check below pass without testing anything.
    ASSERT_FALSE(seen.empty());
    for (float f : seen) {
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
}

TEST_F(GroupStitching, AFailingGroupRemovesItsOutputsAndKeepsEarlierOnes)
{
    auto a = rampCamera(1, {500010.0, 4500010.0});
    auto broken = rampCamera(2, {500014.0, 4500010.0}, false);  // its file cannot be read
    StitchingGroups groups{{0, {{0, a.get()}}}, {1, {{0, broken.get()}}}};
    config::Config config;
    Settings s = groupSettings();
    StitchingRun run = flatRun(config);
    const auto outcome = stitchGroups(groups, s, run);
    // The failure arrives through the flag, not as an exception, and the list still names what was
    // finished before it: group 0 stays on disk, group 1 leaves no partial file.
    EXPECT_FALSE(outcome.ok);
    ASSERT_EQ(outcome.orthomosaics.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(tempDir / "ortho_0.tif"));
    EXPECT_FALSE(std::filesystem::exists(tempDir / "ortho_1.tif"));
}

TEST_F(DsmTileReading, SurfaceModelOutputFormsThroughTheTileSinks)
{
    Settings s;
    s.dsmPath() = (tempDir / "dsm.tif").string();
    EXPECT_TRUE(std::holds_alternative<SimpleDsmOutputSettings>(dsmOutputSettings(s)));
    // The template alone selects the tiled form. The surface model path then changes its role and
    // names the virtual raster over the tiles.
    s.dsmTileNameTemplate = "dsm_{row}_{col}.tif";
    const auto tiled = dsmOutputSettings(s);
    ASSERT_TRUE(std::holds_alternative<TiledDsmOutputSettings>(tiled));
    EXPECT_EQ(std::get<TiledDsmOutputSettings>(tiled).tileNameTemplate, "dsm_{row}_{col}.tif");
    EXPECT_EQ(std::get<TiledDsmOutputSettings>(tiled).vrtPath, s.dsmPath());

    // A plane sloping along x, 30 m x 20 m at 0.2 m in tiles of 64 pixels, 150 m below the origin.
    std::vector<Eigen::Vector3f> points;
    // Points every 0.5 m from 0.25 m on give 60 x 40 = 2400 samples, all inside the 30 m x 20 m
    // frame.
    for (double y = 0.25; y < 20; y += 0.5)
        for (double x = 0.25; x < 30; x += 0.5)
            points.emplace_back(static_cast<float>(x), static_cast<float>(y), static_cast<float>(5.0 + 0.1 * x));
    GeotiffGenerationSettings frame;
    frame.gsd = 0.2;
    // Corners are local metres relative to the origin, which is added on output: the top edge
    // becomes 5188000 + 20 = 5188020, and heights rise by 150.
    frame.minCorner = {0.0, 0.0};
    frame.maxCorner = {30.0, 20.0};
    frame.cols = 150;
    frame.rows = 100;
    frame.tileSize = 64;
    frame.origin = {576000.0, 5188000.0, 150.0};
    frame.coordinateSystem = "EPSG:32615";
    PipelineDsmSettings dsm;
    dsm.smoothing_median_radius = 0;
    // Dropping the template returns to the single-file form, so the path opened below is the
    // GeoTIFF itself.
    s.dsmTileNameTemplate.reset();
    const auto written = generateDsm(points, dsmTileOutputFactory(dsmOutputSettings(s)), frame, dsm, {});
    ASSERT_EQ(written.size(), 6u);  // 3 x 2 tiles
    GDALAllRegister();
    std::unique_ptr<GDALDataset> ds(GDALDataset::Open(s.dsmPath().c_str(), GDAL_OF_RASTER));
    ASSERT_TRUE(ds);
    EXPECT_EQ(ds->GetRasterXSize(), 150);
    EXPECT_EQ(ds->GetRasterYSize(), 100);
    double t[6];
    ASSERT_EQ(ds->GetGeoTransform(t), CE_None);
    EXPECT_DOUBLE_EQ(t[0], 576000.0);
    EXPECT_DOUBLE_EQ(t[3], 5188020.0);
    float value = 0;
    // Reads one pixel, column 75 and row 50. Its centre is at 75.5 * 0.2 = 15.1 m, so the expected
    // height is 150 + 5 + 1.51 = 156.51.
    ASSERT_EQ(ds->GetRasterBand(1)->RasterIO(GF_Read, 75, 50, 1, 1, &value, 1, 1, GDT_Float32, 0, 0), CE_None);
    EXPECT_NEAR(value, 150.0 + 5.0 + 0.1 * 15.1, 0.1);  // pixel centre at x = 15.1
}

namespace {

// The camera's radiometric record: exposure 1/100 s at f/2, ISO 100, one sensitivity per band.
kwarel::radiometry::optical::SensorInfo cameraSensorInfo()
{
    kwarel::radiometry::optical::SensorInfo info;
    info.exposureTime = 0.01f;
    info.fNumber = 2.0f;
    info.iso = 100;
    // One entry for each of the three bands rampCamera creates.
    info.bandSensitivity = {1.0f, 1.0f, 1.0f};
    return info;
}

GDALDataType orthoDataType(const std::string& path)
{
    GDALAllRegister();
    GDALDataset* ds = static_cast<GDALDataset*>(GDALOpen(path.c_str(), GA_ReadOnly));
    // GDT_Unknown differs from every expected type, so an orthomosaic that cannot be opened fails
    // the comparison and does not crash the test.
    if (!ds) return GDT_Unknown;
    const GDALDataType type = ds->GetRasterBand(1)->GetRasterDataType();
    GDALClose(ds);
    return type;
}

} // namespace

// Graph building's radiometric records reach composition: with radiometry enabled and a corrected
// rig camera the captures are corrected (a float orthomosaic and a report of the corrected images);
// with radiometry off, or without a corrected camera, the same captures stitch in their own type.
TEST_F(GroupStitching, RadiometricRecordsReachComposition)
{
    using kwarel::radiometry::optical::CorrectionType;
    struct Case {
        const char* name;
        bool enabled;
        CorrectionType type;
        GDALDataType expected;
        bool applied;
    };
    const Case cases[] = {{"corrected", true, CorrectionType::Camera, GDT_Float32, true},
                          {"radiometry off", false, CorrectionType::Camera, GDT_Byte, false},
                          {"no corrected camera", true, CorrectionType::None, GDT_Byte, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = rampCamera(1, {500010.0, 4500010.0});
        StitchingGroups groups{{0, {{0, a.get()}}}};
        config::Config config;
        Settings s = groupSettings();
        s.radiometry.enabled = c.enabled;
        StitchingRun run = flatRun(config);
        // The loading and correction records are keyed by rig and lens, the sensor records by file
        // name. All have to match the camera in the group. The sensor record is present in every
        // case, so only the flag and the correction type make the difference.
        const geocamera::RigCameraId id{a->rigId(), 0};
        stitching::ImageInfo loading;
        loading.normalization = 1.0;
        loading.pixelType = image::UInt8;
        loading.bands = a->bands();
        run.imageInfos.emplace(id, loading);
        run.radiometryInfo.correctionTypes.emplace(id, c.type);
        run.radiometryInfo.sensorInfos.emplace(a->fileNames().at(0), cameraSensorInfo());
        const auto outcome = stitchGroups(groups, s, run);
        ASSERT_TRUE(outcome.ok);
        ASSERT_EQ(outcome.orthomosaics.size(), 1u);
        EXPECT_EQ(orthoDataType(outcome.orthomosaics[0]), c.expected);
        EXPECT_EQ(outcome.radiometryReport.radiometryApplied, c.applied);
        EXPECT_EQ(outcome.radiometryReport.correctedImageCount > 0, c.applied);
        // A single group writes to the same plain path in each case. Removing the file keeps a
        // later case from passing on the raster of an earlier one.
        std::filesystem::remove(outcome.orthomosaics[0]);
    }
}
