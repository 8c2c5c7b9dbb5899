#include "kwarel_calibration_processing/isc/InitialPair.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "kwarel_calibration_imagerelation/EssentialHypothesis.h"
#include "kwarel_calibration_imagerelation/EssentialMatrixEstimator.h"
#include "kwarel_calibration_imagerelation/EssentialMatrixSolvers.h"
#include "kwarel_calibration_optimization/Ransac.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_processing/isc/IncrementalBundles.h"
#include "kwarel_calibration_processing/isc/TrackAugmentation.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/RigidTransform.h"

namespace kwarel::calibration::isc {

namespace {

// The last observation of the image in the record.
const PointTrackObservationBase* lastObservation(const PointTrackStruct& record, std::size_t image) {
  const PointTrackObservationBase* found = nullptr;
  for (const PointTrackObservationBase& o : record.observations)
    if (o.imageIndex == static_cast<int32_t>(image)) found = &o;
  return found;
}

template <class... Parts>
std::string text(const Parts&... parts) {
  std::ostringstream stream;
  (stream << ... << parts);
  return stream.str();
}

std::string fileOf(const CameraImageVector& cameras, std::size_t image) { return cameras[image].fileName(); }

}  // namespace

PairCorrespondences pairCorrespondences(std::size_t a, std::size_t b, const PointTrackStructVector& records) {
  PairCorrespondences out;
  for (std::size_t r = 0; r < records.size(); ++r) {
    if (!records[r].filter) continue;
    const PointTrackObservationBase* oa = lastObservation(records[r], a);
    const PointTrackObservationBase* ob = lastObservation(records[r], b);
    if (!oa || !ob || !oa->ray.allFinite() || !ob->ray.allFinite()) continue;
    out.pairs.pairs.emplace_back(oa->ray, ob->ray, 1.0);
    ++out.pairs.weightedCount;
    ++out.positiveCount;
    out.recordIndex.push_back(r);
  }
  return out;
}

std::optional<EssentialMatrixEstimate> estimateEssentialMatrix(std::size_t a, std::size_t b,
                                                               const CameraImageVector& cameras,
                                                               const PairCorrespondences& corr, std::size_t m,
                                                               const LoggerCallbacks& logger) {
  const double fa = cameras[a].camera->internals().focal();
  const double fb = cameras[b].camera->internals().focal();
  const double threshold = (1.0 / fa + 1.0 / fb) / 2.0 * 20.0;
  MultipleSolutionErrorEstimator<TwoSidedSampsonErrorEstimator> estimator{TwoSidedSampsonErrorEstimator(threshold)};
  EssentialMatrixModel hypothesis;
  std::mt19937 generator = makeRansacGenerator();
  const RansacStatus status =
      runEssentialMatrixRansac(generator, hypothesis, corr.pairs, estimator, RefineNone, kUniformSampling, 0.99, 5000,
                               500);
  if (status != Success) {
    logger.log(30, "Failed to calibrate initial pair, essential matrix ransac failed: " + toString(status));
    return std::nullopt;
  }
  if (estimator.inliers.size() >= m) {
    logger.log(20, text("Essential matrix ransac found ", estimator.inliers.size(), " inliers."));
    return EssentialMatrixEstimate{hypothesis.selectedSolution(), estimator.inliers};
  }
  logger.log(30, text("Failed to calibrate initial pair, not enough inliers found by essential matrix ransac, found ",
                      estimator.inliers.size(), " minimum ", m));
  return std::nullopt;
}

PointTrackVector createTracksFromInliers(std::size_t a, std::size_t b, const PointTrackStructVector& records,
                                         const PairCorrespondences& corr, const RelativeMotion& motion,
                                         const std::vector<uint64_t>& inliers) {
  std::vector<WeightedPointPair> rays;
  for (const uint64_t i : inliers) rays.push_back(corr.pairs.pairs[i]);
  // X2 = R X1 + t is X1 = Rᵀ (X2 - t).
  const std::vector<Eigen::Vector3d> points =
      triangulateTwoView(motion.rotation.transpose(), motion.translation, rays);
  PointTrackVector tracks;
  for (std::size_t k = 0; k < inliers.size(); ++k) {
    const std::size_t r = corr.recordIndex[inliers[k]];
    const PointTrackObservationBase* oa = lastObservation(records[r], a);
    const PointTrackObservationBase* ob = lastObservation(records[r], b);
    if (!oa || !ob) continue;
    PointTrack track;
    track.observations.reserve(2);
    track.observations.emplace_back(*oa);
    track.observations.emplace_back(*ob);
    track.position = points[k];
    track.id = static_cast<int32_t>(r);
    tracks.push_back(std::move(track));
  }
  return tracks;
}

void setPairPosesFromDecomposition(std::size_t a, std::size_t b, const RelativeMotion& motion,
                                   CameraImageVector& cameras) {
  const double first[6] = {0, 0, 0, 0, 0, 0};
  cameras[a].camera->externals().setParameters(first, OptimExtType::PositionAndOrientation, true);
  Eigen::Matrix3d R = motion.rotation;
  if (R.determinant() <= 0) R = -R;
  // The pose keeps the camera-to-world rotation: the transpose of the world-to-camera R.
  Rotation rotation;
  rotation.fromMatrix(R.transpose());
  const Eigen::Vector3d centre = -R.transpose() * motion.translation;
  const double second[6] = {rotation.omega(), rotation.phi(), rotation.kappa(), centre.x(), centre.y(), centre.z()};
  cameras[b].camera->externals().setParameters(second, OptimExtType::PositionAndOrientation, true);
}

void normalizePairBaseline(CameraImage& first, CameraImage& second, PointTrackVector& tracks) {
  const double distance = (first.camera->externals().position() - second.camera->externals().position()).norm();
  // Coincident centres would scale the pair by infinity and leave every pose and point NaN.
  if (!(distance > 0) || !std::isfinite(distance)) return;
  const RigidTransform scale(Eigen::Matrix3d::Identity(), Eigen::Vector3d::Zero(), 1.0 / distance);
  for (PointTrack& track : tracks) track.position = scale.apply(track.position);
  for (CameraImage* image : {&first, &second})
    if (image->calibrated) image->camera->externals().applyTransform(scale);
}

std::optional<CalibCameraPair> calibrateCameraPair(std::size_t a, std::size_t b, const ConfigParameters& config,
                                                   SceneState& scene, std::mt19937& generator,
                                                   const LoggerCallbacks& logger) {
  CameraImageVector& cameras = *scene.cameras;
  logger.log(10, kSeparatorLine);
  logger.log(10, text("Calibrate initial pair, cameras ", a, " [", fileOf(cameras, a), "] ", b, " [",
                      fileOf(cameras, b), "]"));
  logger.log(10, kSeparatorLine);
  const PairCorrespondences corr = pairCorrespondences(a, b, *scene.initialTracks);
  const std::size_t n = corr.pairs.pairs.size();
  if (n < config.minMatches) {
    logger.log(10, text("Failed to calibrate initial pair, not enough points to compute the essential matrix, found ",
                        n, " compared to threshold: ", config.minMatches));
    return std::nullopt;
  }
  logger.log(10, text("Compute essential matrix with ", n, " points."));
  const auto E = estimateEssentialMatrix(a, b, cameras, corr, config.minMatches, logger);
  if (!E) return std::nullopt;
  RelativeMotion motion;
  EssentialMatrixDecomposer::chooseSolution(E->essential, WeightedPointPairSubset(corr.pairs, E->inliers),
                                            motion.rotation, motion.translation);
  {
    std::ostringstream line;
    line << "Essential matrix decomposed to rotation:\n" << motion.rotation << " \n and translation:\n"
         << motion.translation;
    logger.log(10, line.str());
  }
  PointTrackVector tracks = createTracksFromInliers(a, b, *scene.initialTracks, corr, motion, E->inliers);
  if (tracks.empty()) {
    logger.log(10, "Unable to create tracks from inliers.");
    return std::nullopt;
  }
  setPairPosesFromDecomposition(a, b, motion, cameras);
  const double f = removeProjectionsByError(cameras, tracks, logger);
  if (f >= config.maxUnprojectedTrackFraction) {
    logger.log(10, text("Failed to calibrate initial pair: too many tracks fail to project on image, found ", f,
                        " compared to threshold: ", config.maxUnprojectedTrackFraction));
    return std::nullopt;
  }
  double h = 2.5 / config.meanFeatureScale * 10.0;
  for (const std::size_t i : {a, b})
    if (cameras[i].camera->internals().sensorModel() == SensorSpherical) h *= 6.0;
  const double g = rmsTrackReprojectionError(cameras, tracks);
  if (g >= h) {
    logger.log(10, text("Failed to calibrate initial pair, initial reprojection error too large, found ", g,
                        " compared to threshold: ", h));
    return std::nullopt;
  }
  logger.log(10, text("Reprojection error before bundle ", g));
  normalizePairBaseline(cameras[a], cameras[b], tracks);
  scene.markPzuzIzuvorated(a, b);
  const CancelCheck never = [] { return false; };
  std::vector<std::shared_ptr<AbstractCamera>> sensors = *scene.internals;
  runTwoCamerasBundleAdjustment(a, b, config, sensors, cameras, tracks, logger, never);
  cleanTracksAfterAugmentation(tracks, cameras, logger);
  const double l = rmsTrackReprojectionError(cameras, tracks);
  if (l >= h) {
    logger.log(10, text("Failed to calibrate initial pair, bundle reprojection error too large, found ", l,
                        " compared to threshold: ", h));
    scene.unmarkPzuzIzuvorated(a, b);
    return std::nullopt;
  }
  logger.log(10, text("Bundle reprojection error ", l));
  double v = 0.0;
  if (cameras[a].camera->internals().sensorModel() == SensorPerspective) {
    const double q = removeTracksVarianceBaseline(cameras, tracks, logger, 10.0, &v);
    if (q > config.maxVarianceTrackFraction) {
      logger.log(10, text("Failed to calibrate initial pair: too large fraction of tracks removed due to large "
                          "variance in 3d point, found ",
                          q, " compared to threshold: ", config.maxVarianceTrackFraction, "(relative baseline ", v,
                          ")"));
      scene.unmarkPzuzIzuvorated(a, b);
      return std::nullopt;
    }
  }
  logger.log(10, text("Camera pair relative variance baseline ", v));
  augmentTracks(config.maxBundleReprojectionError, config.augmentationReprojectionThreshold, AugmentScope{}, scene,
                tracks, generator, logger);
  runTwoCamerasBundleAdjustment(a, b, config, sensors, cameras, tracks, logger, never);
  cleanTracksAfterAugmentation(tracks, cameras, logger);
  normalizePairBaseline(cameras[a], cameras[b], tracks);
  const double w = rmsTrackReprojectionError(cameras, tracks);
  logger.log(10, text("Bundle reprojection error with augmented tracks ", w));
  scene.unmarkPzuzIzuvorated(a, b);
  CalibCameraPair pair;
  pair.first = a;
  pair.second = b;
  pair.matchCount = 2 * tracks.size();
  pair.reprojectionError = w;
  pair.relativeBaseline = v;
  pair.firstCentre = cameras[a].camera->externals().position();
  pair.secondCentre = cameras[b].camera->externals().position();
  pair.firstRotation = cameras[a].camera->externals().rotation();
  pair.secondRotation = cameras[b].camera->externals().rotation();
  pair.tracks = std::move(tracks);
  return pair;
}

void markPairStatusUsed(int32_t& entry) {
  if (entry == PairState::Blocked || entry == PairState::Exhausted) return;
  entry = entry == PairState::Released ? PairState::Exhausted : PairState::Tried;
}

void blockPairStatus(int32_t& entry) {
  if (entry != PairState::Exhausted) entry = PairState::Blocked;
}

void releaseBlockedStatus(int32_t& entry) {
  if (entry == PairState::Blocked) entry = PairState::Released;
}

std::vector<PairScore> scoreCameraPairsByTotalTrackLength(const PointTrackStructVector& records,
                                                          const CameraImageVector& cameras) {
  std::map<std::pair<std::size_t, std::size_t>, double> sums;
  // An observation of a removed image (-1, or past the list) has no image to test and scores
  // nothing instead of reading outside the images.
  const auto open = [&cameras](int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < cameras.size() && cameras[i].status == Enabled &&
           !cameras[i].calibrated;
  };
  for (const PointTrackStruct& record : records) {
    const auto& obs = record.observations;
    for (std::size_t i = 0; i < obs.size(); ++i)
      for (std::size_t j = i + 1; j < obs.size(); ++j) {
        const int32_t p = obs[i].imageIndex, q = obs[j].imageIndex;
        // Two observations of one image would score the image paired with itself, which the pair
        // calibration would then try as an initial pair of one camera.
        if (p == q || !open(p) || !open(q)) continue;
        const std::pair<std::size_t, std::size_t> key{static_cast<std::size_t>(std::min(p, q)),
                                                      static_cast<std::size_t>(std::max(p, q))};
        sums[key] += static_cast<double>(obs.size());
      }
  }
  std::vector<PairScore> out;
  out.reserve(sums.size());
  for (const auto& [key, sum] : sums) out.push_back({key.first, key.second, static_cast<float>(sum)});
  return out;
}

std::vector<PairScore> selectInitialPairCandidates(std::size_t limit, const std::vector<PairScore>& scored,
                                                   const SceneState& scene) {
  std::vector<PairScore> kept;
  // A scene without a pair-status list (or a shorter one) has never used any image: Fresh.
  const auto state = [&scene](std::size_t i) {
    return scene.pairStatus && i < scene.pairStatus->size() ? (*scene.pairStatus)[i] : PairState::Fresh;
  };
  for (auto it = scored.rbegin(); it != scored.rend(); ++it) {
    if (!isPairCandidateStatus(state(it->first)) || !isPairCandidateStatus(state(it->second))) continue;
    kept.push_back(*it);
    if (kept.size() == limit) break;
  }
  return kept;
}

void logInitialPairCandidates(const std::vector<PairScore>& candidates, const LoggerCallbacks& logger) {
  logger.log(20, kSeparatorLine);
  logger.log(20, "Initial camera pairs:");
  logger.log(20, kSeparatorLine);
  for (const PairScore& c : candidates)
    logger.log(20, text("Camera indexes ", c.first, " ", c.second, " score ", c.score));
}

CalibCameraPair chooseBestInitialPair(std::vector<CalibCameraPair> pairs, const LoggerCallbacks& logger) {
  std::size_t S = pairs.front().tracks.size();
  double d = pairs.front().relativeBaseline;
  for (const CalibCameraPair& p : pairs) {
    S = std::min(S, p.tracks.size());
    d = std::min(d, p.relativeBaseline);
  }
  const auto score = [S, d](const CalibCameraPair& p) {
    const double A = S == 0 ? 1.0 : static_cast<double>(p.tracks.size() / S);
    const double B = d > 0 ? p.relativeBaseline / d : 1.0;
    return A * B;
  };
  std::stable_sort(pairs.begin(), pairs.end(),
                   [&score](const CalibCameraPair& x, const CalibCameraPair& y) { return score(x) > score(y); });
  logger.log(20, kSeparatorLine);
  logger.log(20, "Scored calibrated initial camera pairs:");
  logger.log(20, kSeparatorLine);
  for (const CalibCameraPair& p : pairs)
    logger.log(20, text("Cams ", p.first, " ", p.second, " nrTracks ", p.tracks.size(), " relBaseline ",
                        p.relativeBaseline, " reprojError ", p.reprojectionError));
  return std::move(pairs.front());
}

InitialPairSearchResult findInitialPair(const std::vector<PairScore>& scored, const ConfigParameters& config,
                                        SceneState& scene, std::mt19937& generator, const LoggerCallbacks& logger,
                                        const std::function<bool()>& stop) {
  const std::vector<PairScore> candidates = selectInitialPairCandidates(config.maxInitialPairs, scored, scene);
  if (candidates.empty()) {
    logger.log(10, "No matches available to test an initial camera pair");
    bool anyBlocked = false;
    if (scene.pairStatus)
      for (int32_t& entry : *scene.pairStatus) {
        anyBlocked = anyBlocked || entry == PairState::Blocked;
        releaseBlockedStatus(entry);
      }
    return {anyBlocked ? InitialPairStatus::RelaxBlockSize : InitialPairStatus::NoCandidates, std::nullopt};
  }
  logInitialPairCandidates(candidates, logger);
  std::vector<CalibCameraPair> calibrated;
  for (const PairScore& c : candidates) {
    if (stop && stop()) return {InitialPairStatus::Cancelled, std::nullopt};
    auto pair = calibrateCameraPair(c.first, c.second, config, scene, generator, logger);
    if (pair) {
      calibrated.push_back(std::move(*pair));
    } else if (scene.pairStatus) {
      for (const std::size_t i : {c.first, c.second})
        if (i < scene.pairStatus->size()) markPairStatusUsed((*scene.pairStatus)[i]);
    }
  }
  if (calibrated.empty()) return {InitialPairStatus::NoneCalibrated, std::nullopt};
  return {InitialPairStatus::Found, chooseBestInitialPair(std::move(calibrated), logger)};
}

}  // namespace kwarel::calibration::isc
