#pragma once

// The matching step: descriptor matches per image pair (reusing an earlier matches file),
// homogeneous points per image, geometric verification into the relation store, and the work
// files they leave behind.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationMatrix.h"
#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_processing/Worker.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

// True when no sensor frees any internal parameter (an empty map included).
bool allInternalsNone(const std::map<uint64_t, int32_t>& internals);

// Descriptor matches of two images: nearest neighbours under the distance-ratio test, optionally
// kept only when each is the other's nearest. Serves the matching step and the block matching.
std::vector<DescriptorMatch> matchDescriptors(const DescMat& first, const DescMat& second, bool crossCheck);

// Progress mapped onto [from, to] of the given channel.
std::function<void(int)> subProgress(const std::function<void(int)>& progress, int from, int to);

struct MatchGeomSettings {
  bool planar = false;
  double minimalDistanceBetweenImages = 0.0;
  bool useRigMatching = false;
  bool allRigsStandard = true;
  double inliersThreshold = 4.0;
  uint64_t minimalRequiredMatchesCount = 20;
  bool doMatchesCrossCheck = true;
  bool preProcessing = false;
};

// The verification record of the matching step, from the settings and the caller's final flag.
MatchGeomSettings makeMatchProcessingGeomSettings(const InitialProcessingSettings& settings, bool preProcessing);

// Descriptor matching of every pair of the match set not yet matched.
class MatchProcessing : public Worker {
 public:
  MatchProcessing(uint64_t maxCPUs, bool useGpu, bool crossCheck, const FeatureSet* features, MatchSet* matches,
                  const LoggerCallbacks* logger);

 protected:
  bool prepare_steps(uint64_t& itemCount) override;
  bool do_step(uint64_t index) override;

 private:
  bool crossCheck_;
  const FeatureSet* features_;
  MatchSet* matches_;
  const LoggerCallbacks* logger_;
  std::vector<std::size_t> todo_;
};

// Bearings (three values per keypoint) of every image's keypoints through its camera.
class HomPointsCalculator : public Worker {
 public:
  HomPointsCalculator(FeatureSet* features, const CameraImageVector* images);

 protected:
  bool prepare_steps(uint64_t& itemCount) override;
  bool do_step(uint64_t index) override;

 private:
  FeatureSet* features_;
  const CameraImageVector* images_;
};

// Essential-matrix verification of every pair of the match set without a relation; a pair keeps
// its relation when at least the required number of matches are inliers. In the pre-matching pass
// a pair that fails also loses its matches, so that only verified pairs show matches.
class MatchProcessingGeom : public Worker {
 public:
  MatchProcessingGeom(uint64_t maxCPUs, MatchGeomSettings settings, const CameraImageVector* images,
                      const FeatureSet* features, MatchSet* matches, TwoImageRelationMatrix* relations,
                      const LoggerCallbacks* logger);

 protected:
  bool prepare_steps(uint64_t& itemCount) override;
  bool do_step(uint64_t index) override;

 private:
  MatchGeomSettings settings_;
  const CameraImageVector* images_;
  const FeatureSet* features_;
  MatchSet* matches_;
  TwoImageRelationMatrix* relations_;
  const LoggerCallbacks* logger_;
  std::vector<std::size_t> todo_;
};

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
