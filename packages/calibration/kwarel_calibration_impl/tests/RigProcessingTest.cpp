#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <filesystem>
#include <sstream>

#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include "LogLines.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/RigProcessing.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

using Lines = testlog::LogLines;

// counts[k] matched tracks observed in image k, each with a partner outside the rig.
PointTrackStructVector plantedMatches(const std::vector<int>& counts) {
  PointTrackStructVector tracks;
  for (std::size_t k = 0; k < counts.size(); ++k)
    for (int n = 0; n < counts[k]; ++n) {
      PointTrackStruct track;
      PointTrackObservationBase o;
      o.imageIndex = static_cast<int32_t>(k);
      o.pixel = Eigen::Vector2d(10, 10);
      track.observations.push_back(o);
      o.imageIndex = 9;
      track.observations.push_back(o);
      tracks.push_back(track);
    }
  return tracks;
}

struct Fixture {
  CameraImageVector cameras;
  PointTrackVector tracks;
  PointTrackControlVector controls;
  ScaleConstraintVector scales;
  OrientationConstraintVector orientations;
  SensorModels sensors;
  GeoCorrectionMap corrections;
  Lines lines;
  std::unique_ptr<CameraRigProcessing> processing;
  // With a work folder the run re-matches through its (missing) features and matches files.
  Fixture(std::size_t captures, std::map<uint64_t, RigSecondaryProcType> types, const std::string& workFolder = {})
      : cameras(synthetic::rigCaptures(captures)) {
    sensors = {cameras[0].camera->internalsHandle()};
    CameraRigProcessing::Settings settings;
    for (const auto& [sensor, type] : types) settings.internalsOptimType[sensor] = OptimIntType::None;
    settings.rigOptimization = std::move(types);
    if (!workFolder.empty()) {
      settings.featuresPath = workFolder + "/features.kwfeat";
      settings.matchesPath = workFolder + "/matches.kwmatch";
    }
    processing = std::make_unique<CameraRigProcessing>(sensors, corrections, CameraInfoMap{{2, {"NIR", "band 2"}}},
                                                       settings, Resources{.maxCPUs = 2}, cameras, tracks, controls, scales,
                                                       orientations, [] { return false; }, lines.logger);
  }
};

}  // namespace

TEST(RigProcessing, SecondaryImagesArePlacedFromTheirReferences) {
  Fixture f(3, {{1, RigSecondaryProcType::matchOnly},
                {2, RigSecondaryProcType::matchOnly},
                {3, RigSecondaryProcType::calibrate}});
  f.cameras[4].calibrated = true;  // capture 1's member of sensor 2 is already there
  const auto [placed, already] = f.processing->calibrateSecondaryCameras();
  EXPECT_EQ(placed, 2);   // the sensor-2 members of captures 0 and 2
  EXPECT_EQ(already, 1);  // sensor 3 is left to the relatives estimation
  EXPECT_FALSE(f.cameras[2].calibrated);
  EXPECT_TRUE(Lines::has(f.lines.info, "Calibrated 2 secondary rig cameras"));
  EXPECT_TRUE(Lines::has(f.lines.verbose, "Calibrate rig cameras"));
  // The member sits where the rig puts it: 0.1 m along the reference's x axis.
  const CameraExternals& reference = f.cameras[6].camera->externals();
  const Eigen::Vector3d expected = reference.rotation().matrix() * Eigen::Vector3d(0.1, 0, 0) + reference.position();
  EXPECT_LT((f.cameras[7].cameraPosition() - expected).norm(), 1e-12);
}

TEST(RigProcessing, SummaryAndCameraNames) {
  Fixture f(1, {{1, RigSecondaryProcType::none}, {2, RigSecondaryProcType::none}, {3, RigSecondaryProcType::none}});
  const auto text = [&f](const CameraInfoMap& info, uint64_t id) {
    std::ostringstream stream;
    printRigCamera(stream, f.cameras, info, id);
    return stream.str();
  };
  EXPECT_EQ(text({{2, {"NIR", "band 2"}}}, 2), "ID 2 (undefined 2, [ NIR band 2 ]");
  EXPECT_EQ(text({}, 9), "ID 9 (9");
  f.processing->logRigSummary();
  EXPECT_TRUE(Lines::has(f.lines.info, "Rig 0 <triple>\n ref cam <ID 1 (undefined 1 processing none"));
  EXPECT_TRUE(Lines::has(f.lines.info, " cam 0 <ID 2 (undefined 2, [ NIR band 2 ]> ID 2 processing none R [°] 0 5.72958 0"));
  Fixture missing(1, {{1, RigSecondaryProcType::none}});
  EXPECT_THROW(missing.processing->logRigSummary(), std::out_of_range);
}

TEST(RigProcessing, NormalRunWithoutSecondariesOrWithNothingNewStops) {
  Fixture f(2, {{1, RigSecondaryProcType::optRotRel},
                {2, RigSecondaryProcType::optRotRel},
                {3, RigSecondaryProcType::optRotRel}});
  for (CameraImage& image : f.cameras.images)
    if (image.rigCameraIndex != -1) image.status = 0;
  f.processing->runNormal();
  EXPECT_TRUE(Lines::has(f.lines.info, "No secondary rig cameras"));
  // Nothing to estimate: the relatives stay, nothing is adjusted.
  Fixture g(2, {{1, RigSecondaryProcType::none}, {2, RigSecondaryProcType::none}, {3, RigSecondaryProcType::none}});
  g.processing->estimateAndOptimise();
  EXPECT_TRUE(Lines::has(g.lines.debug, "No relatives to estimate"));
}

TEST(RigProcessing, ReferenceMovesToAClearlyBetterMatchedCamera) {
  // Median matched observations of the reference, member 2 and member 3.
  const struct {
    int reference, second, third;
    bool changes;
  } cases[] = {{100, 120, 50, false}, {100, 125, 50, true}, {100, 125, 120, false}, {100, 125, 113, true}};
  for (const auto& c : cases) {
    CameraImageVector cameras = synthetic::rigCaptures(1);
    const PointTrackStructVector tracks = plantedMatches({c.reference, c.second, c.third});
    Lines lines;
    const std::map<uint64_t, RigSecondaryProcType> types{{1, RigSecondaryProcType::matchOnly},
                                                         {2, RigSecondaryProcType::matchOnly},
                                                         {3, RigSecondaryProcType::matchOnly}};
    changeRigReferenceCameras(cameras, tracks, types, {}, lines.logger);
    EXPECT_EQ(cameras.rigs[0].referenceSensorId, c.changes ? 2u : 1u) << c.second << " " << c.third;
    EXPECT_EQ(Lines::has(lines.info, "Rig <triple>: changing reference camera to ID ID 2 ("), c.changes);
  }
}

// The flight capture of the five-band multispectral camera as one rig, a sensor per band, from
// the files' own metadata (band name, rig camera index, size, focal length in pixels): the rig
// table names every band, and the reference moves from the blue band to a band whose images
// match clearly better (the matched-observation counts are planted).
TEST(RigProcessing, MultispectralFlightCaptureAsOneFiveCameraRig) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  struct Band {
    std::string name;
    int rigCameraIndex = -1;
    int width = 0, height = 0;
    double focal = 0.0;
    std::string wavelength;
  };
  std::vector<Band> bands;
  for (int k = 1; k <= 5; ++k) {
    const std::string file = (folder / ("IMG_0001_" + std::to_string(k) + ".tif")).string();
    std::istringstream out(tillora::testing::runCommand(
        "exiftool -n -s3 -BandName -RigCameraIndex -ImageWidth -ImageHeight -PerspectiveFocalLength "
        "-CentralWavelength '" + file + "'"));
    Band band;
    std::string line;
    std::getline(out, band.name);
    std::getline(out, line);
    band.rigCameraIndex = std::stoi(line);
    std::getline(out, line);
    band.width = std::stoi(line);
    std::getline(out, line);
    band.height = std::stoi(line);
    std::getline(out, line);
    band.focal = std::stod(line);
    std::getline(out, band.wavelength);
    bands.push_back(band);
  }
  ASSERT_EQ(bands.size(), 5u);
  EXPECT_EQ(bands[4].name, "Red edge");

  CameraImageVector cameras;
  CameraInfoMap info;
  CameraRig rig;
  rig.name = "RedEdge";
  for (std::size_t k = 0; k < bands.size(); ++k) {
    const Band& band = bands[k];
    const uint64_t id = static_cast<uint64_t>(band.rigCameraIndex) + 1;
    PerspectiveCamera3 lens(band.focal, band.width / 2.0, band.height / 2.0, 0.0, 0.0, 0.0, band.width, band.height);
    lens.setId(id);
    lens.setNames("RedEdge", band.name);
    CameraImage image((folder / ("IMG_0001_" + std::to_string(k + 1) + ".tif")).string(),
                      CalibCamera(lens, 700 + k, ShutterModel::GlobalShutter), 3.0, 6.0, OpkPrior(), 0.0, true);
    image.status = Enabled;
    image.rigIndex = 0;
    image.rigCameraIndex = band.rigCameraIndex == 0 ? -1 : band.rigCameraIndex - 1;
    image.rigReferenceImage = 0;
    cameras.images.push_back(std::move(image));
    info[id] = {band.name, band.wavelength + " nm"};
    if (band.rigCameraIndex == 0)
      rig.referenceSensorId = id;
    else
      rig.relatives.push_back(RigRelative(id, Rotation(), Eigen::Vector3d::Zero(), Eigen::Vector3d::Constant(0.02),
                                          Eigen::Vector3d::Constant(0.01)));
  }
  cameras.rigs.push_back(rig);
  std::map<uint64_t, RigSecondaryProcType> types;
  for (uint64_t id = 1; id <= 5; ++id) types[id] = RigSecondaryProcType::matchOnly;

  {
    PointTrackVector tracks;
    PointTrackControlVector controls;
    ScaleConstraintVector scales;
    OrientationConstraintVector orientations;
    const SensorModels sensors{cameras[0].camera->internalsHandle()};
    const GeoCorrectionMap corrections;
    Lines lines;
    CameraRigProcessing::Settings settings;
    settings.rigOptimization = types;
    CameraRigProcessing processing(sensors, corrections, info, settings, Resources{.maxCPUs = 1}, cameras, tracks, controls,
                                   scales, orientations, [] { return false; }, lines.logger);
    processing.logRigSummary();
    EXPECT_TRUE(Lines::has(lines.info, "Rig 0 <RedEdge>\n ref cam <ID 1 (Blue 1, [ Blue 475 nm ] processing matchOnly"))
        << ::testing::PrintToString(lines.info);
    EXPECT_TRUE(Lines::has(lines.info, " cam 3 <ID 5 (Red edge 5, [ Red edge 717 nm ]> ID 5 processing matchOnly R [°] 0 0 0 t 0 0 0"))
        << ::testing::PrintToString(lines.info);
    EXPECT_EQ(lines.info.size(), 5u);
    // No image is calibrated yet: nothing to place.
    EXPECT_EQ(processing.calibrateSecondaryCameras(), (std::pair<int32_t, int32_t>{0, 0}));
  }

  // Median matched observations per band: NIR (sensor 4) 1.3 times blue's, every other band
  // well below NIR.
  const PointTrackStructVector tracks = plantedMatches({100, 105, 98, 130, 110});
  Lines lines;
  changeRigReferenceCameras(cameras, tracks, types, info, lines.logger);
  EXPECT_TRUE(Lines::has(lines.info, "rig 0 <RedEdge> ref cam ID 1 (Blue 1, [ Blue 475 nm ] med matches 100"));
  EXPECT_TRUE(Lines::has(lines.info, "Rig <RedEdge>: changing reference camera to ID ID 4 (NIR 4, [ NIR 840 nm ]"))
      << ::testing::PrintToString(lines.info);
  EXPECT_EQ(cameras.rigs[0].referenceSensorId, 4u);
  ASSERT_EQ(cameras.rigs[0].relatives.size(), 4u);
  EXPECT_GE(cameras.rigs[0].relativeIndex(1), 0);  // blue is a member now
  // The NIR image leads its capture.
  EXPECT_EQ(cameras[3].rigCameraIndex, -1);
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(cameras[k].rigReferenceImage, 3) << k;
}

// Four captures of the three-camera rig whose references are calibrated: the normal run places
// the eight secondaries from their references, adjusts the rig relatives and the whole block,
// and cleans the tracks (rig-station tracks included).
TEST(RigProcessing, NormalRunPlacesTheSecondariesAndAdjustsTheBlock) {
  const tillora::testing::TempDir work;
  Fixture f(4,
            {{1, RigSecondaryProcType::optRotRel},
             {2, RigSecondaryProcType::optRotRel},
             {3, RigSecondaryProcType::optRotRel}},
            work.path().string());
  synthetic::Block truth;
  truth.cameras = f.cameras;
  std::vector<Eigen::Vector3d> expected(truth.cameras.size());
  for (std::size_t i = 0; i < truth.cameras.size(); ++i) {
    CameraImage& image = truth.cameras[i];
    if (image.rigCameraIndex != -1) {
      const RigPose pose = truth.cameras.rigSecondaryPose(i);
      image.camera->externals().setRotation(pose.rotation, true);
      image.camera->externals().setPosition(pose.position, true);
    }
    expected[i] = image.cameraPosition();
  }
  // Geotags at the true centres hold the block in place, and the IMU angles are the true ones;
  // the block's rotation bias against them starts off by about 1.3 degrees.
  for (std::size_t i = 0; i < f.cameras.size(); ++i) {
    f.cameras[i].setGeolocation(expected[i].x(), expected[i].y(), expected[i].z());
    double omega = 0, phi = 0, kappa = 0;
    truth.cameras[i].camera->externals().rotation().opkAngles(omega, phi, kappa);
    f.cameras[i].orientationPrior = OpkPrior(omega, phi, kappa, Radians, true);
  }
  f.cameras.imuRotation.setAngles(0.02, -0.01, 0.0);
  std::mt19937 random(5);
  std::uniform_real_distribution<double> x(-15.0, 45.0), y(-12.0, 12.0);
  for (int p = 0; p < 600; ++p) {
    const Eigen::Vector3d X(x(random), y(random), 0.0);
    std::vector<int32_t> seen;
    for (std::size_t i = 0; i < truth.cameras.size(); ++i) {
      Eigen::Vector2d pixel;
      if (projectIfVisible(*truth.cameras[i].camera, X, pixel) && pixel.x() > 1 && pixel.y() > 1 &&
          pixel.x() < synthetic::kWidth - 2 && pixel.y() < synthetic::kHeight - 2)
        seen.push_back(static_cast<int32_t>(i));
    }
    if (seen.size() >= 2) f.tracks.push_back(synthetic::trackOf(truth, X, seen, 0.3));
  }
  // One track seen only by the three cameras of the first capture.
  f.tracks.push_back(synthetic::trackOf(truth, Eigen::Vector3d(0.5, 0.5, 0.0), {0, 1, 2}, 0.3));
  ASSERT_GT(f.tracks.size(), 300u);

  f.processing->runNormal();
  EXPECT_TRUE(Lines::has(f.lines.info, "******** rig processing ********"));
  EXPECT_TRUE(Lines::has(f.lines.info, "Calibrated 8 secondary rig cameras"));
  const auto logged = [&f](const std::string& start) {
    return std::any_of(f.lines.info.begin(), f.lines.info.end(),
                       [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
  };
  EXPECT_TRUE(logged("Remove tracks Rig ")) << ::testing::PrintToString(f.lines.info);
  // The rig re-matching ran with the geometry being estimated and wrote the matches file.
  EXPECT_TRUE(logged("Add tracks rig with 2.5 / 100"));
  EXPECT_TRUE(std::filesystem::exists(work / "matches.kwmatch"));
  EXPECT_TRUE(logged("After removing measurments weight"));
  // The track of the first capture alone is gone.
  for (const PointTrack& track : f.tracks)
    EXPECT_FALSE(std::all_of(track.observations.begin(), track.observations.end(),
                             [](const PointTrackObservation& o) { return o.imageIndex <= 2; }));
  EXPECT_EQ(f.cameras.countCalibrated(), 12u);
  // The references stay near their geotags (5 m accuracy each, 0.3 px image noise).
  for (std::size_t i = 0; i < f.cameras.size(); i += 3)
    EXPECT_LT((f.cameras[i].cameraPosition() - expected[i]).norm(), 0.1) << i;
  // The rig bundle estimated the block's rotation bias: back near none.
  EXPECT_LT(f.cameras.imuRotation.angles().norm(), 0.002) << f.cameras.imuRotation.angles().transpose();
}
