/*
 * Tests tiles against a region of interest and blanks raster cells outside it, using
 * Boost.Geometry. The tile tests run on a repaired copy with counter-clockwise outer rings, while
 * validation and rasterising take the rings as given and expect closed, clockwise outer ones. For
 * masking, toPixelPolygons supplies the coordinates that rasterizeMask scans, and applyMask writes
 * no-data where the mask is 0.
 */
#include "kwarel_dsm/Roi.h"

#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cmath>
#include <sstream>

#include "kwarel_dsm/Geometry.h"
#include "kwarel_dsm/ParallelFor.h"

namespace kwarel::dsm {

namespace bg = boost::geometry;
using Pt = bg::model::d2::point_xy<double>;
using CwPolygon = bg::model::polygon<Pt, true, true>;
using CcwPolygon = bg::model::polygon<Pt, false, true>;
using CwMulti = bg::model::multi_polygon<CwPolygon>;
using CcwMulti = bg::model::multi_polygon<CcwPolygon>;
using Line = bg::model::linestring<Pt>;
using MultiLine = bg::model::multi_linestring<Line>;

namespace {

template <typename Poly>
Poly toBoost(const Polygon& p) {
  Poly out;
  for (const auto& q : p.outer) out.outer().emplace_back(q[0], q[1]);
  for (const auto& hole : p.holes) {
    out.inners().emplace_back();
    for (const auto& q : hole) out.inners().back().emplace_back(q[0], q[1]);
  }
  return out;
}

// Counter-clockwise signed area.
double ccwArea(const Ring& ring) {
  // Edges are summed between neighbours with no wrap-around, so the ring must repeat its first
  // point at the end. The unit square taken counter-clockwise from (0, 0) gives 0.5 * 2 = 1.
  double a = 0.0;
  for (size_t i = 1; i < ring.size(); ++i) a += (ring[i][1] - ring[i - 1][1]) * (ring[i][0] + ring[i - 1][0]);
  return 0.5 * a;
}

}  // namespace

struct CorrectedRegion::Impl {
  CcwMulti region;
};

CorrectedRegion::CorrectedRegion(const RegionOfInterest& roi) : impl_(std::make_unique<Impl>()) {
  for (Polygon p : roi) {
    const auto close = [](Ring& r) {
      if (r.size() >= 3 && r.back() != r.front()) r.push_back(r.front());
    };
    close(p.outer);
    for (auto& h : p.holes) close(h);
    // Closing comes first because ccwArea needs it; reversing keeps a ring closed, as both ends
    // are the same point.
    if (ccwArea(p.outer) < 0) std::reverse(p.outer.begin(), p.outer.end());
    for (auto& h : p.holes)
      if (ccwArea(h) > 0) std::reverse(h.begin(), h.end());
    impl_->region.push_back(toBoost<CcwPolygon>(p));
  }
}
CorrectedRegion::~CorrectedRegion() = default;
CorrectedRegion::CorrectedRegion(CorrectedRegion&&) noexcept = default;

bool CorrectedRegion::outside(const BBox& tile) const { return bg::disjoint(boxToPolygon(tile), impl_->region); }

// The mask asks that the interiors meet and that neither the tile's interior nor its boundary
// reaches the region's exterior. Touching the region's edge from inside is allowed; a tile lying
// across the edge is neither outside nor within.
bool CorrectedRegion::within(const BBox& tile) const {
  return bg::relate(boxToPolygon(tile), impl_->region, bg::de9im::mask("T*F**F***"));
}

std::string CorrectedRegion::toText() const {
  std::ostringstream out;
  out << bg::dsv(impl_->region);
  return out.str();
}

bool isValidRegion(const RegionOfInterest& roi) {
  CwMulti mp;
  for (const Polygon& p : roi) {
    for (const auto& q : p.outer)
      if (!std::isfinite(q[0]) || !std::isfinite(q[1])) return false;
    for (const auto& h : p.holes)
      for (const auto& q : h)
        if (!std::isfinite(q[0]) || !std::isfinite(q[1])) return false;
    mp.push_back(toBoost<CwPolygon>(p));
  }
  return bg::is_valid(mp);
}

RegionOfInterest toPixelPolygons(const std::array<double, 4>& box, int64_t rows, int64_t cols, bool flip,
                                 RegionOfInterest polygons) {
  const double h = (box[3] - box[1]) / static_cast<double>(rows), w = (box[2] - box[0]) / static_cast<double>(cols);
  // One scale serves both axes, taken from the smaller cell side. For box {0, 0, 10, 5} with 10
  // rows and 20 columns s is 2, and with flip the point (3, 1) maps to (6, 8).
  const double s = 1.0 / std::min(h, w);
  const auto map = [&](Ring& ring) {
    for (auto& q : ring) q = {(q[0] - box[0]) * s, flip ? (box[3] - q[1]) * s : (q[1] - box[1]) * s};
    // Mirroring y turns the winding round; reversing restores the order that rasterizeMask's
    // polygon type expects.
    if (flip) std::reverse(ring.begin(), ring.end());
  };
  for (auto& p : polygons) {
    map(p.outer);
    for (auto& hole : p.holes) map(hole);
  }
  return polygons;
}

Mask rasterizeMask(const RegionOfInterest& pixelPolygons, int64_t rows, int64_t cols) {
  CwMulti mp;
  for (const Polygon& p : pixelPolygons) mp.push_back(toBoost<CwPolygon>(p));
  Mask mask = Mask::Zero(rows, cols);
  parallelFor(int64_t{0}, rows, omp_get_max_threads(), [&](int64_t r) {
    // Row r is sampled along the line y = r alone, and its iteration writes no other row.
    Line scan{{0.0, static_cast<double>(r)}, {static_cast<double>(cols), static_cast<double>(r)}};
    MultiLine pieces;
    bg::intersection(scan, mp, pieces);
    for (const Line& piece : pieces) {
      if (piece.size() != 2) continue;
      const double x0 = std::min(piece[0].x(), piece[1].x()), x1 = std::max(piece[0].x(), piece[1].x());
      // The scan line starts at x' = 0, so the pieces are never left of it; a rounding step below
      // 0 is held at 0, since converting a negative value to an unsigned integer is undefined.
      const auto begin = static_cast<int64_t>(static_cast<uint64_t>(std::max(0.0, x0)));
      // The cell holding x1 is included, so a piece from 2.3 to 5.0 sets columns 2 to 5; cols
      // bounds a piece that ends on the right edge.
      const auto end = std::min<int64_t>(static_cast<int64_t>(static_cast<uint64_t>(std::max(0.0, x1))) + 1, cols);
      for (int64_t c = begin; c < end; ++c) mask(r, c) = 1;
    }
  });
  return mask;
}

// The mask needs at least raster.rows() rows and cols columns; raster columns from cols on keep
// their values.
void applyMask(Raster& raster, const Mask& mask, int64_t cols, const DsmParameters& parameters, int threadCount) {
  parallelFor(0, static_cast<int32_t>(raster.rows()), threadCount, [&](int64_t r) {
    for (int64_t c = 0; c < cols; ++c)
      if (mask(r, c) == 0) raster(r, c) = parameters.noDataValue;
  });
}

}  // namespace kwarel::dsm
