/*
 * Prepares image windows for patch sampling: it chooses a rectangle around a pixel, loads or cuts
 * out those pixels, splits them into three planes, halves them per level and wraps them in a view.
 * A view owns its values, and its grid and interpolator point into them, so each copy or move has
 * to rebuild both. Windows can be kept as bytes and turned into a view of doubles later. The input
 * checks used before matching are here too.
 */
#include "kwarel_calibration_tpautomarking/PatchImages.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "kwarel_calibration_tpautomarking/ImageHalving.h"
#include "kwarel_calibration_tpautomarking/ThreadCount.h"

namespace kwarel::tpautomarking {

ImageLevelView::ImageLevelView(uint64_t level, const Eigen::Vector2d& origin, LevelValues values)
    : level(level), origin(origin), values(std::move(values)) {
  rebuild();
}

// Copying the other view's grid would leave this one reading foreign memory, so only the values
// are copied and the grid is built anew.
ImageLevelView::ImageLevelView(const ImageLevelView& other)
    : level(other.level), origin(other.origin), values(other.values) {
  rebuild();
}

ImageLevelView::ImageLevelView(ImageLevelView&& other) noexcept
    : level(other.level), origin(other.origin), values(std::move(other.values)) {
  // Uses the variant without the empty-window exception, as a throw from a noexcept constructor
  // would end the program.
  rebuildMoved();
  // The other grid still refers to values that now belong to this view, so it has to go.
  other.grid.reset();
  other.interpolator.reset();
}

ImageLevelView& ImageLevelView::operator=(const ImageLevelView& other) {
  if (this == &other) return *this;
  level = other.level;
  origin = other.origin;
  if (values.rows() != other.values.rows() || values.cols() != other.values.cols())
    values.resize(other.values.rows(), other.values.cols());
  values = other.values;
  rebuild();
  return *this;
}

ImageLevelView& ImageLevelView::operator=(ImageLevelView&& other) noexcept {
  if (this == &other) return *this;
  level = other.level;
  origin = other.origin;
  // After the swap the other object holds this view's former values but no grid, so it cannot be
  // sampled.
  values.swap(other.values);
  rebuildMoved();
  other.interpolator.reset();
  other.grid.reset();
  return *this;
}

ImageLevelView::~ImageLevelView() = default;

void ImageLevelView::rebuildMoved() noexcept {
  // The interpolator is built on the grid and is therefore released first.
  interpolator.reset();
  grid.reset();
  // A moved-from view has no values and gets no grid; it may only be destroyed or assigned to.
  const int rows = static_cast<int>(values.rows() / 3);
  const int cols = static_cast<int>(values.cols());
  if (rows <= 0 || cols <= 0) return;
  grid = std::make_unique<Grid>(values.data(), 0, rows, 0, cols);
  interpolator = std::make_unique<Interpolator>(*grid);
}

// Must run after any change to values that may move their storage. The three channels are stacked
// on top of each other, so the image height is a third of the rows.
void ImageLevelView::rebuild() {
  const int rows = static_cast<int>(values.rows() / 3);
  const int cols = static_cast<int>(values.cols());
  interpolator.reset();
  grid.reset();
  // The interpolation grid treats an empty window as a fatal error.
  if (rows <= 0 || cols <= 0) throw std::runtime_error("Image window has no pixels");
  grid = std::make_unique<Grid>(values.data(), 0, rows, 0, cols);
  interpolator = std::make_unique<Interpolator>(*grid);
}

// Rectangle of windowSize << level pixels around pixel, moved inward at the borders rather than
// cut. Its end is exclusive. For size 65 at level 1 and width 640, w is 130: pixel 200 gives 135
// to 265, pixel 10 gives 0 to 130 and pixel 600 gives 509 to 639.
PixelRect windowRect(int64_t windowSize, int64_t level, const Eigen::Vector2d& pixel, int64_t imageHeight,
                     int64_t imageWidth) {
  const int64_t w = windowSize << level;
  const int64_t half = w / 2;
  const int64_t odd = w % 2;
  const auto axis = [&](double position, int64_t size, int64_t& lo, int64_t& hi) {
    const auto p = static_cast<int64_t>(position);  // toward zero
    lo = p - half;
    hi = p + half + odd;
    // Adds the part that is cut off on the left to the right end, which keeps the width.
    if (lo < 0) {
      hi -= lo;
      lo = 0;
    } else if (hi >= size) {
      lo = size - 1 - w;
      hi = size - 1;
    }
    // Takes effect when the scaled window is larger than the image; the rectangle then shrinks.
    // With w = 130 and size 100 it becomes 0 to 99.
    lo = std::max<int64_t>(lo, 0);
    hi = std::min<int64_t>(hi, size - 1);
  };
  int64_t x0 = 0;
  int64_t x1 = 0;
  int64_t y0 = 0;
  int64_t y1 = 0;
  axis(pixel.x(), imageWidth, x0, x1);
  axis(pixel.y(), imageHeight, y0, y1);
  return {Eigen::Vector2i(static_cast<int>(x0), static_cast<int>(y0)),
          Eigen::Vector2i(static_cast<int>(x1), static_cast<int>(y1))};
}

namespace {

[[noreturn]] void unusableWindow(uint64_t cameraIndex) {
  throw std::runtime_error("Image provider delivered no usable window for camera " + std::to_string(cameraIndex));
}

}  // namespace

// Without a rectangle the delivered image is returned as it is, provided it has pixels.
PixelImage loadWindow(const ImageProvider& provider, uint64_t cameraIndex, const std::optional<PixelRect>& rect) {
  PixelImage image;
  guardedCall(provider, cameraIndex, rect, image);
  // No view can be built over an empty window: the interpolation grid would be a fatal error.
  if (image.rows() == 0 || image.cols() == 0) unusableWindow(cameraIndex);
  if (rect) {
    // A window smaller than its rectangle would have the camera's view read past its pixels
    // (garbage or a crash in the patch scores), so it is an error for that camera; a larger one
    // is cut to the rectangle, whose origin it shares.
    const Eigen::Index rows = rect->second.y() - rect->first.y();
    const Eigen::Index cols = rect->second.x() - rect->first.x();
    if (rows <= 0 || cols <= 0 || image.rows() < rows || image.cols() < cols) unusableWindow(cameraIndex);
    if (image.rows() != rows || image.cols() != cols) {
      // Copied into a separate image because assigning a block of an Eigen matrix to that same
      // matrix would alias.
      PixelImage cut = image.topLeftCorner(rows, cols);
      return cut;
    }
  }
  return image;
}

// Checks the bounds itself, since Eigen tests block limits only by assertion. The result is a copy
// and does not depend on whole.
PixelImage cutOut(const PixelImage& whole, const PixelRect& rect) {
  const Eigen::Index rows = rect.second.y() - rect.first.y();
  const Eigen::Index cols = rect.second.x() - rect.first.x();
  if (rows <= 0 || cols <= 0 || rect.first.x() < 0 || rect.first.y() < 0 || whole.rows() < rect.second.y() ||
      whole.cols() < rect.second.x())
    throw std::runtime_error("Image window lies outside the delivered image");
  return whole.block(rect.first.y(), rect.first.x(), rows, cols);
}

// Consumes the image and returns its three planes as bytes, halved level times. A side of 130
// becomes 65 at level 1 and 33 at level 2.
ImageRectUnNorm makeImageRectUnNorm(uint64_t level, const Eigen::Vector2i& begin, PixelImage&& image,
                                    int64_t threads) {
  PixelImage source = std::move(image);
  int32_t rows = static_cast<int32_t>(source.rows());
  int32_t cols = static_cast<int32_t>(source.cols());
  std::array<ByteImage, 3> planes;
  for (auto& plane : planes) plane.resize(rows, cols);
  const uint32_t* in = source.data();
  const std::size_t count = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
  // Walks both buffers linearly, which pairs the right pixels only while the image and plane types
  // share one storage order.
  for (std::size_t i = 0; i < count; ++i) {
    const uint32_t v = in[i];
    // The top byte is ignored: 0x00102030 gives 16, 32 and 48 for the three planes.
    planes[0].data()[i] = static_cast<uint8_t>((v >> 16) & 0xffU);
    planes[1].data()[i] = static_cast<uint8_t>((v >> 8) & 0xffU);
    planes[2].data()[i] = static_cast<uint8_t>(v & 0xffU);
  }
  // Frees the packed pixels before halving, so they do not add to the memory the planes need.
  source.resize(0, 0);
  for (uint64_t step = 0; step < level; ++step) {
    // Checked before the cast to unsigned. At level 0 the loop does not run and the thread count
    // plays no part.
    if (threads < 0) throw std::invalid_argument("Invalid threads count");
    const int teamSize = boundedThreadCount(static_cast<uint64_t>(threads));
    const auto [halfRows, halfCols] = halfSize(rows, cols);
    for (auto& plane : planes) {
      ByteImage halved(halfRows, halfCols);
      // The empty kernel selects the default weights 1, 2, 1.
      if (rows > 0 && cols > 0) halveImage(KernelAnchor::Centered, plane.data(), halved.data(), rows, cols, {}, teamSize);
      plane = std::move(halved);
    }
    rows = halfRows;
    cols = halfCols;
  }
  ImageRectUnNorm window;
  window.level = level;
  // The origin stays in pixels of the full-size image; it is not divided by the level's scale.
  window.origin = Eigen::Vector2d(static_cast<double>(begin.x()), static_cast<double>(begin.y()));
  window.pixels.resize(3 * static_cast<Eigen::Index>(rows), cols);
  for (int k = 0; k < 3; ++k) window.pixels.middleRows(static_cast<Eigen::Index>(k) * rows, rows) = planes[k];
  return window;
}

ImageLevelView viewOf(const ImageRectUnNorm& window) {
  // Scales bytes to the range 0 to 1. The view takes eight times the memory of the byte window, as
  // each value becomes a double.
  return ImageLevelView(window.level, window.origin, window.pixels.cast<double>() / 255.0);
}

ImageLevelView makeImageLevelView(uint64_t level, const Eigen::Vector2i& begin, PixelImage&& image,
                                  int64_t threads) {
  PixelImage copy = std::move(image);
  return viewOf(makeImageRectUnNorm(level, begin, std::move(copy), threads));
}

namespace {

void checkCommon(Settings& settings, const Cameras& cameras, const ImageProvider& provider) {
  if (!provider) throw std::invalid_argument("Invalid image provider callback");
  for (const auto& camera : cameras) {
    if (settings.windowSize > camera.sensor.width || settings.windowSize > camera.sensor.height)
      throw std::invalid_argument("Window size exceed camera image size");
  }
}

// With forced junctions but no junction data, findMatchesInScene would count every searched camera
// as a miss, so the option is turned off in the caller's settings.
void dropForcedJunctions(Settings& settings, bool noJunctions, const ExecutionContext& context) {
  if (noJunctions && settings.forceJunctions) {
    settings.forceJunctions = false;
    context.logWarning("No input HAWP results: forceJunctions option ignored and set to false");
  }
}

}  // namespace

void validateInputs(Settings& settings, const TiePointObservations& observations, const Cameras& cameras,
                    const ImageProvider& provider, const JunctionMap& junctions, const ExecutionContext& context) {
  // An even patch has no central sample, which the alignment uses as its center of rotation.
  if (settings.patchSize % 2 == 0) throw std::invalid_argument("patch size must be odd");
  if (observations.empty()) throw std::invalid_argument("No input image points");
  for (const auto& [point, observation] : observations) {
    // Camera indices are positions in cameras, so an index equal to its size is already out of
    // range.
    if (observation.cameraIndex >= cameras.size())
      throw std::invalid_argument("Image point references missing camera");
  }
  checkCommon(settings, cameras, provider);
  dropForcedJunctions(settings, junctions.empty(), context);
}

// Variant for a whole set of tie points; here the absence of segment graphs, not of junctions,
// cancels forced junctions.
void validateInputs(Settings& settings, const TiePoints& tiePoints, const Cameras& cameras,
                    const ImageProvider& provider, const SegmentGraphs& segmentGraphs,
                    const ExecutionContext& context) {
  if (settings.patchSize % 2 == 0) throw std::invalid_argument("patch size must be odd");
  if (tiePoints.empty()) throw std::invalid_argument("No input Tie Points");
  checkCommon(settings, cameras, provider);
  dropForcedJunctions(settings, segmentGraphs.empty(), context);
}

}  // namespace kwarel::tpautomarking
