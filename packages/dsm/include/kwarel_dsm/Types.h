#pragma once

// Records shared by the surface-model package: tile boxes, parameters, results and the callback
// types through which a run talks to its caller.
#include <Eigen/Core>

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kwarel_model/LogLevel.h"

namespace kwarel::dsm {

// A pixel of a tile grid, and its centre in the tile's plane.
struct PixelIndex {
  int row = 0;
  int column = 0;
};
struct PixelCentre {
  float x = 0.0f;
  float y = 0.0f;
};

inline constexpr const char* kVersion = "5.0.1";

// Elevation raster of one tile: row 0 is the northern edge, columns run west to east.
using Raster = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using Mask = Eigen::Matrix<uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

struct Point3f {
  float x = 0, y = 0, z = 0;
};
using Points = std::vector<Point3f>;

// One tile's axis-aligned box with its bounds also in fixed point (units of 1e-5 from origin).
class BBox {
 public:
  // Throws std::runtime_error "Invalid bounding box" unless xmax > xmin and ymax > ymin.
  BBox(double xmin, double xmax, double ymin, double ymax, std::array<double, 2> origin = {0.0, 0.0});

  double xmin, xmax, ymin, ymax;
  int64_t xminFp, xmaxFp, yminFp, ymaxFp;
  std::array<double, 2> origin;

  // Half-open: a point on the east or north edge belongs to the neighbouring tile.
  bool contains(float x, float y) const;
  std::string toJson() const;
};

struct DsmParameters {
  double resolution = 0.0;
  double borderSize = 0.0;
  float noDataValue = -10000.0f;
};

struct InternalIDWParameters {
  float cylinderSearchRadius = 0.0f;
  float minWeighingDistance = 0.0f;
  float heightClusterRadius = 0.0f;
};

struct IDWParameters {
  IDWParameters() = default;
  // Default radii from the point spacing times a scale; throws std::invalid_argument
  // "scale must be positive" for a scale that is not a positive finite number.
  explicit IDWParameters(double scale);

  std::optional<uint64_t> medianRadius;  // pixels; smoothing on when present
  std::optional<uint64_t> nnCount;       // interpolation on when present
  std::any internal;                     // must hold InternalIDWParameters
};

enum class DsmStatus : int32_t { Success = 0, InvalidInput = 1, Stopped = 2, Failed = 3 };

struct DsmResult {
  int32_t status = 0;
  std::string message;
};

// Border in world units that a tile needs around it for the search radius and the smoothing.
double computeBorderSize(IDWParameters parameters, double resolution);

// Status 0 "Valid parameters" or status 1 naming the problem; never throws for bad values.
DsmResult validateIDWParameters(const IDWParameters& parameters);

using PointsProvider = std::function<Points(const BBox&)>;
using TileWriter = std::function<void(const Raster& tile, double resolution, uint64_t index)>;
using TileProgress = std::function<void(double percent, uint64_t index)>;
using CancelFunction = std::function<bool()>;

// Writes a number as an output stream with precision 16 does.
std::string formatNumber(double value);

}  // namespace kwarel::dsm
