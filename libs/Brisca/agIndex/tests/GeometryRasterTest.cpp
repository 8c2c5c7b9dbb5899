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
    Ring r;
    for (const auto& [row, col] : rowCols)
        r.emplace_back(row, col);
    return r;
}

agIndex::PixelGroup polygons(std::vector<std::pair<Ring, std::vector<Ring>>> parts)
{
    agIndex::PixelGroup group;
    Geometry<PixelCoordT> g;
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
    static const coordinates::ProjectedCoordinates utm("EPSG:32632");
    return utm.metersToLatLng(coordinates::CrsPoint(500000 + col + 0.1, 5000000 - row - 0.1));
}

GeometryGroup<> square(double row0, double col0, double row1, double col1)
{
    Geometry<> g;
    g.kind = geometry::POLYGON;
    g.parts.push_back({{corner(row0, col0), corner(row0, col1), corner(row1, col1), corner(row1, col0), corner(row0, col0)}, {}});
    return GeometryGroup<>{g};
}

} // namespace

TEST(GeometryRaster, WindingNumberFollowsTheEdgeRule)
{
    const Ring box = ring({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
    EXPECT_NE(agIndex::windingNumber(box, 5, 5), 0);
    EXPECT_EQ(agIndex::windingNumber(box, 15, 5), 0);
    EXPECT_EQ(agIndex::windingNumber(box, 5, 15), 0);
    // Reversed rings wind the other way.
    Ring reversed(box.rbegin(), box.rend());
    EXPECT_EQ(agIndex::windingNumber(reversed, 5, 5), -agIndex::windingNumber(box, 5, 5));
    // An open ring is closed by its last edge.
    const Ring open = ring({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_EQ(agIndex::windingNumber(open, 5, 5), agIndex::windingNumber(box, 5, 5));
}

TEST(GeometryRaster, RasterizeCutsHolesAndFollowsTheScanRule)
{
    const auto group = polygons({{ring({{2, 2}, {2, 12}, {12, 12}, {12, 2}, {2, 2}}),
                                  {ring({{5, 5}, {8, 5}, {8, 8}, {5, 8}, {5, 5}})}}});
    const image::MaskMatrix mask = agIndex::rasterizeGeometry(15, 15, group);
    // Rows 2..11 and columns 2..11 (the end row and column are exclusive).
    EXPECT_EQ(mask.cast<int>().sum(), 10 * 10 - 3 * 3);
    EXPECT_EQ(mask(2, 2), 1);
    EXPECT_EQ(mask(11, 11), 1);
    EXPECT_EQ(mask(12, 5), 0);
    EXPECT_EQ(mask(5, 12), 0);
    EXPECT_EQ(mask(6, 6), 0);  // hole
    EXPECT_EQ(mask(1, 5), 0);

    // A hole given with the same orientation as its outer ring still cuts.
    const auto sameWay = polygons({{ring({{2, 2}, {2, 12}, {12, 12}, {12, 2}, {2, 2}}),
                                    {ring({{5, 5}, {5, 8}, {8, 8}, {8, 5}, {5, 5}})}}});
    EXPECT_EQ(agIndex::rasterizeGeometry(15, 15, sameWay).cast<int>().sum(), 91);
}

TEST(GeometryRaster, RasterizeClipsToTheMask)
{
    const auto group = polygons({{ring({{-5, -5}, {-5, 30}, {30, 30}, {30, -5}, {-5, -5}}), {}}});
    const image::MaskMatrix mask = agIndex::rasterizeGeometry(10, 8, group);
    EXPECT_EQ(mask.cast<int>().sum(), 80);
    const auto outside = polygons({{ring({{20, 20}, {20, 30}, {30, 30}, {30, 20}, {20, 20}}), {}}});
    EXPECT_EQ(agIndex::rasterizeGeometry(10, 8, outside).cast<int>().sum(), 0);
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
            points.emplace_back(col, row);
        }
        // A convex hull keeps the ring simple.
        std::vector<cv::Point> hull;
        cv::convexHull(points, hull);
        Ring hullRing;
        for (const auto& p : hull)
            hullRing.emplace_back(p.y, p.x);
        hullRing.push_back(hullRing.front());
        const image::MaskMatrix ours = agIndex::rasterizeGeometry(64, 64, polygons({{hullRing, {}}}));
        cv::Mat theirs = cv::Mat::zeros(64, 64, CV_8U);
        cv::fillConvexPoly(theirs, hull, cv::Scalar(1));
        cv::Mat eroded;
        cv::erode(theirs, eroded, cv::Mat::ones(3, 3, CV_8U));
        for (int row = 0; row < 64; ++row)
            for (int col = 0; col < 64; ++col) {
                if (eroded.at<uchar>(row, col))
                    ASSERT_EQ(ours(row, col), 1) << row << "," << col;
                if (!theirs.at<uchar>(row, col))
                    ASSERT_EQ(ours(row, col), 0) << row << "," << col;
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
    const geoimage::GeolocatedImage tile(std::move(rgba), units(20, 20));
    EXPECT_TRUE(agIndex::geometryOverlapsTile(tile, square(2, 12, 8, 18)));
    EXPECT_FALSE(agIndex::geometryOverlapsTile(tile, square(2, 2, 8, 8)));
    EXPECT_FALSE(agIndex::geometryOverlapsTile(tile, square(40, 40, 50, 50)));
    // A polygon larger than the tile covers it.
    EXPECT_TRUE(agIndex::geometryOverlapsTile(tile, square(-30, -30, 50, 50)));

    auto gray = std::make_unique<image::Image<float>>();
    gray->resizeFilled(1, 20, 20, true, 1.0f);
    const geoimage::GeolocatedImage plain(std::move(gray), units(20, 20));
    EXPECT_TRUE(agIndex::geometryOverlapsTile(plain, square(2, 2, 8, 8)));
    // A polygon whose hole covers the whole tile does not overlap it.
    auto withHole = square(-30, -30, 50, 50);
    withHole[0].parts[0].holes.push_back(square(-10, -10, 30, 30)[0].parts[0].outer);
    EXPECT_FALSE(agIndex::geometryOverlapsTile(plain, withHole));
}

TEST(GeometryRaster, OverlapAgreesWithThePerPixelWindingRule)
{
    std::mt19937 random(8);
    std::uniform_real_distribution<double> coordinate(-5, 25);
    auto gray = std::make_unique<image::Image<std::uint8_t>>();
    gray->resizeFilled(1, 20, 20, true, 1);
    const geoimage::GeolocatedImage tile(std::move(gray), units(20, 20));
    const geoimage::GeoImageTransform transform(tile.units());
    for (int round = 0; round < 40; ++round) {
        Geometry<> g;
        g.kind = geometry::POLYGON;
        std::vector<coordinates::LatLng> outer;
        for (int i = 0; i < 5; ++i)
            outer.push_back(corner(coordinate(random), coordinate(random)));
        outer.push_back(outer.front());
        g.parts.push_back({outer, {}});
        const GeometryGroup<> group{g};
        const auto pixels = agIndex::toPixelGeometry(group, transform);
        bool expected = false;
        for (int row = 0; row < 20 && !expected; ++row)
            for (int col = 0; col < 20 && !expected; ++col)
                expected = agIndex::windingNumber(pixels[0].parts[0].outer, row, col) != 0;
        EXPECT_EQ(agIndex::geometryOverlapsTile(tile, group), expected) << round;
    }
}

namespace {

template <class T>
bool overlapsWithAlpha(double alpha)
{
    auto image = std::make_unique<image::Image<T>>();
    image->resizeFilled(2, 10, 10, true, static_cast<T>(alpha));
    image->band(1).type = image::BandType::Alpha;
    const geoimage::GeolocatedImage tile(std::move(image), units(10, 10));
    return agIndex::geometryOverlapsTile(tile, square(2, 2, 8, 8));
}

} // namespace

TEST(GeometryRaster, AlphaMustExceedHalfTheFullScale)
{
    EXPECT_FALSE(overlapsWithAlpha<std::uint8_t>(127));
    EXPECT_TRUE(overlapsWithAlpha<std::uint8_t>(128));
    EXPECT_FALSE(overlapsWithAlpha<std::uint16_t>(32767));
    EXPECT_TRUE(overlapsWithAlpha<std::uint16_t>(32768));
    EXPECT_FALSE(overlapsWithAlpha<float>(127.5));
    EXPECT_TRUE(overlapsWithAlpha<float>(127.75));
    EXPECT_FALSE(overlapsWithAlpha<std::int32_t>(1073741824.0));
    EXPECT_TRUE(overlapsWithAlpha<std::int32_t>(1073741825.0));
}
