#include "kwarel_calibration_impl/FeatureMatching.h"

#include <algorithm>
#include <utility>

#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationEssentialMatrix.h"
#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_optimization/PointPairs.h"

namespace kwarel::calibration {

bool allInternalsNone(const std::map<uint64_t, int32_t>& internals) {
  return std::all_of(internals.begin(), internals.end(), [](const auto& entry) { return entry.second == 0; });
}

std::vector<DescriptorMatch> matchDescriptors(const DescMat& first, const DescMat& second, bool crossCheck) {
  auto matcher = createDescriptorMatcher("DistFrac");
  setDistFracParameters(*matcher, 1e9f, 0.8f, crossCheck);
  return matcher->match(first, second);
}

std::function<void(int)> subProgress(const std::function<void(int)>& progress, int from, int to) {
  if (!progress) return [](int) {};
  return [progress, from, to](int value) { progress(from + (to - from) * std::clamp(value, 0, 100) / 100); };
}

MatchGeomSettings makeMatchProcessingGeomSettings(const InitialProcessingSettings& settings, bool preProcessing) {
  MatchGeomSettings out;
  out.planar = settings.calibType == 2;
  out.minimalDistanceBetweenImages = settings.minimalDistanceBetweenImages;
  out.useRigMatching = settings.useRigMatching;
  out.allRigsStandard = allRigsStandard(settings.rigOptimization);
  out.inliersThreshold = settings.inliersThreshold;
  out.minimalRequiredMatchesCount = settings.minimalRequiredMatchesCount;
  out.doMatchesCrossCheck = settings.doMatchesCrossCheck;
  out.preProcessing = preProcessing;
  return out;
}

// --- Descriptor matching ---------------------------------------------------------------------

MatchProcessing::MatchProcessing(uint64_t maxCPUs, bool useGpu, bool crossCheck, const FeatureSet* features,
                                 MatchSet* matches, const LoggerCallbacks* logger)
    : Worker(std::max<uint64_t>(maxCPUs, 1)), crossCheck_(crossCheck), features_(features), matches_(matches),
      logger_(logger) {
  if (useGpu && logger_->info) logger_->info("GPU not available");
}

bool MatchProcessing::prepare_steps(uint64_t& itemCount) {
  todo_ = matches_->unmatchedPairs();
  itemCount = todo_.size();
  return true;
}

bool MatchProcessing::do_step(uint64_t index) {
  const std::size_t k = todo_[index];
  const auto [a, b] = matches_->pairs[k];
  const auto& descriptors = features_->descriptors();
  if (a >= descriptors.size() || b >= descriptors.size()) return false;
  // Each step owns its pair's slots; the vectors themselves do not change size during the run.
  matches_->matches[k] = matchDescriptors(descriptors[a], descriptors[b], crossCheck_);
  matches_->matched[k] = true;
  return true;
}

// --- Homogeneous points ----------------------------------------------------------------------

HomPointsCalculator::HomPointsCalculator(FeatureSet* features, const CameraImageVector* images)
    : Worker(1), features_(features), images_(images) {}

bool HomPointsCalculator::prepare_steps(uint64_t& itemCount) {
  if (features_->homogeneousPoints().size() < features_->keypoints().size())
    features_->homogeneousPoints().resize(features_->keypoints().size());
  itemCount = std::min<std::size_t>(images_->size(), features_->keypoints().size());
  return true;
}

bool HomPointsCalculator::do_step(uint64_t index) {
  const auto& keypoints = features_->keypoints()[index];
  std::vector<double>& out = features_->homogeneousPoints()[index];
  out.assign(keypoints.size() * 3, 0.0);
  const auto& camera = (*images_)[index].camera;
  if (!camera) return true;
  for (std::size_t i = 0; i < keypoints.size(); ++i) {
    Eigen::Vector3d ray;
    // A keypoint outside the camera's model keeps a zero bearing, which no estimate uses.
    if (!camera->pixelToRay(Eigen::Vector2d(keypoints[i].x, keypoints[i].y), ray)) continue;
    out[3 * i] = ray.x();
    out[3 * i + 1] = ray.y();
    out[3 * i + 2] = ray.z();
  }
  return true;
}

// --- Geometric verification ------------------------------------------------------------------

MatchProcessingGeom::MatchProcessingGeom(uint64_t maxCPUs, MatchGeomSettings settings, const CameraImageVector* images,
                                         const FeatureSet* features, MatchSet* matches,
                                         TwoImageRelationMatrix* relations, const LoggerCallbacks* logger)
    : Worker(std::max<uint64_t>(maxCPUs, 1)), settings_(settings), images_(images), features_(features),
      matches_(matches), relations_(relations), logger_(logger) {}

bool MatchProcessingGeom::prepare_steps(uint64_t& itemCount) {
  todo_.clear();
  for (std::size_t k = 0; k < matches_->pairs.size(); ++k) {
    if (k >= relations_->relations.size()) relations_->insertPair(k, matches_->pairs[k]);
    if (!relations_->relations[k]) todo_.push_back(k);
  }
  itemCount = todo_.size();
  return true;
}

bool MatchProcessingGeom::do_step(uint64_t index) {
  const std::size_t k = todo_[index];
  const auto [a, b] = matches_->pairs[k];
  const auto& points = features_->homogeneousPoints();
  auto relation = std::make_shared<TwoImageRelationEssentialMatrix>();
  relation->firstImage = a;
  relation->secondImage = b;
  const auto& matches = matches_->matches[k];
  if (a < points.size() && b < points.size() && matches.size() >= std::max<uint64_t>(settings_.minimalRequiredMatchesCount, 5)) {
    PointPairSet set;
    for (const DescriptorMatch& m : matches) {
      const double* p = points[a].data() + 3 * std::size_t{m.first};
      const double* q = points[b].data() + 3 * std::size_t{m.second};
      const bool usable = 3 * std::size_t{m.first} + 2 < points[a].size() &&
                          3 * std::size_t{m.second} + 2 < points[b].size() && (p[2] != 0.0 || p[0] != 0.0) &&
                          (q[2] != 0.0 || q[0] != 0.0);
      set.add(WeightedPointPair(usable ? Eigen::Vector3d(p[0], p[1], p[2]) : Eigen::Vector3d::UnitZ(),
                                usable ? Eigen::Vector3d(q[0], q[1], q[2]) : Eigen::Vector3d::UnitZ(),
                                usable ? 1.0 : 0.0));
    }
    const auto& first = (*images_)[a].camera;
    const auto& second = (*images_)[b].camera;
    if (first && second)
      relation->estimate(set, a, b, first->internalsHandle(), second->internalsHandle(), settings_.inliersThreshold,
                         true);
    if (relation->inliers.size() < settings_.minimalRequiredMatchesCount) relation->status = RelationEstimationFailed;
  }
  if (settings_.preProcessing && !relation->isValid()) matches_->matches[k].clear();
  relations_->setRelation(k, relation);
  if (logger_->detail) {
    CallbackStream(logger_->detail) << "Pair " << a << "," << b << ": " << matches.size() << " matches, "
                                    << relation->inliers.size() << " inliers";
  }
  return true;
}

// --- The step --------------------------------------------------------------------------------

bool matchingSubStep(const InitialProcessingSettings& settings, const std::vector<ImagePair>& pairs,
                     const CameraImageVector& images, bool preProcessing, const std::vector<uint32_t>& computedImages,
                     FeatureSet& features, TwoImageRelationMatrix& relations, MatchSet& matches,
                     const LoggerCallbacks& logger, std::function<bool()> stop) {
  const std::string stars(53, '*');
  if (logger.info) {
    logger.info(stars);
    logger.info("************ matching        ************************");
    logger.info(stars);
  }
  const FeatureLogger featureLogger = makeFeatureLogger(logger);
  const std::string& earlier = settings.previousOriginalMatchesPath ? *settings.previousOriginalMatchesPath
                                                                    : settings.originalMatchesPath;
  const std::vector<uint64_t> ids = images.imageIds();
  if (!earlier.empty()) {
    if (auto read = readMatchSetFile(earlier, images.imagePaths(), ids, featureLogger)) matches = std::move(*read);
  }
  setPairs(matches, pairs, ids);
  invalidateImages(matches, computedImages);

  const std::function<void(int)> progress = [&logger](int v) {
    if (logger.progress) logger.progress(v);
  };
  const bool verify = settings.matchingAlgo == 1;
  const auto matchingProgress = verify ? subProgress(progress, 0, 60) : progress;
  const auto verificationProgress = verify ? subProgress(progress, 60, 100) : std::function<void(int)>([](int) {});

  if (needsMatching(matches)) {
    if (logger.debug) logger.debug("Normal matching needs processing.");
    MatchProcessing worker(settings.maxCPUs, settings.useGpu, settings.doMatchesCrossCheck, &features, &matches,
                           &logger);
    worker.setCancelCallback(stop);
    if (!worker.runStep("Computing matches", std::max<uint64_t>(settings.maxCPUs, 1), matchingProgress))
      return false;
  } else {
    matchingProgress(0);
    if (logger.info) logger.info("No additional matching required.");
    matchingProgress(100);
  }
  if (settings.writeWorkFiles) writeMatchSetFile(settings.originalMatchesPath, matches);

  if (verify) {
    if (logger.debug) logger.debug("TIR matching");
    relations.restrictToPairs(matches.pairs, images.imagePaths());
    if (relations.emptySlotCount() != 0 || relations.relations.size() < matches.pairs.size()) {
      HomPointsCalculator points(&features, &images);
      points.setCancelCallback(stop);
      if (!points.runStep("Calculate homogeneous points", std::max<uint64_t>(settings.maxCPUs, 1), [](int) {}))
        return false;
      MatchProcessingGeom geom(settings.maxCPUs, makeMatchProcessingGeomSettings(settings, preProcessing), &images,
                               &features, &matches, &relations, &logger);
      geom.setCancelCallback(stop);
      if (!geom.runStep("Computing geometrically verified matches", std::max<uint64_t>(settings.maxCPUs, 1),
                        verificationProgress))
        return false;
      if (settings.writeWorkFiles) {
        if (const auto error = writeImageRelations(relations, settings.imageRelationPath); error && logger.error)
          logger.error(error->what());
      }
    }
  }
  if (settings.writeWorkFiles) writeMatchSetFile(settings.matchesPath, matches);
  return true;
}

namespace modules {

FeatureMatchingResult matchFeatures(const InitialProcessingSettings& settings, const std::vector<ImagePair>& pairs,
                                    const std::vector<uint32_t>& computedImages, const CameraImageVector& images,
                                    FeatureSet& features, bool preProcessing,
                                    const std::unique_ptr<LoggerCallbacks>& loggerPointer,
                                    const InitialProcessingCallbacks& callbacks) {
  const LoggerCallbacks& logger = *loggerPointer;
  logger.reportStatus(LoggerCallbacks::ProgressStatus::Started);
  MatchSet matches;
  TwoImageRelationMatrix relations;
  const std::function<bool()> stop = [cancel = callbacks.cancel] { return cancel && cancel(); };
  if (!matchingSubStep(settings, pairs, images, preProcessing, computedImages, features, relations, matches, logger,
                       stop))
    failStep(logger, callbacks, "Feature matching");
  if (callbacks.cancelled()) {
    logger.reportStatus(LoggerCallbacks::ProgressStatus::Aborted);
    throw AbortProcessing();
  }
  logger.reportStatus(LoggerCallbacks::ProgressStatus::Finished);
  return {std::move(matches), TwoImageRelationMatrix(relations)};
}

}  // namespace modules

}  // namespace kwarel::calibration
