#pragma once

// The keypoint step: tile planning within the memory budget, tiled extraction of one image file,
// the per-image worker and the step itself.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <boost/geometry/core/cs.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>

#include "ioimage/converters/PixelRangeAndWeights.h"
#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_processing/DepthExtractor.h"
#include "kwarel_calibration_processing/Worker.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

using ImageSizeMap = std::map<uint64_t, std::pair<uint64_t, uint64_t>>;
using PixelRangeMap = std::map<uint64_t, ioimage::converters::PixelRangeAndWeightsConfig>;
using FloatTile = FloatImage;
// A point in full-resolution image pixels; an image size is the point (width, height).
using PixelPoint = boost::geometry::model::d2::point_xy<int32_t>;
// A tile of an image: the min corner inclusive, the max corner exclusive.
using TileBox = boost::geometry::model::box<PixelPoint>;
// (tile box, image size) -> the tile as one float band.
using TileLoader = std::function<FloatTile(const TileBox& box, const PixelPoint& imageSize)>;

// "uint8", "uint12", "uint16", "float32"; std::out_of_range for other values.
std::string pixelTypeName(int32_t pixelType);

// Bilinear resampling by scale; centred or starting on the first pixel.
void scaleBilinear(const FloatTile& source, double scale, FloatTile& destination, bool centre);

// Reads the box of the image file and combines its bands into one float band in 0..1.
FloatTile readWeightedTile(const std::string& path, const ioimage::converters::PixelRangeAndWeights& weights,
                           const TileBox& box, const PixelPoint& imageSize);

// Tile size (in scaled pixels) so that the largest image's tile fits the budget (MB).
std::pair<uint32_t, uint32_t> computeFeatureTileSize(const ImageSizeMap& sizes, double scale, double budgetMB,
                                                     const LoggerCallbacks& logger);

// (workers, threads) for the budget: photos extracted side by side, up to half the hardware threads
// (at least 4, fewer under a thread limit), up to 4 of them in 80 % of the budget and more only in
// half of it, and the threads of their loops (half the hardware threads for each).
std::pair<uint64_t, uint64_t> computeFeatureWorkerCounts(double budgetMB, std::optional<uint64_t> threadLimit,
                                                         std::optional<uint64_t> threadCount, int64_t tileWidth,
                                                         int64_t tileHeight);

// The names by which the feature extraction step calls the two computations above.
inline std::pair<uint32_t, uint32_t> computeTileSize(const ImageSizeMap& sizes, double scale, double budgetMB,
                                                     const LoggerCallbacks& logger) {
  return computeFeatureTileSize(sizes, scale, budgetMB, logger);
}
inline std::pair<uint64_t, uint64_t> computeWorkerAndThreadCounts(double budgetMB, std::optional<uint64_t> threadLimit,
                                                                  std::optional<uint64_t> threadCount,
                                                                  int64_t tileWidth, int64_t tileHeight) {
  return computeFeatureWorkerCounts(budgetMB, threadLimit, threadCount, tileWidth, tileHeight);
}

void extractFeaturesFromTiles(TileLoader loader, uint32_t imageIndex, double scale, int32_t width, int32_t height,
                              int32_t tileWidth, int32_t tileHeight, bool useGpu, FeatureSet& features,
                              const LoggerCallbacks& logger);
void extractFeatures(const std::string& path, uint32_t imageIndex, double scale, int32_t width, int32_t height,
                     int32_t tileWidth, int32_t tileHeight, const ioimage::converters::PixelRangeAndWeights& weights,
                     bool useGpu, FeatureSet& features, const LoggerCallbacks& logger);

// Image sizes by sensor id, the first image of a sensor deciding.
ImageSizeMap imageSizesBySensor(const CameraImageVector& images);

// Some enabled image without the skip flag has no keypoints yet.
bool anyImageNeedsKeypoints(const CameraImageVector& images, const FeatureSet& features);

class FeatureExtractor : public Worker {
 public:
  FeatureExtractor(FeatureSet* features, const std::vector<FeatureExtractionImageInfo>* imageInfos,
                   ImageSizeMap imageSizes, PixelRangeMap pixelRanges, std::function<uint64_t(uint32_t)> imageIdOf,
                   std::function<bool(uint32_t)> needsKeypoints, std::function<void(uint32_t)> disableImage,
                   double featureScale, const LoggerCallbacks* logger, uint64_t maxCPUs, uint64_t maxRamMB,
                   bool useGpu, uint64_t threadOverride);
  ~FeatureExtractor() override;

  uint64_t workerCount() const { return workerCount_; }
  std::vector<uint32_t> processedImages() const;

 protected:
  // The worker machinery's slot for the step count: stepCount.
  bool prepare_steps(uint64_t& itemCount) override { return stepCount(itemCount); }
  bool do_step(uint64_t index) override;

 private:
  friend struct FeatureExtractorTestAccess;

  // One step per image info; reserves room for as many processed images. Always true.
  bool stepCount(uint64_t& itemCount);

  struct Counts {
    uint64_t budgetMB = 0;
    std::pair<uint32_t, uint32_t> tile;
    uint64_t workers = 1;
    uint64_t threads = 1;
  };
  // Budget, tile size and counts as the constructor derives them (logging as it does).
  static Counts planCounts(const ImageSizeMap& sizes, double featureScale, uint64_t maxCPUs, uint64_t maxRamMB,
                           uint64_t threadOverride, uint64_t availableMiB, uint64_t hardwareThreads,
                           const LoggerCallbacks& logger);

  FeatureExtractor(Counts counts, FeatureSet* features, const std::vector<FeatureExtractionImageInfo>* imageInfos,
                   ImageSizeMap imageSizes, PixelRangeMap pixelRanges, std::function<uint64_t(uint32_t)> imageIdOf,
                   std::function<bool(uint32_t)> needsKeypoints, std::function<void(uint32_t)> disableImage,
                   double featureScale, const LoggerCallbacks* logger, bool useGpu);

  bool useGpu = false;
  FeatureSet* features;
  std::vector<uint32_t> processedImages_;
  const std::vector<FeatureExtractionImageInfo>* imageInfos;
  ImageSizeMap imageSizes;
  PixelRangeMap pixelRanges;
  std::function<uint64_t(uint32_t)> imageIdOf;
  std::function<bool(uint32_t)> needsKeypoints;
  std::function<void(uint32_t)> disableImage;
  double featureScale = 1.0;
  const LoggerCallbacks* logger;
  int32_t tileWidth = 6000;
  int32_t tileHeight = 6000;
  uint64_t workerCount_ = 1;
  mutable std::mutex mutex_;
};

namespace modules {

using FeatureExtractionResult = std::tuple<std::unique_ptr<FeatureSet>, std::vector<uint32_t>>;

// The keypoint phase of a run: reuses an earlier features file where it covers the images,
// extracts the rest, optionally samples depths, and writes the features work file.
FeatureExtractionResult extractFeatures(const InitialProcessingSettings& settings,
                                        const std::vector<FeatureExtractionImageInfo>& imageInfos,
                                        const PixelRangeMap& pixelRanges, CameraImageVector& images,
                                        const std::unique_ptr<LoggerCallbacks>& logger,
                                        const InitialProcessingCallbacks& callbacks,
                                        const std::optional<DepthInputs>& depthInputs);

}  // namespace modules

}  // namespace kwarel::calibration
