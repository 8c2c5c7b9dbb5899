#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include "LogLines.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/RigProcessing.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

using Lines = testlog::LogLines;

// captures x (reference sensor 1 + members 2 and 3); the references calibrated at their poses.
CameraImageVector rigImages(std::size_t captures) {
  CameraImageVector cameras;
  CameraRig rig;
  rig.name = "triple";
  rig.referenceSensorId = 1;
  rig.relatives.push_back(RigRelative(2, Rotation(0.0, 0.1, 0.0), Eigen::Vector3d(0.1, 0, 0),
                                      Eigen::Vector3d::Constant(0.02), Eigen::Vector3d::Constant(0.01)));
  rig.relatives.push_back(RigRelative(3, Rotation(0.0, -0.1, 0.0), Eigen::Vector3d(-0.1, 0, 0),
                                      Eigen::Vector3d::Constant(0.02), Eigen::Vector3d::Constant(0.01)));
  cameras.rigs.push_back(rig);
  for (std::size_t c = 0; c < captures; ++c)
    for (int k = 0; k < 3; ++k) {
      CameraImage image = synthetic::makeImage(3 * c + static_cast<std::size_t>(k));
      if (k > 0) image.setSensorId(static_cast<uint64_t>(k + 1));
      image.rigIndex = 0;
      image.rigCameraIndex = k - 1;
      image.rigReferenceImage = static_cast<int64_t>(3 * c);
      if (k == 0) {
        image.camera->externals().setRotation(Rotation(M_PI, 0.0, 0.3 * static_cast<double>(c)), false);
        image.camera->externals().setPosition(Eigen::Vector3d(10.0 * static_cast<double>(c), 0, 40), true);
        image.calibrated = true;
      }
      cameras.images.push_back(std::move(image));
    }
  return cameras;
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
  Fixture(std::size_t captures, std::map<uint64_t, RigSecondaryProcType> types) : cameras(rigImages(captures)) {
    sensors = {cameras[0].camera->internalsHandle()};
    CameraRigProcessing::Settings settings;
    settings.rigOptimization = std::move(types);
    processing = std::make_unique<CameraRigProcessing>(sensors, corrections, CameraInfoMap{{2, {"NIR", "band 2"}}},
                                                       settings, Resources{2, 0}, cameras, tracks, controls, scales,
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
  EXPECT_TRUE(Lines::has(f.lines.status, "Calibrate rig cameras"));
  // The member sits where the rig puts it: 0.1 m along the reference's x axis.
  const CameraExternals& reference = f.cameras[6].camera->externals();
  const Eigen::Vector3d expected = reference.rotation().matrix() * Eigen::Vector3d(0.1, 0, 0) + reference.position();
  EXPECT_LT((f.cameras[7].cameraPosition() - expected).norm(), 1e-12);
}

TEST(RigProcessing, SummaryAndCameraNames) {
  Fixture f(1, {{1, RigSecondaryProcType::none}, {2, RigSecondaryProcType::none}, {3, RigSecondaryProcType::none}});
  EXPECT_EQ(printRigCamera(f.cameras, {{2, {"NIR", "band 2"}}}, 2), "ID 2 (undefined 2, [ NIR band 2 ]");
  EXPECT_EQ(printRigCamera(f.cameras, {}, 9), "ID 9 (9");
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
    CameraImageVector cameras = rigImages(1);
    PointTrackStructVector tracks;
    const int counts[3] = {c.reference, c.second, c.third};
    for (int k = 0; k < 3; ++k)
      for (int n = 0; n < counts[k]; ++n) {
        PointTrackStruct track;
        PointTrackObservationBase o;
        o.imageIndex = k;
        o.pixel = Eigen::Vector2d(10, 10);
        track.observations.push_back(o);
        o.imageIndex = 9;  // a partner outside the rig
        track.observations.push_back(o);
        tracks.push_back(track);
      }
    Lines lines;
    const std::map<uint64_t, RigSecondaryProcType> types{{1, RigSecondaryProcType::matchOnly},
                                                         {2, RigSecondaryProcType::matchOnly},
                                                         {3, RigSecondaryProcType::matchOnly}};
    changeRigReferenceCameras(cameras, tracks, types, {}, lines.logger);
    EXPECT_EQ(cameras.rigs[0].referenceSensorId, c.changes ? 2u : 1u) << c.second << " " << c.third;
    EXPECT_EQ(Lines::has(lines.info, "Rig <triple>: changing reference camera to ID 2"), c.changes);
  }
}
