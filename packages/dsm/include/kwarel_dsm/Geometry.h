#pragma once

// Plane geometry of the tile work: a triangle rasterizer that interpolates a height across the
// triangle, the triangle-box overlap test and a tile box as a polygon.
#include <algorithm>
#include <array>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "kwarel_dsm/Types.h"

namespace kwarel::dsm {

// A point in pixel units: x the column coordinate, y the row coordinate counted upwards from the
// raster's lower-left corner (the centre of cell (row, col) is at (col + 0.5, row + 0.5)).
struct PixelPoint {
  double x = 0.0, y = 0.0;
};

class TriangleRasterizer {
 public:
  // Rows rowBegin ... rowEnd - 1 and columns colBegin ... colEnd - 1 may be written.
  TriangleRasterizer(int32_t rowBegin, int32_t colBegin, int32_t rowEnd, int32_t colEnd)
      : rowBegin_(rowBegin), colBegin_(colBegin), rowEnd_(rowEnd), colEnd_(colEnd) {}

  // Calls writer(row, col, u, v, order) for every cell whose centre lies in the triangle; u and v
  // are the barycentric weights of points order[1] and order[2] (the points sorted by height).
  // The writer also receives that height order: it is the only way it can tell which of the
  // triangle's mesh vertices u and v weigh, so the heights it reads match the weights.
  // Degenerate triangles and triangles outside the window draw nothing.
  template <class Writer>
  void rasterizeTriangle(const std::array<PixelPoint, 3>& p, Writer&& writer) const;

 private:
  struct Walker {
    int step = 1, cell = 0, target = 0, spanBegin = 0, spanEnd = 0;
    double tDeltaX = 1, tMaxX = 1, tDeltaY = 1, tMaxY = 1;
  };
  static Walker makeWalker(const PixelPoint& from, const PixelPoint& to);
  static void advance(Walker& w);

  int32_t rowBegin_, colBegin_, rowEnd_, colEnd_;
};

// True when the triangle and the box {xmin, ymin, xmax, ymax} share a point (touching counts).
bool triangleOverlapsBox(const std::array<float, 4>& box, const std::array<std::array<float, 2>, 3>& triangle);

using BoxPolygon =
    boost::geometry::model::polygon<boost::geometry::model::d2::point_xy<double>, false, true>;
// The box's closed counter-clockwise ring, without holes.
BoxPolygon boxToPolygon(const BBox& box);

// ---------------------------------------------------------------------------------------------

inline TriangleRasterizer::Walker TriangleRasterizer::makeWalker(const PixelPoint& from, const PixelPoint& to) {
  constexpr double eps = std::numeric_limits<double>::epsilon();
  Walker w;
  const double dx = to.x - from.x, dy = to.y - from.y;
  w.step = dx < 0.0 ? -1 : 1;
  w.cell = static_cast<int>(std::trunc(from.x));
  w.target = static_cast<int>(std::trunc(to.x));
  if (dx > -eps && dx < eps) {
    w.tDeltaX = w.tMaxX = 1.0;
  } else if (w.step > 0) {
    w.tDeltaX = 1.0 / dx;
    w.tMaxX = (w.cell + 1 - from.x) / dx;
  } else {
    w.tDeltaX = -1.0 / dx;
    w.tMaxX = (from.x - w.cell) * (-1.0 / dx);
  }
  const int cellY = static_cast<int>(std::trunc(from.y));
  if (dy > -eps && dy < eps) {
    w.tDeltaY = w.tMaxY = 1.0;
  } else {
    w.tDeltaY = 1.0 / dy;
    w.tMaxY = (cellY + 1 - from.y) / dy;
  }
  return w;
}

inline void TriangleRasterizer::advance(Walker& w) {
  while (w.tMaxY > w.tMaxX) {
    if (w.cell == w.target) break;
    w.cell += w.step;
    w.spanBegin = std::min(w.spanBegin, w.cell);
    w.spanEnd = std::max(w.spanEnd, w.cell);
    w.tMaxX += w.tDeltaX;
  }
  w.tMaxY += w.tDeltaY;
}

template <class Writer>
void TriangleRasterizer::rasterizeTriangle(const std::array<PixelPoint, 3>& p, Writer&& writer) const {
  const auto ty = [&](int k) { return static_cast<int>(std::trunc(p[k].y)); };
  const auto tx = [&](int k) { return static_cast<int>(std::trunc(p[k].x)); };
  if ((ty(0) < rowBegin_ && ty(1) < rowBegin_ && ty(2) < rowBegin_) ||
      (ty(0) >= rowEnd_ && ty(1) >= rowEnd_ && ty(2) >= rowEnd_) ||
      (tx(0) < colBegin_ && tx(1) < colBegin_ && tx(2) < colBegin_) ||
      (tx(0) >= colEnd_ && tx(1) >= colEnd_ && tx(2) >= colEnd_))
    return;
  // Ascending y; among equal y the later input point first.
  std::array<int, 3> o = {2, 1, 0};
  std::stable_sort(o.begin(), o.end(), [&](int a, int b) { return p[a].y < p[b].y; });
  const PixelPoint &P0 = p[o[0]], &P1 = p[o[1]], &P2 = p[o[2]];
  const double e0x = P1.x - P0.x, e0y = P1.y - P0.y, e1x = P2.x - P0.x, e1y = P2.y - P0.y;
  const double d00 = e0x * e0x + e0y * e0y, d01 = e0x * e1x + e0y * e1y, d11 = e1x * e1x + e1y * e1y;
  const double den = d11 * d00 - d01 * d01;
  constexpr double eps = std::numeric_limits<double>::epsilon();
  if (den > -eps && den < eps) return;
  const double inv = 1.0 / den;
  const auto weights = [&](int col, int row, double& u, double& v) {
    const double lx = col + 0.5 - P0.x, ly = row + 0.5 - P0.y;
    const double d20 = e0x * lx + e0y * ly, d21 = e1x * lx + e1y * ly;
    u = (d20 * d11 - d21 * d01) * inv;
    v = (d21 * d00 - d20 * d01) * inv;
  };
  const auto inside = [](double u, double v) { return u > -1e-6 && v > -1e-6 && u + v < 1.000001; };

  Walker w0 = makeWalker(P0, P1), w1 = makeWalker(P0, P2), w2 = makeWalker(P1, P2);
  const int firstRow = static_cast<int>(std::trunc(P0.y));
  const int midRow = static_cast<int>(std::trunc(P1.y));
  const int lastRow = std::min(rowEnd_ - 1, static_cast<int>(std::trunc(P2.y)));
  for (int row = firstRow; row <= lastRow; ++row) {
    for (Walker* w : {&w0, &w1, &w2}) w->spanBegin = w->spanEnd = w->cell;
    if (row <= midRow) advance(w0);
    if (row >= midRow) advance(w2);
    advance(w1);
    if (row < rowBegin_) continue;
    int a, b;
    if (row < midRow) {
      a = std::min(w0.spanBegin, w1.spanBegin);
      b = std::max(w0.spanEnd, w1.spanEnd);
    } else if (row > midRow) {
      a = std::min(w1.spanBegin, w2.spanBegin);
      b = std::max(w1.spanEnd, w2.spanEnd);
    } else {
      a = std::min({w0.spanBegin, w1.spanBegin, w2.spanBegin});
      b = std::max({w0.spanEnd, w1.spanEnd, w2.spanEnd});
    }
    a = std::clamp(a, colBegin_, colEnd_ - 1);
    b = std::clamp(b, colBegin_, colEnd_ - 1);
    if (a == b) {
      double u, v;
      weights(a, row, u, v);
      if (inside(u, v)) writer(row, a, u, v, o);
      continue;
    }
    // The clamp keeps a <= b for any window with at least one column; an empty column window
    // (colEnd <= colBegin) would otherwise walk and write outside the raster.
    if (a > b) continue;
    double ua, va, ub, vb;
    weights(a, row, ua, va);
    weights(b, row, ub, vb);
    const double du = (ub - ua) / (b - a), dv = (vb - va) / (b - a);
    while (a <= b && !inside(ua, va)) {
      ++a;
      ua += du;
      va += dv;
    }
    if (a > b) continue;
    while (b > a && !inside(ub, vb)) {
      --b;
      ub -= du;
      vb -= dv;
    }
    double u = ua, v = va;
    for (int col = a; col <= b; ++col, u += du, v += dv) writer(row, col, u, v, o);
  }
}

}  // namespace kwarel::dsm
