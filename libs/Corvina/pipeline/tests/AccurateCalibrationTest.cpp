#include "pipeline/AccurateCalibration.h"
#include "pipeline/WorkerThreads.h"

#include "LogCapture.h"
#include "TestCameras.h"
#include "kwarel_calibration_types/Rotation.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

using namespace corv::pipeline;
using namespace corv::pipeline::calibration;

namespace {

namespace calibpkg = kwarel::calibration;

class AccurateCalibration : public utils_test::LogCapture {
protected:
    // The results folder handed to the step (empty, so the package works in it).
    std::string results() const { return folder.path().string(); }
    tillora::testing::TempDir folder;
};

const std::function<bool(float)> kAlwaysGoOn = [](float) { return true; };

// Cameras 2, 5 and 7 of one rig (7 disabled), their per-image information and the rig.
struct Block {
    CameraMap cameras;
    std::map<uint64_t, corv::rig::Rig> rigs;
    CalibrationImageInformation information;
    corv::geocamera::PipelineRigManager choices;
    TrackList tracks;

    // The rig's fused frame is computed over the image size: the size cases leave the rig out.
    explicit Block(int64_t rows = 480, int64_t cols = 640, bool withRig = true)
    {
        for (uint64_t id : {2, 5, 7})
        {
            cameras.emplace(id, pipeline_test::makeCamera("/photos/IMG_" + std::to_string(id) + ".JPG", rows, cols));
            cameras.at(id)->position() = Eigen::Vector3d(id * 10.0, 0, 40);
        }
        cameras.at(7)->disable();
        information[{1, 0}] = {0, kwarel::ioimage::PixelType::UInt16, kwarel::ioimage::PixelRange{0, 4095},
                               {{std::string("Red"), 1.0}}};
        if (!withRig) return;
        corv::rig::Rig rig;
        corv::rig::RigCamera camera = cameras.at(2)->cameras()[0];
        rig.addCamera(camera);
        rig.setRelatives({Eigen::Matrix3d::Identity()}, {Eigen::Vector3d::Zero()});
        rigs.emplace(1, rig);
    }
};

kwarel::camera::CameraParameter calibrated(const std::string& path, double focal, Eigen::Vector3d position,
                                           Eigen::Vector3d angles)
{
    corv::geocamera::PlacedRigCamera lens = pipeline_test::makeCamera()->cameras()[0];
    lens.internals = pipeline_test::pinhole(focal, 321, 241);
    kwarel::camera::CameraParameter image;
    image.sensor = corv::geocamera::sensorDescription(lens);
    image.position = position;
    image.orientation = angles;
    image.imageId = fnv1a64(path);
    return image;
}

calibpkg::ReconstructedScene::Observation observationIn(uint64_t camera, Eigen::Vector2d pixel)
{
    calibpkg::ReconstructedScene::Observation observation;
    observation.cameraIndex = camera;
    observation.pixel = pixel;
    return observation;
}

// What the package answers: the scene, the error or the cancellation.
using PackageResult = decltype(calibpkg::CalibrationOutput::result);

// A package stand-in: records what it was given and answers what the test says.
using Cancel = std::function<bool()>;
struct FakePackage {
    std::vector<calibpkg::Capture> captures;
    calibpkg::CalibrationSettings settings;
    calibpkg::Resources resources;
    std::function<PackageResult(const calibpkg::ProgressCallback&, const Cancel&)> answer;
    int calls = 0;

    calibpkg::CalibrateFunction function()
    {
        return [this](std::vector<calibpkg::Capture> c, const calibpkg::ControlPointConstraints&,
                      const calibpkg::CalibrationSettings& s, const calibpkg::Resources& r,
                      const calibpkg::IntermediateResults&, const std::optional<calibpkg::ApiDepthInputs>&,
                      const calibpkg::ProgressCallback& feedback, Cancel cancel) {
            ++calls;
            captures = std::move(c);
            settings = s;
            resources = r;
            calibpkg::CalibrationOutput out;
            out.result = answer(feedback, cancel);
            return out;
        };
    }
};

} // namespace

TEST(AccurateCalibrationPieces, ImageIdentifiersAreFnv1a64OfThePath)
{
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8ull);
}

TEST(AccurateCalibrationPieces, BandWeightsLeaveGarbageOutAndNormalise)
{
    using W = std::vector<std::pair<std::optional<std::string>, double>>;
    const W a = bandWeights({{std::string("Red"), 2.0}, {std::string("garbage"), 5.0}, {std::nullopt, 6.0}});
    EXPECT_DOUBLE_EQ(a[0].second, 0.25);
    EXPECT_DOUBLE_EQ(a[1].second, 0.0);
    EXPECT_DOUBLE_EQ(a[2].second, 0.75);
    for (const W& degenerate : {W{{std::string("garbage"), 1.0}, {std::nullopt, 0.0}},
                                W{{std::nullopt, std::nan("")}, {std::nullopt, 1.0}}})
        for (const auto& [name, weight] : bandWeights(degenerate)) EXPECT_DOUBLE_EQ(weight, 0.5);
}

// The pose from the package's angles, against the package's own rotation matrix: camera frame
// (looking along +z) = the photogrammetric frame (looking along -z) turned half round x.
TEST(AccurateCalibrationPieces, OrientationFromOmegaPhiKappaMatchesThePackageRotation)
{
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> angle(-M_PI, M_PI);
    for (int k = 0; k < 50; ++k)
    {
        const double o = angle(rng), p = angle(rng) / 2, q = angle(rng);
        const Eigen::Matrix3d expected =
            kwarel::Rotation::worldToCameraMatrix(o, p, q) * Eigen::Vector3d(1, -1, -1).asDiagonal();
        EXPECT_TRUE(orientationFromOmegaPhiKappa(o, p, q).toRotationMatrix().isApprox(expected, 1e-12)) << k;
    }
    // The package's own reading of public angles.
    for (int k = 0; k < 20; ++k)
    {
        const double o = angle(rng), p = angle(rng) / 2, q = angle(rng);
        kwarel::Rotation r;
        r.setOpkAngles(o, p, q);
        EXPECT_TRUE(orientationFromOmegaPhiKappa(o, p, q).toRotationMatrix().isApprox(r.matrix(), 1e-9)) << k;
    }
    const Eigen::Vector3d nadir = orientationFromOmegaPhiKappa(0, 0, 0) * Eigen::Vector3d::UnitZ();
    EXPECT_TRUE(nadir.isApprox(-Eigen::Vector3d::UnitZ()));
}

TEST(AccurateCalibrationPieces, ProgressOfWeightedStepsAndCancellationFromTheAnswer)
{
    std::vector<float> reported;
    ProgressWrapper wrapper([&](float f) {
        reported.push_back(f);
        return f < 0.9f;
    });
    const auto feedback = wrapper.createFeedbackCallback();
    const calibpkg::Feedback first = feedback(calibpkg::CalibrateStep::Initialization, 10.0);
    first.progress(50);
    EXPECT_FLOAT_EQ(reported.back(), 0.5f);
    const calibpkg::Feedback second = feedback(calibpkg::CalibrateStep::Keypoints, 30.0);
    second.progress(0);
    EXPECT_FLOAT_EQ(reported.back(), 0.25f);
    EXPECT_FALSE(wrapper.cancelCallback()());
    second.progress(100);
    EXPECT_FLOAT_EQ(reported.back(), 1.0f);
    EXPECT_TRUE(wrapper.cancelCallback()());
    try
    {
        ProgressWrapper none({});
        FAIL();
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "progress must not be null");
    }
}

TEST_F(AccurateCalibration, ChoicesOfTheDatabaseThermalCamerasAndMemoryFloor)
{
    calibpkg::CalibrationSettings s = baseSettings(1.0);
    corv::geocamera::PipelineRigManager choices;
    choices.internalsOptimizationBySensor = {{11, 0}, {12, 2}};
    choices.rigRelativesByRig = {{40, {3, true}}};
    std::map<uint64_t, corv::rig::Rig> rigs;
    corv::rig::Rig rig;
    corv::rig::RigCamera thermal;
    thermal.hash = 13;
    thermal.bands = {corv::image::BandInfo(corv::image::BandType::ThermalIr)};
    rig.addCamera(thermal);
    rigs.emplace(40, rig);
    applyChoices(s, choices, rigs);
    EXPECT_EQ(s.internalsOptimType, 3);
    ASSERT_EQ(s.sensorSpecificSettings.size(), 4u);
    for (const auto& [key, e] : s.sensorSpecificSettings) EXPECT_EQ(e.internalsOptimType, 3) << key;
    EXPECT_EQ(s.sensorSpecificSettings.at(40).rigOptimizationType, 3);
    EXPECT_TRUE(s.sensorSpecificSettings.at(40).ignoreRig);
    EXPECT_EQ(s.sensorSpecificSettings.at(13).rigOptimizationType, 0);
    EXPECT_EQ(s.sensorSpecificSettings.at(11).rigOptimizationType, 2);
    // Entries of sensors no capture carries are left out: the package refuses them.
    calibpkg::Capture capture;
    capture.images.resize(2);
    capture.images[0].sensor.id = 13;
    capture.images[1].sensor.id = 40;
    keepSensorsOfCaptures(s, {capture});
    ASSERT_EQ(s.sensorSpecificSettings.size(), 2u);
    EXPECT_TRUE(s.sensorSpecificSettings.count(13) && s.sensorSpecificSettings.count(40));
    choices.internalsOptimizationBySensor = {{11, 4}};
    EXPECT_THROW(applyChoices(s, choices, {}), std::logic_error);
    corv::utils::setLogLevel(corv::log::Warning);
    EXPECT_EQ(packageMemoryMiB(1500), 2048u);
    EXPECT_NE(logText().find("Only 1500 MB of available memory detected."), std::string::npos);
    EXPECT_EQ(packageMemoryMiB(4096), 4096u);
    // The user's own limit holds, also below the floor.
    EXPECT_EQ(packageMemoryMiB(4096, 3000), 3000u);
    EXPECT_EQ(packageMemoryMiB(1500, 1000), 1000u);
    EXPECT_EQ(packageMemoryMiB(4096, 8000), 4096u);
    EXPECT_EQ(baseSettings(2.0).calibType, 2);
    const auto distance = baseSettings(2.0).maxDistanceForMatching;
    ASSERT_EQ(distance.index(), 1u);  // relative to the camera spacing
    EXPECT_DOUBLE_EQ(std::get<1>(distance), 1.5);
    EXPECT_EQ(baseSettings(2.0).matchingAlgo, 1);
    EXPECT_EQ(baseSettings(2.0).rematchType, 1);
    EXPECT_TRUE(baseSettings(2.0).doMatchesCrossCheck);
}

// How the stitching loads an image becomes how the package reads it: its pixel type and the value
// range that maps onto the full scale, none when that spans less than one grey level. A dynamic
// range has no bounds of its own: those estimated into the loading transformation are used.
TEST(AccurateCalibrationPieces, PixelTypeAndRangeOfTheLoadedImage)
{
    using kwarel::ioimage::PixelType;
    const struct {
        std::int32_t loaded;
        float minimum, maximum;
        std::int8_t kind;
        double normalization, offset;
        PixelType type;
        bool range;
        float expectedMinimum, expectedMaximum;
    } cases[] = {{corv::image::UInt8, 0.0f, 255.0f, 1, 1.0 / 255.0, 0.0, PixelType::UInt8, true, 0.0f, 255.0f},
                 {corv::image::UInt16, 0.0f, 4095.0f, 1, 1.0 / 4095.0, 0.0, PixelType::UInt16, true, 0.0f, 4095.0f},
                 {corv::image::UInt16, 100.0f, 100.5f, 1, 2.0, -200.0, PixelType::UInt16, false, 0.0f, 0.0f},
                 {corv::image::Float32, 0.0f, 0.0f, 1, 0.0, 0.0, PixelType::Float32, false, 0.0f, 0.0f},
                 {corv::image::UInt16, 0.0f, std::nanf(""), 1, 1.0, 0.0, PixelType::UInt16, false, 0.0f, 0.0f},
                 {corv::image::UInt16, 0.0f, 0.0f, 0, 1.0 / 4095.0, 0.0, PixelType::UInt16, true, 0.0f, 4095.0f},
                 {corv::image::UInt16, 0.0f, 0.0f, 0, 1.0 / 1000.0, -0.1, PixelType::UInt16, true, 100.0f, 1100.0f},
                 {corv::image::Float32, 0.0f, 0.0f, 0, 0.0, 0.0, PixelType::Float32, false, 0.0f, 0.0f}};
    for (const auto& c : cases)
    {
        corv::stitching::ImageInfo loading;
        loading.pixelType = c.loaded;
        loading.rangeMinimum = c.minimum;
        loading.rangeMaximum = c.maximum;
        loading.rangeKind = c.kind;
        loading.normalization = c.normalization;
        loading.offset = c.offset;
        CalibrationImageInfo info;
        info.pixelRange = kwarel::ioimage::PixelRange{1, 2};
        describePixels(loading, info);
        EXPECT_EQ(info.pixelType, c.type) << c.loaded;
        ASSERT_EQ(info.pixelRange.has_value(), c.range) << c.maximum << " kind " << int(c.kind);
        if (c.range) {
            EXPECT_NEAR(info.pixelRange->min, c.expectedMinimum, 1e-3) << int(c.kind);
            EXPECT_NEAR(info.pixelRange->max, c.expectedMaximum, 1e-3) << int(c.kind);
        }
    }
}

TEST_F(AccurateCalibration, FeatureScaleFollowsTheImageSizesOfTheEnabledCameras)
{
    const struct {
        int64_t rows, cols;
        double scale;
    } cases[] = {{1, 1999999, 2.0}, {1, 2000001, 1.0}, {5000, 8000, 0.5}, {4999, 8000, 1.0}};
    for (const auto& c : cases)
    {
        Block block(c.rows, c.cols, false);
        FakePackage package;
        package.answer = [](auto&, auto&) { return calibpkg::Cancelled{}; };
        EXPECT_FALSE(runAccurateCalibration(block.rigs, block.cameras, block.tracks, block.information, results(),
                                            block.choices, kAlwaysGoOn, 0, package.function()));
        EXPECT_DOUBLE_EQ(package.settings.featuresImageScale, c.scale) << c.cols;
    }
    Block none;
    for (auto& [id, camera] : none.cameras) camera->disable();
    FakePackage package;
    package.answer = [](auto&, auto&) { return calibpkg::Cancelled{}; };
    runAccurateCalibration(none.rigs, none.cameras, none.tracks, none.information, results(), none.choices,
                           kAlwaysGoOn, 0, package.function());
    EXPECT_TRUE(package.captures.empty());
    EXPECT_DOUBLE_EQ(package.settings.featuresImageScale, 2.0);
}

TEST_F(AccurateCalibration, OutputIsAppliedToPosesInternalsAndTracks)
{
    Block block;
    FakePackage package;
    package.answer = [](const calibpkg::ProgressCallback& feedback, const Cancel& cancel) {
        feedback(calibpkg::CalibrateStep::Initialization, 1.0).progress(100);
        EXPECT_FALSE(cancel());
        calibpkg::ReconstructedScene out;
        out.cameras = {calibrated("/photos/IMG_2.JPG", 520.0, {1, 2, 3}, {0.1, -0.05, 1.0})};
        calibpkg::ReconstructedScene::Track track;
        track.position = {4, 5, 6};
        track.observations = {observationIn(0, {10, 20})};
        out.tracks = {track};
        return out;
    };
    EXPECT_TRUE(runAccurateCalibration(block.rigs, block.cameras, block.tracks, block.information, results(),
                                       block.choices, kAlwaysGoOn, 0, package.function()));
    // What the package was given: the enabled cameras with their paths, identifiers and accuracies.
    ASSERT_EQ(package.captures.size(), 2u);
    const calibpkg::Capture& c = package.captures[0];
    ASSERT_EQ(c.images.size(), 1u);
    EXPECT_EQ(c.images[0].path, "/photos/IMG_2.JPG");
    EXPECT_EQ(c.images[0].id, fnv1a64("/photos/IMG_2.JPG"));
    EXPECT_EQ(c.images[0].pixelType, kwarel::ioimage::PixelType::UInt16);
    ASSERT_TRUE(c.images[0].pixelRange);
    EXPECT_EQ(c.images[0].pixelRange->max, 4095.0f);
    ASSERT_EQ(c.images[0].bands.size(), 1u);
    EXPECT_EQ(c.images[0].bands[0].name, "Red");
    EXPECT_DOUBLE_EQ(c.images[0].bands[0].weight, 1.0);
    ASSERT_TRUE(c.position);
    EXPECT_EQ(c.position->coordinates, Eigen::Vector3d(20, 0, 40));
    EXPECT_EQ(c.position->uncertainties, Eigen::Vector3d(5, 5, 10));
    EXPECT_FALSE(c.orientation);
    EXPECT_EQ(package.resources.workspace, results());
    EXPECT_GE(package.resources.maxRamMB, 2048u);
    // What came back.
    const auto& two = *block.cameras.at(2);
    EXPECT_TRUE(two.hasPose());
    EXPECT_EQ(two.position(), Eigen::Vector3d(1, 2, 3));
    EXPECT_TRUE(two.orientation().isApprox(orientationFromOmegaPhiKappa(0.1, -0.05, 1.0)));
    EXPECT_DOUBLE_EQ(two.cameras()[0].internals.focalLength, 520.0);
    EXPECT_TRUE(two.cameras()[0].calibrated);
    EXPECT_FALSE(block.cameras.at(5)->isEnabled());
    EXPECT_NE(logText().find("Disabling camera 5"), std::string::npos);
    EXPECT_EQ(logText().find("Disabling camera 7"), std::string::npos);
    ASSERT_EQ(block.tracks.size(), 1u);
    EXPECT_EQ(block.tracks[0].observations[0].cameraIndex, 2u);  // the node index
    const auto seeds = seedTracks(block.tracks);
    EXPECT_EQ(seeds[0].cameraIds, std::vector<uint64_t>{2});
    EXPECT_EQ(block.rigs.at(1).cameras()[0].internals.focalLength, 520.0);
}

// The package is handed the processors the program may run on (here an OpenMP team of 2, as
// OMP_NUM_THREADS=2 gives) and the run's memory limit of 1500 MB ("max_mem_mb").
TEST_F(AccurateCalibration, TheRunsLimitsReachThePackage)
{
    const int before = omp_get_max_threads();
    Block block;
        FakePackage package;
    package.answer = [](const calibpkg::ProgressCallback&, const Cancel&) { return calibpkg::ReconstructedScene{}; };
    omp_set_num_threads(2);
    runAccurateCalibration(block.rigs, block.cameras, block.tracks, block.information, results(), block.choices,
                           kAlwaysGoOn, 1500, package.function());
    omp_set_num_threads(before);
    EXPECT_EQ(package.resources.maxCPUs, 2u);
    EXPECT_EQ(package.resources.maxRamMB, 1500u);
}

// The motion the package calibrated for a rolling-shutter image comes back on its camera; a
// rolling one it found without motion leaves none, also where an earlier run had left one. The
// images go to the package with a global shutter.
TEST_F(AccurateCalibration, ARollingShuttersMotionComesBackOnItsCamera)
{
    Block block;
    FakePackage package;
    package.answer = [](const calibpkg::ProgressCallback&, const Cancel&) {
        calibpkg::ReconstructedScene out;
        out.cameras = {calibrated("/photos/IMG_2.JPG", 500.0, {1, 2, 3}, {0, 0, 0}),
                       calibrated("/photos/IMG_5.JPG", 500.0, {4, 2, 3}, {0, 0, 0})};
        out.cameras[0].shutter = kwarel::camera::RollingShutterLinearParameters{Eigen::Vector3d(0.4, -0.1, 0.02)};
        out.cameras[1].shutter = kwarel::camera::RollingShutterLinearParameters{Eigen::Vector3d::Zero()};
        return out;
    };
    block.cameras.at(5)->setRollingShutterMotion(Eigen::Vector3d(1, 1, 1));
    ASSERT_TRUE(runAccurateCalibration(block.rigs, block.cameras, block.tracks, block.information, results(),
                                       block.choices, kAlwaysGoOn, 0, package.function()));
    ASSERT_EQ(package.captures.size(), 2u);
    for (const auto& capture : package.captures) EXPECT_EQ(capture.images[0].shutterType, 0);
    ASSERT_TRUE(block.cameras.at(2)->rollingShutterMotion());
    EXPECT_EQ(*block.cameras.at(2)->rollingShutterMotion(), Eigen::Vector3d(0.4, -0.1, 0.02));
    EXPECT_FALSE(block.cameras.at(5)->rollingShutterMotion());
}

// A camera the database knows to roll its shutter, with its readout, is handed to the package as a
// rolling shutter (without it the package calibrates a global one and the map is metres off),
// moving over half the readout by half the readout time times the flight's velocity; the bundles
// then adjust position and orientation and leave that motion. One inside a rig, or without a
// readout, stays global: the package refuses rolling shutters in rigs, and a motion left free
// takes up whatever else is wrong. The log says which it was.
TEST_F(AccurateCalibration, ACameraThatRollsItsShutterIsHandedOverAsOne)
{
    corv::rig::RigCamera rolling;
    rolling.rollingShutter = true;
    rolling.readoutTime = 0.0475;
    EXPECT_EQ(calibrationShutterType(rolling, false), 1);
    EXPECT_EQ(calibrationShutterType(rolling, true), 0);
    EXPECT_EQ(calibrationShutterType(corv::rig::RigCamera{}, false), 0);
    corv::rig::RigCamera noReadout = rolling;
    noReadout.readoutTime.reset();
    EXPECT_EQ(calibrationShutterType(noReadout, false), 0);

    struct Case {
        const char* name;
        std::optional<double> readout;
        int shutter;
    };
    const Case cases[] = {{"with readout", 0.0475, 1}, {"without readout", std::nullopt, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logged.str("");
        Block block;
        block.cameras.at(2)->captureTimeText() = "2021:05:01 10:00:04";  // at x = 20
        block.cameras.at(5)->captureTimeText() = "2021:05:01 10:00:02";  // at x = 50
        auto sensors = block.cameras.at(2)->cameras();
        sensors[0].rollingShutter = true;
        sensors[0].readoutTime = c.readout;
        block.cameras.at(2)->setCameras(sensors, 480, 640);
        FakePackage package;
        package.answer = [](const calibpkg::ProgressCallback&, const Cancel&) { return calibpkg::ReconstructedScene{}; };
        runAccurateCalibration(block.rigs, block.cameras, block.tracks, block.information, results() + "/" + c.name,
                               block.choices, kAlwaysGoOn, 0, package.function());
        ASSERT_EQ(package.captures.size(), 2u);
        for (const auto& capture : package.captures) {
            const auto& image = capture.images[0];
            const bool rolled = image.path == "/photos/IMG_2.JPG";
            EXPECT_EQ(image.shutterType, rolled ? c.shutter : 0) << image.path;
            ASSERT_EQ(image.rollingShutterMotion.has_value(), rolled && c.shutter == 1) << image.path;
            // 30 m west in 2 s: 15 m/s, 0.35625 m over half the 47.5 ms readout.
            if (image.rollingShutterMotion)
                EXPECT_TRUE(image.rollingShutterMotion->isApprox(Eigen::Vector3d(-0.35625, 0, 0), 1e-12))
                    << image.rollingShutterMotion->transpose();
        }
        EXPECT_EQ(package.settings.externalsOptimType, c.shutter == 1 ? kPositionAndOrientation : 2);
        const std::string told = c.readout ? "(rolling shutter, 47.5 ms from the first row to the last); its photos "
                                             "are calibrated and stitched with the rolling-shutter model"
                                           : "(rolling shutter); without the readout time it is calibrated as a "
                                             "global shutter";
        EXPECT_NE(logText().find("Camera test camera reads its rows one after another " + told), std::string::npos)
            << logText();
    }
}

// The flight's velocity at a capture, from its neighbours in time.
TEST(AccurateCalibrationPieces, FlightVelocityFromTheNeighbouringCaptures)
{
    const std::vector<TimedPosition> line = {{0, {0, 0, 50}}, {5, {60, 0, 50}}, {10, {130, 0, 50}}};
    EXPECT_TRUE(flightVelocity(line, 1)->isApprox(Eigen::Vector3d(13, 0, 0)));  // mean of 12 and 14 m/s
    EXPECT_TRUE(flightVelocity(line, 0)->isApprox(Eigen::Vector3d(12, 0, 0)));  // the first: the one after
    EXPECT_TRUE(flightVelocity(line, 2)->isApprox(Eigen::Vector3d(14, 0, 0)));
    EXPECT_FALSE(flightVelocity(line, 3));
    // At a turn the neighbour nearer in time gives the direction.
    const std::vector<TimedPosition> turn = {{0, {0, 0, 50}}, {4, {48, 0, 50}}, {10, {48, 60, 50}}};
    EXPECT_TRUE(flightVelocity(turn, 1)->isApprox(Eigen::Vector3d(12, 0, 0)));
    // A pause of more than 30 s, or a second capture at the same time, tells nothing.
    const std::vector<TimedPosition> paused = {{0, {0, 0, 50}}, {40, {60, 0, 50}}};
    EXPECT_FALSE(flightVelocity(paused, 0));
    const std::vector<TimedPosition> same = {{3, {0, 0, 50}}, {3, {1, 0, 50}}};
    EXPECT_FALSE(flightVelocity(same, 1));
    EXPECT_FALSE(flightVelocity({{0, {0, 0, 0}}}, 0));
}

// A photo taken after the moment of its geotag was taken where the flight had gone on to by then.
TEST(AccurateCalibrationPieces, AGeotagMovesAlongTheFlightByItsPhotosLag)
{
    struct Case {
        const char* name;
        double lag;
        std::optional<Eigen::Vector3d> velocity;
        Eigen::Vector3d moved;
    };
    const Eigen::Vector3d geotag(100.0, 200.0, 50.0);
    const Case cases[] = {
        {"no lag", 0.0, Eigen::Vector3d(12.6, 0.0, 0.0), geotag},
        {"no velocity", 0.069, std::nullopt, geotag},
        {"not a number", std::nan(""), Eigen::Vector3d(12.6, 0.0, 0.0), geotag},
        {"east at 12.6 m/s", 0.069, Eigen::Vector3d(12.6, 0.0, 0.0), {100.8694, 200.0, 50.0}},
        {"back west on the next strip", 0.069, Eigen::Vector3d(-12.6, 0.0, 0.0), {99.1306, 200.0, 50.0}},
        {"north, climbing", 0.09, Eigen::Vector3d(0.0, 17.6, 0.5), {100.0, 201.584, 50.045}},
        {"taken before the fix", -0.02, Eigen::Vector3d(10.0, -10.0, 0.0), {99.8, 200.2, 50.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Eigen::Vector3d moved = positionAtCapture(geotag, c.velocity, c.lag);
        EXPECT_LT((moved - c.moved).norm(), 1e-9) << moved.transpose();
    }
}

// Each photo's lag: the camera's typical lag, moved by how far the photo's clock stands after its
// geotag against the flight's median. Clock offsets as garfield's Sequoia RGB photos carry them
// (0.65 s) and lags as their band photos tell (one, photo 181, fired with them).
TEST(AccurateCalibrationPieces, EachPhotosLagFromItsClockAgainstItsGeotag)
{
    struct Case {
        const char* name;
        double cameraLag;
        std::vector<std::optional<double>> clocks;
        std::vector<double> lags;
    };
    const auto none = std::nullopt;
    const Case cases[] = {
        {"no photos", 0.069, {}, {}},
        {"no clock times", 0.069, {none, none}, {0.069, 0.069}},
        {"one photo: the camera's lag", 0.069, {0.645}, {0.069}},
        {"odd count", 0.069, {0.645, 0.655, 0.580, 0.650, 0.660}, {0.064, 0.074, -0.001, 0.069, 0.079}},
        {"even count: between the middle two", 0.069, {0.60, 0.64, 0.66, 0.70}, {0.019, 0.059, 0.079, 0.119}},
        {"a clock in local time: only the differences count", 0.069,
         {7200.645, 7200.655, 7200.580, 7200.650, 7200.660}, {0.064, 0.074, -0.001, 0.069, 0.079}},
        {"a photo without its clock keeps the camera's lag", 0.069, {0.645, none, 0.655, 0.580},
         {0.069, 0.069, 0.079, 0.004}},
        {"a clock that jumped keeps the camera's lag", 0.069, {0.645, 0.655, 0.580, 2.65}, {0.064, 0.074, -0.001, 0.069}},
        {"a camera firing early", -0.020, {1.0, 1.01, 0.99}, {-0.020, -0.010, -0.030}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> lags = photoGeotagLags(c.cameraLag, c.clocks);
        ASSERT_EQ(lags.size(), c.lags.size());
        for (std::size_t i = 0; i < lags.size(); ++i) EXPECT_NEAR(lags[i], c.lags[i], 1e-9) << i;
    }
}

// The geotag the package is given for a camera the database knows to fire after the moment of
// its geotag is moved along the flight by that lag, with the velocity from the neighbouring
// captures; other cameras' geotags, a zero lag, and a capture without a time stay as they were.
TEST_F(AccurateCalibration, ALateCamerasGeotagIsMovedToWhereItsPhotoWasTaken)
{
    struct Case {
        const char* name;
        std::optional<double> lag;
        bool timed;
        Eigen::Vector3d shift;  // of IMG_2's geotag
    };
    // 30 m west in 2 s: 15 m/s; over 69 ms 1.035 m west.
    const Case cases[] = {{"late by 69 ms", 0.069, true, {-1.035, 0, 0}},
                          {"no lag known", std::nullopt, true, Eigen::Vector3d::Zero()},
                          {"a zero lag", 0.0, true, Eigen::Vector3d::Zero()},
                          {"no times taken", 0.069, false, Eigen::Vector3d::Zero()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logged.str("");
        Block block;
        if (c.timed) {
            block.cameras.at(2)->captureTimeText() = "2021:05:01 10:00:04";
            block.cameras.at(5)->captureTimeText() = "2021:05:01 10:00:02";
        }
        auto sensors = block.cameras.at(2)->cameras();
        sensors[0].geotagLag = c.lag;
        block.cameras.at(2)->setCameras(sensors, 480, 640);
        std::map<std::string, Eigen::Vector3d> geotags;
        for (const auto& [node, camera] : block.cameras) geotags[camera->fileNames()[0]] = camera->position();
        FakePackage package;
        package.answer = [](const calibpkg::ProgressCallback&, const Cancel&) { return calibpkg::ReconstructedScene{}; };
        runAccurateCalibration(block.rigs, block.cameras, block.tracks, block.information, results() + "/" + c.name,
                               block.choices, kAlwaysGoOn, 0, package.function());
        ASSERT_EQ(package.captures.size(), 2u);
        for (const auto& capture : package.captures) {
            const std::string& path = capture.images[0].path;
            ASSERT_TRUE(capture.position);
            const Eigen::Vector3d expected =
                geotags.at(path) + (path == "/photos/IMG_2.JPG" ? c.shift : Eigen::Vector3d::Zero());
            EXPECT_LT((capture.position->coordinates - expected).norm(), 1e-9)
                << path << ": " << capture.position->coordinates.transpose();
        }
        const bool told = logText().find("Camera test camera takes its photos 69 ms after the moment of their "
                                         "geotag; each geotag is moved along the flight by that time") != std::string::npos;
        EXPECT_EQ(told, c.lag && *c.lag != 0.0) << logText();
    }
}

// Two photos of a late camera whose clocks stand 0.64 and 0.66 s after their geotags: with the
// camera's 69 ms as the flight's typical lag, the first was taken 59 ms after its geotag and the
// second 79 ms; without their clock times both keep the 69 ms.
TEST_F(AccurateCalibration, EachLatePhotoIsMovedByItsOwnLag)
{
    struct Case {
        const char* name;
        std::optional<double> clock2, clock5;
        Eigen::Vector3d shift2, shift5;
    };
    // 30 m west in 2 s: 15 m/s.
    const Case cases[] = {{"own clocks", 0.64, 0.66, {-0.885, 0, 0}, {-1.185, 0, 0}},
                          {"no clock times", std::nullopt, std::nullopt, {-1.035, 0, 0}, {-1.035, 0, 0}},
                          {"one clock time", 0.64, std::nullopt, {-1.035, 0, 0}, {-1.035, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Block block;
        block.cameras.at(2)->captureTimeText() = "2021:05:01 10:00:04";
        block.cameras.at(5)->captureTimeText() = "2021:05:01 10:00:02";
        for (const auto& [node, clock] : {std::pair{2, c.clock2}, std::pair{5, c.clock5}}) {
            auto sensors = block.cameras.at(node)->cameras();
            sensors[0].geotagLag = 0.069;
            block.cameras.at(node)->setCameras(sensors, 480, 640);
            block.cameras.at(node)->setClockAfterGeotag(clock);
        }
        std::map<std::string, Eigen::Vector3d> geotags;
        for (const auto& [node, camera] : block.cameras) geotags[camera->fileNames()[0]] = camera->position();
        FakePackage package;
        package.answer = [](const calibpkg::ProgressCallback&, const Cancel&) { return calibpkg::ReconstructedScene{}; };
        runAccurateCalibration(block.rigs, block.cameras, block.tracks, block.information, results() + "/" + c.name,
                               block.choices, kAlwaysGoOn, 0, package.function());
        ASSERT_EQ(package.captures.size(), 2u);
        for (const auto& capture : package.captures) {
            const std::string& path = capture.images[0].path;
            ASSERT_TRUE(capture.position);
            const Eigen::Vector3d expected = geotags.at(path) + (path == "/photos/IMG_2.JPG" ? c.shift2 : c.shift5);
            EXPECT_LT((capture.position->coordinates - expected).norm(), 1e-9)
                << path << ": " << capture.position->coordinates.transpose();
        }
    }
}

// The package's comparison of the geotags with the block comes back for the GPS check when it
// carried the geotags at a worse accuracy than they were sent with (the photos found them worse);
// geotags kept at their claim, or a run without the comparison, leave nothing.
TEST_F(AccurateCalibration, ThePhotosFindingOnTheGpsComesBack)
{
    struct Case {
        const char* name;
        std::optional<Eigen::Vector3d> carried;
        bool found;
    };
    const Case cases[] = {
        {"raised to what the photos show", Eigen::Vector3d(13.0, 11.0, 10.0), true},
        {"kept at the claim", Eigen::Vector3d(5.0, 5.0, 10.0), false},
        {"no comparison", std::nullopt, false},
    };
    for (const Case& c : cases) {
        Block block;
        FakePackage package;
        const auto carried = c.carried;
        package.answer = [carried](const calibpkg::ProgressCallback&, const Cancel&) {
            calibpkg::ReconstructedScene out;
            out.cameras = {calibrated("/photos/IMG_2.JPG", 520.0, {1, 2, 3}, {0.1, -0.05, 1.0})};
            if (carried) {
                calibpkg::GeotagsAgainstPhotos found;
                found.images = 61;
                found.accuracy = Eigen::Vector3d(14.0, 9.0, 3.0);
                found.claimed = *carried;
                found.shape << 0.8, 0.1, 0.0, 1.05;
                out.geotagsAgainstPhotos = found;
            }
            return out;
        };
        std::optional<GpsFromPhotos> fromPhotos = GpsFromPhotos{};
        ASSERT_TRUE(runAccurateCalibration(block.rigs, block.cameras, block.tracks, block.information,
                                           results() + "/" + c.name, block.choices, kAlwaysGoOn, 0, package.function(),
                                           &fromPhotos))
            << c.name;
        ASSERT_EQ(fromPhotos.has_value(), c.found) << c.name;
        if (!fromPhotos) continue;
        EXPECT_EQ(fromPhotos->cameras, 61u);
        EXPECT_NEAR(fromPhotos->horizontalRms, std::sqrt((196.0 + 81.0) / 2.0), 1e-9);
        EXPECT_NEAR(fromPhotos->claimedRms, 5.0, 1e-9);  // the default sent without an accuracy
        EXPECT_EQ(fromPhotos->shape(0, 1), 0.1);
    }
}

// The calibration pairs each photo with its neighbours in the capture order, so the order must be
// the flight's: captures carry the time their photos were taken, not an identifier's hash.
TEST_F(AccurateCalibration, CapturesAreOrderedByTheTimeTheirPhotosWereTaken)
{
    Block block;
    block.cameras.at(2)->captureTimeText() = "2021:05:01 10:00:04";
    block.cameras.at(5)->captureTimeText() = "2021:05:01 10:00:02";
    FakePackage package;
    package.answer = [](const calibpkg::ProgressCallback&, const Cancel&) { return calibpkg::ReconstructedScene{}; };
    runAccurateCalibration(block.rigs, block.cameras, block.tracks, block.information, results(), block.choices,
                           kAlwaysGoOn, 0, package.function());
    ASSERT_EQ(package.captures.size(), 2u);
    const auto two = block.cameras.at(2)->captureTime();
    const auto five = block.cameras.at(5)->captureTime();
    ASSERT_TRUE(two && five);
    EXPECT_DOUBLE_EQ(package.captures[0].time, two->seconds);
    EXPECT_DOUBLE_EQ(package.captures[1].time, five->seconds);
    EXPECT_DOUBLE_EQ(package.captures[0].time - package.captures[1].time, 2.0);

    // A photo without a time keeps a place of its own.
    Block untimed;
    FakePackage again;
    again.answer = package.answer;
    runAccurateCalibration(untimed.rigs, untimed.cameras, untimed.tracks, untimed.information, results(),
                           untimed.choices, kAlwaysGoOn, 0, again.function());
    ASSERT_EQ(again.captures.size(), 2u);
    EXPECT_DOUBLE_EQ(again.captures[0].time, static_cast<double>(untimed.cameras.at(2)->captureId()));
}

// A failed calibration must be told apart from an applied one: the state fails instead of going
// on with uncalibrated or half-updated cameras.
TEST_F(AccurateCalibration, ErrorsCancellationAndFailuresWhileApplyingAnswerFalse)
{
    const struct {
        const char* name;
        std::function<PackageResult(const calibpkg::ProgressCallback&, const Cancel&)> answer;
        const char* logged;
    } cases[] = {
        {"error", [](auto&, auto&) { return calibpkg::Error{"not enough matches"}; },
         "Calibration failed with: 'not enough matches'"},
        {"cancel",
         [](const calibpkg::ProgressCallback& feedback, const Cancel& cancel) -> PackageResult {
             feedback(calibpkg::CalibrateStep::Initialization, 1.0).progress(10);
             if (cancel()) return calibpkg::Cancelled{};
             return calibpkg::Error{"cancel was not seen"};
         },
         nullptr},
        {"throws", [](auto&, auto&) -> PackageResult { throw std::runtime_error("worker died"); },
         "Calibration failed with: 'worker died'"},
        {"unknown image",
         [](auto&, auto&) {
             calibpkg::ReconstructedScene out;
             out.cameras = {calibrated("/elsewhere.JPG", 520.0, {1, 2, 3}, {0, 0, 0})};
             calibpkg::ReconstructedScene::Track track;
             track.observations = {observationIn(0, {1, 1})};
             out.tracks = {track};
             return out;
         },
         "Calibration failed with: 'convertTrackIndices"},
    };
    for (const auto& c : cases)
    {
        Block block;
        FakePackage package;
        package.answer = c.answer;
        const std::function<bool(float)> progress = [&](float) { return std::string(c.name) != "cancel"; };
        EXPECT_FALSE(runAccurateCalibration(block.rigs, block.cameras, block.tracks, block.information, results(),
                                            block.choices, progress, 0, package.function()))
            << c.name;
        EXPECT_FALSE(block.cameras.at(2)->hasPose()) << c.name;
        EXPECT_TRUE(block.cameras.at(5)->isEnabled()) << c.name;
        EXPECT_TRUE(block.tracks.empty()) << c.name;
        if (c.logged) { EXPECT_NE(logText().find(c.logged), std::string::npos) << c.name << "\n" << logText(); }
    }
}

TEST_F(AccurateCalibration, MissingImageInformationStopsBeforeThePackage)
{
    Block block;
    block.information.clear();
    FakePackage package;
    EXPECT_THROW(runAccurateCalibration(block.rigs, block.cameras, block.tracks, block.information, results(),
                                        block.choices, kAlwaysGoOn, 0, package.function()),
                 std::out_of_range);
    EXPECT_EQ(package.calls, 0);
}

// The package's angles written by the camera description and read back by this step give the
// camera's own orientation.
TEST(AccurateCalibrationPieces, AnglesOfTheCameraDescriptionReadBackToTheSameOrientation)
{
    std::mt19937 rng(4);
    std::normal_distribution<double> n;
    for (int k = 0; k < 50; ++k)
    {
        const Eigen::Quaterniond q = Eigen::Quaterniond(n(rng), n(rng), n(rng), n(rng)).normalized();
        const Eigen::Vector3d a = corv::geocamera::omegaPhiKappaFromOrientation(q);
        EXPECT_TRUE(orientationFromOmegaPhiKappa(a.x(), a.y(), a.z()).toRotationMatrix().isApprox(q.toRotationMatrix(), 1e-9))
            << k;
    }
}

// The package needs an empty workspace: a results folder that already holds files gets a new
// empty sub-folder for the run; an earlier run's sub-folder that holds files is not reused.
TEST_F(AccurateCalibration, AFolderWithFilesGetsAnEmptySubFolderForTheRun)
{
    EXPECT_EQ(calibrationWorkspace(results()), results());
    std::ofstream(folder / "tile_0.tif") << "x";
    const std::string first = calibrationWorkspace(results());
    EXPECT_EQ(first, (folder / "accurate_calibration").string());
    EXPECT_TRUE(std::filesystem::is_directory(first));
    EXPECT_EQ(calibrationWorkspace(results()), first);  // still empty: taken again
    std::filesystem::create_directories(std::filesystem::path(first) / "calibration");
    const std::string second = calibrationWorkspace(results());
    EXPECT_EQ(second, (folder / "accurate_calibration_2").string());
    EXPECT_TRUE(std::filesystem::is_empty(second));
    EXPECT_EQ(calibrationWorkspace((folder / "new" / "deeper").string()), (folder / "new" / "deeper").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "new" / "deeper"));

    Block block;
    FakePackage package;
    package.answer = [](auto&, auto&) { return calibpkg::Cancelled{}; };
    runAccurateCalibration(block.rigs, block.cameras, block.tracks, block.information, results(), block.choices,
                           kAlwaysGoOn, 0, package.function());
    EXPECT_EQ(package.resources.workspace, second);
}
