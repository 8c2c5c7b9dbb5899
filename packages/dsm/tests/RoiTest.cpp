/*
 * Checks the region of interest from its validation down to the pixels it blanks in a full run. A
 * region is a list of polygons in world coordinates; it is validated, compared with the tile
 * boxes, turned into pixel coordinates and rasterised into a mask. Tiles outside the region are
 * skipped before points are requested, and in cut tiles the pixels beyond the boundary become
 * noData. The last test sends four tiles through generateIDWDsm and reads the heights back from
 * the TileSink mosaic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "TileSink.h"
#include "kwarel_dsm/Dsm.h"
#include "kwarel_dsm/Roi.h"

using namespace kwarel;
using namespace kwarel::dsm;

namespace {
// Clockwise square, closed.
Polygon square(double x0, double y0, double x1, double y1) {
  return {{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}, {}};
}
}  // namespace

// A valid region has clockwise, closed outer rings, finite coordinates and polygons whose
// interiors do not overlap. Each rejected case breaks one of these rules with otherwise good
// squares.
TEST(Region, Validity) {
  EXPECT_TRUE(isValidRegion({square(0, 0, 10, 10)}));
  Polygon ccw = square(0, 0, 10, 10);
  std::reverse(ccw.outer.begin(), ccw.outer.end());
  EXPECT_FALSE(isValidRegion({ccw}));
  Polygon open = square(0, 0, 10, 10);
  open.outer.pop_back();
  EXPECT_FALSE(isValidRegion({open}));
  Polygon withHole = square(0, 0, 10, 10);
  withHole.holes.push_back({{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}});  // counter-clockwise
  EXPECT_TRUE(isValidRegion({withHole}));
  Polygon nan = square(0, 0, 10, 10);
  nan.outer[2][0] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(isValidRegion({nan}));
  EXPECT_FALSE(isValidRegion({square(0, 0, 10, 10), square(5, 5, 15, 15)}));  // overlapping interiors
}

TEST(Region, OutsideWithinAndCutTiles) {
  const CorrectedRegion region({square(0, 0, 10, 10)});
  EXPECT_TRUE(region.outside(BBox(11, 12, 0, 1)));
  EXPECT_FALSE(region.outside(BBox(10, 12, 0, 1)));  // shares an edge: cut
  // A box that only touches the region is neither outside nor within, and so has to be treated as
  // cut.
  EXPECT_FALSE(region.within(BBox(10, 12, 0, 1)));
  EXPECT_TRUE(region.within(BBox(0, 5, 0, 5)));  // inside, edges on the boundary
  EXPECT_FALSE(region.within(BBox(8, 12, 0, 5)));
  // The square goes in clockwise and its ring comes out counter-clockwise.
  EXPECT_EQ(CorrectedRegion({square(0, 0, 1, 2)}).toText(), "((((0, 0), (1, 0), (1, 2), (0, 2), (0, 0))))");
}

TEST(Region, ScanLineMask) {
  // A polygon spanning x' 2.7 to 5.2 keeps columns 2 to 5 of the rows it crosses.
  const RegionOfInterest pixels = {{{{2.7, 0.5}, {2.7, 3.5}, {5.2, 3.5}, {5.2, 0.5}, {2.7, 0.5}}, {}}};
  const Mask mask = rasterizeMask(pixels, 5, 8);
  // A column counts even if the polygon covers only part of it: 2.7 falls in column 2 and 5.2 in
  // column 5. Three rows of four columns make the 12 pixels subtracted below.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 8; ++c) EXPECT_EQ(mask(r, c), (r >= 1 && r <= 3 && c >= 2 && c <= 5) ? 1 : 0) << r << c;
  // World to pixels: the box's north-west corner is the pixel frame's origin.
  const auto px = toPixelPolygons({0, 0, 10, 5}, 10, 20, true, {square(1, 1, 2, 4)});
  // Pixels are 0.5 wide and high (10 / 20 and 5 / 10), so x = 1 becomes 2 and y = 1 becomes (5 -
  // 1) / 0.5 = 8, counted down from the top edge.
  EXPECT_EQ(px[0].outer[0], (std::array<double, 2>{2, 8}));
  Raster raster = Raster::Constant(5, 8, 1.0f);
  DsmParameters parameters;
  parameters.noDataValue = -10000.0f;
  applyMask(raster, mask, 8, parameters, 3);
  EXPECT_EQ((raster.array() == -10000.0f).count(), 40 - 12);
}

TEST(Region, DriverSkipsOutsideTilesAndClipsCutOnes) {
  using namespace dsmtest;
  std::mt19937 rng(9);
  std::uniform_real_distribution<float> u(0.0f, 8.0f);
  Points cloud(30000);
  for (auto& p : cloud) p = {u(rng), u(rng), 5.0f};
  const double s = 0.1;
  const auto rects = tileRects(80, 80, 40);  // four 4 m tiles
  std::vector<BBox> boxes;
  for (const auto& t : rects) boxes.push_back(tileBox(t, 0.0, 8.0, s));
  // A triangle over the south-west tile, reaching into its neighbours, clear of the north-east one.
  const RegionOfInterest roi = {{{{0.5, 0.5}, {0.5, 5.0}, {5.0, 0.5}, {0.5, 0.5}}, {}}};
  TileSink sink(rects, 80, 80, 0.0, 8.0, s);
  std::vector<std::string> lines;
  std::vector<double> asked;
  IDWParameters p(0.1);
  p.nnCount = 8;
  const DsmResult r = generateIDWDsm(
      2, boxes, roi,
      [&](const BBox& b) {
        asked.push_back(b.xmin);
        return pointsInBox(cloud, b);
      },
      {s, computeBorderSize(p, s), -10000.0f}, p, sink.function(),
      [&](model::LogLevel, const std::string& m) { lines.push_back(m); }, [](double, uint64_t) {},
      [] { return false; }, nullptr, {}, 1.0f);
  ASSERT_EQ(r.status, 0) << r.message;
  EXPECT_EQ(sink.received, (std::vector<uint64_t>{0, 2, 3}));  // tile 1 (north-east) is outside
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "{\"roi\":[[[0.5, 0.5],[0.5, 5],[5, 0.5],[0.5, 0.5]]]}"),
            lines.end());
  bool outsideLine = false;
  // The log counts boxes from 1, so box 2 is the tile with index 1.
  for (const auto& l : lines) outsideLine |= l.find("Bounding box 2 is outside ROI, moving to next (if any)") != std::string::npos;
  EXPECT_TRUE(outsideLine);
  // Inside the triangle heights, outside it noData.
  const auto at = [&](double x, double y) {
    return sink.mosaic(static_cast<int>((8.0 - y) / s), static_cast<int>(x / s));
  };
  EXPECT_NEAR(at(1.0, 1.0), 5.0f, 1e-5);
  // The cloud has points here too, but the triangle's slanted edge runs along x + y = 5.5 and (4,
  // 4) lies beyond it. The next position is left of the edge at x = 0.5.
  EXPECT_EQ(at(4.0, 4.0), -10000.0f);
  EXPECT_EQ(at(0.2, 2.0), -10000.0f);
  EXPECT_NEAR(at(2.0, 2.5), 5.0f, 1e-5);  // in the north-west tile's part of the triangle

  // An invalid region ends the run before any tile.
  RegionOfInterest ccw = roi;
  std::reverse(ccw[0].outer.begin(), ccw[0].outer.end());
  const DsmResult bad = generateIDWDsm(
      1, boxes, ccw, [&](const BBox& b) { return pointsInBox(cloud, b); }, {s, 0.3, -10000.0f}, p,
      sink.function(), [](model::LogLevel, const std::string&) {}, [](double, uint64_t) {}, [] { return false; },
      nullptr, {}, 1.0f);
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.message, "DSM failed with invalid region of interest");
}
