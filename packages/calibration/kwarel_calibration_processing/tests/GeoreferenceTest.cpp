#include <gtest/gtest.h>

#include <random>

#include "SceneFixtures.h"
#include "kwarel_calibration_processing/Georeference.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

const RigidTransform kTruth(Rotation(0.1, -0.2, 0.7), Eigen::Vector3d(500, 4000, 30), 2.5);

struct Block {
  Block() {
    for (int i = 0; i < 4; ++i) {
      cameras.images.push_back(makeImage("g" + std::to_string(i), 1, i * 2.0, (i % 2) * 1.5, 0.1 * i));
      const Eigen::Vector3d geo = kTruth.apply(cameras[i].camera->externals().position());
      cameras[i].setGeolocation(geo.x(), geo.y(), geo.z());
      cameras[i].geolocationAccuracy = Eigen::Vector3d::Constant(0.05);
    }
  }
  PointTrackControl control(uint64_t number, const Eigen::Vector3d& position, int clicks) {
    PointTrackControl c;
    c.number = number;
    c.label = "cp" + std::to_string(number);
    c.active = true;
    c.position = position;
    c.referencePosition = kTruth.apply(position);
    for (int i = 0; i < clicks; ++i) c.observations.push_back(observation(i, {10, 10}));
    return c;
  }
  CameraImageVector cameras;
  std::mt19937 generator{11};
};

struct Lines {
  LoggerCallbacks callbacks() {
    LoggerCallbacks c;
    c.info = [this](const std::string& t) { text.push_back(t); };
    return c;
  }
  bool has(const std::string& line) const { return std::find(text.begin(), text.end(), line) != text.end(); }
  std::vector<std::string> text;
};

}  // namespace

TEST(Georeference, GeotagsGiveTheTransform) {
  Block block;
  RigidTransform found;
  Lines log;
  ASSERT_TRUE(calculateGeoRigidTransform(block.cameras, block.generator, found, log.callbacks()));
  EXPECT_TRUE(log.has("Calculate GeoRigidTransform with 4 images"));
  for (const CameraImage& image : block.cameras.images)
    EXPECT_LT((found.apply(image.camera->externals().position()) - image.geolocation).norm(), 1e-3);
  // Two usable geotags are not enough.
  block.cameras[0].calibrated = false;
  block.cameras[1].positionWeight = 0.05;
  EXPECT_FALSE(calculateGeoRigidTransform(block.cameras, block.generator, found, log.callbacks()));
  EXPECT_TRUE(log.has("Calculate GeoRigidTransform with 2 images"));
}

TEST(Georeference, ControlPointsComeFirstThenGeotags) {
  Block block;
  PointTrackControlVector controls;
  controls.points.push_back(block.control(1, {0, 0, 20}, 2));
  controls.points.push_back(block.control(2, {5, 1, 21}, 3));
  controls.points.push_back(block.control(3, {2, 6, 19}, 2));
  controls.points.push_back(block.control(4, {9, 9, 9}, 1));  // one visible click: logged, not used
  std::vector<double> weights{7.0};
  RigidTransform found;
  Lines log;
  ASSERT_TRUE(computeGeoreferenceTransform(block.cameras, controls, {}, {}, block.generator, found, weights,
                                           log.callbacks()));
  EXPECT_TRUE(weights.empty());
  EXPECT_TRUE(log.has("Georeferenced with GCPs"));
  EXPECT_TRUE(log.has("Georeferenced with non-linear optimization"));
  EXPECT_TRUE(log.has("CP <cp4> 1 total clicks 1 visible clicks  reproj err 0"));
  EXPECT_TRUE(log.has("CP <cp2> 3 total clicks at least 2 visible clicks  reproj err 0"));
  for (const PointTrackControl& c : controls.points)
    EXPECT_LT((found.apply(c.position) - c.referencePosition).norm(), 1e-3);

  // Two control points and four geotags: the geotags route, false.
  controls.points.resize(2);
  Lines second;
  EXPECT_FALSE(computeGeoreferenceTransform(block.cameras, controls, {}, {}, block.generator, found, weights,
                                            second.callbacks()));
  EXPECT_TRUE(second.has("Georeferenced with geotags"));
  EXPECT_TRUE(second.has("Not enough GCPs present to transform (2)."));
}

TEST(Georeference, OneControlPointAnchorsTheConstraintFit) {
  Block block;
  for (CameraImage& image : block.cameras.images) image.setGeolocation(0, 0, 0);
  PointTrackControlVector controls;
  controls.points.push_back(block.control(1, {0, 0, 20}, 2));
  PointTrackControl other = block.control(2, {4, 0, 20}, 0);  // not visible: only in the constraints
  controls.points.push_back(other);
  ScaleConstraintVector scales(1);
  scales[0].firstPoint = 1;
  scales[0].secondPoint = 2;
  scales[0].distance = 10.0;
  OrientationConstraintVector orientations(2);
  orientations[0].firstPoint = 1;
  orientations[0].secondPoint = 9;  // unknown point
  orientations[1].firstPoint = 1;
  orientations[1].secondPoint = 2;
  orientations[1].axis = 1;
  EXPECT_EQ(usableConstraintKinds(controls, scales, orientations), 2);
  std::vector<double> weights;
  RigidTransform found;
  Lines log;
  ASSERT_TRUE(computeGeoreferenceTransform(block.cameras, controls, scales, orientations, block.generator, found,
                                           weights, log.callbacks()));
  EXPECT_TRUE(log.has("georeferenced with scale/orient"));
  ASSERT_EQ(weights.size(), 2u);
  EXPECT_EQ(weights[0], 0.0);
  EXPECT_LT((found.apply(controls[0].position) - controls[0].referencePosition).norm(), 1e-9);
  EXPECT_NEAR((found.apply(controls[1].position) - found.apply(controls[0].position)).norm(), 10.0, 1e-3);

  // Nothing at all: false.
  Lines none;
  PointTrackControlVector empty;
  EXPECT_FALSE(computeGeoreferenceTransform(block.cameras, empty, {}, {}, block.generator, found, weights,
                                            none.callbacks()));
  EXPECT_TRUE(none.has("Not enough GCPs present to transform (0)."));
}
