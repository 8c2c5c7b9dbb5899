/*
 * Gives each feature point of an image a depth read from that image's depth map, as work items
 * that can run side by side. prepare_steps reports one item per image and sizes the depth lists.
 * do_step then handles one image: it skips it or fetches its maps through the input callbacks, and
 * hands them to extractDepths. That function scales each point from sensor pixels to map cells and
 * reads the nearest one. Items share the feature set, but each writes only the list at its own
 * index.
 */
#include "kwarel_calibration_processing/DepthExtractor.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace kwarel::calibration {

namespace {

// Rounds halves away from zero.
int64_t nearest(double t) { return static_cast<int64_t>(t < 0 ? t - 0.5 : t + 0.5); }

// The upper bound is size - 1, so size must be at least 1; extractDepths returns early on empty
// maps for that reason. With size 640, 639.7 rounds to 640 and is clamped to 639.
int64_t clampIndex(double t, int64_t size) { return std::clamp<int64_t>(nearest(t), 0, size - 1); }

}  // namespace

// The pointers are stored, not what they point to, so those objects must outlive the extractor.
// inputs and logger may be null; features, images and sensorSizes are dereferenced unchecked.
DepthExtractor::DepthExtractor(FeatureSet* features, const std::vector<FeatureExtractionImageInfo>* images,
                               const std::map<uint64_t, std::pair<uint64_t, uint64_t>>* sensorSizes,
                               const DepthInputs* inputs, const LoggerCallbacks* logger, uint64_t threadBudget)
    : Worker(threadBudget), features_(features), images_(images), sensorSizes_(sensorSizes), inputs_(inputs),
      hasDepth_(inputs && inputs->depthMap), hasConfidence_(inputs && inputs->confidenceMap), logger_(logger) {}

// Stopping here matters because this runs while the members still exist; the base destructor runs
// only after they are gone.
DepthExtractor::~DepthExtractor() { stop(); }

bool DepthExtractor::prepare_steps(uint64_t& itemCount) {
  itemCount = images_->size();
  // A feature set read without depth lists gets one empty list per image before the items run in
  // parallel, so that image i has a list to fill instead of an index past the end.
  auto& depths = features_->depths();
  // The lists only grow, so depths that are already there survive and make do_step skip their
  // image.
  if (depths.size() < features_->imageCount()) depths.resize(features_->imageCount());
  return true;
}

// u runs along columns and v along rows, while the map is indexed row first, hence the swapped
// order.
float DepthExtractor::sampleNearest(const DepthMap& depth, double u, double v) {
  return depth(clampIndex(v, depth.rows()), clampIndex(u, depth.cols()));
}

// The result runs parallel to points: entry i belongs to point i, and is absent where no usable
// depth was found.
std::vector<std::optional<float>> DepthExtractor::extractDepths(const DepthMap& depth,
                                                                std::pair<uint64_t, uint64_t> imageSize,
                                                                const std::vector<Keypoint>& points,
                                                                const std::optional<DepthConfidence>& confidence) {
  if (confidence && (confidence->values.rows() != depth.rows() || confidence->values.cols() != depth.cols()))
    throw std::runtime_error("Cannot extract depths: dimensions of depth map (" + std::to_string(depth.cols()) + ", " +
                             std::to_string(depth.rows()) + ") are not equal to dimensions of confidence map (" +
                             std::to_string(confidence->values.cols()) + ", " +
                             std::to_string(confidence->values.rows()) + ")");
  std::vector<std::optional<float>> out(points.size());
  // An empty map has nothing to sample (the nearest cell would be index -1), and an image size of
  // 0 gives no scale: every depth stays absent.
  if (depth.rows() == 0 || depth.cols() == 0 || imageSize.first == 0 || imageSize.second == 0) return out;
  // The map may be coarser than the image: 640 columns for a 4000 pixel wide image give 0.16 cells
  // per pixel.
  const double sx = static_cast<double>(depth.cols()) / static_cast<double>(imageSize.first);
  const double sy = static_cast<double>(depth.rows()) / static_cast<double>(imageSize.second);
  const auto n = static_cast<int64_t>(points.size());
#pragma omp parallel for schedule(dynamic)
  for (int64_t i = 0; i < n; ++i) {
    const Keypoint& p = points[static_cast<std::size_t>(i)];
    // Cell k covers k to k + 1, so its centre lies at k + 0.5 and the half is taken off before
    // rounding. At 0.16, x = 90 gives 14.4 - 0.5 = 13.9, cell 14; x = 0 gives -0.5, which rounds
    // to -1 and is clamped to 0.
    const double u = p.x * sx - 0.5;
    const double v = p.y * sy - 0.5;
    std::optional<float> value;
    if (confidence) {
      const uint8_t c = confidence->values(clampIndex(v, depth.rows()), clampIndex(u, depth.cols()));
      // The comparison is strict: a confidence equal to the threshold leaves the depth absent.
      if (static_cast<double>(c) > confidence->threshold) value = sampleNearest(depth, u, v);
    } else {
      value = sampleNearest(depth, u, v);
    }
    if (value && !std::isfinite(*value)) value.reset();
    out[static_cast<std::size_t>(i)] = value;
  }
  return out;
}

bool DepthExtractor::do_step(uint64_t i) {
  const FeatureExtractionImageInfo& image = (*images_)[i];
  auto& depths = features_->depths();
  // The index is checked before the keypoints are read. It also covers the write to depths[i]
  // below, since prepare_steps made that list at least imageCount long.
  const bool hasPoints = i < features_->imageCount() && !features_->keypoints()[i].empty();
  const bool hasDepths = i < depths.size() && !depths[i].empty();
  if (!hasPoints || hasDepths || !hasDepth_) {
    if (logger_ && logger_->info)
      logger_->log(20, std::to_string(i) + " no depth extracted for " + image.path);
    return true;
  }
  const std::optional<DepthMap> map = inputs_->depthMap(image.path);
  // An image without a depth map counts as done and keeps its empty list.
  if (!map) return true;
  std::string message = " extracting depth for feature image [" + std::to_string(i) + "] " +
                        std::filesystem::path(image.path).filename().string() + " from depth map with dimensions (" +
                        std::to_string(map->cols()) + " x " + std::to_string(map->rows()) + ")";
  if (map->size() > 0) {
    const auto bad = std::count_if(map->data(), map->data() + map->size(), [](float x) { return !std::isfinite(x); });
    if (bad > 0)
      message += "(depth map has " + std::to_string(bad) + " inf or NaN values, they will be filtered out)";
  }
  std::optional<DepthConfidence> confidence;
  if (hasConfidence_) {
    if (auto values = inputs_->confidenceMap(image.path)) {
      message += " and confidence map with dimensions (" + std::to_string(values->cols()) + " x " +
                 std::to_string(values->rows()) + ")";
      // If the callback yields no confidence map, confidence stays empty and the depths are taken
      // unfiltered.
      confidence = DepthConfidence{std::move(*values), inputs_->confidenceThreshold};
    }
  }
  const auto size = sensorSizes_->find(image.sensorId);
  if (size == sensorSizes_->end()) throw std::out_of_range("invalid map<K, T> key");
  depths[i] = extractDepths(*map, size->second, features_->keypoints()[i], confidence);
  if (logger_) logger_->log(20, message);
  return true;
}

}  // namespace kwarel::calibration
