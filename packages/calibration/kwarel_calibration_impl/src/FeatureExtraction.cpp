/*
 * Finds keypoints in photos tile by tile, with tile size and worker count fitted to a memory
 * budget, and can add depth to the same feature set. modules::extractFeatures drives the run: it
 * may load earlier features, then builds a FeatureExtractor, whose planCounts settles the budget,
 * tile and workers before any image is read. Each do_step handles one image by cutting it into
 * tiles, which are read, converted to float, scaled down and passed to the shared FeatureSet. An
 * image that throws during extraction is disabled and the run goes on, while a step that fails as
 * a whole ends the run with an exception. The mutex guards the list of processed images, not the
 * feature set.
 */
#include "kwarel_calibration_impl/FeatureExtraction.h"

#include "FeatureWorkerCounts.h"
#include "kwarel_calibration_impl/StrategyOptions.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <variant>

#include <unistd.h>


#include "ioimage/Image.h"
#include "ioimage/converters/Conversions.h"
#include "ioimage/readers/ImageReaderDriver.h"
#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_ioutils/ResourceProbes.h"
#include "sys/file/FileSystem.h"

namespace kwarel::calibration {

namespace {

// At least 1, so the worker and thread arithmetic never starts from a zero or negative probe
// result.
uint64_t hardwareThreads() { return static_cast<uint64_t>(std::max<int32_t>(1, hardwareConcurrency())); }

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int32_t roundHalfAway(double v) { return static_cast<int32_t>(std::lround(v)); }

// One destination line of the bilinear resampling: pixel j samples the cell (r0, c0) of the two
// source lines at the fractions (fx, fy), in double:
// p00 (1 - fx - (fy - t)) + p01 (fx - t) + p10 (fy - t) + p11 t with t = fx fy.
void blendRow(const float* top, const float* bottom, const Eigen::Index* column, const double* fractions, double fy,
              float* out, int32_t outCols) {
  // The four weights add up to 1, so a flat area keeps its value. With fx = 0.25 and fy = 0.5, t
  // is 0.125 and the weights are 0.375, 0.125, 0.375 and 0.125. column[j] + 1 must still be a
  // valid source column, which scaleBilinear ensures by its clamp.
  for (int32_t j = 0; j < outCols; ++j) {
    const Eigen::Index c0 = column[j];
    const double fx = fractions[j];
    const double t = fx * fy;
    out[j] = static_cast<float>(top[c0] * (1.0 - fx - (fy - t)) + top[c0 + 1] * (fx - t) + bottom[c0] * (fy - t) +
                                bottom[c0 + 1] * t);
  }
}

}  // namespace

// A code outside 0 to 3 throws instead of giving a placeholder, so a new pixel type needs a case
// here before do_step can log its images.
std::string pixelTypeName(int32_t pixelType) {
  switch (pixelType) {
    case 0: return "uint8";
    case 1: return "uint12";
    case 2: return "uint16";
    case 3: return "float32";
    default: throw std::out_of_range("invalid map<K, T> key");
  }
}

// Resamples by mapping each output pixel back to a source position and blending the 2 x 2 cell
// around it. Source and destination must be different objects, because the destination is resized
// before the source is read.
void scaleBilinear(const FloatTile& source, double scale, FloatTile& destination, bool centre) {
  const auto rows = source.rows();
  const auto cols = source.cols();
  // Each sample reads a cell of two rows and two columns, so a single row or column has no cell to
  // read.
  if (rows < 2 || cols < 2) throw std::runtime_error("scaleBilinear: input image must have at least 2 pixels per dimension");
  // Written as a negated comparison so that a NaN scale is refused too, along with zero and
  // negative ones.
  if (!(scale >= std::numeric_limits<double>::epsilon()))
    throw std::runtime_error("scaleBilinear: requested scale is smaller than precision");
  // Adding 0.5 before the cast rounds to the nearest size: 5 rows at scale 0.5 give 3, and 4 rows
  // give 2.
  const auto outRows = static_cast<int32_t>(static_cast<double>(rows) * scale + 0.5);
  const auto outCols = static_cast<int32_t>(static_cast<double>(cols) * scale + 0.5);
  if (outRows < 1 || outCols < 1)
    throw std::runtime_error("scaleBilinear: output image has a zero dimension for the requested downscaling");
  destination.resize(outRows, outCols);
  const double inv = 1.0 / scale;
  // With centre set, the sample positions sit symmetrically in the source. For 4 rows at scale
  // 0.5, inv is 2 and the offset is 0.5, so the two output rows sample at 0.5 and 2.5, equally far
  // from both ends. Without it they sample at 0 and 2, and output pixel 0 falls exactly on source
  // pixel 0.
  const double offRow = centre ? ((inv - 1.0) + static_cast<double>(rows) - outRows * inv) * 0.5 : 0.0;
  const double offCol = centre ? ((inv - 1.0) + static_cast<double>(cols) - outCols * inv) * 0.5 : 0.0;
  // The source columns and their fractions are the same on every output row.
  std::vector<Eigen::Index> column(static_cast<std::size_t>(outCols));
  std::vector<double> fractions(static_cast<std::size_t>(outCols));
  for (int32_t j = 0; j < outCols; ++j) {
    const double sx = j * inv + offCol;
    // The cell starts at cols - 2 at the latest, so that c0 + 1 exists. The fraction is taken from
    // the clamped cell and can therefore leave the range 0 to 1: 4 columns at scale 2 without
    // centring put the last sample at 3.5, which becomes cell 2 with fraction 1.5 and extends the
    // line through the last two pixels.
    const auto c0 = static_cast<Eigen::Index>(std::clamp<double>(std::trunc(sx), 0.0, static_cast<double>(cols - 2)));
    column[static_cast<std::size_t>(j)] = c0;
    fractions[static_cast<std::size_t>(j)] = sx - static_cast<double>(c0);
  }
#pragma omp parallel for schedule(static)
  for (int32_t i = 0; i < outRows; ++i) {
    const double sy = i * inv + offRow;
    // The same clamp as for the columns, which keeps row r0 + 1 inside the source.
    const auto r0 = static_cast<Eigen::Index>(std::clamp<double>(std::trunc(sy), 0.0, static_cast<double>(rows - 2)));
    const double fy = sy - static_cast<double>(r0);
    // The row pointers are indexed by column in blendRow, which relies on the pixels of a tile row
    // lying next to each other in memory. Each iteration writes only its own output row, so the
    // threads need no lock.
    const float* top = &source(r0, 0);
    const float* bottom = &source(r0 + 1, 0);
    float* out = &destination(i, 0);
    blendRow(top, bottom, column.data(), fractions.data(), fy, out, outCols);
  }
}

// Reads just the box from the image file and turns its channels into one float tile. Every problem
// found here is thrown, and do_step turns it into a disabled image.
FloatTile readWeightedTile(const std::string& path, const ioimage::converters::PixelRangeAndWeights& weights,
                           const TileBox& box, const PixelPoint& imageSize) {
  if (!sys::file::isReadableFile(sys::file::toPath(path))) throw std::runtime_error("Cannot open image " + path);
  const PixelPoint& low = box.min_corner();
  const PixelPoint& high = box.max_corner();
  // The max corner is exclusive, so the plain difference of the corners is the region's width and
  // height.
  const ioimage::ImageRegion region{low.x(), low.y(), high.x() - low.x(), high.y() - low.y()};
  const ioimage::ImagePtr image =
      ioimage::readers::readImage(ioimage::ImagePath{path, 0}, region, imageSize.x(), imageSize.y());
  const int64_t channels = image->properties().channels;
  // The weights hold one entry per channel, so a mismatch is refused before the conversion
  // combines them.
  if (channels != weights.weightsToObtainLuminance.size()) {
    throw std::runtime_error("Inconsistent channel count: image " + std::to_string(channels) + " vs. weights " +
                             std::to_string(weights.weightsToObtainLuminance.size()));
  }
  return ioimage::converters::convertToFloat(*image, weights, false);
}

// Picks one tile size for all images, from the largest of them. The result is in pixels of the
// scaled image; extractFeaturesFromTiles divides it by the scale to get back to photo pixels.
std::pair<uint32_t, uint32_t> computeFeatureTileSize(const ImageSizeMap& sizes, double scale, double budgetMB,
                                                     const LoggerCallbacks& logger) {
  std::pair<uint64_t, uint64_t> largest{0, 0};
  // Size means area here, and the first of equal areas wins. An empty map leaves 0x0 and so gives
  // a tile of no pixels.
  for (const auto& [id, size] : sizes) {
    if (size.first * size.second > largest.first * largest.second) largest = size;
  }
  CallbackStream(logger.info) << "Largest image size: " << largest.first << "x" << largest.second << " feature scale "
                              << scale;
  const auto sw = static_cast<uint64_t>(static_cast<double>(largest.first) * scale);
  const auto sh = static_cast<uint64_t>(static_cast<double>(largest.second) * scale);
  // The memory estimate is 55 MB per scaled megapixel plus a fixed 200 MB: 4000 x 3000 at scale 1
  // gives 860 MB. featureWorkerCountsFor uses the same formula per tile, so the two must change
  // together.
  const double m = static_cast<double>(sh) * static_cast<double>(sw) / 1000000.0 * 55.0 + 200.0;
  CallbackStream(logger.debug) << "Image size " << m << " MB ";
  // Without a budget there is nothing to partition for: one tile per image. A budget of 0 would
  // otherwise give an infinite partition count and tiles of no pixels, and no image would get a
  // single keypoint.
  if (budgetMB > 0.0 && m > budgetMB) {
    // n counts the parts along each side, hence the square root. With 860 MB against a budget of
    // 400 MB the ratio is 2.15, its root about 1.47 and n is 2, which cuts 4000 x 3000 into four
    // tiles of 2000 x 1500.
    const auto n = static_cast<uint32_t>(std::ceil(std::sqrt(m / budgetMB)));
    // Rounded up, so that n tiles cover the whole side and no thin extra strip is left over by the
    // division.
    const auto w = static_cast<uint32_t>(std::ceil(static_cast<float>(sw) / static_cast<float>(n)));
    const auto h = static_cast<uint32_t>(std::ceil(static_cast<float>(sh) / static_cast<float>(n)));
    CallbackStream(logger.info) << "Partition " << n;
    return {w, h};
  }
  return {static_cast<uint32_t>(sw), static_cast<uint32_t>(sh)};
}

// Returns the number of photos worked on side by side and the thread total for all of them
// together. The hardware figure is a parameter, so the result depends on the arguments alone.
std::pair<uint64_t, uint64_t> featureWorkerCountsFor(double budgetMB, std::optional<uint64_t> threadLimit,
                                                     std::optional<uint64_t> threadCount, int64_t tileWidth,
                                                     int64_t tileHeight, uint64_t hardware) {
  // Much of a photo's extraction (its decoding, the detector's passes over one tile) runs on one
  // thread, so the cores are kept busy by photos side by side: one for every two hardware threads
  // (at least 4). With four at most the accurate calibration left most cores of a larger machine
  // idle. Up to 4 of them may take 80 % of the memory budget; more only as many as half of it
  // holds, so that a machine others share keeps room while they run (a photo of 12 megapixels
  // takes about 0.8 GB).
  const uint64_t side = std::max<uint64_t>(4, hardware / 2);
  const uint64_t cap = threadLimit ? std::min(*threadLimit, side) : side;
  const double perWorker = static_cast<double>(tileWidth) * static_cast<double>(tileHeight) / 1000000.0 * 55.0 + 200.0;
  const auto fitting = [&](double share) { return static_cast<uint64_t>(std::max(0.0, budgetMB * share / perWorker)); };
  // The larger of the two shares wins. At 860 MB per worker, a budget of 4000 MB fits 3 workers in
  // 80 % and 2 in half, so 3 are held; 16000 MB gives 4 (cut down from 14) and 9, so 9 are held.
  // With 16 hardware threads the cap of 8 then applies.
  const uint64_t held = std::max(std::min<uint64_t>(fitting(0.8), 4), fitting(0.5));
  uint64_t workers = std::min(held, cap);
  // A budget too small for one worker, or a limit of zero, still leaves one, as the work has to be
  // done by someone.
  if (workers == 0) workers = 1;
  // Each photo's own loops get half the hardware threads.
  uint64_t threads = threadCount ? *threadCount : hardware * workers / 2;
  // The limit also caps a thread count given by the caller: 16 hardware threads and 3 workers give
  // 24 threads, and a limit of 6 brings them down to 6.
  if (threadLimit) threads = std::min(threads, *threadLimit);
  return {workers, threads};
}

std::pair<uint64_t, uint64_t> computeFeatureWorkerCounts(double budgetMB, std::optional<uint64_t> threadLimit,
                                                         std::optional<uint64_t> threadCount, int64_t tileWidth,
                                                         int64_t tileHeight) {
  return featureWorkerCountsFor(budgetMB, threadLimit, threadCount, tileWidth, tileHeight, hardwareThreads());
}

// Walks the photo in a grid of tiles that do not overlap, loading one at a time so that only one
// unscaled tile is held. The loader supplies the pixels, which keeps this walk independent of
// where they come from.
void extractFeaturesFromTiles(TileLoader loader, uint32_t imageIndex, double scale, int32_t width, int32_t height,
                              int32_t tileWidth, int32_t tileHeight, bool useGpu, FeatureSet& features,
                              const LoggerCallbacks& logger) {
  // The tile size arrives in scaled pixels and the walk is in photo pixels: a tile 2000 wide at
  // scale 0.5 covers 4000 photo pixels.
  const int32_t uw = roundHalfAway(tileWidth / scale);
  const int32_t uh = roundHalfAway(tileHeight / scale);
  CallbackStream(logger.debug) << "Processing image " << width << "x" << height << " feature scale " << scale
                               << " unscaled tile size " << uw << "x" << uh;
  // A step of zero would never leave the tile loop.
  if (uw < 1 || uh < 1)
    throw std::runtime_error("Invalid tile size " + std::to_string(uw) + "x" + std::to_string(uh) +
                             " for the feature scale");
  features.clearImage(imageIndex);
  for (int32_t y0 = 0; y0 < height; y0 += uh) {
    for (int32_t x0 = 0; x0 < width; x0 += uw) {
      // The last tile of a row or column is cut at the photo's edge. Taking the minimum of the
      // remaining width and the tile width before adding also keeps x1 from passing the edge.
      const int32_t x1 = x0 + std::min(width - x0, uw);
      const int32_t y1 = y0 + std::min(height - y0, uh);
      CallbackStream(logger.debug) << "Processing tile (" << x0 << "," << y0 << ") to (" << (x1 - 1) << ","
                                   << (y1 - 1) << ")";
      // The limit is in photo pixels, before scaling. A photo 4010 wide with tiles of 2000 ends in
      // a strip of 10 pixels, which yields no keypoints.
      if (x1 - x0 < 32 || y1 - y0 < 32) {
        if (logger.debug) logger.debug("Ignoring tile: too small.");
        continue;
      }
      FloatTile scaled;
      {
        // The inner block frees the unscaled tile before detection starts, so both do not take up
        // memory at the same time.
        const FloatTile tile = loader(TileBox{PixelPoint{x0, y0}, PixelPoint{x1, y1}}, PixelPoint{width, height});
        // No centring: scaled pixel (0, 0) then samples exactly photo pixel (x0, y0), which
        // matches the plain tile origin passed to detectTile.
        scaleBilinear(tile, scale, scaled, false);
      }
      features.detectTile(imageIndex, scaled, scale, x0, y0, width, height, useGpu, FeatureLogger(logger));
    }
  }
  // Reached only when every tile went through; an exception from a tile skips it.
  features.finishImage(imageIndex);
}

void extractFeatures(const std::string& path, uint32_t imageIndex, double scale, int32_t width, int32_t height,
                     int32_t tileWidth, int32_t tileHeight, const ioimage::converters::PixelRangeAndWeights& weights,
                     bool useGpu, FeatureSet& features, const LoggerCallbacks& logger) {
  // Captures by reference are enough, since the loader is used only during the call below, while
  // path and weights are still alive.
  TileLoader loader = [&path, &weights](const TileBox& box, const PixelPoint& size) {
    return readWeightedTile(path, weights, box, size);
  };
  extractFeaturesFromTiles(std::move(loader), imageIndex, scale, width, height, tileWidth, tileHeight, useGpu, features,
                           logger);
}

ImageSizeMap imageSizesBySensor(const CameraImageVector& images) {
  ImageSizeMap out;
  for (const auto& [id, size] : images.imageSizeBySensor())
    out.emplace(id, std::make_pair(static_cast<uint64_t>(size.first), static_cast<uint64_t>(size.second)));
  return out;
}

namespace {
// Shared by the check that can skip the whole extraction and the one made for each image, so both
// agree on which images count.
bool imageNeedsKeypoints(const CameraImage& image) { return image.status == Enabled && !image.excludedFromPairing; }
}  // namespace

bool anyImageNeedsKeypoints(const CameraImageVector& images, const FeatureSet& features) {
  for (std::size_t i = 0; i < images.size(); ++i) {
    // An index past the end of the feature set counts as having no keypoints; the first half of
    // the condition keeps keypointCount from being asked about it.
    const bool hasKeypoints = i < features.imageCount() && features.keypointCount(i) > 0;
    if (!hasKeypoints && imageNeedsKeypoints(images[i])) return true;
  }
  return false;
}

// Turns the limits and the probed machine figures into one budget, then the tile size, then the
// worker counts. The order matters, because the memory per worker depends on the tile. The
// function probes nothing itself.
FeatureExtractor::Counts FeatureExtractor::planCounts(const ImageSizeMap& sizes, double featureScale, uint64_t maxCPUs,
                                                      uint64_t maxRamMB, uint64_t threadOverride,
                                                      uint64_t availableMiB, uint64_t hardware,
                                                      const LoggerCallbacks& logger) {
  Counts counts;
  // A zero stands for "no limit" (maxRamMB) or "unknown" (the probe): the other figure decides, as a
  // budget of 0 would cut every image into tiles of no pixels and the photos would get no keypoints.
  if (maxRamMB == 0 || availableMiB == 0)
    counts.budgetMB = std::max(maxRamMB, availableMiB);
  else
    counts.budgetMB = std::min(maxRamMB, availableMiB);
  CallbackStream(logger.info) << "Available RAM = " << counts.budgetMB << "MB";
  counts.tile = computeTileSize(sizes, featureScale, static_cast<double>(counts.budgetMB), logger);
  std::optional<uint64_t> limit;
  // Only a limit below the hardware count is passed on. A maxCPUs of 0 means no limit, and 32 on a
  // machine with 16 threads changes nothing.
  if (maxCPUs != 0 && maxCPUs < hardware) limit = maxCPUs;
  std::optional<uint64_t> override;
  if (threadOverride != 0) override = threadOverride;
  std::tie(counts.workers, counts.threads) = featureWorkerCountsFor(
      static_cast<double>(counts.budgetMB), limit, override, counts.tile.first, counts.tile.second, hardware);
  return counts;
}

// Gathers the machine's figures and delegates to the private form, because the base class needs
// the thread count before any member exists. The logger is dereferenced here already, so it must
// not be null.
FeatureExtractor::FeatureExtractor(FeatureSet* features, const std::vector<FeatureExtractionImageInfo>* imageInfos,
                                   ImageSizeMap imageSizes, PixelRangeMap pixelRanges,
                                   std::function<uint64_t(uint32_t)> imageIdOf,
                                   std::function<bool(uint32_t)> needsKeypoints,
                                   std::function<void(uint32_t)> disableImage, double featureScale,
                                   const LoggerCallbacks* logger, uint64_t maxCPUs, uint64_t maxRamMB, bool useGpu,
                                   uint64_t threadOverride)
    : FeatureExtractor(planCounts(imageSizes, featureScale, maxCPUs, maxRamMB, threadOverride,
                                  static_cast<uint64_t>(std::max<int32_t>(0, availablePhysicalMemoryMiB())),
                                  hardwareThreads(), *logger),
                       // Copied, not moved: planCounts reads the map in the same argument list.
                       features, imageInfos, imageSizes, std::move(pixelRanges), std::move(imageIdOf),
                       std::move(needsKeypoints), std::move(disableImage), featureScale, logger, useGpu) {}

// The feature set, the image list and the logger are kept as plain pointers and must outlive the
// extractor; the maps and callbacks are owned.
FeatureExtractor::FeatureExtractor(Counts counts, FeatureSet* features,
                                   const std::vector<FeatureExtractionImageInfo>* imageInfos, ImageSizeMap imageSizes,
                                   PixelRangeMap pixelRanges, std::function<uint64_t(uint32_t)> imageIdOf,
                                   std::function<bool(uint32_t)> needsKeypoints,
                                   std::function<void(uint32_t)> disableImage, double featureScale,
                                   const LoggerCallbacks* logger, bool useGpu)
    : Worker(counts.threads),
      features(features),
      imageInfos(imageInfos),
      imageSizes(std::move(imageSizes)),
      pixelRanges(std::move(pixelRanges)),
      imageIdOf(std::move(imageIdOf)),
      needsKeypoints(std::move(needsKeypoints)),
      disableImage(std::move(disableImage)),
      featureScale(featureScale),
      logger(logger),
      tileWidth(static_cast<int32_t>(counts.tile.first)),
      tileHeight(static_cast<int32_t>(counts.tile.second)),
      workerCount_(counts.workers) {
  if (useGpu) {
    if (logger->info) logger->info("Use GPU = ON");
    // The parameter hides the member of the same name, hence the explicit this.
    this->useGpu = true;
  }
  CallbackStream(logger->info) << "Feature extraction: optimal number of workers = " << workerCount_;
  CallbackStream(logger->info) << "Feature extraction: optimal number of threads = " << counts.threads;
}

// Stops here rather than leaving it to the base class, whose destructor runs only after the maps
// and callbacks that do_step uses are gone.
FeatureExtractor::~FeatureExtractor() { stop(); }

// Returns a copy made under the lock, so the caller can keep it after the extractor is gone. The
// order is that in which the images finished, not that of their indices.
std::vector<uint32_t> FeatureExtractor::processedImages() const {
  std::lock_guard lock(mutex_);
  return processedImages_;
}

bool FeatureExtractor::stepCount(uint64_t& itemCount) {
  itemCount = imageInfos->size();
  std::lock_guard lock(mutex_);
  // Room for every image is set aside up front, so the appends in do_step, made under the lock,
  // need not reallocate.
  processedImages_.reserve(itemCount);
  return true;
}

// Extracts one image. Missing sensor data returns false, while a failed extraction disables the
// image and still returns true, so one bad photo does not count as a failed step.
bool FeatureExtractor::do_step(uint64_t index) {
  const auto i = static_cast<uint32_t>(index);
  // Images that already hold keypoints, for instance from an earlier run's file, are passed over
  // and do not appear among the processed ones.
  if (!needsKeypoints(i) || (i < features->imageCount() && features->keypointCount(i) > 0)) return true;
  const FeatureExtractionImageInfo& info = (*imageInfos)[i];
  const auto range = pixelRanges.find(info.sensorId);
  if (range == pixelRanges.end()) {
    CallbackStream(logger->warning) << "Unable to find pixel range and weights for camera id " << info.sensorId;
    return false;
  }
  const auto size = imageSizes.find(info.sensorId);
  if (size == imageSizes.end()) {
    CallbackStream(logger->warning) << "Unable to find image size for camera id " << info.sensorId;
    return false;
  }
  const auto width = static_cast<int32_t>(size->second.first);
  const auto height = static_cast<int32_t>(size->second.second);
  // The range and weights come from the sensor, the pixel type from the image itself, so images of
  // one sensor may differ in type.
  const ioimage::converters::PixelRangeAndWeights weights =
      ioimage::converters::makePixelRangeAndWeights(static_cast<ioimage::PixelType>(info.pixelType), range->second);
  try {
    extractFeatures(info.path, i, featureScale, width, height, tileWidth, tileHeight, weights, useGpu,
                    *features, *logger);
  } catch (const std::exception& e) {
    CallbackStream(logger->warning) << "Trying to extract features for "
                                    << std::filesystem::path(info.path).filename().string() << ": " << e.what();
    // The code carries on after this: the image is still logged and entered in the processed list,
    // so that list means attempted, not successful.
    disableImage(i);
  }
  {
    CallbackStream line(logger->info);
    line << info.path << " (" << imageIdOf(i) << ") type: " << pixelTypeName(info.pixelType) << " ";
    const bool fixed = std::holds_alternative<ioimage::PixelRange>(weights.range);
    if (fixed) {
      const auto& r = std::get<ioimage::PixelRange>(weights.range);
      line << "min: " << r.min << " max: " << r.max;
    } else {
      line << "dynamic min/max";
    }
    line << " keypoints: " << features->keypointCount(i);
  }
  {
    CallbackStream line(logger->debug);
    const auto& w = weights.weightsToObtainLuminance;
    line << width << "x" << height << "x" << w.size() << " ";
    writeLogList(line, std::vector<float>(w.data(), w.data() + w.size()));
  }
  // Taken only for the append, so that workers do not wait for each other while extracting.
  std::lock_guard lock(mutex_);
  processedImages_.push_back(i);
  return true;
}

// Ends a failed step by throwing on both paths. The cancel callback is asked first, so that a step
// cut short by the user is reported as aborted and not as a failure.
[[noreturn]] void failStep(const LoggerCallbacks& logger, const InitialProcessingCallbacks& callbacks,
                           const std::string& phase) {
  if (callbacks.cancel()) {
    logger.progressStatus(LoggerCallbacks::ProgressStatus::Aborted);
    throw AbortProcessing();
  }
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Failed);
  throw FailedToCalibrateCameras(phase);
}

namespace modules {

FeatureExtractionResult extractFeatures(const InitialProcessingSettings& settings,
                                        const std::vector<FeatureExtractionImageInfo>& imageInfos,
                                        const PixelRangeMap& pixelRanges, CameraImageVector& images,
                                        const std::unique_ptr<LoggerCallbacks>& loggerPointer,
                                        const InitialProcessingCallbacks& callbacks,
                                        const std::optional<DepthInputs>& depthInputs) {
  const LoggerCallbacks& logger = *loggerPointer;
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Started);

  FeatureManager manager(FeatureLogger(logger), makeFeatureSetSettings(settings), images.imageIds());

  const ImageSizeMap sizes = imageSizesBySensor(images);
  bool skipped = false;
  if (settings.previousFeaturesPath) {
    // The container written by writeKwb, or the older binary form.
    const bool read =
        manager.readKwb(*settings.previousFeaturesPath, images.pathImageIdPairs(), depthInputs.has_value());
    // Skipping needs both a successful read and keypoints for every image that wants them. If just
    // some are missing, the extractor runs and do_step passes over the rest.
    skipped = read && !anyImageNeedsKeypoints(images, *manager.featureSet);
  }

  // Stays empty when the extraction is skipped, which tells the caller that no image was worked on
  // in this run.
  std::vector<uint32_t> processed;
  const auto cancel = [&callbacks] { return callbacks.cancel(); };
  if (skipped) {
    if (logger.progress) logger.progress(0);
    if (logger.info) logger.info("No images require keypoints extraction.");
    if (callbacks.onExtractionSkipped) callbacks.onExtractionSkipped();
    if (logger.progress) logger.progress(100);
  } else {
    // The callbacks refer to images directly, so it must not be resized while the extractor runs.
    // Each touches only the entry of its own index. The final 0 means no thread override, which
    // leaves the count to planCounts.
    FeatureExtractor extractor(
        manager.featureSet.get(), &imageInfos, sizes, pixelRanges,
        [&images](uint32_t i) { return images.imageIds()[i]; },
        [&images](uint32_t i) { return imageNeedsKeypoints(images[i]); },
        [&images](uint32_t i) { images[i].status = Disabled; }, settings.featuresImageScale, &logger,
        settings.maxCPUs, settings.maxRamMB, settings.useGpu, 0);
    extractor.setCancelCallback(cancel);
    const auto progress = [&logger](int v) {
      if (logger.progress) logger.progress(v);
    };
    // failStep does not return, so the list below is read only after a successful run.
    if (!extractor.runStep("Computing keypoints", extractor.workerCount(), progress))
      failStep(logger, callbacks, "Feature extraction");
    processed = extractor.processedImages();
    CallbackStream(logger.info) << "Computed keypoints for " << processed.size() << " images.";
  }

  if (depthInputs) {
    // Splits the processors between at most four workers and their threads: 10 give 4 workers with
    // 2 threads each, 3 give 3 with 1. Raising 0 to 1 keeps the division below from dividing by
    // zero.
    const uint64_t cpus = std::max<uint64_t>(settings.maxCPUs, 1);
    const uint64_t w = std::min<uint64_t>(cpus, 4);
    const uint64_t t = cpus / w;
    DepthExtractor depths(manager.featureSet.get(), &imageInfos, &sizes, &*depthInputs, &logger, t);
    depths.setCancelCallback(cancel);
    if (!depths.runStep("extracting depth", w, [](int) {})) failStep(logger, callbacks, "Depth extraction");
  }

  // A failed write is only a warning, since the features are still in memory and are returned to
  // the caller.
  if (settings.writeWorkFiles && !manager.writeKwb(settings.featuresPath)) {
    CallbackStream(logger.warning) << "Could not save features to " << settings.featuresPath;
  }
  // Asked once more because a cancellation may come after the last step has finished, for example
  // during the write; the result is then dropped.
  if (callbacks.cancel()) {
    logger.progressStatus(LoggerCallbacks::ProgressStatus::Aborted);
    throw AbortProcessing();
  }
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Finished);
  // The feature set leaves the manager here, so nothing may use the manager's pointer after this
  // line.
  return {std::move(manager.featureSet), std::move(processed)};
}

}  // namespace modules

}  // namespace kwarel::calibration
