#pragma once

// Region of interest of a run: its check, tiles outside / within / cut by it, and the cell mask of
// a cut tile.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "kwarel_dsm/Types.h"

namespace kwarel::dsm {

using Ring = std::vector<std::array<double, 2>>;
struct Polygon {
  Ring outer;
  std::vector<Ring> holes;
};
// Rings closed, outer rings clockwise, holes counter-clockwise.
using RegionOfInterest = std::vector<Polygon>;

// The region in the form used for the geometric tests (counter-clockwise outer rings).
class CorrectedRegion {
 public:
  explicit CorrectedRegion(const RegionOfInterest& roi);
  ~CorrectedRegion();
  CorrectedRegion(CorrectedRegion&&) noexcept;
  // Shares no point with the tile's own box (boundaries included).
  bool outside(const BBox& tile) const;
  // The tile lies within the region (touching its boundary from inside counts).
  bool within(const BBox& tile) const;
  // "(((x, y), ...))" with 6 significant digits.
  std::string toText() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

bool isValidRegion(const RegionOfInterest& roi);

// Polygons in the pixel frame of a box of rows x cols cells (y flipped: row 0 at ymax).
RegionOfInterest toPixelPolygons(const std::array<double, 4>& box, int64_t rows, int64_t cols, bool flip,
                                 RegionOfInterest polygons);
// Cells whose row's scan line (y' = row) crosses the polygons at their column.
Mask rasterizeMask(const RegionOfInterest& pixelPolygons, int64_t rows, int64_t cols);
// Cells with mask 0 become the parameters' noData value; rows in parallel on threadCount threads.
void applyMask(Raster& raster, const Mask& mask, int64_t cols, const DsmParameters& parameters, int threadCount);

}  // namespace kwarel::dsm
