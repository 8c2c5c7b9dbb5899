#pragma once

#include <ceres/cubic_interpolation.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "kwarel_calibration_tpautomarking/Types.h"

namespace kwarel::tpautomarking {

using LevelValues = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// One window of one camera at its pyramid level: red, green and blue planes stacked vertically
// (3 h rows by w columns). origin is the full-resolution pixel of the first column and row.
struct ImageRectUnNorm {
  uint64_t level = 0;
  Eigen::Vector2d origin = Eigen::Vector2d::Zero();
  ByteImage pixels;
};

// The window as values in [0, 1] with a bicubic (Catmull-Rom) interpolator over its three
// planes. Positions are full-resolution pixels. The interpolator always reads the view's own
// values; a moved-from view may only be destroyed or assigned to.
class ImageLevelView {
 public:
  using Grid = ceres::Grid2D<double, 3, true, false>;
  using Interpolator = ceres::BiCubicInterpolator<Grid>;

  // Throws std::runtime_error for a window without rows or columns.
  ImageLevelView(uint64_t level, const Eigen::Vector2d& origin, LevelValues values);
  ImageLevelView(const ImageLevelView& other);
  ImageLevelView(ImageLevelView&& other) noexcept;
  ImageLevelView& operator=(const ImageLevelView& other);
  ImageLevelView& operator=(ImageLevelView&& other) noexcept;
  ~ImageLevelView();


  // Three channel values at a full-resolution position; NaN for a non-finite position. The
  // interpolator's calls are inlined here: the samplers call this for every point of a patch.
  [[gnu::flatten]] void evaluate(double x, double y, double* out) const {
    if (!std::isfinite(x) || !std::isfinite(y)) {
      out[0] = out[1] = out[2] = std::numeric_limits<double>::quiet_NaN();
      return;
    }
    double r = 0.0;
    double c = 0.0;
    levelPosition(x, y, r, c);
    interpolator->Evaluate(r, c, out);
  }

  // Dual form: values and derivatives with respect to full-resolution x and y, chained with the
  // derivative parts of x and y.
  template <typename JetT>
  [[gnu::flatten]] void evaluate(const JetT& x, const JetT& y, JetT* out) const {
    if (!std::isfinite(x.a) || !std::isfinite(y.a)) {
      for (int k = 0; k < 3; ++k) out[k] = JetT(std::numeric_limits<double>::quiet_NaN());
      return;
    }
    double r = 0.0;
    double c = 0.0;
    levelPosition(x.a, y.a, r, c);
    double f[3];
    double dr[3];
    double dc[3];
    interpolator->Evaluate(r, c, f, dr, dc);
    const double s = scale();
    for (int k = 0; k < 3; ++k) {
      out[k].a = f[k];
      out[k].v = (dr[k] * s) * y.v + (dc[k] * s) * x.v;
    }
  }

 private:
  friend struct ImageLevelViewTestAccess;

  double scale() const { return 1.0 / static_cast<double>(1ULL << (level % 32)); }
  int planeRows() const { return static_cast<int>(values.rows() / 3); }
  int planeCols() const { return static_cast<int>(values.cols()); }
  void levelPosition(double x, double y, double& r, double& c) const {
    const double s = scale();
    // Far-out positions would overflow the interpolator's cell index; at the clamp it already
    // answers the edge values.
    r = std::clamp((y - origin.y()) * s, -2.0, static_cast<double>(planeRows()));
    c = std::clamp((x - origin.x()) * s, -2.0, static_cast<double>(planeCols()));
  }
  void rebuild();
  void rebuildMoved() noexcept;

  uint64_t level = 0;
  Eigen::Vector2d origin = Eigen::Vector2d::Zero();
  LevelValues values;
  std::unique_ptr<Grid> grid;
  std::unique_ptr<Interpolator> interpolator;
};

// The window around a pixel requested from the provider: side windowSize << level, shifted
// inward at a border, clamped only when the image is smaller. Half-open (begin, end).
PixelRect windowRect(int64_t windowSize, int64_t level, const Eigen::Vector2d& pixel, int64_t imageHeight,
                     int64_t imageWidth);

// Calls the provider (guarded) for a rectangle or the whole image. A delivered image without
// rows or columns, or smaller than the rectangle, throws std::runtime_error; a larger one is
// cut to the rectangle's size.
PixelImage loadWindow(const ImageProvider& provider, uint64_t cameraIndex, const std::optional<PixelRect>& rect);

// The rectangle cut out of a whole image; throws std::runtime_error when the image is smaller.
PixelImage cutOut(const PixelImage& whole, const PixelRect& rect);

// Splits into colour planes and halves each plane `level` times. threads 0: the OpenMP maximum.
ImageRectUnNorm makeImageRectUnNorm(uint64_t level, const Eigen::Vector2i& begin, PixelImage&& image, int64_t threads);
ImageLevelView makeImageLevelView(uint64_t level, const Eigen::Vector2i& begin, PixelImage&& image, int64_t threads);
// The stored window divided by 255.
ImageLevelView viewOf(const ImageRectUnNorm& window);

// Input checks; the first failure throws std::invalid_argument. Without junctions (or segment
// graphs) forceJunctions is cleared in the settings with a warning.
void validateInputs(Settings& settings, const TiePointObservations& observations, const Cameras& cameras,
                    const ImageProvider& provider, const JunctionMap& junctions, const ExecutionContext& context);
void validateInputs(Settings& settings, const TiePoints& tiePoints, const Cameras& cameras,
                    const ImageProvider& provider, const SegmentGraphs& segmentGraphs,
                    const ExecutionContext& context);

}  // namespace kwarel::tpautomarking
