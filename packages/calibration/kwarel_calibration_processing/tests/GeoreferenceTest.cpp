#include <gtest/gtest.h>

#include <Eigen/Dense>

#include <cmath>
#include <random>

#include "SceneFixtures.h"
#include "kwarel_calibration_processing/Georeference.h"
#include "kwarel_calibration_types/SceneTransform.h"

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
  ASSERT_TRUE(block.cameras.calculateGeoRigidTransform(block.generator, found, log.callbacks()));
  EXPECT_TRUE(log.has("Calculate GeoRigidTransform with 4 images"));
  for (const CameraImage& image : block.cameras.images)
    EXPECT_LT((found.apply(image.camera->externals().position()) - image.geolocation).norm(), 1e-3);
  // Two usable geotags are not enough.
  block.cameras[0].calibrated = false;
  block.cameras[1].positionWeight = 0.05;
  EXPECT_FALSE(block.cameras.calculateGeoRigidTransform(block.generator, found, log.callbacks()));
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
  EXPECT_EQ(controls.usableConstraintKinds(scales, orientations), 2);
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

namespace {

// The level frame of a receiver: turned about the vertical, moved, at another scale.
const RigidTransform kLevel(Rotation(0.0, 0.0, 0.7), Eigen::Vector3d(500, 4000, 30), 2.5);

// A flight of six lines of ten photos, 20 m apart along and 30 m across the lines, 45 m up; its
// geotags are the photo centres in a receiver's frame, each axis through `bend` and with the
// errors given, the claimed accuracy 5 m horizontally and 10 m vertically.
struct Flight {
  explicit Flight(const Eigen::Matrix3d& bend, double noise = 0.0) {
    std::mt19937 random(7);
    std::normal_distribution<double> error(0.0, noise);
    for (int line = 0; line < 6; ++line)
      for (int k = 0; k < 10; ++k) {
        const std::size_t i = cameras.size();
        cameras.images.push_back(makeImage("f" + std::to_string(i), 1, 20.0 * k, 30.0 * line, 45.0));
        Eigen::Vector3d geo = kLevel.apply(bend * cameras[i].camera->externals().position());
        geo += Eigen::Vector3d(error(random), error(random), error(random));
        cameras[i].setGeolocation(geo.x(), geo.y(), geo.z());
        cameras[i].geolocationAccuracy = Eigen::Vector3d(5.0, 5.0, 10.0);
      }
  }
  CameraImageVector cameras;
};

struct Messages {
  LoggerCallbacks callbacks() {
    LoggerCallbacks c;
    c.info = [this](const std::string& t) { info.push_back(t); };
    c.warning = [this](const std::string& t) { warnings.push_back(t); };
    return c;
  }
  std::vector<std::string> info, warnings;
};

}  // namespace

TEST(GeotagsAgainstBlock, GeotagsOfThePhotosShapeLeaveOnlyTheirErrors) {
  const Flight flight(Eigen::Matrix3d::Identity(), 2.0);
  const auto found = compareGeotagsWithBlock(flight.cameras, {});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->images, 60u);
  // The similarity takes out the frame; the 2 m errors stay.
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(found->accuracy[k], 2.0, 0.5) << k;
  EXPECT_EQ(found->claimed, Eigen::Vector3d(5.0, 5.0, 10.0));
  EXPECT_TRUE(found->shape.isApprox(Eigen::Matrix2d::Identity(), 0.02)) << found->shape;
  // Geotags within their claim keep it.
  CameraImageVector cameras = flight.cameras;
  Messages log;
  EXPECT_FALSE(takeGeotagAccuracyFromBlock(cameras, {}, log.callbacks()));
  EXPECT_EQ(cameras[0].geolocationAccuracy, Eigen::Vector3d(5.0, 5.0, 10.0));
  ASSERT_EQ(log.info.size(), 1u);
  EXPECT_TRUE(log.warnings.empty());
}

TEST(GeotagsAgainstBlock, AStretchedTrackIsWorseThanItClaims) {
  // The track 30 % longer along the lines than the photos show: about 17 m RMS beyond any
  // similarity at the ends of the lines.
  const Eigen::Matrix3d stretch = Eigen::Vector3d(1.3, 1.0, 1.0).asDiagonal();
  Flight flight(stretch);
  const auto found = compareGeotagsWithBlock(flight.cameras, {});
  ASSERT_TRUE(found);
  EXPECT_GT(found->accuracy.head<2>().norm(), 10.0);
  EXPECT_LT(found->accuracy.z(), 1e-6);  // the block does not lean to mimic the stretch
  // The geotags' shape carried into the block: the stretch undone, up to the similarity's scale.
  const Eigen::JacobiSVD<Eigen::Matrix2d> svd(found->shape);
  EXPECT_NEAR(svd.singularValues()(0) / svd.singularValues()(1), 1.3, 0.01);
  Messages log;
  ASSERT_TRUE(takeGeotagAccuracyFromBlock(flight.cameras, {}, log.callbacks()));
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find("worse than they claim"), std::string::npos) << log.warnings[0];
  const double horizontal = std::sqrt(0.5 * found->accuracy.head<2>().squaredNorm());
  EXPECT_TRUE(flight.cameras.geotagsJudgedWorse);
  for (const CameraImage& image : flight.cameras.images) {
    EXPECT_NEAR(image.geolocationAccuracy.x(), kJudgedGeotagsLoosening * horizontal, 1e-9);
    EXPECT_NEAR(image.geolocationAccuracy.y(), kJudgedGeotagsLoosening * horizontal, 1e-9);
    EXPECT_EQ(image.geolocationAccuracy.z(), 10.0);  // never below the claim
  }
}

// A block of the photos' shape, shrunk, turned and shifted against geotags found worse than they
// claim, is carried onto them as a whole: the similarity's scale, turn and place, its shape kept.
// Geotags within their claim, or control points, leave the block where it is.
// A stretched track whose first photos were taken while the plane climbed from 20 m below the
// flight's height, the receiver lagging behind: their geotags give the flight's height. Those
// heights, far beyond the others' 2 m spread, take the ones the photos give them, at the level the
// other geotags give the block; the rest keep theirs, and so do heights within a wide spread.
TEST(GeotagsAgainstBlock, HeightsThePhotosPlaceFarOffTakeThePhotosOnes) {
  const Eigen::Matrix3d stretch = Eigen::Vector3d(1.3, 1.0, 1.0).asDiagonal();
  for (const double noise : {0.0, 2.0}) {
    Flight flight(stretch, noise);
    const std::vector<double> climb = {-20.0, -14.0, -8.0};
    for (std::size_t i = 0; i < climb.size(); ++i) {
      auto position = flight.cameras[i].camera->externals().position();
      position.z() += climb[i];
      flight.cameras[i].camera->externals().setPosition(position, true);
    }
    // The photos' heights come at the similarity's scale.
    const auto found = compareGeotagsWithBlock(flight.cameras, {});
    ASSERT_TRUE(found);
    Messages log;
    std::vector<Eigen::Vector3d> before;
    for (const CameraImage& image : flight.cameras.images) before.push_back(image.geolocation);
    ASSERT_TRUE(takeGeotagAccuracyFromBlock(flight.cameras, {}, log.callbacks()));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("3 geotag heights"), std::string::npos) << log.warnings[0];
    for (std::size_t i = 0; i < flight.cameras.size(); ++i) {
      const double moved = flight.cameras[i].geolocation.z() - before[i].z();
      if (i < climb.size())
        EXPECT_NEAR(moved, found->scale * climb[i], 1.0 + 2.0 * noise) << i;
      else
        EXPECT_EQ(moved, 0.0) << i;
    }
  }
  // Heights spread 8 m about the block keep theirs: none lies beyond that spread.
  Flight wide(Eigen::Matrix3d::Identity(), 8.0);
  std::vector<Eigen::Vector3d> geotags, centres;
  for (const CameraImage& image : wide.cameras.images) {
    geotags.push_back(image.geolocation);
    centres.push_back(image.camera->externals().position());
  }
  const auto found = compareGeotagsWithCentres(geotags, centres, std::vector<Eigen::Vector3d>(geotags.size()));
  ASSERT_TRUE(found);
  for (const auto& height : heightsThePhotosGive(geotags, centres, *found)) EXPECT_FALSE(height.has_value());
}

TEST(GeotagsAgainstBlock, ABlockJudgedByItsGeotagsIsCarriedOntoThem) {
  const Eigen::Matrix3d stretch = Eigen::Vector3d(1.3, 1.0, 1.0).asDiagonal();
  const RigidTransform away(Eigen::Matrix3d(Eigen::AngleAxisd(0.2, Eigen::Vector3d::UnitZ())),
                            Eigen::Vector3d(14.0, -9.0, 3.0), 0.7);
  for (const bool judged : {false, true}) {
    Flight flight(stretch);
    PointTrackVector tracks(1);
    tracks[0].position = Eigen::Vector3d(90.0, 75.0, 0.0);  // under the block's middle
    for (CameraImage& image : flight.cameras.images) image.applyRigidTransform(away);
    tracks.applyRigidTransform(away);
    Messages log;
    if (judged) {
      ASSERT_TRUE(takeGeotagAccuracyFromBlock(flight.cameras, {}, log.callbacks()));
    }
    const auto before = compareGeotagsWithBlock(flight.cameras, {});
    ASSERT_TRUE(before);
    const Eigen::Vector3d first = flight.cameras[0].camera->externals().position();
    const double reach = (tracks[0].position - first).norm();
    IntersectionTrackVector tiePoints;
    PointTrackControlVector controls;
    EXPECT_EQ(carryBlockOntoJudgedGeotags(flight.cameras, tracks, controls, tiePoints, log.callbacks()), judged);
    const auto after = compareGeotagsWithBlock(flight.cameras, {});
    ASSERT_TRUE(after);
    if (!judged) {
      EXPECT_EQ(flight.cameras[0].camera->externals().position(), first);
      continue;
    }
    EXPECT_NEAR(after->scale, 1.0, 1e-9);
    EXPECT_TRUE(after->turn.isApprox(Eigen::Matrix2d::Identity(), 1e-9)) << after->turn;
    EXPECT_LT(after->offset.norm(), 1e-6);
    EXPECT_NEAR(after->heightShift, 0.0, 1e-6);
    EXPECT_NEAR(after->accuracy.x(), before->accuracy.x(), 1e-6);
    EXPECT_TRUE(after->shape.isApprox(before->shape, 1e-9));
    // The track went with the block, at the same scale.
    EXPECT_NEAR((tracks[0].position - flight.cameras[0].camera->externals().position()).norm(), before->scale * reach,
                1e-6);
    ASSERT_FALSE(log.info.empty());
    EXPECT_NE(log.info.back().find("The block carried onto its geotags by a similarity of scale"), std::string::npos);
  }
}

TEST(GeotagsAgainstBlock, OnlyTheBlocksGeotagsAreJudged) {
  const Eigen::Matrix3d stretch = Eigen::Vector3d(1.3, 1.0, 1.0).asDiagonal();
  Flight flight(stretch);
  // Too few in the block to judge; images of no geotag or not calibrated do not count.
  std::vector<bool> block(flight.cameras.size(), false);
  for (std::size_t i = 0; i + 1 < kMinGeotagsToJudge; ++i) block[i] = true;
  EXPECT_FALSE(compareGeotagsWithBlock(flight.cameras, block));
  block[kMinGeotagsToJudge - 1] = true;
  flight.cameras[kMinGeotagsToJudge - 1].calibrated = false;
  EXPECT_FALSE(compareGeotagsWithBlock(flight.cameras, block));
  // Geotags on one line span no area.
  flight.cameras[kMinGeotagsToJudge - 1].calibrated = true;
  const auto line = compareGeotagsWithBlock(flight.cameras, block);
  EXPECT_FALSE(line);
  // A block of four lines is judged, and only its images take the accuracy.
  for (std::size_t i = 10; i < 40; ++i) block[i] = true;
  Messages log;
  ASSERT_TRUE(takeGeotagAccuracyFromBlock(flight.cameras, block, log.callbacks()));
  EXPECT_GT(flight.cameras[0].geolocationAccuracy.x(), 5.0);
  EXPECT_EQ(flight.cameras[50].geolocationAccuracy.x(), 5.0);
}

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

Eigen::Matrix3d turnAbout(const Eigen::Vector3d& axis, double degrees) {
  return Eigen::AngleAxisd(degrees * kDegree, axis.normalized()).toRotationMatrix();
}

double degreesFromVertical(const Eigen::Vector3d& up) {
  return std::acos(std::clamp(up.normalized().z(), -1.0, 1.0)) / kDegree;
}

// The mean of the enabled calibrated cameras' axes, pointing up.
Eigen::Vector3d meanAxisUp(const CameraImageVector& cameras) {
  Eigen::Vector3d view = Eigen::Vector3d::Zero();
  for (const CameraImage& image : cameras.images)
    if (image.isCalibratedAndEnabled()) view += image.camera->externals().rotation().matrix() * Eigen::Vector3d::UnitZ();
  return -view.normalized();
}

// Ground points seen by `views` images each: a 20 x 20 grid 8 m apart about (90, 75) on the plane
// of the slope given (dz/dx, dz/dy), every tenth one on a tree 12 m above it.
PointTrackVector groundTracks(const Eigen::Vector2d& slope, std::size_t views = 3) {
  PointTrackVector tracks;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) {
      PointTrack track;
      const Eigen::Vector2d at(14.0 + 8.0 * i, -1.0 + 8.0 * j);
      track.position = Eigen::Vector3d(at.x(), at.y(), slope.dot(at - Eigen::Vector2d(90.0, 75.0)));
      if (tracks.size() % 10 == 3) track.position.z() += 12.0;
      for (std::size_t v = 0; v < views; ++v) track.observations.push_back(observation(static_cast<int32_t>(v), {10, 10}));
      tracks.push_back(track);
    }
  return tracks;
}

// The cameras looking straight down, each axis then turned `lean` (degrees) about the y axis, as a
// camera held without a gimbal looks.
void lookDown(CameraImageVector& cameras, double lean) {
  for (CameraImage& image : cameras.images) {
    const Eigen::Matrix3d down = Rotation(3.14159265358979323846, 0.0, 0.0).matrix();
    image.camera->externals().setRotation(Rotation(Eigen::Matrix3d(turnAbout(Eigen::Vector3d::UnitY(), lean) * down)),
                                          true);
  }
}

void turnScene(CameraImageVector& cameras, PointTrackVector& tracks, const Eigen::Matrix3d& turn) {
  const RigidTransform transform(turn, Eigen::Vector3d::Zero(), 1.0);
  for (CameraImage& image : cameras.images) image.applyRigidTransform(transform);
  tracks.applyRigidTransform(transform);
}

}  // namespace

TEST(GroundOfTracks, ThePlaneThePointsSeenThriceLieOn) {
  struct Case {
    Eigen::Vector2d slope;
    std::size_t views, points;
    bool found;
  };
  const Case cases[] = {
      {{0.0, 0.0}, 3, 400, true},        // level, the trees left out
      {{0.02, -0.06}, 5, 400, true},     // sloping
      {{0.0, 0.0}, 2, 400, false},       // points seen twice only
      {{0.0, 0.0}, 3, kMinGroundPoints - 1, false},
  };
  for (const Case& c : cases) {
    PointTrackVector tracks = groundTracks(c.slope, c.views);
    tracks.resize(c.points);
    const std::optional<Eigen::Vector3d> up = groundNormalOfTracks(tracks);
    ASSERT_EQ(up.has_value(), c.found) << c.slope.transpose() << " " << c.views << " " << c.points;
    if (!up) continue;
    EXPECT_TRUE(up->isApprox(Eigen::Vector3d(-c.slope.x(), -c.slope.y(), 1.0).normalized(), 1e-9))
        << up->transpose() << " for " << c.slope.transpose();
  }
}

TEST(GeotagsAgainstBlock, APhotoBlockIsLevelledByItsGroundAndItsCamerasAxes) {
  struct Case {
    double lean;                 // the cameras' axes against their ground (degrees)
    double tilt;                 // the whole scene's tilt about the x axis (degrees)
    std::optional<double> turned;
  };
  // The ground weighs (3/2)^2 times what the mean axis weighs; leaning 5 degrees apart, the
  // vertical lies 5 / (1 + 9/4) degrees from the ground.
  const double groundShare = 1.0 / (1.0 + std::pow(kGroundLevelSpread / kMeanAxisSpread, 2));
  const Case cases[] = {
      {0.0, 4.5, 4.5},
      {5.0, 0.0, 5.0 * (1.0 - groundShare)},
      {5.0, -4.0, std::nullopt},  // the angle turned is that of the two tilts together
      {0.0, 20.0, std::nullopt},  // leaning too far to be levelled
      {40.0, 0.0, std::nullopt},  // looking obliquely
  };
  for (const Case& c : cases) {
    Flight flight(Eigen::Matrix3d::Identity());
    lookDown(flight.cameras, c.lean);
    PointTrackVector tracks = groundTracks({0.0, 0.0});
    turnScene(flight.cameras, tracks, turnAbout(Eigen::Vector3d::UnitX(), c.tilt));
    IntersectionTrackVector tiePoints;
    const Eigen::Vector3d centre = flight.cameras[27].camera->externals().position();
    const auto centroid = [&flight] {
      Eigen::Vector3d mean = Eigen::Vector3d::Zero();
      for (const CameraImage& image : flight.cameras.images) mean += image.camera->externals().position();
      return Eigen::Vector3d(mean / static_cast<double>(flight.cameras.size()));
    };
    const Eigen::Vector3d before = centroid();
    const std::optional<double> turned = levelBlockByItsPhotos(flight.cameras, tracks, tiePoints);
    const bool levels = c.lean < kLevelledBlockMaxLean && c.tilt < kLevelledBlockMaxLean;
    ASSERT_EQ(turned.has_value(), levels) << c.lean << " " << c.tilt;
    if (!levels) {
      EXPECT_EQ(flight.cameras[27].camera->externals().position(), centre);
      continue;
    }
    if (c.turned) { EXPECT_NEAR(*turned, *c.turned, 0.01) << c.lean << " " << c.tilt; }
    // The ground and the mean axis lie about the vertical as the weights share their lean.
    const double ground = degreesFromVertical(*groundNormalOfTracks(tracks));
    const double axis = degreesFromVertical(meanAxisUp(flight.cameras));
    EXPECT_NEAR(ground, c.lean * (1.0 - groundShare), 0.01) << c.lean << " " << c.tilt;
    EXPECT_NEAR(axis, c.lean * groundShare, 0.01) << c.lean << " " << c.tilt;
    // Turned about the cameras' centroid, the block keeps its place.
    EXPECT_LT((centroid() - before).norm(), 1e-9);
  }
}

TEST(GeotagsAgainstBlock, AJudgedBlockTiltedByItsStartAtTheGeotagsIsCarriedLevel) {
  // The block the bundles left 4 degrees tilted about the axis across its lines, as the camera
  // heights it started from set it: carried onto its geotags, its ground lies level again.
  Flight flight(Eigen::Vector3d(1.3, 1.0, 1.0).asDiagonal());
  lookDown(flight.cameras, 0.0);
  PointTrackVector tracks = groundTracks({0.0, 0.0});
  const RigidTransform tilt(turnAbout(Eigen::Vector3d::UnitX(), 4.0), Eigen::Vector3d(0.0, 0.0, 0.0), 1.0);
  turnScene(flight.cameras, tracks, tilt.rotation.matrix());
  Messages log;
  ASSERT_TRUE(takeGeotagAccuracyFromBlock(flight.cameras, {}, log.callbacks()));
  ASSERT_NEAR(degreesFromVertical(*groundNormalOfTracks(tracks)), 4.0, 1e-6);
  IntersectionTrackVector tiePoints;
  PointTrackControlVector controls;
  ASSERT_TRUE(carryBlockOntoJudgedGeotags(flight.cameras, tracks, controls, tiePoints, log.callbacks()));
  EXPECT_LT(degreesFromVertical(*groundNormalOfTracks(tracks)), 1e-6);
  EXPECT_LT(degreesFromVertical(meanAxisUp(flight.cameras)), 1e-6);
  // Carried onto the geotags after it was levelled: no turn, scale or shift is left.
  const auto after = compareGeotagsWithBlock(flight.cameras, {});
  ASSERT_TRUE(after);
  EXPECT_NEAR(after->scale, 1.0, 1e-9);
  EXPECT_LT(after->offset.norm(), 1e-6);
  ASSERT_FALSE(log.info.empty());
  EXPECT_NE(log.info.back().find("levelled first by its photos (turned 4"), std::string::npos) << log.info.back();
}
