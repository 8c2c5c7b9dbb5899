#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

#include <unistd.h>

#include "LogLines.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_impl/StandardStrategy.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

// The steps of a run that the strategy keeps to itself: track weights, the initial pair candidates
// and the calibration of one pair.
namespace kwarel::calibration {
struct StandardStrategyTestAccess {
  static MatchCountMatrix computeTrackMatches(const PointTrackStructVector& tracks, std::size_t imageCount) {
    return CalibrateProcessingEssMatrix::computeTrackMatches(tracks, imageCount);
  }
  static std::vector<CalibrateProcessingEssMatrix::init_frame_t> collectInitialPairs(
      const CalibrateProcessingEssMatrix& strategy, const std::vector<int32_t>& camTry,
      const MatchCountMatrix& trackMatches, bool allRigsStandard) {
    return strategy.collectInitialPairs(camTry, trackMatches, allRigsStandard);
  }
  static CalibrateProcessingEssMatrix::CalibrateSeqStatus calInitialPair(CalibrateProcessingEssMatrix& strategy,
                                                                         CalibrateProcessingEssMatrix::init_frame_t& frame,
                                                                         std::size_t minMatches, double maxError,
                                                                         PointTrackVector& calibrated) {
    return strategy.calInitialPair(frame, minMatches, maxError, *strategy.common_.initialTracks, calibrated);
  }
};
}  // namespace kwarel::calibration

namespace {

using Lines = testlog::LogLines;

// A strategy over a block; the block's cameras and tracks are used in place.
struct Fixture {
  explicit Fixture(synthetic::Block& block, const std::string& clusters = "/nonexistent/cluster",
                   const std::function<void(CalibrateProcessingEssMatrix::Settings&)>& adjust = {})
      : block(block) {
    // One model per sensor.
    std::set<uint64_t> sensors;
    for (const CameraImage& image : block.cameras.images)
      if (sensors.insert(image.sensorId()).second) models.push_back(image.camera->internalsHandle());
    settings.clustersResultsBasePath = clusters;
    for (const uint64_t sensor : sensors)
      if (!block.cameras.rigs.empty()) settings.rigOptimization[sensor] = RigSecondaryProcType::matchOnly;
    if (adjust) adjust(settings);
    strategy = std::make_unique<CalibrateProcessingEssMatrix>(models, corrections, settings, Resources{.maxCPUs = 2},
                                                              block.cameras, controls, block.tracks, nullptr, nullptr,
                                                              [] { return false; }, lines.logger);
  }
  synthetic::Block& block;
  SensorModels models;
  GeoCorrectionMap corrections;
  PointTrackControlVector controls;
  CalibrateProcessingEssMatrix::Settings settings;
  Lines lines;
  std::unique_ptr<CalibrateProcessingEssMatrix> strategy;
};

double angleBetween(const Eigen::Matrix3d& a, const Eigen::Matrix3d& b) {
  return Eigen::AngleAxisd(a.transpose() * b).angle();
}

}  // namespace

TEST(StandardStrategy, TrackMatchesWeighPairsByTrackLength) {
  const auto track = [](std::vector<int32_t> images) {
    PointTrackStruct t;
    for (int32_t i : images) {
      PointTrackObservationBase o;
      o.imageIndex = i;
      t.observations.push_back(o);
    }
    return t;
  };
  const PointTrackStructVector tracks{track({0, 1}), track({0, 1, 2}), track({2, 2}), track({3, 5})};
  const MatchCountMatrix m = StandardStrategyTestAccess::computeTrackMatches(tracks, 4);
  ASSERT_EQ(m.size(), 6u);  // grows to the largest image index
  const struct {
    int32_t a, b, weight;
  } cases[] = {{0, 1, 2 + 3}, {1, 0, 5}, {0, 2, 3}, {1, 2, 3}, {3, 5, 2}, {5, 3, 2}};
  for (const auto& c : cases) EXPECT_EQ(m[c.a].at(c.b), c.weight) << c.a << "," << c.b;
  EXPECT_EQ(m[2].count(2), 0u);  // two observations in one image make no pair
}

TEST(StandardStrategy, EssentialMatrixAgreesWithOpenCv) {
  synthetic::Block block = synthetic::makeBlock(3, 1, 600, 0.0);
  Fixture f(block);
  Rotation motionRotation;
  Eigen::Vector3d motionTranslation = Eigen::Vector3d::Zero();
  PointTrackVector calibrated;
  const std::size_t inliers = f.strategy->computeEssentialMatrix(block.tracks, block.cameras, 0, 1, motionRotation,
                                                                 motionTranslation, calibrated, 20, 20.0);
  ASSERT_GT(inliers, 100u);
  EXPECT_EQ(calibrated.size(), inliers);
  // OpenCV on the same bearings, as normalised points.
  std::vector<cv::Point2d> p1, p2;
  for (const PointTrackStruct& t : block.tracks) {
    const PointTrackObservationBase *a = nullptr, *b = nullptr;
    for (const auto& o : t.observations) {
      if (o.imageIndex == 0) a = &o;
      if (o.imageIndex == 1) b = &o;
    }
    if (!a || !b || !t.filter) continue;
    p1.emplace_back(a->ray.x() / a->ray.z(), a->ray.y() / a->ray.z());
    p2.emplace_back(b->ray.x() / b->ray.z(), b->ray.y() / b->ray.z());
  }
  ASSERT_EQ(p1.size(), inliers);  // noise-free: every correspondence is an inlier
  cv::Mat mask;
  const cv::Mat E = cv::findEssentialMat(p1, p2, 1.0, cv::Point2d(0, 0), cv::RANSAC, 0.999, 0.5 / synthetic::kFocal, mask);
  cv::Mat R, t;
  cv::recoverPose(E, p1, p2, R, t, 1.0, cv::Point2d(0, 0), mask);
  Eigen::Matrix3d rotation;
  Eigen::Vector3d translation;
  cv::cv2eigen(R, rotation);
  cv::cv2eigen(t, translation);
  EXPECT_LT(angleBetween(rotation, motionRotation.matrix()) * 180.0 / M_PI, 0.05);
  // Up to scale and sign (OpenCV puts the points along +z, the rays may point along -z).
  EXPECT_GT(std::abs(translation.normalized().dot(motionTranslation.normalized())), std::cos(0.2 * M_PI / 180.0));
  // The true relative motion of the two nadir cameras: a turn of 0.02 rad about the optical axis.
  EXPECT_NEAR(Eigen::AngleAxisd(motionRotation.matrix()).angle(), 0.02, 1e-3);
  // Each calibrated track names its track and holds the two observations.
  for (const PointTrack& track : calibrated) {
    ASSERT_GE(track.id, 0);
    ASSERT_EQ(track.observations.size(), 2u);
    EXPECT_EQ(track.observations[0].imageIndex, 0);
    EXPECT_EQ(track.observations[1].imageIndex, 1);
  }
}

TEST(StandardStrategy, EssentialMatrixNeedsMinPointsAndSkipsBadBearingsAndRepeats) {
  synthetic::Block block = synthetic::makeBlock(3, 1, 400);
  Fixture f(block);
  Rotation firstRotation, againRotation;
  Eigen::Vector3d firstTranslation, againTranslation;
  PointTrackVector calibrated, repeated;
  const auto run = [&](Rotation& r, Eigen::Vector3d& t, PointTrackVector& out, std::size_t minPoints) {
    return f.strategy->computeEssentialMatrix(block.tracks, block.cameras, 0, 1, r, t, out, minPoints, 20.0);
  };
  const std::size_t inliers = run(firstRotation, firstTranslation, calibrated, 20);
  ASSERT_GT(inliers, 0u);
  // The count of usable correspondences, from the log.
  std::size_t n = 0;
  for (const std::string& line : f.lines.debug)
    if (line.rfind("Compute essential matrix with ", 0) == 0) n = std::stoul(line.substr(29));
  ASSERT_GT(n, 20u);
  // One fewer than needed: nothing runs and nothing is written.
  Rotation untouched(0.1, 0.2, 0.3);
  Eigen::Vector3d untouchedTranslation(9, 9, 9);
  PointTrackVector none{PointTrack()};
  EXPECT_EQ(run(untouched, untouchedTranslation, none, n + 1), 0u);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(untouchedTranslation, Eigen::Vector3d(9, 9, 9));
  EXPECT_EQ(untouched.angles(), Eigen::Vector3d(0.1, 0.2, 0.3));
  EXPECT_TRUE(Lines::has(f.lines.debug, "Compute essential matrix not enough points: " + std::to_string(n) +
                                            " min: " + std::to_string(n + 1)));
  EXPECT_GT(run(againRotation, againTranslation, repeated, n), 0u);
  // Repeatable: the same inliers, rotation and translation.
  ASSERT_EQ(repeated.size(), calibrated.size());
  EXPECT_EQ(againRotation.matrix(), firstRotation.matrix());
  EXPECT_EQ(againRotation.angles(), firstRotation.angles());
  EXPECT_EQ(againTranslation, firstTranslation);
  // The rotation record is proper and its angles follow its matrix.
  EXPECT_GT(firstRotation.matrix().determinant(), 0.0);
  EXPECT_TRUE(Rotation(firstRotation.omega(), firstRotation.phi(), firstRotation.kappa())
                  .matrix()
                  .isApprox(firstRotation.matrix(), 1e-9));
  // A bearing with a NaN component is not used: its track gives no calibrated track.
  const int32_t spoiled = calibrated.front().id;
  for (auto& o : block.tracks[static_cast<std::size_t>(spoiled)].observations)
    if (o.imageIndex == 1) o.ray.y() = std::numeric_limits<double>::quiet_NaN();
  PointTrackVector fewer;
  Rotation third;
  Eigen::Vector3d thirdTranslation;
  run(third, thirdTranslation, fewer, 20);
  EXPECT_TRUE(std::none_of(fewer.begin(), fewer.end(), [&](const PointTrack& t) { return t.id == spoiled; }));
}

TEST(StandardStrategy, EssentialMatrixTakesTheLastFiniteObservationInAnImage) {
  synthetic::Block block = synthetic::makeBlock(3, 1, 400);
  Fixture f(block);
  Rotation r;
  Eigen::Vector3d t;
  PointTrackVector calibrated;
  ASSERT_GT(f.strategy->computeEssentialMatrix(block.tracks, block.cameras, 0, 1, r, t, calibrated, 20, 20.0), 0u);
  // Two tracks get a second observation in image 0 after their first, marked by its feature id;
  // the second track's later one has a NaN bearing.
  const auto indexOf = [](const PointTrackStruct& track, int32_t image) {
    for (std::size_t k = 0; k < track.observations.size(); ++k)
      if (track.observations[k].imageIndex == image) return k;
    return track.observations.size();
  };
  const int32_t later = calibrated[0].id, spoiled = calibrated[1].id;
  for (const int32_t id : {later, spoiled}) {
    PointTrackStruct& track = block.tracks[static_cast<std::size_t>(id)];
    PointTrackObservationBase extra = track.observations[indexOf(track, 0)];
    extra.featureId = 777777;
    if (id == spoiled) extra.ray.x() = std::numeric_limits<double>::infinity();
    track.observations.push_back(extra);
  }
  PointTrackVector again;
  ASSERT_GT(f.strategy->computeEssentialMatrix(block.tracks, block.cameras, 0, 1, r, t, again, 20, 20.0), 0u);
  const auto find = [&](int32_t id) {
    return std::find_if(again.begin(), again.end(), [&](const PointTrack& track) { return track.id == id; });
  };
  ASSERT_NE(find(later), again.end());
  EXPECT_EQ(find(later)->observations[0].featureId, 777777);
  // The infinite later bearing supplies nothing: the earlier finite observation is used.
  ASSERT_NE(find(spoiled), again.end());
  EXPECT_NE(find(spoiled)->observations[0].featureId, 777777);
  EXPECT_TRUE(find(spoiled)->observations[0].ray.allFinite());
}

TEST(StandardStrategy, InitialPairCandidatesByWeight) {
  synthetic::Block block = synthetic::makeBlock(4, 2, 50);
  Fixture f(block);
  MatchCountMatrix matches(8);
  const auto link = [&](int32_t a, int32_t b, int32_t w) {
    matches[a][b] = w;
    matches[b][a] = w;
  };
  link(0, 1, 100);
  link(1, 2, 300);
  link(2, 3, 300);
  link(3, 4, 50);
  link(4, 5, 200);
  link(5, 6, 10);
  link(6, 7, 400);
  std::vector<int32_t> camTry(8, CalibrateProcessingEssMatrix::NotTried);
  auto list = StandardStrategyTestAccess::collectInitialPairs(*f.strategy, camTry, matches, true);
  ASSERT_EQ(list.size(), 5u);
  const std::vector<std::pair<int32_t, int32_t>> expected{{6, 7}, {2, 3}, {1, 2}, {4, 5}, {0, 1}};
  for (std::size_t k = 0; k < 5; ++k)
    EXPECT_EQ(std::make_pair(list[k].first, list[k].second), expected[k]) << k;
  // Images already tried leave the list; relaxed ones come back; calibrated ones never.
  camTry[6] = CalibrateProcessingEssMatrix::Tried;
  camTry[2] = CalibrateProcessingEssMatrix::Relaxed;
  camTry[4] = CalibrateProcessingEssMatrix::TriedAfterRelax;
  block.cameras[0].calibrated = true;
  list = StandardStrategyTestAccess::collectInitialPairs(*f.strategy, camTry, matches, true);
  const std::vector<std::pair<int32_t, int32_t>> remaining{{2, 3}, {1, 2}};
  ASSERT_EQ(list.size(), remaining.size());
  for (std::size_t k = 0; k < remaining.size(); ++k)
    EXPECT_EQ(std::make_pair(list[k].first, list[k].second), remaining[k]) << k;
}

TEST(StandardStrategy, PairAtTheMatchLimitIsNotCalibrated) {
  synthetic::Block block = synthetic::makeBlock(3, 1, 300);
  Fixture f(block);
  CalibrateProcessingEssMatrix::init_frame_t frame;
  frame.first = 0;
  frame.second = 1;
  frame.nrMatches = 20;
  PointTrackVector calibrated;
  EXPECT_EQ(StandardStrategyTestAccess::calInitialPair(*f.strategy, frame, 20, 1.4, calibrated), CalibrateProcessingEssMatrix::Failed);
  EXPECT_TRUE(f.lines.info.empty() || !Lines::has(f.lines.info, "Init frame: "));
  frame.nrMatches = 21;
  EXPECT_EQ(StandardStrategyTestAccess::calInitialPair(*f.strategy, frame, 20, 1.4, calibrated), CalibrateProcessingEssMatrix::Done);
  EXPECT_FALSE(block.cameras[0].calibrated);  // left uncalibrated for the caller
  EXPECT_FALSE(block.cameras[1].calibrated);
  EXPECT_GT(calibrated.size(), 50u);
  EXPECT_NEAR((frame.position1 - frame.position2).norm(), 1.0, 1e-9);  // unit baseline
  EXPECT_GT(frame.medianRelBaseline, 0.0);
}

// The pair's record holds each camera's rotation and position as the pair left them; a rolling
// shutter's motion parameters are no part of it and stay with the camera.
TEST(StandardStrategy, InitialPairRecordsRotationsAndPositionsForEveryShutter) {
  for (const ShutterModel shutter : {ShutterModel::GlobalShutter, ShutterModel::RollingShutterLinear}) {
    synthetic::Block block = synthetic::makeBlock(3, 1, 300, 0.3, 7, shutter);
    const CameraExternals& second = block.cameras[1].camera->externals();
    const int parameterCount = second.numberOfParameters();
    Fixture f(block);
    CalibrateProcessingEssMatrix::init_frame_t frame;
    frame.first = 0;
    frame.second = 1;
    frame.nrMatches = 21;
    PointTrackVector calibrated;
    ASSERT_EQ(StandardStrategyTestAccess::calInitialPair(*f.strategy, frame, 20, 1.4, calibrated), CalibrateProcessingEssMatrix::Done)
        << static_cast<int>(shutter);
    EXPECT_EQ(second.numberOfParameters(), parameterCount);
    const double* p = second.parameters();
    EXPECT_EQ(frame.rotation2.omega(), p[0]);
    EXPECT_EQ(frame.rotation2.phi(), p[1]);
    EXPECT_EQ(frame.rotation2.kappa(), p[2]);
    EXPECT_EQ(frame.position2, Eigen::Vector3d(p[3], p[4], p[5]));
    EXPECT_LT((frame.rotation2.matrix() - second.rotation().matrix()).norm(), 1e-12);
    EXPECT_NEAR((frame.position1 - frame.position2).norm(), 1.0, 1e-9);
    // The first camera is the pair's frame: no turn, at the origin.
    EXPECT_LT((frame.rotation1.matrix() - Eigen::Matrix3d::Identity()).norm(), 1e-12);
    EXPECT_LT(frame.position1.norm(), 1e-12);
  }
}

TEST(StandardStrategy, CalibratesASyntheticBlockIntoOneRecord) {
  const fs::path folder = fs::temp_directory_path() / ("standard_strategy_unit_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "cluster_007.kwdrec") << "stale";
  std::ofstream(folder / "notes.txt") << "kept";
  synthetic::Block block = synthetic::makeBlock(6, 2, 1500);
  Fixture f(block, (folder / "cluster").string());
  std::vector<int> progress;
  f.lines.logger.progress = [&progress](int p) { progress.push_back(p); };
  ASSERT_TRUE(f.strategy->calibrate());
  EXPECT_FALSE(fs::exists(folder / "cluster_007.kwdrec"));
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
  ASSERT_EQ(listClusterRecords(folder.string()), std::vector<std::string>{(folder / "cluster_000.kwdrec").string()});
  EXPECT_TRUE(Lines::has(f.lines.info, "RESULT for time Calibrate processing "));
  EXPECT_TRUE(Lines::has(f.lines.info, "12/12 images in this cluster"));
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 100);
  EXPECT_FALSE(f.strategy->calibratedTracks().empty());  // the single kept cluster's tracks

  ClusterSummary header;
  CameraImageVector cameras;
  PointTrackVector tracks;
  PointTrackControlVector controls;
  ASSERT_TRUE(readCameraTracks((folder / "cluster_000.kwdrec").string(), cameras, tracks, controls, header,
                               f.lines.logger));
  EXPECT_EQ(header.imageCount, 12u);
  Eigen::Matrix3Xd source(3, 12), target(3, 12);
  for (Eigen::Index i = 0; i < 12; ++i) {
    ASSERT_TRUE(cameras[static_cast<std::size_t>(i)].calibrated) << i;
    source.col(i) = cameras[static_cast<std::size_t>(i)].cameraPosition();
    target.col(i) = block.centres[static_cast<std::size_t>(i)];
  }
  const Eigen::Matrix4d similarity = Eigen::umeyama(source, target, true);
  double squared = 0;
  for (Eigen::Index i = 0; i < 12; ++i)
    squared += ((similarity * source.col(i).homogeneous()).head<3>() - target.col(i)).squaredNorm();
  EXPECT_LT(std::sqrt(squared / 12), 0.05);  // metres, with 0.3 px noise
  fs::remove_all(folder);
}

// Fifty images with the internals to be optimised: the cluster's final bundle adjusts the
// sensor, and the candidate tracks' viewing rays are recomputed with it, so afterwards each
// candidate observation of a calibrated image holds the ray its camera now gives.
TEST(StandardStrategy, CandidateRaysFollowTheInternalsOfTheFinalBundle) {
  const fs::path folder = fs::temp_directory_path() / ("standard_strategy_rays_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  synthetic::Block block = synthetic::makeBlock(10, 5, 3000);
  const uint64_t sensor = block.cameras[0].sensorId();
  const double focal = block.cameras[0].camera->internals().focal();
  Fixture f(block, (folder / "cluster").string(), [sensor](CalibrateProcessingEssMatrix::Settings& settings) {
    settings.internalsOptimType[sensor] = OptimIntType::All;
  });
  std::vector<Eigen::Vector3d> before;
  for (const PointTrackStruct& track : block.tracks)
    for (const PointTrackObservationBase& o : track.observations) before.push_back(o.ray);
  ASSERT_TRUE(f.strategy->calibrate());
  ASSERT_EQ(block.cameras.countCalibrated(), 50u);
  EXPECT_NE(block.cameras[0].camera->internals().focal(), focal);
  std::size_t k = 0, checked = 0, changed = 0;
  for (const PointTrackStruct& track : block.tracks)
    for (const PointTrackObservationBase& o : track.observations) {
      const Eigen::Vector3d old = before[k++];
      const CameraImage& image = block.cameras[static_cast<std::size_t>(o.imageIndex)];
      if (!image.calibrated) continue;
      Eigen::Vector3d ray;
      ASSERT_TRUE(image.camera->pixelToRay(o.pixel, ray));
      EXPECT_LT((o.ray - ray).norm(), 1e-12) << o.imageIndex;
      ++checked;
      changed += (o.ray - old).norm() > 1e-9;
    }
  EXPECT_GT(checked, 1000u);
  EXPECT_GT(changed, checked / 2);  // the adjusted focal length turned most rays
  fs::remove_all(folder);
}

// An image left out of pairing is never tried as the next camera, even when its tracks would
// make it the best candidate; the others are added as usual.
TEST(StandardStrategy, ImageLeftOutOfPairingIsNeverTriedAsTheNextCamera) {
  const fs::path folder = fs::temp_directory_path() / ("standard_strategy_excluded_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  synthetic::Block block = synthetic::makeBlock(6, 2, 1500);
  // Image 5 shares tracks with its neighbours like every other image.
  block.cameras[5].setExcludedFromPairing(true);
  Fixture f(block, (folder / "cluster").string());
  ASSERT_TRUE(f.strategy->calibrate());
  EXPECT_FALSE(Lines::has(f.lines.debug, "try camera 5 ")) << "the excluded image was tried";
  EXPECT_TRUE(Lines::has(f.lines.debug, "try camera 4 "));
  EXPECT_TRUE(Lines::has(f.lines.info, "11/12 images in this cluster"));
  fs::remove_all(folder);
}

// A rig block with geotags: the initial pair takes its scale from GPS, accepted images bring
// their rig partners along, and every member ends where the rig puts it.
TEST(StandardStrategy, RigBlockWithGeotagsIsScaledByGpsAndPlacesRigPartners) {
  const fs::path folder = fs::temp_directory_path() / ("standard_strategy_rig_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  synthetic::Block block = synthetic::makeRigBlock(5, 2, 1500);
  Fixture f(block, (folder / "cluster").string());
  ASSERT_TRUE(f.strategy->calibrate());
  EXPECT_TRUE(Lines::has(f.lines.info, "Obtain scale from GPS"));
  EXPECT_TRUE(Lines::has(f.lines.info, "Calibrated 2 rig cameras"));
  // The initial pair's two centres were carried onto their geotags.
  std::size_t carried = 0;
  for (const std::string& line : f.lines.debug) {
    if (line.rfind("orig ", 0) != 0) continue;
    std::istringstream in(line.substr(5));
    Eigen::Vector3d centre, geotag;
    std::string gps;
    in >> centre.x() >> centre.y() >> centre.z() >> gps >> geotag.x() >> geotag.y() >> geotag.z();
    ASSERT_EQ(gps, "gps") << line;
    EXPECT_LT((centre - geotag).norm(), 1e-6) << line;
    ++carried;
  }
  EXPECT_EQ(carried, 2u);
  ClusterSummary header;
  CameraImageVector cameras;
  PointTrackVector tracks;
  PointTrackControlVector controls;
  ASSERT_TRUE(readCameraTracks((folder / "cluster_000.kwdrec").string(), cameras, tracks, controls, header,
                               f.lines.logger));
  const std::size_t n = block.cameras.size();
  ASSERT_EQ(header.imageCount, n);
  // The block has the geotags' scale (two geotags fix scale and baseline, not the turn about it).
  Eigen::Matrix3Xd source(3, n), target(3, n);
  for (std::size_t i = 0; i < n; ++i) {
    ASSERT_TRUE(cameras[i].calibrated) << i;
    source.col(static_cast<Eigen::Index>(i)) = cameras[i].cameraPosition();
    target.col(static_cast<Eigen::Index>(i)) = block.centres[i];
  }
  const Eigen::Matrix4d similarity = Eigen::umeyama(source, target, true);
  EXPECT_NEAR(std::cbrt(similarity.topLeftCorner<3, 3>().determinant()), 1.0, 0.01);
  double squared = 0;
  for (Eigen::Index i = 0; i < source.cols(); ++i)
    squared += ((similarity * source.col(i).homogeneous()).head<3>() - target.col(i)).squaredNorm();
  EXPECT_LT(std::sqrt(squared / static_cast<double>(n)), 0.05);
  // Every member sits at its lever arm in its reference's frame, turned by 0.15 rad.
  for (std::size_t i = 0; i < n; ++i) {
    if (!cameras[i].isRigSecondary()) continue;
    const CameraImage& reference = cameras[static_cast<std::size_t>(cameras[i].rigReferenceImage)];
    const Eigen::Vector3d arm = reference.camera->externals().rotation().matrix().transpose() *
                                (cameras[i].cameraPosition() - reference.cameraPosition());
    const Eigen::Vector3d expected =
        block.cameras.rigs[0].relatives[static_cast<std::size_t>(cameras[i].rigCameraIndex)].translation;
    EXPECT_LT((arm - expected).norm(), 0.02) << i << ": " << arm.transpose();
    EXPECT_NEAR(angleBetween(cameras[i].camera->externals().rotation().matrix(),
                             reference.camera->externals().rotation().matrix()),
                0.15, 0.01)
        << i;
  }
  fs::remove_all(folder);
}

// Rig members left out of pairing (their rig processed as none) are still placed through the
// rig, but the rig step counts only the members that take part in pairing.
TEST(StandardStrategy, RigStepCountsOnlyMembersThatTakePartInPairing) {
  const fs::path folder = fs::temp_directory_path() / ("standard_strategy_rig_none_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  synthetic::Block block = synthetic::makeRigBlock(5, 2, 1500);
  for (std::size_t i = 0; i < block.cameras.size(); ++i)
    if (block.cameras[i].rigCameraIndex == 1) block.cameras[i].setExcludedFromPairing(true);
  Fixture f(block, (folder / "cluster").string());
  ASSERT_TRUE(f.strategy->calibrate());
  EXPECT_TRUE(Lines::has(f.lines.info, "Calibrated 1 rig cameras"));
  EXPECT_FALSE(Lines::has(f.lines.info, "Calibrated 2 rig cameras"));
  fs::remove_all(folder);
}

TEST(StandardStrategy, DisconnectedGroupsBecomeTwoClusterRecords) {
  const fs::path folder = fs::temp_directory_path() / ("standard_strategy_two_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Two blocks of 6 photos over two fields 1 km apart: no track links them.
  synthetic::Block first = synthetic::makeBlock(6, 1, 700, 0.3, 7);
  synthetic::Block second = synthetic::makeBlock(6, 1, 700, 0.3, 8);
  synthetic::Block both = first;
  for (std::size_t i = 0; i < second.cameras.size(); ++i) {
    both.cameras.images.push_back(synthetic::makeImage(6 + i));
    both.centres.push_back(second.centres[i] + Eigen::Vector3d(1000, 0, 0));
  }
  for (PointTrackStruct track : second.tracks) {
    for (auto& o : track.observations) o.imageIndex += 6;
    both.tracks.push_back(track);
  }
  Fixture f(both, (folder / "cluster").string());
  ASSERT_TRUE(f.strategy->calibrate());
  const auto records = listClusterRecords(folder.string());
  ASSERT_EQ(records.size(), 2u);
  // Each record holds one group calibrated and the other written uncalibrated.
  std::vector<std::size_t> counts;
  for (const std::string& path : {(folder / "cluster_000.kwdrec").string(), (folder / "cluster_001.kwdrec").string()}) {
    ClusterSummary header;
    CameraImageVector cameras;
    PointTrackVector tracks;
    PointTrackControlVector controls;
    ASSERT_TRUE(readCameraTracks(path, cameras, tracks, controls, header, f.lines.logger)) << path;
    EXPECT_EQ(header.imageCount, 6u) << path;
    std::size_t inFirst = 0;
    for (std::size_t i = 0; i < 6; ++i) inFirst += cameras[i].calibrated;
    counts.push_back(inFirst);
    for (const PointTrack& track : tracks)
      for (const PointTrackObservation& o : track.observations)
        EXPECT_TRUE(cameras[static_cast<std::size_t>(o.imageIndex)].calibrated);
  }
  EXPECT_EQ(counts[0] + counts[1], 6u);
  EXPECT_TRUE(counts[0] == 0 || counts[0] == 6);
  for (const CameraImage& image : both.cameras.images) EXPECT_TRUE(image.calibrated);
  // With a second kept cluster the single-cluster fallback tracks are emptied.
  EXPECT_TRUE(f.strategy->calibratedTracks().empty());
  fs::remove_all(folder);
}

TEST(StandardStrategy, ClusterOfTwoImagesIsIgnoredWithoutAReport) {
  // Two photos calibrate as a pair but never make a cluster: it is dropped before any report.
  synthetic::Block block = synthetic::makeBlock(2, 1, 400);
  Fixture f(block);
  f.strategy->calibrate();
  EXPECT_TRUE(Lines::has(f.lines.info, "Less than 3 cameras in cluster, ignored"));
  const auto reported = [](const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find(" images in this cluster") != std::string::npos;
    });
  };
  EXPECT_FALSE(reported(f.lines.info));
  EXPECT_FALSE(Lines::has(f.lines.debug, "Calibrated images in this cluster: "));
  for (const CameraImage& image : block.cameras.images) EXPECT_FALSE(image.calibrated);
}

TEST(StandardStrategy, BundleTypeTheBuildLacksEndsTheRun) {
  // A bundle that cannot even be built is not a failed adjustment: the run ends with its error
  // instead of growing clusters that no bundle ever adjusted.
  const fs::path folder = fs::temp_directory_path() / ("standard_strategy_type_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  synthetic::Block block = synthetic::makeBlock(6, 2, 1500);
  Fixture f(block, (folder / "cluster").string(),
            [](CalibrateProcessingEssMatrix::Settings& settings) { settings.optimizerType = 1; });
  try {
    f.strategy->calibrate();
    ADD_FAILURE() << "the run went on without bundles";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Unsupported bundle type");
  }
  EXPECT_TRUE(listClusterRecords(folder.string()).empty());
  fs::remove_all(folder);
}

TEST(StandardStrategy, CancelledRunWritesNothing) {
  const fs::path folder = fs::temp_directory_path() / ("standard_strategy_cancel_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  synthetic::Block block = synthetic::makeBlock(4, 1, 400);
  SensorModels models{block.cameras[0].camera->internalsHandle()};
  GeoCorrectionMap corrections;
  PointTrackControlVector controls;
  CalibrateProcessingEssMatrix::Settings settings;
  settings.clustersResultsBasePath = (folder / "cluster").string();
  Lines lines;
  CalibrateProcessingEssMatrix strategy(models, corrections, settings, Resources{.maxCPUs = 1}, block.cameras, controls,
                                        block.tracks, nullptr, nullptr, [] { return true; }, lines.logger);
  EXPECT_FALSE(strategy.calibrate());
  EXPECT_TRUE(listClusterRecords(folder.string()).empty());
  for (const CameraImage& image : block.cameras.images) EXPECT_FALSE(image.calibrated);
  fs::remove_all(folder);
}
