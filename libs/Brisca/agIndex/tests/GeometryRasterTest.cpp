/*
 * Tests how polygons become pixels: forEachSpan walks the rows and reports covered column ranges,
 * rasterizeMask turns such coverage into a mask, and validDataIntersects asks whether a polygon
 * touches a tile pixel that holds data. Pixel rings use (row, col), while the overlap tests start
 * from latitudes and longitudes that a transform maps to pixels. A range includes its first row or
 * column and excludes its end. Results are compared with hand-counted areas, OpenCV and a slow
 * winding number computed per pixel.
 */
#include "agIndex/GeometryRaster.h"

#include "image/Image.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <memory>
#include <random>

using namespace corv;
using corv::geometry::Geometry;
using corv::geometry::GeometryGroup;
using corv::image::PixelCoordT;

namespace {

using Ring = std::vector<PixelCoordT>;

Ring ring(std::initializer_list<std::pair<int, int>> rowCols)
{
    // Takes the vertices as given, row first, and does not close the ring: callers repeat the
    // first vertex when they want it closed.
    Ring r;
    for (const auto& [row, col] : rowCols)
        r.emplace_back(row, col);
    return r;
}

agIndex::PixelGroup polygons(std::vector<std::pair<Ring, std::vector<Ring>>> parts)
{
    agIndex::PixelGroup group;
    Geometry<PixelCoordT> g;
    // The pairs become parts of a single geometry. Its kind must be a polygon kind, as lines and
    // points cover no pixel.
    g.kind = parts.size() > 1 ? geometry::MULTIPOLYGON : geometry::POLYGON;
    for (auto& [outer, holes] : parts)
        g.parts.push_back({outer, holes});
    group.push_back(g);
    return group;
}

// A georeferenced tile in UTM 32N, 1 m pixels, top-left at (500000, 5000000).
geoimage::GeoImageTransformUnits units(std::int64_t rows, std::int64_t cols)
{
    Eigen::Matrix3d m;
    m << 1, 0, 500000, 0, -1, 5000000, 0, 0, 1;
    return geoimage::GeoImageTransformUnits("EPSG:32632", m, rows, cols);
}

coordinates::LatLng corner(double row, double col)
{
    // The 0.1 m offset moves a whole-numbered position off the pixel border, so the rounding of
    // the trip through latitude and longitude cannot push it into the neighbouring pixel. Rows
    // grow southwards, hence the minus on the northing.
    static const coordinates::ProjectedCoordinates utm("EPSG:32632");
    return utm.metersToLatLng(coordinates::CrsPoint(500000 + col + 0.1, 5000000 - row - 0.1));
}

// The winding number of the pixel (row, col): the edge rule with the row as the sweep axis.
int referenceWinding(const Ring& r, std::int64_t row, std::int64_t col)
{
    // An edge counts when it crosses the row with one end included and the other excluded, so a
    // vertex shared by two edges counts once and a horizontal edge not at all. The ring must
    // repeat its first vertex, because the loop adds no closing edge. For the square (1,1), (1,4),
    // (4,4), (4,1), pixel (2,2) has side = 6 on the edge at column 4 and winding 1. Pixel (2,4)
    // lies on that edge, has side = 0 and stays outside.
    int w = 0;
    for (std::size_t i = 0; i + 1 < r.size(); ++i) {
        const PixelCoordT& a = r[i];
        const PixelCoordT& b = r[i + 1];
        const std::int64_t side = (b[1] - a[1]) * (row - a[0]) - (col - a[1]) * (b[0] - a[0]);
        if (a[0] <= row) {
            if (b[0] > row && side > 0)
                ++w;
        } else if (b[0] <= row && side < 0) {
            --w;
        }
    }
    return w;
}

GeometryGroup<> square(double row0, double col0, double row1, double col1)
{
    Geometry<> g;
    g.kind = geometry::POLYGON;
    // The first corner is repeated at the end to close the ring, and the hole list is empty.
    g.parts.push_back({{corner(row0, col0), corner(row0, col1), corner(row1, col1), corner(row1, col0), corner(row0, col0)}, {}});
    return GeometryGroup<>{g};
}

} // namespace

TEST(GeometryRaster, AnOpenRingIsClosedByItsLastEdge)
{
    // Closed, the square of rows and columns 1 to 4 covers nine pixels, in either orientation.
    const Ring box = ring({{1, 1}, {1, 4}, {4, 4}, {4, 1}, {1, 1}});
    const Ring reversed(box.rbegin(), box.rend());
    const image::MaskMatrix closed = agIndex::rasterizeMask({6, 6}, polygons({{box, {}}}));
    // Rows 1 to 3 by columns 1 to 3: row 4 and column 4 are the excluded end.
    EXPECT_EQ(closed.cast<int>().sum(), 9);
    EXPECT_EQ(agIndex::rasterizeMask({6, 6}, polygons({{reversed, {}}})).cast<int>().sum(), 9);
    // Stored open, the same square covers the same pixels: nothing runs on to the raster's edge.
    const Ring open = ring({{1, 1}, {1, 4}, {4, 4}, {4, 1}});
    const image::MaskMatrix mask = agIndex::rasterizeMask({6, 6}, polygons({{open, {}}}));
    EXPECT_EQ(mask, closed);
    EXPECT_EQ(mask(2, 4), 0);
    EXPECT_EQ(mask(2, 5), 0);
    EXPECT_EQ(mask(2, 2), 1);
}

TEST(GeometryRaster, RasterizeCutsHolesAndFollowsTheScanRule)
{
    const auto group = polygons({{ring({{2, 2}, {2, 12}, {12, 12}, {12, 2}, {2, 2}}),
                                  {ring({{5, 5}, {8, 5}, {8, 8}, {5, 8}, {5, 5}})}}});
    const image::MaskMatrix mask = agIndex::rasterizeMask({15, 15}, group);
    // Rows 2..11 and columns 2..11 (the end row and column are exclusive).
    EXPECT_EQ(mask.cast<int>().sum(), 10 * 10 - 3 * 3);
    EXPECT_EQ(mask(2, 2), 1);
    EXPECT_EQ(mask(11, 11), 1);
    EXPECT_EQ(mask(12, 5), 0);
    EXPECT_EQ(mask(5, 12), 0);
    // The hole follows the same rule as the outer ring and removes rows and columns 5 to 7.
    EXPECT_EQ(mask(6, 6), 0);  // hole
    EXPECT_EQ(mask(1, 5), 0);

    // A hole given with the same orientation as its outer ring still cuts.
    const auto sameWay = polygons({{ring({{2, 2}, {2, 12}, {12, 12}, {12, 2}, {2, 2}}),
                                    {ring({{5, 5}, {5, 8}, {8, 8}, {8, 5}, {5, 5}})}}});
    EXPECT_EQ(agIndex::rasterizeMask({15, 15}, sameWay).cast<int>().sum(), 91);
}

TEST(GeometryRaster, RasterizeClipsToTheMask)
{
    const auto group = polygons({{ring({{-5, -5}, {-5, 30}, {30, 30}, {30, -5}, {-5, -5}}), {}}});
    const image::MaskMatrix mask = agIndex::rasterizeMask({10, 8}, group);
    // The ring passes the mask on all four sides, so clipping leaves exactly its 10 * 8 pixels.
    EXPECT_EQ(mask.cast<int>().sum(), 80);
    const auto outside = polygons({{ring({{20, 20}, {20, 30}, {30, 30}, {30, 20}, {20, 20}}), {}}});
    EXPECT_EQ(agIndex::rasterizeMask({10, 8}, outside).cast<int>().sum(), 0);
}

TEST(GeometryRaster, RasterizeAgreesWithOpenCvOnRandomPolygons)
{
    // OpenCV fills pixel centres on and inside the outline; ours fills column ranges
    // [ceil(x_left), ceil(x_right)) per row: they agree away from the outline.
    std::mt19937 random(4);
    std::uniform_int_distribution<int> coordinate(0, 63);
    for (int round = 0; round < 20; ++round) {
        Ring r;
        std::vector<cv::Point> points;
        for (int i = 0; i < 4; ++i) {
            const int row = coordinate(random), col = coordinate(random);
            r.emplace_back(row, col);
            // OpenCV points are (x, y), so the column comes first.
            points.emplace_back(col, row);
        }
        // A convex hull keeps the ring simple.
        std::vector<cv::Point> hull;
        cv::convexHull(points, hull);
        Ring hullRing;
        for (const auto& p : hull)
            hullRing.emplace_back(p.y, p.x);
        // convexHull does not repeat its first point, so the ring is closed here.
        hullRing.push_back(hullRing.front());
        const image::MaskMatrix ours = agIndex::rasterizeMask({64, 64}, polygons({{hullRing, {}}}));
        cv::Mat theirs = cv::Mat::zeros(64, 64, CV_8U);
        cv::fillConvexPoly(theirs, hull, cv::Scalar(1));
        cv::Mat eroded;
        // Erosion by a 3 by 3 block keeps a pixel only if its neighbours are filled too, which
        // removes the outline where the two fill rules may differ. What remains must be set in our
        // mask, and what OpenCV leaves empty must be clear.
        cv::erode(theirs, eroded, cv::Mat::ones(3, 3, CV_8U));
        for (int row = 0; row < 64; ++row)
            for (int col = 0; col < 64; ++col) {
                if (eroded.at<uchar>(row, col)) {
                    ASSERT_EQ(ours(row, col), 1) << row << "," << col;
                }
                if (!theirs.at<uchar>(row, col)) {
                    ASSERT_EQ(ours(row, col), 0) << row << "," << col;
                }
            }
    }
}

TEST(GeometryRaster, OverlapNeedsAValidPixelInside)
{
    auto rgba = std::make_unique<image::Image<std::uint8_t>>();
    rgba->resizeFilled(4, 20, 20, true, 255);
    auto bands = rgba->bandInfos();
    rgba->band(3).type = image::BandType::Alpha;
    // Transparent left half.
    rgba->band(3).pixels.leftCols(10).setZero();
    // The image is moved into the tile, so the alpha band has to be prepared before this line.
    const geoimage::GeolocatedImage tile(std::move(rgba), units(20, 20));
    EXPECT_TRUE(agIndex::validDataIntersects(tile, square(2, 12, 8, 18)));
    // The square lies on the tile, but only over transparent columns 2 to 7.
    EXPECT_FALSE(agIndex::validDataIntersects(tile, square(2, 2, 8, 8)));
    EXPECT_FALSE(agIndex::validDataIntersects(tile, square(40, 40, 50, 50)));
    // A polygon larger than the tile covers it.
    EXPECT_TRUE(agIndex::validDataIntersects(tile, square(-30, -30, 50, 50)));

    auto gray = std::make_unique<image::Image<float>>();
    gray->resizeFilled(1, 20, 20, true, 1.0f);
    const geoimage::GeolocatedImage plain(std::move(gray), units(20, 20));
    // Without an alpha band, the finite pixels count as data.
    EXPECT_TRUE(agIndex::validDataIntersects(plain, square(2, 2, 8, 8)));
    // A polygon whose hole covers the whole tile does not overlap it.
    auto withHole = square(-30, -30, 50, 50);
    // The outer ring of a smaller square serves as the hole. It reaches ten pixels beyond the tile
    // on each side, so no tile pixel remains covered.
    withHole[0].parts[0].holes.push_back(square(-10, -10, 30, 30)[0].parts[0].outer);
    EXPECT_FALSE(agIndex::validDataIntersects(plain, withHole));
}

TEST(GeometryRaster, OverlapAgreesWithThePerPixelWindingRule)
{
    std::mt19937 random(8);
    // The range runs past the 20 by 20 tile on both sides, so some polygons are clipped.
    std::uniform_real_distribution<double> coordinate(-5, 25);
    auto gray = std::make_unique<image::Image<std::uint8_t>>();
    gray->resizeFilled(1, 20, 20, true, 1);
    const geoimage::GeolocatedImage tile(std::move(gray), units(20, 20));
    const geoimage::GeoImageTransform transform(tile.units());
    for (int round = 0; round < 40; ++round) {
        Geometry<> g;
        g.kind = geometry::POLYGON;
        std::vector<coordinates::LatLng> outer;
        // Five random vertices often give a ring that crosses itself. Such areas count by nonzero
        // winding, not by even and odd crossings.
        for (int i = 0; i < 5; ++i)
            outer.push_back(corner(coordinate(random), coordinate(random)));
        outer.push_back(outer.front());
        g.parts.push_back({outer, {}});
        const GeometryGroup<> group{g};
        // The reference works on the pixel ring made by the same transform, so a difference lies
        // in the coverage rule and not in the projection.
        const auto pixels = agIndex::toPixelGeometry(group, transform);
        bool expected = false;
        for (int row = 0; row < 20 && !expected; ++row)
            for (int col = 0; col < 20 && !expected; ++col)
                expected = referenceWinding(pixels[0].parts[0].outer, row, col) != 0;
        EXPECT_EQ(agIndex::validDataIntersects(tile, group), expected) << round;
    }
}

namespace {

template <class T>
bool overlapsWithAlpha(double alpha)
{
    // Both bands are filled with the given value and band 1 is marked as alpha. The square lies
    // wholly inside the tile, so the alpha value alone decides the result.
    auto image = std::make_unique<image::Image<T>>();
    image->resizeFilled(2, 10, 10, true, static_cast<T>(alpha));
    image->band(1).type = image::BandType::Alpha;
    const geoimage::GeolocatedImage tile(std::move(image), units(10, 10));
    return agIndex::validDataIntersects(tile, square(2, 2, 8, 8));
}

} // namespace

TEST(GeometryRaster, AlphaMustExceedHalfTheFullScale)
{
    // The alpha must be strictly greater than half the full scale: 127.5 for 8 bits and 32767.5
    // for 16 bits.
    EXPECT_FALSE(overlapsWithAlpha<std::uint8_t>(127));
    EXPECT_TRUE(overlapsWithAlpha<std::uint8_t>(128));
    EXPECT_FALSE(overlapsWithAlpha<std::uint16_t>(32767));
    EXPECT_TRUE(overlapsWithAlpha<std::uint16_t>(32768));
    // A float alpha is measured on the 0 to 255 scale, and 127.5 itself does not pass.
    EXPECT_FALSE(overlapsWithAlpha<float>(127.5));
    EXPECT_TRUE(overlapsWithAlpha<float>(127.75));
    // The cut for 32-bit integers lies at 2^30, which does not pass, while the next integer does.
    // A comparison in float could not tell them apart, as 2^30 + 1 rounds to 2^30.
    EXPECT_FALSE(overlapsWithAlpha<std::int32_t>(1073741824.0));
    EXPECT_TRUE(overlapsWithAlpha<std::int32_t>(1073741825.0));
}

namespace {

// One run of covered pixels in a row: columns first up to but not including end, with the winding
// number they share.
struct Span {
    int winding;
    std::int64_t row, first, end;
    friend bool operator==(const Span&, const Span&) = default;
};

std::vector<Span> spans(std::int64_t rows, std::int64_t cols, const agIndex::PixelGroup& group)
{
    std::vector<Span> out;
    // The callback returns true to ask for the next span; forEachSpan then reports true for a walk
    // that ran to its end.
    EXPECT_TRUE(agIndex::forEachSpan({rows, cols}, group, [&](int w, std::int64_t r, std::int64_t f, std::int64_t e) {
        out.push_back({w, r, f, e});
        return true;
    }));
    return out;
}

std::vector<Eigen::Vector2d> metres(std::initializer_list<std::pair<double, double>> points)
{
    std::vector<Eigen::Vector2d> out;
    for (const auto& [x, y] : points)
        out.emplace_back(x, y);
    return out;
}

} // namespace

TEST(ScanlineRasterizer, SpansOfSquaresHolesAndTriangles)
{
    const auto square = ring({{1, 1}, {1, 4}, {4, 4}, {4, 1}, {1, 1}});
    auto reversed = square;
    std::reverse(reversed.begin(), reversed.end());
    for (const auto& r : {square, reversed}) {
        // Both orientations must give the same three spans. The winding is not compared, because
        // its sign depends on the direction of the ring.
        const auto s = spans(6, 6, polygons({{r, {}}}));
        ASSERT_EQ(s.size(), 3u);
        for (std::int64_t i = 0; i < 3; ++i) {
            EXPECT_EQ(s[i].row, i + 1);
            EXPECT_EQ(s[i].first, 1);
            EXPECT_EQ(s[i].end, 4);
        }
    }
    const auto frame = ring({{0, 0}, {0, 6}, {6, 6}, {6, 0}, {0, 0}});
    const auto hole = ring({{2, 2}, {2, 4}, {4, 4}, {4, 2}, {2, 2}});
    auto holeReversed = hole;
    std::reverse(holeReversed.begin(), holeReversed.end());
    for (const auto& h : {hole, holeReversed})
        EXPECT_EQ(agIndex::rasterizeMask({6, 6}, polygons({{frame, {h}}})).cast<int>().sum(), 32);

    // Two overlapping squares: the overlap once, with winding 2.
    agIndex::PixelGroup overlapping = polygons({{ring({{0, 0}, {0, 3}, {3, 3}, {3, 0}, {0, 0}}), {}}});
    overlapping.push_back(polygons({{ring({{1, 1}, {1, 4}, {4, 4}, {4, 1}, {1, 1}}), {}}})[0]);
    const auto s = spans(5, 5, overlapping);
    // The overlap in row 1 is columns 1 and 2. It is reported as a span of its own because the
    // winding changes from 1 to 2 there.
    EXPECT_NE(std::find(s.begin(), s.end(), Span{2, 1, 1, 3}), s.end());
    EXPECT_EQ(agIndex::rasterizeMask({5, 5}, overlapping).cast<int>().sum(), 9 + 9 - 4);

    // The triangle (0,0), (4,4), (4,0): no span in row 0, [0, r) in rows 1..3.
    const auto triangle = spans(5, 5, polygons({{ring({{0, 0}, {4, 4}, {4, 0}, {0, 0}}), {}}}));
    // In row r the diagonal crosses at column r and the left edge at 0, so the span is [0, r). Row
    // 0 would have zero width, and row 4 is the excluded end.
    ASSERT_EQ(triangle.size(), 3u);
    for (std::int64_t r = 1; r <= 3; ++r)
        EXPECT_EQ(triangle[r - 1], (Span{triangle[r - 1].winding, r, 0, r}));
}

TEST(ScanlineRasterizer, BordersEmptyGroupsAndStopping)
{
    // Reaching above row 0 and left of column 0.
    const auto big = spans(4, 4, polygons({{ring({{-5, -5}, {-5, 2}, {2, 2}, {2, -5}, {-5, -5}}), {}}}));
    // Only rows 0 and 1 remain, each clipped to columns 0 and 1; the ring ends before row 2.
    ASSERT_EQ(big.size(), 2u);
    EXPECT_EQ(big[0], (Span{big[0].winding, 0, 0, 2}));
    // Entirely right, below or above the raster.
    for (const auto& r : {ring({{0, 9}, {0, 12}, {3, 12}, {3, 9}, {0, 9}}), ring({{9, 0}, {9, 3}, {12, 3}, {12, 0}, {9, 0}}),
                          ring({{-9, 0}, {-9, 3}, {0, 3}, {0, 0}, {-9, 0}})})
        EXPECT_TRUE(spans(6, 6, polygons({{r, {}}})).empty());
    EXPECT_TRUE(spans(6, 6, {}).empty());
    EXPECT_EQ(agIndex::rasterizeMask({6, 6}, {}).cast<int>().sum(), 0);
    const auto box = agIndex::pixelBoundingBox({});
    // An empty group gives an inverted box, with the minima at the largest value and the maxima at
    // the smallest, so callers must expect this before they compute a size from it.
    EXPECT_EQ(box.minRow, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(box.maxCol, std::numeric_limits<std::int64_t>::min());
    // The box follows the outer ring alone: the hole's vertices at -9 and 99 do not widen it.
    const auto inner = agIndex::pixelBoundingBox(polygons({{ring({{1, 2}, {1, 5}, {7, 5}, {7, 2}}), {ring({{-9, -9}, {99, 99}, {0, 99}})}}}));
    EXPECT_EQ(inner.minRow, 1);
    EXPECT_EQ(inner.minCol, 2);
    EXPECT_EQ(inner.maxRow, 7);
    EXPECT_EQ(inner.maxCol, 5);

    int calls = 0;
    // The first false stops the walk after one of the three spans and is passed on as the return
    // value.
    EXPECT_FALSE(agIndex::forEachSpan({6, 6}, polygons({{ring({{1, 1}, {1, 4}, {4, 4}, {4, 1}, {1, 1}}), {}}}),
                                      [&](int, std::int64_t, std::int64_t, std::int64_t) {
                                          ++calls;
                                          return false;
                                      }));
    EXPECT_EQ(calls, 1);
    // A ring that does not repeat its first vertex is closed by an implied edge: its nine pixels.
    const auto open = ring({{1, 1}, {1, 4}, {4, 4}, {4, 1}});
    EXPECT_EQ(agIndex::rasterizeMask({6, 6}, polygons({{open, {}}})).cast<int>().sum(), 9);
}

TEST(ScanlineRasterizer, LinesAndPointsOfTheGroupCoverNoPixel)
{
    // A square and, beside it, an L-shaped line and a point: only the square's nine pixels count.
    auto group = polygons({{ring({{1, 1}, {1, 4}, {4, 4}, {4, 1}, {1, 1}}), {}}});
    Geometry<PixelCoordT> line;
    line.kind = geometry::LINE;
    // Closed like a ring, these three vertices would enclose pixels, so the geometry's kind has to
    // be checked before its parts are used.
    line.parts.push_back({ring({{0, 5}, {6, 5}, {6, 8}}), {}});
    group.push_back(line);
    Geometry<PixelCoordT> point;
    point.kind = geometry::MULTIPOINT;
    point.parts.push_back({ring({{7, 7}}), {}});
    group.push_back(point);
    const auto mask = agIndex::rasterizeMask({10, 10}, group);
    EXPECT_EQ(mask.cast<int>().sum(), 9);
    EXPECT_EQ(spans(10, 10, group).size(), 3u);
}

TEST(ScanlineRasterizer, SignedAreaAndPointTests)
{
    // The value is twice the area, 2 * 9, and is negative for this direction of the ring. Code
    // that compares it with a real area has to halve it.
    EXPECT_EQ(agIndex::ringSignedArea(ring({{1, 1}, {1, 4}, {4, 4}, {4, 1}, {1, 1}})), -18.0);
    EXPECT_EQ(agIndex::ringSignedArea(ring({{1, 1}})), 0.0);
    const auto square = metres({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_TRUE(agIndex::pointInRing(Eigen::Vector2d(5, 5), square));
    EXPECT_FALSE(agIndex::pointInRing(Eigen::Vector2d(15, 5), square));
    // A ring of a single point encloses nothing.
    EXPECT_FALSE(agIndex::pointInRing(Eigen::Vector2d(5, 5), metres({{0, 0}})));
    geometry::GeometryGroup<Eigen::Vector2d> withHole(1);
    withHole[0].kind = geometry::POLYGON;
    withHole[0].parts.push_back({square, {metres({{4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 4}})}});
    // The point (5, 5) is inside the outer ring but also inside the hole, while (2, 5) lies
    // between the two.
    EXPECT_FALSE(agIndex::pointInGeometries(Eigen::Vector2d(5, 5), withHole));
    EXPECT_TRUE(agIndex::pointInGeometries(Eigen::Vector2d(2, 5), withHole));
    // Far-off pixel coordinates do not overflow the crossings: the raster lies wholly inside.
    const std::int64_t far = std::int64_t(1) << 40;
    const agIndex::PixelRing huge = {PixelCoordT(-far, -far), PixelCoordT(-far, far), PixelCoordT(far, far),
                                     PixelCoordT(far, -far), PixelCoordT(-far, -far)};
    EXPECT_EQ(agIndex::rasterizeMask({4, 4}, polygons({{huge, {}}})).cast<int>().sum(), 16);
}

TEST(RectangleIntersects, CornersVerticesEdgesAndHoles)
{
    const coordinates::ProjectedCoordinates utm("EPSG:32632");
    // A polygon in metres around (500100..500200, 5000100..5000200) with a hole at 140..160.
    const auto ll = [&](double x, double y) { return utm.metersToLatLng(coordinates::CrsPoint(x, y)); };
    Geometry<> g;
    g.kind = geometry::POLYGON;
    g.parts.push_back({{ll(500100, 5000100), ll(500200, 5000100), ll(500200, 5000200), ll(500100, 5000200), ll(500100, 5000100)},
                       {{ll(500140, 5000140), ll(500160, 5000140), ll(500160, 5000160), ll(500140, 5000160), ll(500140, 5000140)}}});
    const GeometryGroup<> group{g};
    const auto test = [&](double x1, double y1, double x2, double y2) {
        // The rectangle is given by two opposite corners in metres, while the polygon is in
        // latitude and longitude and needs the projection to be compared.
        return agIndex::rectangleIntersectsGeometries({x1, y1}, {x2, y2}, utm, group);
    };
    EXPECT_TRUE(test(500110, 5000110, 500120, 5000120));  // inside: a corner inside
    EXPECT_TRUE(test(500000, 5000000, 500300, 5000300));  // the polygon inside: a vertex inside
    // This tall strip has no corner inside the polygon and contains none of its outer vertices, so
    // only the edge test can find the overlap.
    EXPECT_TRUE(test(500150, 5000000, 500160, 5000300));  // an edge crossing
    EXPECT_FALSE(test(500145, 5000145, 500155, 5000155)); // inside the hole
    EXPECT_FALSE(test(500300, 5000300, 500400, 5000400));
    // A vertex on the line through a rectangle edge but beyond its end.
    EXPECT_FALSE(test(500000, 5000100, 500050, 5000090));
    Geometry<> point;
    point.kind = geometry::POINT;
    point.point = ll(500150, 5000120);
    // The point lies within the rectangle, yet point geometries do not count as an intersection.
    EXPECT_FALSE(agIndex::rectangleIntersectsGeometries({500000, 5000000}, {500300, 5000300}, utm, GeometryGroup<>{point}));
}

TEST(GeometryRaster, ValidDataFollowsAlphaAndNaN)
{
    auto alpha127 = std::make_unique<image::Image<std::uint8_t>>();
    alpha127->resizeFilled(2, 20, 20, true, 127);
    alpha127->band(1).type = image::BandType::Alpha;
    // Alpha 127 is below the 127.5 cut, so none of the pixels hold data.
    EXPECT_FALSE(agIndex::validDataIntersects(geoimage::GeolocatedImage(std::move(alpha127), units(20, 20)),
                                              square(2, 2, 8, 8)));
    auto nan = std::make_unique<image::Image<float>>();
    nan->resizeFilled(2, 20, 20, true, std::numeric_limits<float>::quiet_NaN());
    // The copy is taken before the first image is moved into its tile below.
    auto halfNan = std::make_unique<image::Image<float>>(*nan);
    EXPECT_FALSE(agIndex::validDataIntersects(geoimage::GeolocatedImage(std::move(nan), units(20, 20)), square(2, 2, 8, 8)));
    // One number in one of the two bands is enough to make pixel (5, 5) valid, and the square
    // covers that pixel.
    halfNan->band(1).pixels(5, 5) = 1.0f;
    EXPECT_TRUE(agIndex::validDataIntersects(geoimage::GeolocatedImage(std::move(halfNan), units(20, 20)), square(2, 2, 8, 8)));
    auto words = std::make_unique<image::Image<std::uint16_t>>();
    words->resizeFilled(1, 20, 20, true, 0);
    // Zero is an ordinary value: without an alpha band it does not mark missing data.
    EXPECT_TRUE(agIndex::validDataIntersects(geoimage::GeolocatedImage(std::move(words), units(20, 20)), square(2, 2, 8, 8)));
    // An image without bands gives an empty mask instead of an error.
    EXPECT_TRUE(agIndex::validPixelMask(image::Image<float>(), 127.5).size() == 0);
}
