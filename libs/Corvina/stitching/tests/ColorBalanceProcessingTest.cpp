/*
 * Runs the colour balance stage on small synthetic captures of a flat field and checks its
 * results, progress reports, cancellation and failures. A shared scene supplies cameras, a flat
 * elevation tile and parameters, and its run method passes them through the whole stage: cameras
 * are mapped to tiles, observations are loaded from the images, and gains are solved. Further
 * tests call the observation loading directly with hand-made samples, to fix its thresholds, value
 * lists and threading behaviour. The last tests cover the helpers that choose stride, kernel
 * radius, progress shares and camera spacing.
 */
#include "stitching/colorBalanceProcessing.h"

#include "GainPolynomial.h"

#include "GsdListOrder.h"
#include "LogCapture.h"
#include "stitching/RadiometryWrapper.h"
#include "stitching/balancingBlending.h"
#include "coordinates/Coordinates.h"
#include "TestCameras.h"
#include "utils/CanceledException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

using namespace corv;
using namespace corv::stitching;
using colorbalance::ColorBalanceParameters;

namespace {

// The observation loading always reports progress; this listener never asks to stop.
const std::function<bool(float)> keepGoing = [](float) { return true; };

// A nadir capture 100 above (x, y) whose one band (8-bit unless asked) reads `value` everywhere.
template <class T = std::uint8_t>
std::unique_ptr<geocamera::GeolocatedCamera> flatCapture(double x, double y, std::type_identity_t<T> value)
{
    // The value's type is not deduced from the argument, so flatCapture(5, 15, 100) still builds
    // an 8-bit image although 100 is an int.
    std::vector<std::unique_ptr<image::ImageBase>> images;
    auto image = std::make_unique<image::Image<T>>();
    image->resize(1, 200, 200, true, value);
    image->band(0).type = image::BandType::Red;
    images.push_back(std::move(image));
    auto camera = std::make_unique<geocamera::GeolocatedCamera>(
        std::move(images), std::vector<geocamera::PlacedRigCamera>{pinholeLens()}, 100.0, 200, 200,
        Eigen::Vector3d(x, y, 100), Eigen::Quaterniond::Identity(), std::vector<std::string>{"f.tif"},
        std::vector<image::BandInfo>{image::BandInfo(image::BandType::Red)}, 0, 0, 0, 0, 0, "", "camera");
    // The half turn about x replaces the identity orientation given above. It points the viewing
    // axis down at the ground, where the identity would look up and see nothing.
    camera->setPose(true, Eigen::Vector3d(x, y, 100),
                    Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
    return camera;
}

// Three captures of one flat field that disagree on its brightness, over a 20 × 20 raster of
// 1-unit pixels in one tile, sampled every second pixel.
struct BalanceScene {
    // Owns the captures. The camera map holds plain pointers into this list, so the two must live
    // equally long.
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> owned;
    CameraMap cameras;
    DsmTileSource source;
    // Pixel (column, row) maps to x = column and y = 20 - row, so row 0 lies along the top edge at
    // y = 20 and all three captures stand over the raster.
    Tiler tiler{20, 20, 20, 20, "", (Eigen::Matrix3d() << 1, 0, 0, 0, -1, 20, 0, 0, 1).finished()};
    ColorBalanceParameters parameters;
    PanSharpener panSharpener{false, false, false};

    BalanceScene()
    {
        owned.push_back(flatCapture(5, 15, 100));
        owned.push_back(flatCapture(15, 5, 120));
        owned.push_back(flatCapture(10, 9, 110));
        cameras = {{0, owned[0].get()}, {1, owned[1].get()}, {2, owned[2].get()}};
        // The ground is flat at height 0 and the captures stand at 100 with a focal length of 100,
        // so one image pixel covers one unit.
        source.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
            grid.setZero(tile.rows, tile.cols);
            return true;
        };
        // A stride set here takes the place of the one otherwise derived from the raster's size.
        parameters.sample_grid_stride = 2;
        parameters.robust = false;
    }

    // Results come back through the three references. By default the scene's single tile 0 is
    // processed and nobody listens to the progress.
    Status run(std::vector<colorbalance::BandColorCorrection>& corrections, TileCameraLists& tileCameras,
               double& median, const std::function<bool(float)>& progress = {},
               const std::vector<std::size_t>& tiles = {0})
    {
        // The finder is rebuilt from the current map on each run, so a test may replace the
        // cameras between runs.
        const TwoDTreeCameraFinder finder(cameraFinderPositions(cameras, true));
        return processColorBalance<std::uint8_t, DsmGroundModel>(
            cameras, 1, {image::BandInfo(image::BandType::Red)}, 1.0, source, tiler, tiles, finder, progress, 2,
            false, {}, panSharpener, parameters, corrections, tileCameras, median);
    }
};

} // namespace

TEST(ColorBalanceStage, GainsBringTheCapturesTogether)
{
    BalanceScene scene;
    std::vector<colorbalance::BandColorCorrection> corrections;
    TileCameraLists tileCameras;
    // NaN fails a nearness check, so a median that the stage never wrote cannot pass.
    double median = std::numeric_limits<double>::quiet_NaN();
    std::vector<float> reported;
    LogCapture log(corv::log::Info);
    ASSERT_EQ(scene.run(corrections, tileCameras, median, [&](float f) {
        reported.push_back(f);
        return true;
    }),
              Status::Success);
    EXPECT_EQ(tileCameras.at(0), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_NEAR(median, 1.0, 0.01); // 100 above the ground with a focal length of 100
    EXPECT_NE(log.text().find("Actual sampling frequency (pixels): 2"), std::string::npos);
    EXPECT_NE(log.text().find("Number of images to load: 3"), std::string::npos);
    // One correction per band: the run asks for a single red band.
    ASSERT_EQ(corrections.size(), 1u);
    // at each image's centre the corrected brightnesses agree far better than the raw 100 / 110 / 120
    const double a = 100 * imageGain(corrections[0], 0, 0, 0);
    // Capture 1 was made with 120 and capture 2 with 110, so the factors follow the ids and not
    // the brightness. The raw values spread over 20; after correction less than 5 may remain.
    const double b = 120 * imageGain(corrections[0], 1, 0, 0);
    const double c = 110 * imageGain(corrections[0], 2, 0, 0);
    EXPECT_LT(std::max({a, b, c}) - std::min({a, b, c}), 5.0) << a << " " << b << " " << c;
    // progress runs through the steps' shares into the solve's, from 0.09 to 0.1 (its last image
    // is announced, not finished)
    ASSERT_FALSE(reported.empty());
    // A listener must never see the progress go back, even where one step hands over to the next.
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_GT(reported.back(), 0.09f);
    EXPECT_LT(reported.back(), 0.1f);
}

TEST(ColorBalanceStage, CaptureKeys)
{
    // The pipeline keys the captures by node index (gaps where captures are disabled); 64-bit
    // capture ids do not fit the samples' 32-bit capture field and are refused plainly.
    BalanceScene scene;
    const std::vector<std::uint64_t> sparse = {3, 7, 12};
    scene.cameras = {{sparse[0], scene.owned[0].get()}, {sparse[1], scene.owned[1].get()},
                     {sparse[2], scene.owned[2].get()}};
    std::vector<colorbalance::BandColorCorrection> corrections;
    TileCameraLists tileCameras;
    double median = std::numeric_limits<double>::quiet_NaN();
    ASSERT_EQ(scene.run(corrections, tileCameras, median), Status::Success);
    // The tile's list holds the keys of the camera map, 3, 7 and 12, and not positions within it.
    EXPECT_EQ(tileCameras.at(0), (std::vector<std::size_t>(sparse.begin(), sparse.end())));
    EXPECT_NEAR(median, 1.0, 0.01);
    ASSERT_EQ(corrections.size(), 1u);

    // Both keys are far above the 32-bit range. Cutting them short could make two captures share
    // one id, so the stage throws instead of returning a status.
    scene.cameras = {{2694435307774999462ull, scene.owned[0].get()}, {8430180377597372221ull, scene.owned[1].get()}};
    corrections.clear();
    tileCameras.clear();
    EXPECT_THROW(scene.run(corrections, tileCameras, median), InvalidInputError);
}

TEST(ColorBalanceStage, MappingOnlyCancellationAndNoTiles)
{
    BalanceScene scene;
    std::vector<colorbalance::BandColorCorrection> corrections;
    TileCameraLists tileCameras;
    double median = 0.0;
    scene.parameters.enable = false;
    EXPECT_EQ(scene.run(corrections, tileCameras, median), Status::Success); // nothing asked: nothing done
    EXPECT_TRUE(tileCameras.empty());
    // Mapping alone fills the tile's camera list but leaves the corrections empty, since no gains
    // are solved.
    scene.parameters.computeMapping = true;
    {
        LogCapture log(corv::log::Info);
        EXPECT_EQ(scene.run(corrections, tileCameras, median), Status::Success);
        EXPECT_NE(log.text().find("Doing only mapping for color balance"), std::string::npos);
    }
    EXPECT_EQ(tileCameras.size(), 1u);
    EXPECT_TRUE(corrections.empty());
    scene.parameters.enable = true;
    // A listener that refuses at its first report ends the stage with a status; no exception
    // reaches the caller.
    EXPECT_EQ(scene.run(corrections, tileCameras, median, [](float) { return false; }), Status::Cancelled);
    LogCapture log;
    // The first empty braces mean no listener, the second an empty tile list in place of the
    // default tile 0. Without a tile no image gets a ground resolution, and the stage stops at the
    // mapping step.
    EXPECT_EQ(scene.run(corrections, tileCameras, median, {}, {}), Status::CameraMappingFailed);
    EXPECT_NE(log.text().find("Failed to compute image gsds"), std::string::npos);
}

TEST(ColorBalanceStage, AFailingSolveIsReportedAndClearsTheCorrections)
{
    BalanceScene scene;
    scene.parameters.sample_grid_stride = 19; // one grid point for three captures
    // Two entries are put in beforehand, so the empty list at the end shows that a failed solve
    // discards earlier corrections.
    std::vector<colorbalance::BandColorCorrection> corrections(2);
    TileCameraLists tileCameras;
    double median = 0.0;
    LogCapture log;
    EXPECT_EQ(scene.run(corrections, tileCameras, median), Status::ColorBalanceFailed);
    EXPECT_NE(log.text().find("Color balance failed: Skipping color correction step since there are not enough grid "
                              "points"),
              std::string::npos);
    EXPECT_TRUE(corrections.empty());
}

// Observations of camera `id` at the centre of its one 200 x 200 band image.
std::vector<colorbalance::Observation> centreObservations(std::int32_t id, std::size_t count)
{
    // The copies are identical. On a flat image each one must therefore read the same value, and
    // only the number of copies matters to the loader.
    colorbalance::Observation o;
    o.cameraId = id;
    o.weight = 1.0;
    o.bandPixels = {Eigen::Vector2d(100, 100)};
    return std::vector<colorbalance::Observation>(count, o);
}

TEST(ObservationLoading, CamerasWithMoreThanTenObservationsInAscendingOrder)
{
    BalanceScene scene;
    colorbalance::TileSamples samples;
    samples.perCamera[0] = centreObservations(0, 11);
    samples.perCamera[1] = centreObservations(1, 10); // ten: not loaded, left as it is
    samples.perCamera[2] = centreObservations(2, 12);
    std::vector<float> reports;
    LogCapture log(corv::log::Info);
    // The null pointer stands for no radiometric correction. One thread keeps the reports in a
    // fixed order.
    EXPECT_TRUE(loadAllObservations<std::uint8_t>(scene.cameras, nullptr, 1, 1.5f, 1, samples, [&](float f) {
        reports.push_back(f);
        return true;
    }));
    // The total of 33 is 11 + 10 + 12, so it includes the ten observations of camera 1, although
    // only two images are loaded.
    EXPECT_NE(log.text().find("Number of images to load: 2; total number of observations = 33"), std::string::npos);
    // before each camera the share finished so far, then 1
    EXPECT_EQ(reports, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    for (const auto& [id, value] : {std::pair<std::size_t, float>{0, 100.0f}, {2, 110.0f}})
        for (const auto& o : samples.perCamera[id]) {
            ASSERT_EQ(o.bandValues.size(), 1u);
            EXPECT_NEAR(o.bandValues[0], value, 1e-3f) << id;
        }
    for (const auto& o : samples.perCamera[1])
        EXPECT_TRUE(o.bandValues.empty());
    // the final report decides the answer
    EXPECT_FALSE(loadAllObservations<std::uint8_t>(scene.cameras, nullptr, 1, 1.5f, 4, samples,
                                                   [](float f) { return f < 1.0f; }));
}

TEST(ObservationLoading, CancellingBeforeACameraRaisesAndTheStageReportsCancelled)
{
    BalanceScene scene;
    // The exception has to reach the caller both from a single thread and from several workers.
    for (const std::size_t threads : {1u, 3u}) {
        colorbalance::TileSamples samples;
        for (std::int32_t id = 0; id < 3; ++id)
            samples.perCamera[id] = centreObservations(id, 11);
        int reports = 0;
        // The first report is accepted and the second refused. On one thread these come before
        // camera 0 and before camera 1, so exactly one camera is read.
        EXPECT_THROW(loadAllObservations<std::uint8_t>(scene.cameras, nullptr, 1, 1.5f, threads, samples,
                                                       [&](float) { return ++reports < 2; }),
                     utils::CanceledException)
            << threads;
        // With several threads the cameras already read depend on the scheduling, so this is
        // checked for one thread only.
        if (threads == 1) { // the first camera was read, the rest not
            ASSERT_EQ(samples.perCamera[0].front().bandValues.size(), 1u);
            EXPECT_NEAR(samples.perCamera[0].front().bandValues[0], 100.0f, 1e-3f);
            EXPECT_TRUE(samples.perCamera[1].front().bandValues.empty());
            EXPECT_TRUE(samples.perCamera[2].front().bandValues.empty());
        }
    }
    // a refusal at the observation loading's first report ends the stage as cancelled
    std::vector<colorbalance::BandColorCorrection> corrections;
    TileCameraLists tileCameras;
    double median = 0.0;
    int loadingReports = 0;
    EXPECT_EQ(scene.run(corrections, tileCameras, median,
                        [&](float f) { return f < 0.045f || ++loadingReports < 2; }),
              Status::Cancelled);
}

// The images must have the run's pixel type; a selected camera must be one of the run's.
TEST(ObservationLoading, PixelTypeAndUnknownCameras)
{
    // An 8-bit image could not hold 100.5, so this value also shows that the samples are read as
    // floats.
    const auto floats = flatCapture<float>(5, 15, 100.5f);
    const CameraMap cameras = {{0, floats.get()}};
    colorbalance::TileSamples samples;
    samples.perCamera[0] = centreObservations(0, 11);
    // Only the first record starts with three values and the others start empty, so cutting and
    // filling are both exercised in one call.
    samples.perCamera[0].front().bandValues = {1.0f, 2.0f, 3.0f}; // cut to the one band
    EXPECT_TRUE(loadAllObservations<float>(cameras, nullptr, 1, 1.5f, 1, samples, keepGoing));
    for (const auto& o : samples.perCamera[0]) {
        ASSERT_EQ(o.bandValues.size(), 1u);
        EXPECT_FLOAT_EQ(o.bandValues[0], 100.5f);
    }
    try {
        loadAllObservations<std::int32_t>(cameras, nullptr, 1, 1.5f, 1, samples, keepGoing);
        FAIL() << "float images read as 32-bit integers";
    } catch (const image::BadImageCast& error) {
        // The error carries two type codes: the actual one belongs to the stored float image, the
        // expected one to the 32-bit integers asked for.
        EXPECT_EQ(error.actual(), 2);
        EXPECT_EQ(error.expected(), 3);
    }
    // Id 9 is missing from the camera map. It needs 11 observations, because a camera with ten or
    // fewer is skipped before its image is needed.
    samples.perCamera[9] = centreObservations(9, 11);
    for (const std::size_t threads : {1u, 2u})
        EXPECT_THROW(loadAllObservations<float>(cameras, nullptr, 1, 1.5f, threads, samples, keepGoing), std::out_of_range)
            << threads;
}

// Every loaded observation holds the mosaic's band count of values: a longer list is cut, a
// shorter one padded with zeros after the sampled bands; an all-NaN float window gives NaN, and a
// radius below one pixel samples as one.
TEST(ObservationLoading, ValueListsTakeTheBandCount)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The image has one band, so only the first value is ever sampled. With two bands wanted, {7,
    // 8, 9, 10} is cut to {7, 8} and the 7 is overwritten, giving {100.5, 8}: a value already
    // present beyond the sampled bands is kept, not zeroed.
    const struct {
        const char* name;
        float photo;
        std::size_t bandCount;
        float radius;
        std::vector<float> before;
        std::vector<float> after;
    } cases[] = {
        {"padded", 100.5f, 3, 1.5f, {}, {100.5f, 0.0f, 0.0f}},
        {"longer list cut", 100.5f, 2, 1.5f, {7.0f, 8.0f, 9.0f, 10.0f}, {100.5f, 8.0f}},
        {"sub-pixel radius", 100.5f, 1, 0.4f, {}, {100.5f}},
        {"no band wanted", 100.5f, 0, 1.5f, {7.0f}, {}},
        {"all NaN", nan, 1, 1.5f, {}, {nan}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto capture = flatCapture<float>(5, 15, c.photo);
        const CameraMap cameras = {{0, capture.get()}};
        colorbalance::TileSamples samples;
        samples.perCamera[0] = centreObservations(0, 11);
        for (auto& o : samples.perCamera[0])
            o.bandValues = c.before;
        EXPECT_TRUE(loadAllObservations<float>(cameras, nullptr, c.bandCount, c.radius, 1, samples, keepGoing));
        for (const auto& o : samples.perCamera[0]) {
            // The size is asserted first because the loop below indexes the list by the expected
            // length.
            ASSERT_EQ(o.bandValues.size(), c.after.size());
            for (std::size_t k = 0; k < c.after.size(); ++k) {
                // NaN is not equal to itself, so the ordinary comparison would fail even on the
                // right result.
                if (std::isnan(c.after[k]))
                    EXPECT_TRUE(std::isnan(o.bandValues[k])) << k;
                else
                    EXPECT_FLOAT_EQ(o.bandValues[k], c.after[k]) << k;
            }
        }
    }
}

// A capture whose radiometric correction fails is disabled; its observation records are still
// resized to the run's value count, and receive no sampled value.
TEST(ObservationLoading, ACaptureThatCannotBeCorrectedOnlyHasItsRecordsResized)
{
    BalanceScene scene;
    // a correction set up for another rig only: the scene's captures are unknown to it
    const coordinates::ProjectedCoordinates utm15("EPSG:32615");
    // This camera has no images. It only gives the correction a rig to know, and its file name
    // matches the key of the sensor entries below.
    auto other = std::make_unique<geocamera::GeolocatedCamera>(
        std::vector<std::unique_ptr<image::ImageBase>>{}, std::vector<geocamera::PlacedRigCamera>{pinholeLens()}, 100.0,
        200, 200, Eigen::Vector3d(500000, 5187000, 100), Eigen::Quaterniond::Identity(),
        std::vector<std::string>{"7_1_0.tif"}, std::vector<image::BandInfo>{image::BandInfo(image::BandType::Red)},
        image::UInt16, 7, 1, 0, 0, "", "camera");
    RadiometryInfo info;
    info.correctionTypes[{7, 0}] = kwarel::radiometry::optical::CorrectionType::Camera;
    info.sensorInfos["7_1_0.tif"].exposureTime = 0.001f;
    info.sensorInfos["7_1_0.tif"].fNumber = 2.0f;
    info.sensorInfos["7_1_0.tif"].iso = 100;
    info.sensorInfos["7_1_0.tif"].bandSensitivity = {0.5f};
    const ImageInfos infos{{{7, 0}, ImageInfo{1.0, 0.0, image::UInt16, std::nullopt}}};
    // Only the other camera is handed over, so the lookup for the scene's captures has nothing to
    // find.
    const RadiometryWrapper wrapper(MutableCameraMap{{9, other.get()}}, infos,
                                    RadiometricCorrectionSettings{true, WeatherCondition::Overcast}, info, utm15);
    colorbalance::TileSamples samples;
    samples.perCamera[0] = centreObservations(0, 11);
    samples.perCamera[1] = centreObservations(1, 11);
    // A capture that cannot be corrected does not stop the loading, which still returns true.
    EXPECT_TRUE(loadAllObservations<std::uint8_t>(scene.cameras, &wrapper, 1, 1.5f, 2, samples, keepGoing));
    for (const std::size_t id : {0u, 1u}) {
        for (const auto& o : samples.perCamera[id])
            EXPECT_EQ(o.bandValues, std::vector<float>(1, 0.0f)) << id;
        // Disabling changes the shared capture itself, so the second load below starts with both
        // captures already disabled.
        EXPECT_FALSE(scene.owned[id]->isEnabled()) << id;
    }
    // Asking for three values pads {5, 6} to {5, 6, 0}. The old values survive because nothing is
    // sampled over them.
    samples.perCamera[1][3].bandValues = {5.0f, 6.0f};
    EXPECT_TRUE(loadAllObservations<std::uint8_t>(scene.cameras, &wrapper, 3, 1.5f, 2, samples, keepGoing));
    EXPECT_EQ(samples.perCamera[1][3].bandValues, (std::vector<float>{5.0f, 6.0f, 0.0f}));
    EXPECT_EQ(samples.perCamera[0][0].bandValues, std::vector<float>(3, 0.0f));
}

TEST(ColorBalanceStage, StrideAndKernelRadius)
{
    ColorBalanceParameters p;
    // A stride of 36 leaves about 51781 points of the 67108864 pixels, while 37 would leave about
    // 49020.
    EXPECT_EQ(p.samplingStride(67108864, 0.05), 36u); // 50 gives 26843 points, too few
    EXPECT_EQ(p.samplingStride(1'000'000'000, 0.01), 100u);
    // A resolution that is zero, negative or NaN cannot be divided by, so the stride falls back to
    // 100.
    for (const double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(p.samplingStride(1'000'000'000, bad), 100u);
    // Even an empty raster gives a stride of 1, since a loop stepping by 0 would never end.
    EXPECT_EQ(p.samplingStride(0, 0.05), 1u);
    p.sample_grid_stride = 20;
    // A stride set by the user wins over the derived 36.
    EXPECT_EQ(p.samplingStride(67108864, 0.05), 20u);
    // These results fit 0.375 times the ratio of the two arguments, held between 5 and 40: 2 /
    // 0.02 = 100 gives 37.5, 0.1 / 0.02 = 5 would give 1.875 and is raised to 5, and 10 / 0.02 =
    // 500 would give 187.5 and is lowered to 40. A zero divisor also ends at 40.
    EXPECT_FLOAT_EQ(p.kernelRadius(2.0, 0.02), 37.5f);
    EXPECT_FLOAT_EQ(p.kernelRadius(0.1, 0.02), 5.0f);
    EXPECT_FLOAT_EQ(p.kernelRadius(10.0, 0.02), 40.0f);
    EXPECT_FLOAT_EQ(p.kernelRadius(2.0, 0.0), 40.0f);
    p.sampling_kernel_radius = 12.5;
    // A radius set by the user is returned in place of the computed 37.5.
    EXPECT_FLOAT_EQ(p.kernelRadius(2.0, 0.02), 12.5f);
}

TEST(ColorBalanceStage, StepsGsdListsAndCameraSpacing)
{
    std::vector<float> seen;
    const auto loading = stepCallback([&](float f) { seen.push_back(f); return true; }, 1);
    loading(0.5f);
    // Step 1 starts at 0.045, and half of its own progress adds 0.022, so the listener sees 0.067
    // of the whole run.
    EXPECT_NEAR(seen.at(0), 0.045f + 0.022f, 1e-6);
    // Without a listener the callback answers true, so the work goes on. Step 4 is the last valid
    // index, and 5 is refused even when nobody listens.
    EXPECT_TRUE(stepCallback({}, 4)(0.3f));
    EXPECT_THROW(stepCallback({}, 5), std::out_of_range);

    // Lists compare entry by entry, and the first difference decides whatever the lengths are. If
    // one list is the start of the other, the shorter counts as smaller; equal lists are not
    // smaller than each other.
    EXPECT_TRUE(smallerGsdList({0.02, 0.04}, {0.02, 0.05}));
    EXPECT_TRUE(smallerGsdList({0.02, 0.09}, {0.03}));
    EXPECT_TRUE(smallerGsdList({0.02}, {0.02, 0.01}));
    EXPECT_FALSE(smallerGsdList({0.02}, {0.02}));
    // A comparison with NaN is false in both directions, so a NaN entry never makes a list the
    // smaller one.
    EXPECT_FALSE(smallerGsdList({NAN, 0.01}, {0.03}));
    EXPECT_FALSE(smallerGsdList({0.01}, {NAN}));

    BalanceScene scene;
    const auto positions = cameraFinderPositions(scene.cameras, true);
    // every entry carries the camera it stands for beside its id
    for (const auto& entry : positions)
        EXPECT_EQ(entry.camera, scene.cameras.at(entry.cameraId));
    const TwoDTreeCameraFinder finder(positions);
    // nearest others: 0 → 2 (√61), 1 → 2 (√41), 2 → 1 (√41)
    EXPECT_NEAR(meanCameraSpacing(scene.cameras, positions, finder), (std::sqrt(61.0) + 2 * std::sqrt(41.0)) / 3,
                1e-12);
    const CameraMap one = {{0, scene.cameras.at(0)}};
    const auto single = cameraFinderPositions(one, true);
    // A lone camera has no neighbour to measure, and the mean is then 0.
    EXPECT_EQ(meanCameraSpacing(one, single, TwoDTreeCameraFinder(single)), 0.0);
}
