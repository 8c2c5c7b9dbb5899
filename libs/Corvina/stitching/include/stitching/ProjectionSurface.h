#pragma once

#include <Eigen/Core>

#include <cmath>
#include <cstdint>

namespace corv::stitching {

// Heights of a surface-model window, row-major (the occlusion checker's layout).
using SurfaceHeights = Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// Whether a surface-model cell holds a height: a finite value other than the model's no-data value.
inline bool holdsHeight(float value, float noData) { return std::isfinite(value) && value != noData; }

// The surface the orthomosaic projects the photos through: the heights low-passed by three box
// passes of 2 * radius + 1 cells each (close to a Gaussian of `radius` cells), in place. Only the
// cells that hold a height enter the mean and receive one; the others stay as they are. A radius
// of 0 leaves the heights untouched; a negative radius raises std::invalid_argument.
void lowPassSurface(SurfaceHeights& heights, int radius, float noData);

// The cells a window must reach beyond a tile on every side for the low pass of the tile to be the
// one of the whole model: three passes of `radius` cells.
inline std::int64_t lowPassMargin(int radius) { return 3 * static_cast<std::int64_t>(radius); }

// A grey-scale opening and then a closing of the heights over squares of 2 * radius + 1 cells, in
// place: what stands up (or sinks) on less than the square's width, a lone point with its cone or
// a pit, takes the height around it, and what is wider keeps its shape. Only the cells that hold a
// height enter the minima and maxima and receive a result; a radius of 0 leaves the heights
// untouched; a negative radius raises std::invalid_argument.
void openAndCloseSurface(SurfaceHeights& heights, int radius, float noData);

// The surface the photos are projected through over a surface model: openAndCloseSurface over
// `openingRadius` cells, then lowPassSurface over `lowPassRadius` cells.
void projectionSurface(SurfaceHeights& heights, int openingRadius, int lowPassRadius, float noData);

// The cells a window must reach beyond a tile for projectionSurface of the tile to be the one of
// the whole model: four square passes and three box passes.
inline std::int64_t projectionSurfaceMargin(int openingRadius, int lowPassRadius)
{
    return 4 * static_cast<std::int64_t>(openingRadius) + 3 * static_cast<std::int64_t>(lowPassRadius);
}

} // namespace corv::stitching
