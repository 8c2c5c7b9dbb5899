/*
 * Runs the CPU stitcher on small synthetic scenes and compares the rasters it writes, the tiles it
 * hands over and its status codes with values worked out by hand. StitchRun holds the inputs and
 * outputs of one run: a test changes its fields, calls go(), which builds a camera finder from the
 * current cameras and starts cpuStitchingProcessing, and then reads the results, mostly back
 * through GDAL. Flat ground seen from a height of 100 turns the expected value of a pixel into a
 * shift of indices. The last tests leave StitchRun aside and call size helpers, blenders, the
 * worker loop and the tile sampling directly.
 */
#include "stitching/cpuStitchingProcessing.h"

#include "BlenderProbe.h"

#include "TestCameras.h"
#include "TestMeshes.h"
#include "coordinates/GeolocatedImage.h"
#include "geocamera/GeolocatedCamera.h"
#include "image/BandType.h"
#include "imageio/TiffIo.h"
#include "stitching/Blender.h"
#include "stitching/OcclusionChecker.h"
#include "stitching/ParallelWorkers.h"
#include "utils/CanceledException.h"
#include "stitching/TileMapping.h"
#include "testing/Command.h"
#include "testing/TempDir.h"

#include <Eigen/Geometry>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <numeric>
#include <set>

using namespace corv;
using namespace corv::stitching;
using tillora::testing::TempDirTest;

namespace {

// Upper left corner of the raster in metres, in the coordinate system of kUtm. At this size a
// float has a step of about 0.03 in x and 0.5 in y, so ground positions have to stay in double.
constexpr double kX0 = 500000.0;
constexpr double kY0 = 5000000.0;
const char* const kUtm = "EPSG:32615";

// The same camera with an 8-bit RGB photo of smooth gradients.
std::unique_ptr<geocamera::GeolocatedCamera> rgbCamera(double x, double y)
{
    auto photo = std::make_unique<image::Image<std::uint8_t>>();
    photo->resize(3, 200, 200, true);
    const image::BandType types[3] = {image::BandType::Red, image::BandType::Green, image::BandType::Blue};
    for (int b = 0; b < 3; ++b) {
        photo->band(b).type = types[b];
        // The bands rise at different rates per row, so they hold different pictures: at row 30,
        // column 30 the values are 20, 30 and 40.
        for (int r = 0; r < 200; ++r)
            for (int c = 0; c < 200; ++c)
                photo->band(b).pixels(r, c) = static_cast<std::uint8_t>((c + r * (b + 1)) / 3);
    }
    std::vector<std::unique_ptr<image::ImageBase>> images;
    images.push_back(std::move(photo));
    auto camera = std::make_unique<geocamera::GeolocatedCamera>(
        std::move(images), std::vector<geocamera::PlacedRigCamera>{pinholeLens()}, 100.0, 200, 200,
        Eigen::Vector3d(x, y, 100), Eigen::Quaterniond::Identity(), std::vector<std::string>{"rgb.tif"},
        std::vector<image::BandInfo>{image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green),
                                     image::BandInfo(image::BandType::Blue)},
        0, 0, 0, 0, 0, "", "camera");
    // Half a turn about the x axis points the camera's z axis down at the ground, with photo
    // columns still running east and photo rows running south. With the identity orientation
    // passed to the constructor the z axis would point up.
    camera->setPose(true, Eigen::Vector3d(x, y, 100),
                    Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
    return camera;
}

// Maps (column, row, 1) to ground coordinates with 1 m pixels. The minus sign makes rows run south
// from the corner: column 60, row 50 gives (500060, 4999950), the point straight below the default
// camera.
Eigen::Matrix3d rasterMatrix()
{
    Eigen::Matrix3d m;
    m << 1, 0, kX0, 0, -1, kY0, 0, 0, 1;
    return m;
}

// Holds a null pointer when GDAL cannot open the file, so check it before use. Destroying the
// dataset closes the file, which matters to tests that write the same path again.
std::unique_ptr<GDALDataset> openRaster(const std::string& path)
{
    return std::unique_ptr<GDALDataset>(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER));
}

// Reads a whole band, numbered from 1, into a row-major vector: pixel (r, c) is at r * cols + c.
// GDAL converts the stored values to the given type, and P must have the size of that type, or
// RasterIO would run past the buffer or fill it wrongly.
template <class P>
std::vector<P> readBand(GDALDataset& dataset, int band, GDALDataType type)
{
    const int cols = dataset.GetRasterXSize();
    const int rows = dataset.GetRasterYSize();
    std::vector<P> values(static_cast<std::size_t>(rows) * cols);
    EXPECT_EQ(dataset.GetRasterBand(band)->RasterIO(GF_Read, 0, 0, cols, rows, values.data(), cols, rows, type, 0, 0),
              CE_None);
    return values;
}

// One run over flat ground at height 0 under one camera at (60, -50) from the raster's corner,
// which covers columns 0 .. 159 and rows 0 .. 149 of the 160 x 260 raster.
struct StitchRun {
    // The map below holds plain pointers into this vector, so the cameras have to live here until
    // the run is over. A test that clears the vector must assign the map anew before go(), or the
    // map points at destroyed cameras.
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> owned;
    CameraMap cameras;
    DsmTileSource dsm;
    surface::Mesh mesh = planeMesh(kX0 - 500, kY0 - 500, kX0 + 500, kY0 + 500, 0, 0);
    // 160 rows and 260 columns in tiles of 64 give 3 rows and 5 columns of tiles, 15 in total. The
    // last tile row is only 160 - 128 = 32 pixels high and the last tile column only 260 - 256 = 4
    // pixels wide, so runs also meet cut-off tiles.
    Tiler tiler{160, 260, 64, 64, kUtm, rasterMatrix()};
    std::vector<std::size_t> tiles;
    colorbalance::ColorBalanceParameters colorBalance;
    BlenderParameters blender;
    MappingParameters mapping;
    ProgressFunction progress;
    PreviewSink previewSink;
    std::size_t threads = 4;
    bool sequential = false;
    std::string orthoPath;
    std::string elevationPath;
    // Empty by default, which sends the mosaic to orthoPath. Once it is set, the tiles go to it
    // and no ortho file appears.
    TileCallback sink;
    RadiometryReport radiometryReport;
    double coverage = 0.0;
    std::vector<TimingEntry> timings;
    PanSharpener panSharpener{false, false, false};

    StitchRun()
    {
        owned.push_back(rampCamera(kX0 + 60, kY0 - 50));
        cameras = {{1, owned[0].get()}};
        // The grid takes its size from the tile, not from the nominal 64 x 64, because the tiles
        // at the right and lower edges are smaller. Returning false instead would mean that there
        // is no ground for this tile.
        dsm.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
            grid.setZero(tile.rows, tile.cols);
            return true;
        };
        for (std::uint64_t i = 0; i < tiler.tileCount(); ++i)
            tiles.push_back(static_cast<std::size_t>(i));
    }

    // Starts one run with the present field values and returns its status as an int, 0 for
    // success. T is the pixel type of the mosaic and has to match the photos: 16-bit ramp photos
    // with an 8-bit T end in an error status. The finder is built here and not in the constructor,
    // so that cameras replaced by a test are the ones it searches.
    template <class T = std::uint16_t, class Ground = DsmGroundModel, class Finder = TwoDTreeCameraFinder>
    int go()
    {
        std::unique_ptr<Finder> finder;
        // The finders have different constructors, and the tree finder takes the mesh as a further
        // argument for mesh ground. The choice must be made with if constexpr, since a branch that
        // does not fit Finder would not compile.
        if constexpr (std::is_same_v<Finder, AxialCameraFinder>)
            finder = std::make_unique<Finder>(buildCameraFinderRecords(cameras), false);
        else if constexpr (std::is_same_v<Ground, DsmGroundModel>)
            finder = std::make_unique<Finder>(cameraFinderPositions(cameras, true));
        else
            finder = std::make_unique<Finder>(cameraFinderPositions(cameras, true, mesh));
        const RadiometryDebugParameters debug;
        // Both calls pass the same arguments except for the ground, dsm or mesh, whose type
        // follows from Ground. A change to one argument list belongs in the other as well.
        if constexpr (std::is_same_v<Ground, DsmGroundModel>)
            return cpuStitchingProcessing<T, Ground, Finder>(
                cameras, dsm, 1.0, 2.0, tiler, tiles, *finder, colorBalance, {}, blender, mapping, progress,
                previewSink, threads, false, sequential, orthoPath, elevationPath, sink, {}, nullptr, radiometryReport,
                debug, coverage, timings, panSharpener);
        else
            return cpuStitchingProcessing<T, Ground, Finder>(
                cameras, mesh, 1.0, 2.0, tiler, tiles, *finder, colorBalance, {}, blender, mapping, progress,
                previewSink, threads, false, sequential, orthoPath, elevationPath, sink, {}, nullptr, radiometryReport,
                debug, coverage, timings, panSharpener);
    }
};

// The mosaic holds the photo where the camera sees the ground: mosaic pixel (r, c) lies at
// (c + 0.5, -(r + 0.5)) from the corner, which is photo position (c + 40.5, r + 50.5), the centre
// of photo pixel (r + 50, c + 40). Alpha is 0 where the camera does not see.
void expectRampMosaic(const std::string& path, double coverage)
{
    const auto dataset = openRaster(path);
    // A failed ASSERT returns from this helper only. The calling test carries on after it,
    // although it is already marked as failed.
    ASSERT_TRUE(dataset);
    ASSERT_EQ(dataset->GetRasterXSize(), 260);
    ASSERT_EQ(dataset->GetRasterYSize(), 160);
    ASSERT_EQ(dataset->GetRasterCount(), 2);
    double transform[6];
    ASSERT_EQ(dataset->GetGeoTransform(transform), CE_None);
    EXPECT_DOUBLE_EQ(transform[0], kX0);
    EXPECT_DOUBLE_EQ(transform[1], 1.0);
    EXPECT_DOUBLE_EQ(transform[3], kY0);
    EXPECT_DOUBLE_EQ(transform[5], -1.0);
    EXPECT_EQ(dataset->GetRasterBand(2)->GetColorInterpretation(), GCI_AlphaBand);
    const auto values = readBand<std::uint16_t>(*dataset, 1, GDT_UInt16);
    const auto alpha = readBand<std::uint16_t>(*dataset, 2, GDT_UInt16);
    std::size_t covered = 0;
    double worst = 0.0;
    for (int r = 0; r < 160; ++r) {
        for (int c = 0; c < 260; ++c) {
            const std::size_t k = static_cast<std::size_t>(r) * 260 + c;
            // Counts the covered pixels independently of the run, from the alpha band of the
            // written file, for comparison with the reported coverage below.
            covered += alpha[k] != 0 ? 1 : 0;
            // the photo's 200 x 200 pixels end at column 159.5 and row 149.5 of the mosaic
            if (c < 159 && r < 149) {
                EXPECT_NE(alpha[k], 0) << r << " " << c;
            }
            // Between this check and the one above lies the photo's edge, columns 159 and 160 and
            // rows 149 and 150, where either alpha value is accepted.
            if (c > 160 || r > 150) {
                EXPECT_EQ(alpha[k], 0) << r << " " << c;
            }
            // well inside the photo: the symmetric kernel keeps the ramp
            if (c >= 2 && c < 157 && r < 147 && r >= 0) {
                // The camera stands at column 60, row 50, and its 200 x 200 photo is centred
                // there, so the photo starts 40 columns left of the raster and 50 rows above it.
                // Mosaic pixel (0, 0) must therefore show photo row 50, column 40.
                const double error = std::abs(values[k] - ramp(r + 50, c + 40));
                // Only the first bad pixel is reported: worst is raised after this check, so from
                // then on it exceeds 2.0 and blocks further messages. Raising it earlier would
                // suppress the message altogether.
                if (error > 2.0 && worst <= 2.0)
                    ADD_FAILURE() << "first mismatch at row " << r << " column " << c << ": " << values[k]
                                  << " for " << ramp(r + 50, c + 40) << ", alpha " << alpha[k];
                worst = std::max(worst, error);
            }
        }
    }
    EXPECT_LE(worst, 2.0);
    // Both sides are a pixel count divided by the size of the whole raster, 41600 pixels, so the
    // tolerance covers rounding alone; one pixel more or less would change the value by about
    // 2.4e-5.
    EXPECT_NEAR(coverage, static_cast<double>(covered) / (160.0 * 260.0), 1e-12);
}

} // namespace

using CpuStitching = TempDirTest;

TEST_F(CpuStitching, FlatGroundUnderOneCameraGivesTheGeoreferencedPhoto)
{
    // The sequential and the parallel way of running must give the same mosaic, elevation raster
    // and timing entries. Separate file names keep the result of the first pass from standing in
    // for the second.
    for (const bool sequential : {false, true}) {
        StitchRun run;
        run.sequential = sequential;
        run.orthoPath = (tempDir / (sequential ? "seq.tif" : "par.tif")).string();
        run.elevationPath = (tempDir / (sequential ? "seq_dsm.tif" : "par_dsm.tif")).string();
        ASSERT_EQ(run.go(), 0);
        expectRampMosaic(run.orthoPath, run.coverage);
        ASSERT_EQ(run.timings.size(), 4u);
        EXPECT_EQ(run.timings[0].key, "loadTile");
        EXPECT_EQ(run.timings[3].key, "blendTile");

        // the elevation raster: the flat height where a camera sees, no data elsewhere
        const auto dsm = openRaster(run.elevationPath);
        ASSERT_TRUE(dsm);
        EXPECT_EQ(dsm->GetRasterXSize(), 260);
        EXPECT_EQ(dsm->GetRasterYSize(), 160);
        const auto heights = readBand<float>(*dsm, 1, GDT_Float32);
        // Row 10, column 20 lies in the first tile and well inside the photo.
        EXPECT_EQ(heights[10 * 260 + 20], 0.0f);
        // a stitched tile where no camera sees: the raster's no-data value
        int hasNoData = 0;
        // GDAL returns a number even when the band has no no-data value, so the flag has to be
        // checked as well.
        const double noData = dsm->GetRasterBand(1)->GetNoDataValue(&hasNoData);
        EXPECT_TRUE(hasNoData);
        // Column 175 lies in the tile of columns 128 to 191. The camera reaches part of that tile,
        // up to about column 159, so the tile is stitched and its unseen pixels need the no-data
        // value. The cast brings the double to the precision of the stored floats.
        EXPECT_EQ(heights[10 * 260 + 175], static_cast<float>(noData)); // a stitched tile, no camera there
    }
}

// The composition hands the run its radiometry report, taken from the correction after colour
// balancing; the run stitches with it in hand and gives it back as it was.
TEST_F(CpuStitching, TheRunKeepsTheRadiometryReportItIsHanded)
{
    StitchRun run;
    run.orthoPath = (tempDir / "report.tif").string();
    run.radiometryReport.radiometryApplied = true;
    run.radiometryReport.correctionTypes[{0, 0}] = "camera";
    run.radiometryReport.correctedImageCount = 3;
    run.radiometryReport.discardedImageCount = 1;
    run.radiometryReport.resultValues[{0, 0}] = "0.8";
    ASSERT_EQ(run.go(), 0);
    EXPECT_TRUE(std::filesystem::exists(run.orthoPath));
    EXPECT_TRUE(run.radiometryReport.radiometryApplied);
    // Left at its default by the test, so a run that fills in the report itself would show here.
    EXPECT_FALSE(run.radiometryReport.reflectanceTargetsUsed);
    EXPECT_EQ(run.radiometryReport.correctionTypes.at({0, 0}), "camera");
    EXPECT_EQ(run.radiometryReport.correctedImageCount, 3u);
    EXPECT_EQ(run.radiometryReport.discardedImageCount, 1u);
    EXPECT_EQ(run.radiometryReport.resultValues.at({0, 0}), "0.8");
}

// Two photos of the same flat ground, the second one brighter by a constant: halfway between the
// cameras a hard cut takes the whole jump in one column, a window climbs over its width.
TEST_F(CpuStitching, AWindowBlendsNeighbouringPhotosAcrossTheirSeam)
{
    constexpr double kJump = 2000.0;
    struct Case {
        BlenderType blender;
        double window; // pixels
        int rampColumns; // columns strictly between the two photos' levels
    };
    const Case cases[] = {
        {BlenderType::None, 0.0, 0},
        {BlenderType::Window, 0.0, 0}, // an unfitted window is a cut too
        {BlenderType::Window, 10.0, 9},
        {BlenderType::Window, 20.0, 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toString(c.blender) + " " + std::to_string(c.window));
        StitchRun run;
        // From here until the map is assigned again, run.cameras points at a destroyed camera;
        // nothing may use it in between.
        run.owned.clear();
        // the second camera stands 100 columns on: its photo reads the same ground 100 ramp
        // columns earlier, which the offset makes up, plus the jump
        run.owned.push_back(rampCamera(kX0 + 60, kY0 - 50));
        run.owned.push_back(rampCamera(kX0 + 160, kY0 - 50, static_cast<std::uint16_t>(ramp(0, 100) + kJump)));
        run.cameras = {{1, run.owned[0].get()}, {2, run.owned[1].get()}};
        run.blender.blenderType = c.blender;
        run.blender.windowType = WindowType::Pixel;
        // With WindowType::Pixel the amount is a width in mosaic pixels, which makes the expected
        // number of ramp columns independent of the ground resolution.
        run.blender.windowAmount = c.window;
        run.orthoPath = (tempDir / "seam.tif").string();
        ASSERT_EQ(run.go(), 0);
        // The dataset belongs to the loop body and is closed at its end, before the next case
        // writes seam.tif again.
        const auto dataset = openRaster(run.orthoPath);
        ASSERT_TRUE(dataset);
        const auto values = readBand<std::uint16_t>(*dataset, 1, GDT_UInt16);
        // along row 75 the seam lies at ground x = 110, between columns 109 and 110
        const int row = 75;
        // What is left after taking away the first photo: about 0 where the first photo is used
        // and about 2000 where the second one is. Columns 70 to 150 lie inside both photos, which
        // overlap from column 60 to about 159, so the edges of the photos do not disturb the
        // profile.
        std::vector<double> excess;
        for (int col = 70; col <= 150; ++col)
            excess.push_back(values[static_cast<std::size_t>(row) * 260 + col] - ramp(row + 50, col + 40));
        EXPECT_NEAR(excess.front(), 0.0, 2.0);
        EXPECT_NEAR(excess.back(), kJump, 2.0);
        double steepest = 0.0;
        int between = 0;
        for (std::size_t k = 0; k < excess.size(); ++k) {
            // The 5 % margins, 100 and 1900 here, keep rounding and resampling errors of a few
            // units from being counted as part of the climb. A window of 10 pixels climbs 2000 /
            // 10 = 200 per column and leaves about nine columns between these limits; a hard cut
            // leaves none.
            if (excess[k] > 0.05 * kJump && excess[k] < 0.95 * kJump)
                ++between;
            if (k > 0)
                steepest = std::max(steepest, std::abs(excess[k] - excess[k - 1]));
        }
        // One column of leeway, because the outermost columns of the climb can fall just on either
        // side of the 5 % limits.
        EXPECT_NEAR(between, c.rampColumns, 1);
        if (c.window > 0.0)
            EXPECT_LE(steepest, kJump / c.window + 4.0);
        else
            EXPECT_NEAR(steepest, kJump, 4.0);
    }
}

TEST_F(CpuStitching, EveryInstanceFamilyStitchesTheSameMosaic)
{
    // mesh ground and the axial finder reach the same pixels as the DSM and the 2-D tree
    for (int variant = 0; variant < 3; ++variant) {
        StitchRun run;
        run.orthoPath = (tempDir / ("v" + std::to_string(variant) + ".tif")).string();
        int status = -1;
        // The three pairs that go() does not use by default; DSM ground with the tree finder is
        // covered by the first test. The same check applies to each pair, with the same tolerance.
        if (variant == 0)
            status = run.go<std::uint16_t, DsmGroundModel, AxialCameraFinder>();
        else if (variant == 1)
            status = run.go<std::uint16_t, MeshGroundModel, TwoDTreeCameraFinder>();
        else
            status = run.go<std::uint16_t, MeshGroundModel, AxialCameraFinder>();
        ASSERT_EQ(status, 0) << variant;
        expectRampMosaic(run.orthoPath, run.coverage);
    }
}

TEST_F(CpuStitching, GdalReadsTheMosaicAsATiledLzwGeoTiff)
{
    if (!tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "gdalinfo not installed";
    StitchRun run;
    run.orthoPath = (tempDir / "mosaic.tif").string();
    ASSERT_EQ(run.go(), 0);
    const auto info = tillora::testing::runCommand("gdalinfo " + run.orthoPath);
    // gdalinfo gives the width first, so 160 rows by 260 columns reads as 260, 160.
    EXPECT_NE(info.find("Size is 260, 160"), std::string::npos) << info;
    EXPECT_NE(info.find("COMPRESSION=LZW"), std::string::npos) << info;
    EXPECT_NE(info.find("Block="), std::string::npos) << info;
    EXPECT_NE(info.find("UTM zone 15N"), std::string::npos) << info;
    EXPECT_NE(info.find("ColorInterp=Alpha"), std::string::npos) << info;
}

TEST_F(CpuStitching, AYawedCameraAgreesWithGdalwarpOfItsGeoreferencedPhoto)
{
    if (!tillora::testing::hasCommand("gdalwarp"))
        GTEST_SKIP() << "gdalwarp not installed";
    // The camera turned by 30 degrees about the vertical: over flat ground at height 0, photo
    // position (u, v) lies at centre + R (u - 100, v - 100, 100), an affine (rotated) geotransform.
    StitchRun run;
    // Below the middle of the raster's 160 rows and near its left side, so a large part of the
    // turned photo falls into the mosaic.
    const Eigen::Vector3d centre(kX0 + 70, kY0 - 80, 100);
    run.owned.clear();
    run.owned.push_back(rampCamera(centre.x(), centre.y(), 0, 30.0));
    run.cameras = {{1, run.owned[0].get()}};
    run.orthoPath = (tempDir / "yawed.tif").string();
    ASSERT_EQ(run.go(), 0);

    // Taken from the camera itself and not computed from the 30 degrees again, so the georeference
    // below cannot disagree with the pose that the stitcher used.
    const Eigen::Matrix3d rotation = run.owned[0]->orientation().toRotationMatrix();
    // Ground point of photo position (0, 0). The camera's height and its focal length in pixels
    // are both 100, so one photo pixel covers 1 m and the vector (-100, -100, 100) ends exactly at
    // height 0.
    const Eigen::Vector3d corner = centre + rotation * Eigen::Vector3d(-100, -100, 100);
    const std::string photoPath = (tempDir / "photo.tif").string();
    {
        // The photo dataset is destroyed at the end of this block, which writes the file out;
        // without the block gdalwarp could read an unfinished file.
        auto* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        std::unique_ptr<GDALDataset> photo(driver->Create(photoPath.c_str(), 200, 200, 1, GDT_UInt16, nullptr));
        ASSERT_TRUE(photo);
        // GDAL's order is origin x, x per column, x per row, origin y, y per column, y per row.
        // The first two columns of the rotation are therefore entered row by row, each row after
        // its origin.
        double transform[6] = {corner.x(), rotation(0, 0), rotation(0, 1), corner.y(), rotation(1, 0), rotation(1, 1)};
        photo->SetGeoTransform(transform);
        OGRSpatialReference srs;
        srs.importFromEPSG(32615);
        photo->SetSpatialRef(&srs);
        const auto& pixels = image::imageCast<std::uint16_t>(*run.owned[0]->images()[0]).band(0).pixels;
        // GDAL takes the buffer row after row, so this copy relies on the band's pixels lying in
        // memory in row-major order.
        std::vector<std::uint16_t> values(pixels.data(), pixels.data() + pixels.size());
        ASSERT_EQ(photo->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 200, 200, values.data(), 200, 200, GDT_UInt16, 0,
                                                    0),
                  CE_None);
    }
    const std::string warped = (tempDir / "warped.tif").string();
    // The options make gdalwarp comparable to the stitcher: -et 0 transforms each pixel exactly
    // instead of interpolating positions, the fixed scales keep the kernel from being widened for
    // the turned grid, and -te with -tr 1 1 gives the mosaic's own 260 x 160 grid. The order for
    // -te is minimum x, minimum y, maximum x, maximum y.
    const std::string command = "gdalwarp -q -et 0 -wo XSCALE=1 -wo YSCALE=1 -r bilinear -dstnodata 0 -te " +
                                std::to_string(kX0) + " " + std::to_string(kY0 - 160) + " " + std::to_string(kX0 + 260) +
                                " " + std::to_string(kY0) + " -tr 1 1 " + photoPath + " " + warped;
    ASSERT_TRUE(tillora::testing::runCommandChecked(command)) << command;

    const auto ours = openRaster(run.orthoPath);
    const auto theirs = openRaster(warped);
    ASSERT_TRUE(ours && theirs);
    ASSERT_EQ(theirs->GetRasterXSize(), 260);
    const auto a = readBand<std::uint16_t>(*ours, 1, GDT_UInt16);
    const auto b = readBand<std::uint16_t>(*theirs, 1, GDT_UInt16);
    // The inverse of a rotation is its transpose, so this turns ground offsets back into the
    // camera's axes.
    const Eigen::Matrix3d toPhoto = rotation.transpose();
    double worst = 0.0;
    std::size_t compared = 0;
    for (int r = 0; r < 160; ++r) {
        for (int c = 0; c < 260; ++c) {
            const Eigen::Vector3d ground(kX0 + c + 0.5, kY0 - r - 0.5, 0.0);
            const Eigen::Vector3d p = toPhoto * (ground - centre);
            // Projects the pixel centre into the photo. The point straight below the camera has p
            // = (0, 0, 100) and lands on (100, 100), the middle of the photo; 10 m along the
            // camera's x axis from there gives u = 110.
            const double u = 100.0 + 100.0 * p.x() / p.z();
            const double v = 100.0 + 100.0 * p.y() / p.z();
            if (u < 3.0 || v < 3.0 || u > 197.0 || v > 197.0)
                continue; // kernel radius + 2 pixels inside the photo's edge
            const std::size_t k = static_cast<std::size_t>(r) * 260 + c;
            worst = std::max(worst, std::abs(static_cast<double>(a[k]) - static_cast<double>(b[k])));
            ++compared;
        }
    }
    // Guards against a comparison that passes because nearly all pixels were skipped above.
    EXPECT_GT(compared, 20000u);
    // a half-pixel shift would show as about 48 DN
    EXPECT_LE(worst, 5.0);
    RecordProperty("largestDifferenceDn", std::to_string(worst));
}

TEST_F(CpuStitching, TheFinishedMosaicBecomesAValidCloudOptimizedGeoTiff)
{
    const std::string validator = "/usr/bin/python3 -m osgeo_utils.samples.validate_cloud_optimized_geotiff";
    if (!tillora::testing::runCommandChecked("/usr/bin/python3 -c 'import osgeo_utils.samples'"))
        GTEST_SKIP() << "python3-gdal not installed";
    StitchRun run;
    // Both sides exceed 512 pixels, the size from which the validator looks for overviews. The
    // 256-pixel tiles give 3 x 3 = 9 tiles.
    run.tiler = Tiler(600, 700, 256, 256, kUtm, rasterMatrix());
    // Tile numbers belong to a particular tiler, so the list made for the 64-pixel tiles has to be
    // rebuilt for the new one.
    run.tiles.clear();
    for (std::uint64_t i = 0; i < run.tiler.tileCount(); ++i)
        run.tiles.push_back(static_cast<std::size_t>(i));
    // The default camera stays as the first of three. Growing the vector moves only the owning
    // pointers and not the cameras, so addresses taken from it remain valid.
    run.owned.push_back(rampCamera(kX0 + 400, kY0 - 300));
    run.owned.push_back(rampCamera(kX0 + 250, kY0 - 450));
    run.cameras = {{1, run.owned[0].get()}, {2, run.owned[1].get()}, {3, run.owned[2].get()}};
    run.blender.blenderType = BlenderType::Nadirs;
    run.blender.numImages = 3;
    run.orthoPath = (tempDir / "cog.tif").string();
    ASSERT_EQ(run.go(), 0);
    // Runs after go() has returned, on the finished file, since the overviews are made from the
    // pixels of the complete mosaic.
    ASSERT_TRUE(imageio::finalizeOverviews(run.orthoPath, {}, imageio::OverviewsMode::CloudOptimized, true, false,
                                           "AVERAGE"));
    // The exit status is echoed into the text because runCommand is used here for its output. The
    // semicolon lets the echo run after a failed validation too, and 2>&1 brings the error text
    // into the failure message.
    const auto report = tillora::testing::runCommand(validator + " " + run.orthoPath + " 2>&1; echo status=$?");
    EXPECT_NE(report.find("is a valid cloud optimized GeoTIFF"), std::string::npos) << report;
    EXPECT_NE(report.find("status=0"), std::string::npos) << report;
}

TEST_F(CpuStitching, AnRgbMosaicComesWithItsHalfResolutionLevel)
{
    StitchRun run;
    run.owned.clear();
    run.owned.push_back(rgbCamera(kX0 + 60, kY0 - 50));
    run.owned.push_back(rgbCamera(kX0 + 160, kY0 - 80));
    run.cameras = {{1, run.owned[0].get()}, {2, run.owned[1].get()}};
    run.blender.blenderType = BlenderType::Linear;
    run.blender.precreateOvr1 = true;
    run.orthoPath = (tempDir / "rgb.tif").string();
    ASSERT_EQ(run.go<std::uint8_t>(), 0);
    const auto mosaic = openRaster(run.orthoPath);
    const auto level = openRaster(run.orthoPath + ".ovr1");
    ASSERT_TRUE(mosaic && level);
    // Red, green, blue and alpha.
    EXPECT_EQ(mosaic->GetRasterCount(), 4);
    // Half of 260 x 160, with pixels twice as large on the ground, as the transform below
    // confirms.
    EXPECT_EQ(level->GetRasterXSize(), 130);
    EXPECT_EQ(level->GetRasterYSize(), 80);
    double transform[6];
    ASSERT_EQ(level->GetGeoTransform(transform), CE_None);
    EXPECT_DOUBLE_EQ(transform[1], 2.0);
    EXPECT_DOUBLE_EQ(transform[5], -2.0);
    // every column is seen by one of the two cameras; the level is the mosaic's 2 x 2 mean
    const auto full = readBand<std::uint8_t>(*mosaic, 2, GDT_Byte);
    const auto half = readBand<std::uint8_t>(*level, 2, GDT_Byte);
    const auto at = [&](int r, int c) { return static_cast<double>(full[static_cast<std::size_t>(r) * 260 + c]); };
    // In the mosaic these points start at (20, 20), (80, 200) and (120, 240). The first is seen by
    // the first camera alone, the other two by the second camera alone.
    for (const auto& [r, c] : {std::pair{10, 10}, std::pair{40, 100}, std::pair{60, 120}}) {
        // Half-resolution pixel (10, 10) stands for mosaic rows 20 and 21 and columns 20 and 21.
        // The tolerance of 1 allows for rounding the mean to 8 bits.
        const double mean = (at(2 * r, 2 * c) + at(2 * r + 1, 2 * c) + at(2 * r, 2 * c + 1) + at(2 * r + 1, 2 * c + 1)) / 4;
        EXPECT_NEAR(half[static_cast<std::size_t>(r) * 130 + c], mean, 1.0) << r << " " << c;
    }
}

TEST_F(CpuStitching, TilesWithoutGroundAreLeftOut)
{
    StitchRun run;
    // no surface model for the top row of tiles
    run.dsm.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
        // The answer false covers rows 0 to 63 of the raster. It must not fail the run: the status
        // is still 0 and the other tiles are stitched.
        if (tile.rowOffset == 0)
            return false;
        grid.setZero(tile.rows, tile.cols);
        return true;
    };
    run.orthoPath = (tempDir / "holes.tif").string();
    ASSERT_EQ(run.go(), 0);
    const auto dataset = openRaster(run.orthoPath);
    ASSERT_TRUE(dataset);
    const auto alpha = readBand<std::uint16_t>(*dataset, 2, GDT_UInt16);
    EXPECT_EQ(alpha[10 * 260 + 10], 0);
    EXPECT_NE(alpha[100 * 260 + 10], 0);
    // Coverage is still measured against the whole raster, holes included: 86 rows of 159 columns
    // are 13674 of 41600 pixels, about 0.329.
    EXPECT_NEAR(run.coverage, (150.0 - 64.0) * 159.0 / (160.0 * 260.0), 1e-12); // rows 64 .. 149
}

TEST_F(CpuStitching, CancellingMidwayKeepsTheTilesAlreadyDone)
{
    for (const bool sequential : {false, true}) {
        StitchRun run;
        run.sequential = sequential;
        run.threads = 2;
        run.orthoPath = (tempDir / (sequential ? "mid_seq.tif" : "mid_par.tif")).string();
        // 15 tiles x 4 steps: stop a third of the way
        run.progress = [](float p) { return p < 0.1f + 0.9f * 0.33f; };
        std::vector<std::int64_t> delivered;
        // The vector is filled without a lock, so the test relies on the sink being called by one
        // thread at a time.
        run.sink = [&](std::int64_t, std::int64_t, const image::ImageBase&) { delivered.push_back(1); };
        EXPECT_EQ(run.go(), static_cast<int>(Status::Cancelled));
        // Fewer than 15 deliveries show that the stop took effect before the work was complete.
        // How many there are depends on the timing of the threads, so no exact number is expected.
        EXPECT_LT(delivered.size(), run.tiles.size());
        EXPECT_TRUE(run.timings.empty());
    }
}

TEST_F(CpuStitching, ZeroThreadsStillStitches)
{
    // a thread count of 0 used to start no mapping worker and leave an empty mosaic
    StitchRun run;
    run.threads = 0;
    run.orthoPath = (tempDir / "zero.tif").string();
    ASSERT_EQ(run.go(), 0);
    // The status alone is not enough here, because a run that maps nothing could still report
    // success; the pixels have to be compared.
    expectRampMosaic(run.orthoPath, run.coverage);
}

TEST_F(CpuStitching, CancellingAtTheFirstCallStopsBeforeAnyWrite)
{
    for (const bool sequential : {false, true}) {
        StitchRun run;
        run.sequential = sequential;
        run.orthoPath = (tempDir / "cancelled.tif").string();
        // A negative start marks that no call has come yet. Only the first value is kept, since
        // further calls can follow before the run has stopped, and if there were no call at all
        // the -1 would fail the range check below.
        float first = -1.0f;
        run.progress = [&](float p) {
            if (first < 0.0f)
                first = p;
            return false;
        };
        EXPECT_EQ(run.go(), static_cast<int>(Status::Cancelled));
        EXPECT_FALSE(std::filesystem::exists(run.orthoPath));
        EXPECT_TRUE(run.timings.empty());
        EXPECT_EQ(run.coverage, 0.0);
        // the caller's range starts after the colour balancing's tenth
        EXPECT_GE(first, 0.1f);
    }
}

TEST_F(CpuStitching, ProgressRisesToTheEndOfTheCallersRange)
{
    StitchRun run;
    run.orthoPath = (tempDir / "progress.tif").string();
    float last = 0.0f;
    bool monotone = true;
    run.progress = [&](float p) {
        // Equal values in a row are allowed, a step back is not. Once it has turned false the flag
        // stays false, so one drop anywhere in the run is enough to fail.
        monotone = monotone && p >= last;
        last = p;
        return true;
    };
    ASSERT_EQ(run.go(), 0);
    EXPECT_TRUE(monotone);
    EXPECT_NEAR(last, 1.0f, 1e-5f);
}

TEST_F(CpuStitching, NoTilesEndAtOnce)
{
    StitchRun run;
    run.tiles.clear();
    run.orthoPath = (tempDir / "none.tif").string();
    int calls = 0;
    run.progress = [&](float) {
        ++calls;
        return true;
    };
    // An empty tile list counts as success and not as bad input, but leaves no trace: no progress
    // call, no coverage and no file, although a path was given.
    EXPECT_EQ(run.go(), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(run.coverage, 0.0);
    EXPECT_FALSE(std::filesystem::exists(run.orthoPath));
}

TEST_F(CpuStitching, RefusedInputsWriteNothing)
{
    StitchRun empty;
    empty.cameras.clear();
    empty.orthoPath = (tempDir / "a.tif").string();
    // Bad input is thrown as an exception, whereas a step that fails during the run comes back as
    // a status. Callers of the stitcher have to handle both.
    EXPECT_THROW(empty.go(), InvalidInputError);

    // NaN needs its own case because each ordered comparison with it is false, so a check written
    // as gsd <= 0 would let it through.
    for (const double gsd : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        StitchRun run;
        run.orthoPath = (tempDir / "b.tif").string();
        run.elevationPath = (tempDir / "b_dsm.tif").string();
        const TwoDTreeCameraFinder finder(cameraFinderPositions(run.cameras, true));
        // Called directly because go() fixes this argument at 1.0. The extra parentheses are
        // needed: the commas between the template arguments would otherwise split the macro's
        // arguments.
        EXPECT_THROW((cpuStitchingProcessing<std::uint16_t, DsmGroundModel, TwoDTreeCameraFinder>(
                         run.cameras, run.dsm, gsd, 2.0, run.tiler, run.tiles, finder, run.colorBalance, {},
                         run.blender, run.mapping, {}, {}, 1, false, false, run.orthoPath, run.elevationPath, {}, {},
                         nullptr, run.radiometryReport, {}, run.coverage, run.timings, run.panSharpener)),
                     InvalidInputError);
    }
    EXPECT_FALSE(std::filesystem::exists(tempDir / "a.tif"));
    EXPECT_FALSE(std::filesystem::exists(tempDir / "b.tif"));
    EXPECT_FALSE(std::filesystem::exists(tempDir / "b_dsm.tif"));
}

TEST_F(CpuStitching, AFailingStepStopsTheRunWithItsStatus)
{
    for (const bool sequential : {false, true}) {
        StitchRun run;
        run.sequential = sequential;
        // createBlender gives a null pointer for this kind, as the blender test below shows, and
        // the run has to turn that into a status instead of using the pointer.
        run.blender.blenderType = static_cast<BlenderType>(7); // no such blender: the mapping refuses the tile
        run.orthoPath = (tempDir / "unknown.tif").string();
        EXPECT_EQ(run.go(), static_cast<int>(Status::UnknownError));
        EXPECT_TRUE(run.timings.empty());

        StitchRun wrongType; // 16-bit photos for an 8-bit mosaic
        wrongType.sequential = sequential;
        wrongType.orthoPath = (tempDir / "wrong.tif").string();
        EXPECT_EQ(wrongType.go<std::uint8_t>(), static_cast<int>(Status::UnknownError));
    }
}

TEST_F(CpuStitching, TilesGoToTheSinkInsteadOfAFile)
{
    StitchRun run;
    run.orthoPath = (tempDir / "unused.tif").string();
    std::int64_t pixels = 0;
    run.sink = [&](std::int64_t, std::int64_t, const image::ImageBase& tile) { pixels += tile.rows() * tile.cols(); };
    ASSERT_EQ(run.go(), 0);
    // Whole tiles are delivered, including pixels without a photo. The camera reaches about column
    // 159, so the tile columns starting at 0, 64 and 128 are stitched, 3 * 64 = 192 columns over
    // all 160 rows, and the ones starting at 192 and 256 are skipped.
    EXPECT_EQ(pixels, 160 * 192); // the tiles no camera sees are skipped
    EXPECT_FALSE(std::filesystem::exists(run.orthoPath));
}

TEST_F(CpuStitching, ThePreviewGrowsIntoTheMosaic)
{
    StitchRun run;
    run.orthoPath = (tempDir / "preview.tif").string();
    run.blender.debugTiles = true;
    std::unique_ptr<geoimage::GeolocatedImage> last;
    int calls = 0;
    // The sink becomes the owner of the image. Keeping just the latest one is enough, because each
    // call delivers the picture as it stands at that moment, and the last call comes with the full
    // mosaic.
    run.previewSink = [&](std::size_t index, std::unique_ptr<geoimage::GeolocatedImage> image) {
        EXPECT_EQ(index, 1u);
        ++calls;
        last = std::move(image);
    };
    ASSERT_EQ(run.go(), 0);
    // One call for each of the 15 tiles, including those that no camera sees and that never reach
    // the tile sink.
    EXPECT_EQ(calls, static_cast<int>(run.tiles.size()));
    ASSERT_TRUE(last);
    // a raster this small is previewed at full size
    const auto& preview = image::imageCast<std::uint16_t>(*last->image());
    ASSERT_EQ(preview.rows(), 160);
    ASSERT_EQ(preview.cols(), 260);
    const auto dataset = openRaster(run.orthoPath);
    const auto values = readBand<std::uint16_t>(*dataset, 1, GDT_UInt16);
    // The first two points lie inside the photo; the last one is the raster's lower right corner,
    // which no camera sees, so the preview has to agree on empty ground too.
    for (const auto& [r, c] : {std::pair{5, 5}, std::pair{100, 150}, std::pair{159, 259}})
        EXPECT_EQ(preview.band(0).pixels(r, c), values[static_cast<std::size_t>(r) * 260 + c]);
}

TEST_F(CpuStitching, DebugTilesComeWithTheirVirtualRasters)
{
    StitchRun run;
    run.orthoPath = (tempDir / "debug.tif").string();
    run.colorBalance.debug_tiles_path = tempDir.path().string();
    run.tiles = {0};
    ASSERT_EQ(run.go(), 0);
    for (const char* name : {"non_balanced_nearest_0.vrt", "mapping_0.vrt", "nearest_1.vrt"})
        EXPECT_TRUE(std::filesystem::exists(tempDir / name)) << name;
    // The name carries the level and then the tile's column and row counted from 1, so tile 0 is
    // 1_1. The raster holds camera keys, and the first pixel shows key 1, the only camera of the
    // run.
    const auto mapping = openRaster((tempDir / "mapping_0_1_1.tif").string());
    ASSERT_TRUE(mapping);
    EXPECT_EQ(readBand<std::int32_t>(*mapping, 1, GDT_Int32)[0], 1);
}

// The occlusion checker tiles the raster on its own: each output tile's "occlusion" images show
// the checker tile under the output tile's first pixel, whose heights here name that tile.
TEST_F(CpuStitching, OcclusionDebugImagesShowTheCheckerTileOfEachOutputTile)
{
    for (const std::int64_t checkerTile : {64, 128}) {
        SCOPED_TRACE(checkerTile);
        // One folder per tile size, so files from the first pass cannot satisfy the checks of the
        // second.
        const auto folder = tempDir / ("occlusion_" + std::to_string(checkerTile));
        std::filesystem::create_directories(folder);
        // below the ground at height 0, so no ray is blocked
        const MultiTileOcclusionChecker::DsmLoader loader = [&](std::int64_t col, std::int64_t row,
                                                                MultiTileOcclusionChecker::Heights& heights) {
            // The value encodes the tile: column 2, row 1 gives -22. No two tiles share a value as
            // long as there are fewer than ten columns; with 64-pixel tiles the raster has five.
            heights.setConstant(checkerTile, checkerTile, -static_cast<float>(10 + col + 10 * row));
            return true;
        };
        MultiTileOcclusionChecker checker(rasterMatrix(), static_cast<std::uint64_t>(checkerTile), 260, loader);
        StitchRun run;
        // A plain pointer, so the checker has to outlive the run; it is declared first and
        // therefore destroyed last.
        run.dsm.occlusionChecker = &checker;
        run.orthoPath = (folder / "ortho.tif").string();
        run.colorBalance.debug_tiles_path = folder.string();
        ASSERT_EQ(run.go(), 0);
        // output tile (column 3, row 2) starts at pixel (128, 64)
        const auto tile = openRaster((folder / "occlusion_0_3_2.tif").string());
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->GetRasterCount(), 1);
        EXPECT_EQ(tile->GetRasterXSize(), checkerTile);
        // With 64-pixel checker tiles pixel (128, 64) falls into column 2, row 1, whose height is
        // -22 and whose corner is 128 m east and 64 m south. With 128-pixel tiles it falls into
        // column 1, row 0, with height -11 and the corner on the raster's upper edge.
        const std::int64_t col = 128 / checkerTile;
        const std::int64_t row = 64 / checkerTile;
        EXPECT_EQ(readBand<float>(*tile, 1, GDT_Float32)[0], -static_cast<float>(10 + col + 10 * row));
        double transform[6];
        ASSERT_EQ(tile->GetGeoTransform(transform), CE_None);
        EXPECT_DOUBLE_EQ(transform[0], kX0 + static_cast<double>(col * checkerTile));
        EXPECT_DOUBLE_EQ(transform[3], kY0 - static_cast<double>(row * checkerTile));
        // one virtual raster per pyramid level, readable by GDAL
        for (int level = 0; level < 6; ++level) {
            const auto vrt = openRaster((folder / ("occlusion_" + std::to_string(level) + ".vrt")).string());
            ASSERT_TRUE(vrt) << level;
            EXPECT_EQ(vrt->GetRasterCount(), 1);
            EXPECT_GT(vrt->GetRasterXSize(), 0);
        }
        const auto level0 = openRaster((folder / "occlusion_0.vrt").string());
        ASSERT_TRUE(level0);
        ASSERT_EQ(level0->GetGeoTransform(transform), CE_None);
        EXPECT_DOUBLE_EQ(transform[0], kX0);
        EXPECT_DOUBLE_EQ(transform[3], kY0);
        // The virtual raster begins at the raster's corner, so its first pixel comes from checker
        // tile (0, 0), with height -10.
        EXPECT_EQ(readBand<float>(*level0, 1, GDT_Float32)[0], -10.0f);
        EXPECT_FALSE(std::filesystem::exists(folder / "occlusion_6.vrt"));
    }
    // the mesh ground model has no occlusion checker and writes no occlusion images
    const auto folder = tempDir / "mesh";
    std::filesystem::create_directories(folder);
    StitchRun run;
    run.orthoPath = (folder / "ortho.tif").string();
    run.colorBalance.debug_tiles_path = folder.string();
    ASSERT_EQ((run.go<std::uint16_t, MeshGroundModel>()), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "mapping_0.vrt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "occlusion_0.vrt"));
}

// Heights the checker could not load leave nothing to show: the tile gets no occlusion images and
// the run goes on.
TEST_F(CpuStitching, OcclusionDebugImagesSkipCheckerTilesWithoutHeights)
{
    const MultiTileOcclusionChecker::DsmLoader loader = [](std::int64_t, std::int64_t,
                                                           MultiTileOcclusionChecker::Heights&) { return false; };
    MultiTileOcclusionChecker checker(rasterMatrix(), 64, 260, loader);
    StitchRun run;
    run.dsm.occlusionChecker = &checker;
    run.orthoPath = (tempDir / "ortho.tif").string();
    run.colorBalance.debug_tiles_path = tempDir.path().string();
    ASSERT_EQ(run.go(), 0);
    // Shows that debug output was switched on, so the absence of the occlusion files below is not
    // just a sign that nothing was written.
    EXPECT_TRUE(std::filesystem::exists(tempDir / "mapping_0.vrt"));
    EXPECT_FALSE(std::filesystem::exists(tempDir / "occlusion_0_1_1.tif"));
    EXPECT_FALSE(std::filesystem::exists(tempDir / "occlusion_0.vrt"));
}

TEST(CpuStitchingSizes, ElevationGsdAndPreviewScale)
{
    struct Case {
        double ortho, requested;
        std::int64_t rows, cols;
        double expected;
    };
    // The first case cuts a coarse request of 0.5 down to 0.06, three times the ortho GSD. The
    // second raises a request finer than the ortho GSD to 0.02. In the third the raster is so
    // small that the result stays at the ortho GSD of 1.0 although 5.0 was asked for.
    for (const Case& c : {Case{0.02, 0.5, 3000, 4000, 0.06}, Case{0.02, 0.01, 3000, 4000, 0.02},
                          Case{1.0, 5.0, 100, 100, 1.0}})
        EXPECT_DOUBLE_EQ(elevationGsdFor(c.ortho, c.requested, c.rows, c.cols), c.expected);
    // A scale of 1 means full size. The value is a whole number, so a raster just past the limit
    // is already halved.
    EXPECT_EQ(previewScale(1000, 1000), 1);
    EXPECT_EQ(previewScale(1025, 1025), 2);
    EXPECT_EQ(previewScale(3000, 5000), 4);
}

TEST(CpuStitchingBlenders, CreateBlenderByKind)
{
    BlenderParameters parameters;
    parameters.numImages = 5;
    // Reads parameters by reference at each call, so the window settings changed further down
    // apply to blenders made after the change.
    const auto make = [&](int type) { parameters.blenderType = static_cast<BlenderType>(type); return createBlender<float>(parameters, 4, 6, 3, 0.1); };
    EXPECT_EQ(make(0)->layerCount(), 2u);
    EXPECT_TRUE(make(0)->weightPlanes().empty());
    EXPECT_EQ(make(1)->weightPlanes().size(), 2u);
    for (const int type : {3, 4}) {
        const auto blender = make(type);
        EXPECT_EQ(blender->layerCount(), 5u);
        ASSERT_EQ(blender->weightPlanes().size(), 5u);
        // Index (3, 5) is the last pixel of the 4 x 6 planes. Before any mapping the first layer
        // has the full 16-bit weight of 65535 and the last layer has none, so a fresh blender
        // shows the first layer.
        EXPECT_EQ(blender->weightPlanes()[0](3, 5), 65535);
        EXPECT_EQ(blender->weightPlanes()[4](3, 5), 0);
        EXPECT_TRUE(blender->usesNadirRanking());
    }
    EXPECT_EQ(make(4)->blenderType(), BlenderType::NadirsRobust);
    EXPECT_EQ(make(7), nullptr);
    parameters.windowType = WindowType::Ratio;
    // A ratio is limited to the range 0 to 1, and a value inside that range is stored unchanged.
    for (const auto& [amount, stored] : {std::pair{1.7, 1.0}, std::pair{-0.2, 0.0}, std::pair{0.35, 0.35}}) {
        parameters.windowAmount = amount;
        const auto blender = make(2);
        EXPECT_DOUBLE_EQ(BlenderProbe::windowAmount(dynamic_cast<BlenderWindow<float>&>(*blender)), stored);
    }
    parameters.windowType = WindowType::Meter;
    parameters.windowAmount = 1.7;
    // A width in metres has no upper limit of 1, so the same 1.7 that was cut for the ratio has to
    // be kept here.
    EXPECT_DOUBLE_EQ(BlenderProbe::windowAmount(dynamic_cast<BlenderWindow<float>&>(*make(2))), 1.7);
}

TEST(CpuStitchingBlenders, FloatLinearTakesTheOtherLayerWhereOneIsNoData)
{
    // a pixel seen by one camera has NaN in layer 1; the linear mix used to turn it into NaN
    BlenderLinear<float> blender(1, 3);
    // The two weights add up to 65535, the full weight. Applied to one valid layer alone they
    // would give 10 * 40000 / 65535 = 6.1 and 20 * 25535 / 65535 = 7.8, so the results 10 and 20
    // show that the valid layer takes over the whole weight.
    blender.weightPlanes()[0].setConstant(40000);
    blender.weightPlanes()[1].setConstant(25535);
    std::vector<image::Image<float>> layers(2);
    for (auto& layer : layers)
        layer.resize(1, 1, 3, true);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    layers[0].band(0).pixels << 10.0f, nan, nan;
    layers[1].band(0).pixels << nan, 20.0f, nan;
    image::Image<float> output;
    output.resize(1, 1, 3, true);
    blender.blend(layers, output);
    EXPECT_FLOAT_EQ(output.band(0).pixels(0, 0), 10.0f);
    EXPECT_FLOAT_EQ(output.band(0).pixels(0, 1), 20.0f);
    // With no value in either layer the pixel stays NaN. It needs isnan, because NaN never
    // compares equal, not even to itself.
    EXPECT_TRUE(std::isnan(output.band(0).pixels(0, 2)));
}

TEST(CpuStitchingWorkers, EveryWorkerHasItsOwnTaskCopy)
{
    // each copy counts what it handled in its own buffer: the counts add up, no element is lost
    struct Counter {
        // Held by shared pointer, so copies of the task add to the same list. The plain buffer
        // below is duplicated with each copy, and this difference is what the test rests on.
        std::shared_ptr<std::vector<int>> seen = std::make_shared<std::vector<int>>();
        std::vector<int> buffer; // scratch owned by the copy
        std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
        std::shared_ptr<std::set<const void*>> owners = std::make_shared<std::set<const void*>>();
        void operator()(std::size_t id)
        {
            const int value = static_cast<int>(id);
            // Done before taking the lock: each worker has its own copy and therefore its own
            // buffer. If two workers shared one copy, this line would be a data race.
            buffer.push_back(value);
            std::lock_guard lock(*mutex);
            seen->push_back(value);
            // The address tells the copies apart and is never followed, so it does not matter that
            // the copies are gone when the set is read.
            owners->insert(this);
        }
    };
    std::vector<std::size_t> items(200);
    std::iota(items.begin(), items.end(), std::size_t{0});
    const Counter prototype;
    parallelForEach({}, 4, items, prototype);
    // Read without the mutex, which requires parallelForEach to return only after its workers have
    // finished.
    EXPECT_EQ(prototype.seen->size(), 200u);
    EXPECT_TRUE(prototype.buffer.empty()); // the prototype itself is never called
    EXPECT_LE(prototype.owners->size(), 4u);

    // The callback agrees twice and refuses at the third call, which must surface as an exception.
    // This second run adds to the same shared counters, so it has to come after the checks above.
    int calls = 0;
    EXPECT_THROW(parallelForEach(
                     [&](float) { return ++calls < 3; }, 1, items, prototype),
                 utils::CanceledException);
}

// A tile pixel whose camera sees it off the photograph keeps the no-data value on either ground:
// the camera above (-50, 50) from the tile's corner puts tile columns and rows from 50 on beyond
// its 200 x 200 photo.
TEST(CpuStitchingSampling, PixelsOffThePhotographKeepNoData)
{
    auto camera = rampCamera(kX0 - 50, kY0 + 50);
    const CameraMap cameras = {{1, camera.get()}};
    DsmTileSource dsm;
    dsm.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
        grid.setZero(tile.rows, tile.cols);
        return true;
    };
    const surface::Mesh mesh = planeMesh(kX0 - 500, kY0 - 500, kX0 + 500, kY0 + 500, 0, 0);
    const Tiler::TileInfo info{0, 0, 64, 64};
    const auto sample = [&](auto&& groundModel) {
        using Ground = std::decay_t<decltype(*groundModel)>;
        // Ground is deduced from the pointer that is passed in, so one lambda serves both ground
        // models. The tile is filled by hand with what sampling needs: ground, camera plane,
        // footprints, GSDs and a layer of the right size.
        TileData<std::uint16_t, Ground> tile;
        tile.tileInfo = info;
        tile.groundModel = std::move(groundModel);
        // Camera 1 is given the whole tile, including the pixels beyond its photo. Sampling
        // therefore has to notice by itself that a position is off the photo.
        tile.layerCameras = {CameraIndexPlane::Constant(64, 64, 1)};
        const Eigen::Vector2f centre(10.0f, 10.0f);
        const Eigen::Vector2d nearCentre(11.0, 10.0);
        // The two updates at opposite corners stretch the camera's footprint over rows and columns
        // 0 to 63, the whole tile.
        tile.footprints[1].update(0, 0, nearCentre, centre);
        tile.footprints[1].update(63, 63, nearCentre, centre);
        tile.cameraGsd = {{1, {1.0}}};
        tile.samples().resize(1);
        // The layer starts at 0, the no-data value, so a pixel that sampling skips keeps it.
        tile.samples()[0].resizeFilled(1, 64, 64, true, 0);
        EXPECT_TRUE(sampleCameras(tile, cameras, 1.0, nullptr, RadiometryDebugParameters{}, 1, {}));
        return std::move(tile.samples()[0]);
    };
    const auto plane = OrthoPlane::fromGeoTransform(rasterMatrix());
    const auto onDsm = sample(std::make_unique<DsmGroundModel>(dsm, &cameras, plane, info));
    const auto onMesh = sample(std::make_unique<MeshGroundModel>(&mesh, &cameras, plane, info));
    for (const auto* layer : {&onDsm, &onMesh}) {
        const auto& pixels = layer->band(0).pixels;
        // The photo ends at column and row 50 of the tile. The 48 x 48 corner lies inside it and
        // the last 12 columns and rows, from 52 on, lie beyond it; the pixels in between may be
        // affected by the edge and are not checked.
        EXPECT_GT(pixels.topLeftCorner(48, 48).minCoeff(), 0);
        EXPECT_EQ(pixels.rightCols(12).maxCoeff(), 0);
        EXPECT_EQ(pixels.bottomRows(12).maxCoeff(), 0);
    }
    EXPECT_EQ(onMesh.band(0).pixels, onDsm.band(0).pixels);
}

// The sampling of a tile: every camera fills the pixels its plane gives it, whichever thread takes
// it and in whatever order; a refusal before the cameras leaves the layer without data.
TEST(CpuStitchingSampling, EachCameraFillsItsOwnPixels)
{
    // two photos of the same place, the second 5000 brighter
    auto first = rampCamera(kX0 + 30, kY0 - 30);
    auto second = rampCamera(kX0 + 30, kY0 - 30, 5000);
    const CameraMap cameras = {{1, first.get()}, {2, second.get()}};
    DsmTileSource dsm;
    dsm.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
        grid.setZero(tile.rows, tile.cols);
        return true;
    };
    const Tiler::TileInfo info{0, 0, 64, 64};
    const auto sample = [&](bool split, std::size_t threads, const ProgressFunction& progress, bool& answer,
                            std::vector<double> firstGsds = {1.0}) {
        TileData<std::uint16_t, DsmGroundModel> tile;
        tile.tileInfo = info;
        tile.groundModel = std::make_unique<DsmGroundModel>(dsm, &cameras, OrthoPlane::fromGeoTransform(rasterMatrix()),
                                                            info);
        CameraIndexPlane plane = CameraIndexPlane::Constant(64, 64, 1);
        if (split)
            plane.rightCols(32).setConstant(2);
        tile.layerCameras = {plane};
        // projections 1 px from the image centre
        const Eigen::Vector2f centre(10.0f, 10.0f);
        const Eigen::Vector2d nearCentre(11.0, 10.0);
        tile.footprints[1].update(0, 0, nearCentre, centre);
        tile.footprints[1].update(63, split ? 31 : 63, nearCentre, centre);
        if (split) {
            tile.footprints[2].update(0, 32, nearCentre, centre);
            tile.footprints[2].update(63, 63, nearCentre, centre);
        }
        tile.cameraGsd = {{1, firstGsds}, {2, {1.0}}};
        tile.samples().resize(1);
        tile.samples()[0].resizeFilled(1, 64, 64, true, 0);
        answer = sampleCameras(tile, cameras, 1.0, nullptr, RadiometryDebugParameters{}, threads, progress);
        // The layer is part of the local tile, so it is not moved on return by itself; the
        // explicit move avoids a copy.
        return std::move(tile.samples()[0]);
    };
    bool answer = false;
    // The reference: the first camera fills the whole tile alone. Since both photos show the same
    // place, the second camera must give these values plus 5000.
    const auto alone = sample(false, 1, {}, answer);
    ASSERT_TRUE(answer);
    // Three threads for two cameras also covers the case of more threads than there is work.
    for (const std::size_t threads : {1u, 3u}) {
        const auto both = sample(true, threads, {}, answer);
        ASSERT_TRUE(answer) << threads;
        for (std::int64_t r = 0; r < 64; r += 7)
            for (std::int64_t c = 0; c < 64; c += 5) {
                // At column 30 the first camera's value is expected unchanged, at column 35 the
                // same value plus 5000.
                const int expected = alone.band(0).pixels(r, c) + (c >= 32 ? 5000 : 0);
                ASSERT_GT(alone.band(0).pixels(r, c), 0) << r << "," << c;
                EXPECT_NEAR(both.band(0).pixels(r, c), expected, 1) << threads << ": " << r << "," << c;
            }
    }
    const auto refused = sample(true, 1, [](float) { return false; }, answer);
    EXPECT_FALSE(answer);
    // The layer was filled with 0 beforehand and the pixels are unsigned, so a maximum of 0 proves
    // that no pixel was written before the refusal.
    EXPECT_EQ(refused.band(0).pixels.maxCoeff(), 0);
    // a camera with no GSD for its lens is refused rather than sampled with another lens's radius
    EXPECT_THROW(sample(false, 1, {}, answer, {}), std::out_of_range);
}
