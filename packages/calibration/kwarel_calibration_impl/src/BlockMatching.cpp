/*
 * Turns images into candidate tracks and adjusts the internal camera parameters of a block.
 * Features are extracted per image, matched per pair and checked against an essential matrix, and
 * the surviving matches are joined into tracks by connected components. The stages are linked by
 * position: a feature number means the same entry in the pixels, scales and descriptors of its
 * image. The adjustment of the internals is a separate step that works on cameras and tracks
 * already built.
 */
#include "kwarel_calibration_impl/BlockMatching.h"

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_features/Detectors.h"
#include "kwarel_calibration_imagerelation/EssentialHypothesis.h"
#include "kwarel_calibration_imagerelation/EssentialMatrixEstimator.h"
#include "kwarel_calibration_optimization/Ransac.h"

namespace kwarel::calibration {

// Keypoints of the half-resolution image, the strongest `maxFeatures`, in full-resolution pixels.
ImageFeatures extractFeatures(const std::string& path, int fullWidth, std::size_t maxFeatures) {
  const cv::Mat gray = cv::imread(path, cv::IMREAD_REDUCED_GRAYSCALE_2);
  ImageFeatures out;
  // The Eigen map below assumes rows without gaps, so a padded image is refused just like an
  // unreadable one, and the caller gets empty features.
  if (gray.empty() || !gray.isContinuous()) return out;
  const FloatImage image = Eigen::Map<const ByteImage>(gray.data, gray.rows, gray.cols).cast<float>() / 255.0f;
  Features2dSiftLdah detector(1);
  // The ratio tells the detector how far the image was reduced: 2000 columns read from a 4000
  // pixel wide original give 0.5.
  detector.setParameters(static_cast<float>(gray.cols) / static_cast<float>(fullWidth), 0);
  KeypointList keypoints;
  detector.detect(image, keypoints);
  // A stable sort keeps equal responses in detection order, so the cut at the limit is repeatable.
  // Descriptors are computed after the cut, which saves the work for dropped keypoints.
  std::stable_sort(keypoints.begin(), keypoints.end(),
                   [](const DetectedKeypoint& a, const DetectedKeypoint& b) { return a.response > b.response; });
  if (keypoints.size() > maxFeatures) keypoints.resize(maxFeatures);
  detector.compute(image, keypoints, out.descriptors);
  for (const DetectedKeypoint& k : keypoints) {
    out.pixels.emplace_back(k.x, k.y);
    out.scales.push_back(k.size);
  }
  return out;
}

// Descriptor matches kept by an essential matrix within 4 pixels.
PairMatches verifiedMatches(std::size_t a, std::size_t b, const std::vector<ImageFeatures>& features,
                            const CameraImageVector& cameras, double focal) {
  PairMatches out{a, b, {}};
  // Each early return hands back the pair with an empty inlier list, which adds no links in
  // candidateRecords.
  if (features[a].pixels.size() < kMinimalInliers || features[b].pixels.size() < kMinimalInliers) return out;
  const auto matches = matchDescriptors(features[a].descriptors, features[b].descriptors, true);
  if (matches.size() < kMinimalInliers) return out;
  // One ray pair is added per match, in the same order, so an inlier index from the estimator can
  // be used directly as an index into the matches. Skipping a match in this loop would break that.
  PointPairSet set;
  for (const DescriptorMatch& m : matches) {
    Eigen::Vector3d ra, rb;
    cameras[a].camera->pixelToRay(features[a].pixels[m.first], ra);
    cameras[b].camera->pixelToRay(features[b].pixels[m.second], rb);
    set.pairs.emplace_back(ra, rb, 1.0);
  }
  set.weightedCount = set.pairs.size();
  // Rays have no pixel unit, so the 4 pixel limit is divided by the focal length: a focal length
  // of 4000 pixels gives 0.001.
  MultipleSolutionErrorEstimator<TwoSidedSampsonErrorEstimator> estimator{TwoSidedSampsonErrorEstimator(4.0 / focal)};
  EssentialHypothesis hypothesis;
  std::mt19937 generator = makeRansacGenerator();
  if (ransac(generator, hypothesis, set, estimator, RefineNone, 0.999, 2000, 200) != Success) return out;
  if (estimator.inliers.size() < kMinimalInliers) return out;
  for (const uint64_t i : estimator.inliers) out.inliers.emplace_back(matches[i].first, matches[i].second);
  return out;
}

// Tracks over the verified matches: connected features; an image seen twice in one of them is
// left out of it.
PointTrackStructVector candidateRecords(const std::vector<ImageFeatures>& features,
                                        const std::vector<PairMatches>& pairs) {
  // Gives every feature one global number. Images with 3, 5 and 2 features get the offsets 0, 3, 8
  // and a total of 10, so feature 4 of image 1 is number 7.
  std::vector<std::size_t> offset(features.size() + 1, 0);
  for (std::size_t i = 0; i < features.size(); ++i) offset[i + 1] = offset[i] + features[i].pixels.size();
  std::vector<std::size_t> parent(offset.back());
  std::iota(parent.begin(), parent.end(), 0);
  // Finds the representative of a set and shortens the path on the way by pointing nodes at their
  // grandparents, which keeps later lookups fast.
  const auto find = [&parent](std::size_t x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  };
  for (const PairMatches& p : pairs)
    for (const auto& [fa, fb] : p.inliers) parent[find(offset[p.first] + fa)] = find(offset[p.second] + fb);
  std::map<std::size_t, std::vector<std::pair<std::size_t, std::size_t>>> groups;
  for (std::size_t i = 0; i < features.size(); ++i)
    for (std::size_t f = 0; f < features[i].pixels.size(); ++f) groups[find(offset[i] + f)].emplace_back(i, f);
  PointTrackStructVector records;
  for (const auto& [root, members] : groups) {
    if (members.size() < 2) continue;
    // Two features of one image in the same component contradict each other, and nothing tells
    // which is right, so both are dropped. A component with features in images A, B, B keeps only
    // A and yields no record.
    std::map<std::size_t, int> seen;
    for (const auto& m : members) ++seen[m.first];
    PointTrackStruct record;
    for (const auto& [image, f] : members) {
      if (seen[image] > 1) continue;
      PointTrackObservationBase o;
      o.pixel = features[image].pixels[f];
      // The scale is a quarter of the keypoint size but at least 1: size 10 gives 2.5, size 3
      // gives 1.
      o.scale = std::max(1.0f, features[image].scales[f] / 4.0f);
      o.imageIndex = static_cast<int32_t>(image);
      o.featureId = static_cast<int32_t>(f);
      record.observations.push_back(o);
    }
    if (record.observations.size() >= 2) records.push_back(record);
  }
  return records;
}

bool optimizeBlockInternals(CalibrateProcessingCommon& common, const isc::ConfigParameters& config,
                            const isc::SceneState& scene, CameraImageVector& cameras, PointTrackVector& tracks) {
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = {{1, OptimIntType::All}};
  ICalibrationBundle::AdjustmentParameters parameters;
  parameters.toleranceA = 1e-30;
  parameters.toleranceB = 0.01;
  // The stop threshold follows the configured error limit: a limit of 2.0 stops at 0.2.
  parameters.rmsStopThreshold = config.maxBundleReprojectionError / 10.0;
  parameters.relativeDecreaseStopThreshold = 0.0;
  ICalibrationBundle::BundleImages selection;
  // Only images in the calibration order take part.
  selection.images.assign(scene.calibrationOrder.begin(), scene.calibrationOrder.end());
  return common.runBundle(control, parameters, selection, 0, {{1, RigSecondaryProcType::none}}, {0, 0, 0}, 0,
                          BundleData{&cameras, &tracks, nullptr}, nullptr);
}

}  // namespace kwarel::calibration
