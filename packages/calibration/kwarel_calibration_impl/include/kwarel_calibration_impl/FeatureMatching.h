#pragma once

// The matching step: descriptor matches per image pair (reusing an earlier matches file),
// homogeneous points per image, geometric verification into the relation store, and the work
// files they leave behind.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationMatrix.h"
#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_processing/Worker.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

// True when no sensor frees any internal parameter (an empty map included).
bool allInternalsNone(const std::map<uint64_t, OptimIntType>& internals);

// Descriptor matches of two images: nearest neighbours under the distance-ratio test, optionally
// kept only when each is the other's nearest. Serves the matching step and the block matching.
std::vector<DescriptorMatch> matchDescriptors(const DescMat& first, const DescMat& second, bool crossCheck);

// Progress mapped onto [from, to] of the given channel.
std::function<void(int)> subProgress(const std::function<void(int)>& progress, int from, int to);

// The path of each image index of the images (empty past the end), for the matching logs.
std::function<std::string(uint64_t)> imagePathOf(const CameraImageVector& images);

// Bearings (three values per keypoint) of every image's keypoints through its camera.
class HomPointsCalculator : public Worker {
 public:
  HomPointsCalculator(FeatureSet& features, const CameraImageVector& images);

 protected:
  // The worker machinery's slot for the step count: stepCount.
  bool prepare_steps(uint64_t& itemCount) override { return stepCount(itemCount); }
  bool do_step(uint64_t index) override;

 private:
  bool stepCount(uint64_t& itemCount);

  FeatureSet& features_;
  const CameraImageVector& images_;
};

// The threads and the GPU choice of the matching workers (ReMatchProcessing::Resources).
struct ReMatchResources {
  uint64_t maxCPUs = 1;
  bool useGPU = false;
};

// Geometric verification of the pairs that need it: a homography (planar runs) or an essential
// matrix fitted to the pair's matches, optionally a guided re-match by it and a second fit; the
// inliers become the pair's matches and the relation goes to the store. A rig capture pair in a
// planar run carries the pairs of its secondary cameras.
class MatchProcessingGeom : public Worker {
 public:
  struct Settings {
    bool planar = false;  // homographies instead of essential matrices (low-texture planar runs)
    double minimalDistanceBetweenImages = 0.0;
    bool useRigMatching = false;
    bool allRigsStandard = true;
    double inliersThreshold = 10.0;
    uint64_t minimalRequiredMatchesCount = 20;
    bool doMatchesCrossCheck = false;
    // Pairs added while processing: no guided re-matching, and a pair that fails keeps no matches.
    bool verifiedOnly = false;
  };

  MatchProcessingGeom(const ReMatchResources& resources, Settings settings, const CameraImageVector* images,
                      const FeatureSet* features, MatchSet* matches, TwoImageRelationMatrix* relations,
                      const LoggerCallbacks* logger);
  ~MatchProcessingGeom() override;

  // Verifies pair f of the match set with the given matcher.
  void verifyPair(std::size_t f, IDescriptorMatcher& matcher);

 protected:
  // The worker machinery's slot for the step count: stepCount.
  bool prepare_steps(uint64_t& itemCount) override { return stepCount(itemCount); }
  bool do_step(uint64_t index) override;

 private:
  friend struct MatchProcessingGeomTestAccess;

  // Chooses the pairs; the step count is their number (possibly 0). Always true.
  bool stepCount(uint64_t& itemCount);

  // Chooses the pairs to verify: those not matched and those without a relation of the wanted
  // kind, less the pairs with a disabled image and, in planar runs, pairs of images closer than
  // the minimal distance and secondary rig pairs that their capture pair carries.
  const std::vector<std::size_t>& choosePairs();
  // Per pair of the match set, the capture pair that carries it, or -1.
  const std::vector<int64_t>& rigLinks() const { return links_; }

  std::unique_ptr<IDescriptorMatcher> newMatcher() const;
  // The steps' log lines, one at a time: callers' sinks need not be thread-safe.
  void log(int level, const std::string& text);

  bool useGpu_;
  Settings settings_;
  const CameraImageVector* images_;
  const FeatureSet* features_;
  MatchSet* matches_;
  TwoImageRelationMatrix* relations_;
  const LoggerCallbacks* logger_;
  std::vector<std::size_t> todo_;
  std::vector<int64_t> links_;
  std::mutex mutex_;
  std::mutex logMutex_;
};

// The verification record of the matching step, from the settings and the caller's final flag.
MatchProcessingGeom::Settings makeMatchProcessingGeomSettings(const InitialProcessingSettings& settings,
                                                              bool verifiedOnly);

// Matching, then (when geometrically verified) verification, in place; false when a worker run
// failed or was stopped.
bool matchingSubStep(const InitialProcessingSettings& settings, const std::vector<ImagePair>& pairs,
                     const CameraImageVector& images, bool preProcessing, const std::vector<uint32_t>& computedImages,
                     FeatureSet& features, TwoImageRelationMatrix& relations, MatchSet& matches,
                     const LoggerCallbacks& logger, std::function<bool()> stop);

namespace modules {

using FeatureMatchingResult = std::tuple<MatchSet, TwoImageRelationMatrix>;

// The matching phase of a run; throws AbortProcessing when cancelled, FailedToCalibrateCameras
// when a worker run failed.
FeatureMatchingResult matchFeatures(const InitialProcessingSettings& settings, const std::vector<ImagePair>& pairs,
                                    const std::vector<uint32_t>& computedImages, const CameraImageVector& images,
                                    FeatureSet& features, bool preProcessing,
                                    const std::unique_ptr<LoggerCallbacks>& logger,
                                    const InitialProcessingCallbacks& callbacks);

}  // namespace modules

}  // namespace kwarel::calibration
