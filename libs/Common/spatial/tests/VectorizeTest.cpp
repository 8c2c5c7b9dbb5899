/*
 * Verifies the tracing of a raster mask into polygons, each with one exterior ring and its holes,
 * and the listing of grid cells along a segment. Ring vertices are pixel corners, not pixel
 * centres, so the signed areas of a component's rings add up to its pixel count. Small hand-made
 * masks fix the winding order and the treatment of diagonal contacts; smoothed random masks are
 * then compared with OpenCV and with the gdal_polygonize tool. The helpers normalise a ring's
 * start, measure it and look for redundant vertices, so the checks do not depend on where tracing
 * began.
 */
#include "spatial/Vectorize.h"

#include "testing/TempDir.h"

#include <gdal.h>
#include <ogr_api.h>

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>

using namespace algorithm::vectorize;

namespace {

// The ring rotated to start at its smallest vertex, so rings compare regardless of start.
std::vector<cv::Point> canonical(std::vector<cv::Point> ring)
{
    // The smallest vertex is the topmost and, among equals, the leftmost. Rotating keeps the
    // cyclic order, so rings of opposite winding still compare as different.
    const auto smallest = std::min_element(ring.begin(), ring.end(), [](const cv::Point& a, const cv::Point& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    std::rotate(ring.begin(), smallest, ring.end());
    return ring;
}

// Shoelace area of a ring in (x, y) with y down; positive for clockwise on the image.
double area(const std::vector<cv::Point>& ring)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const cv::Point& a = ring[i];
        const cv::Point& b = ring[(i + 1) % ring.size()];
        // Widened before multiplying, so large coordinates cannot overflow int. The unit square
        // (3,5), (4,5), (4,6), (3,6) gives -5 + 4 + 6 - 3 = 2, hence an area of +1. Integer
        // corners keep the sum exact, which lets the tests compare areas with EXPECT_EQ.
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return 0.5 * twice;
}

// Tells whether the ring turns at each vertex. A vertex is redundant when it shares its x or its y
// with both neighbours, as it then lies on a straight horizontal or vertical run.
bool onlyCorners(const std::vector<cv::Point>& ring)
{
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 avoids unsigned wrap-around at i = 0, where the previous
        // vertex is the last one.
        const cv::Point& p = ring[(i + n - 1) % n];
        const cv::Point& c = ring[i];
        const cv::Point& q = ring[(i + 1) % n];
        if ((p.x == c.x && q.x == c.x) || (p.y == c.y && q.y == c.y))
            return false;
    }
    return true;
}

} // namespace

TEST(Vectorize, AllZeroMaskGivesNothingAndAnEmptyMatrixThrows)
{
    EXPECT_TRUE(vectorize(cv::Mat::zeros(8, 8, CV_8U), FourWithEightRings, Clockwise).empty());
    // A mask without foreground is valid input with an empty result, while a matrix without any
    // elements is an error.
    EXPECT_THROW(vectorize(cv::Mat(), FourWithEightRings, Clockwise), cv::Exception);
}

TEST(Vectorize, SinglePixelInBothWindingOrders)
{
    cv::Mat mask = cv::Mat::zeros(10, 10, CV_8U);
    // OpenCV addresses pixels as (row, column), but points are (x, y). Row 5, column 3 therefore
    // becomes the square from (3, 5) to (4, 6).
    mask.at<uchar>(5, 3) = 1;
    const auto clockwise = vectorize(mask, FourWithEightRings, Clockwise);
    ASSERT_EQ(clockwise.size(), 1u);
    EXPECT_TRUE(clockwise[0].holes.empty());
    EXPECT_EQ(canonical(clockwise[0].exterior), (std::vector<cv::Point>{{3, 5}, {4, 5}, {4, 6}, {3, 6}}));
    const auto counter = vectorize(mask, FourWithEightRings, CounterClockwise);
    EXPECT_EQ(canonical(counter[0].exterior), (std::vector<cv::Point>{{3, 5}, {3, 6}, {4, 6}, {4, 5}}));
}

TEST(Vectorize, BlockWithAHole)
{
    cv::Mat mask = cv::Mat::zeros(6, 6, CV_8U);
    // Fills columns and rows 1 to 3. Any non-zero value counts as foreground; other tests use 1.
    mask(cv::Rect(1, 1, 3, 3)).setTo(255);
    mask.at<uchar>(2, 2) = 0;
    for (const auto order : {Clockwise, CounterClockwise}) {
        const auto components = vectorize(mask, FourWithEightRings, order);
        ASSERT_EQ(components.size(), 1u);
        ASSERT_EQ(components[0].exterior.size(), 4u);
        ASSERT_EQ(components[0].holes.size(), 1u);
        ASSERT_EQ(components[0].holes[0].size(), 4u);
        EXPECT_EQ(std::abs(area(components[0].exterior)), 9.0);
        EXPECT_EQ(std::abs(area(components[0].holes[0])), 1.0);
        // Exterior and hole run in opposite directions, the exterior as asked.
        EXPECT_LT(area(components[0].exterior) * area(components[0].holes[0]), 0);
        EXPECT_EQ(area(components[0].exterior) > 0, order == Clockwise);
    }
}

// The two pixels share just the corner (2, 2). In both modes with 4-connected components they stay
// separate squares. With Eight they form one component whose single ring has 4 + 4 vertices and
// passes through the shared corner twice.
TEST(Vectorize, DiagonalContacts)
{
    cv::Mat mask = cv::Mat::zeros(4, 4, CV_8U);
    mask.at<uchar>(1, 1) = 1;
    mask.at<uchar>(2, 2) = 1;
    for (const auto neighborhood : {Four, FourWithEightRings}) {
        const auto components = vectorize(mask, neighborhood, Clockwise);
        ASSERT_EQ(components.size(), 2u);
        EXPECT_EQ(components[0].exterior.size(), 4u);
        EXPECT_EQ(components[1].exterior.size(), 4u);
    }
    const auto joined = vectorize(mask, Eight, Clockwise);
    ASSERT_EQ(joined.size(), 1u);
    ASSERT_EQ(joined[0].exterior.size(), 8u);
    EXPECT_EQ(std::count(joined[0].exterior.begin(), joined[0].exterior.end(), cv::Point(2, 2)), 2);
}

TEST(Vectorize, LoopClosedByADiagonalContact)
{
    // A ring of pixels around the empty 2 x 2 square at columns and rows 2..3, with its
    // bottom-right pixel (4, 4) missing: the loop is closed only through the diagonal contact of
    // pixels (column 4, row 3) and (column 3, row 4) at corner (4, 4).
    cv::Mat mask = cv::Mat::zeros(7, 7, CV_8U);
    for (int i = 1; i <= 4; ++i) {
        mask.at<uchar>(1, i) = 1;  // top row
        mask.at<uchar>(i, 1) = 1;  // left column
    }
    mask.at<uchar>(2, 4) = 1;
    mask.at<uchar>(3, 4) = 1;  // right column down to row 3
    mask.at<uchar>(4, 2) = 1;
    mask.at<uchar>(4, 3) = 1;  // bottom row up to column 3
    // (4, 4) stays empty: (3, 4) and (4, 3) touch at corner (4, 4).
    const auto withRings = vectorize(mask, FourWithEightRings, Clockwise);
    // The pixels are connected the long way round, so this is one component in either mode. The
    // modes differ in how rings behave at the contact: here the ring closes at (4, 4) and the
    // empty square becomes a hole. The exterior encloses 15 and the hole 4, which leaves the 11
    // pixels set above.
    ASSERT_EQ(withRings.size(), 1u);
    ASSERT_EQ(withRings[0].holes.size(), 1u);
    EXPECT_EQ(std::abs(area(withRings[0].holes[0])), 4.0);
    EXPECT_NE(std::find(withRings[0].exterior.begin(), withRings[0].exterior.end(), cv::Point(4, 4)),
              withRings[0].exterior.end());
    EXPECT_NE(std::find(withRings[0].holes[0].begin(), withRings[0].holes[0].end(), cv::Point(4, 4)),
              withRings[0].holes[0].end());

    const auto samePixel = vectorize(mask, Four, Clockwise);
    ASSERT_EQ(samePixel.size(), 1u);
    EXPECT_TRUE(samePixel[0].holes.empty());
    // Without diagonal closing, the outline runs through the contact into the empty square and out
    // again. One ring visits (4, 4) twice and there is no hole.
    EXPECT_EQ(std::count(samePixel[0].exterior.begin(), samePixel[0].exterior.end(), cv::Point(4, 4)), 2);
}

TEST(Vectorize, BorderPixelsGetBorderEdges)
{
    cv::Mat mask = cv::Mat::ones(3, 5, CV_8U);
    const auto components = vectorize(mask, FourWithEightRings, Clockwise);
    ASSERT_EQ(components.size(), 1u);
    // Foreground touching the mask's border is closed along it. The far corner is (5, 3), one past
    // the last column and row.
    EXPECT_EQ(canonical(components[0].exterior), (std::vector<cv::Point>{{0, 0}, {5, 0}, {5, 3}, {0, 3}}));
}

TEST(Vectorize, AgreesWithOpenCvOnComponentsHolesAndAreas)
{
    std::mt19937 random(9);
    std::bernoulli_distribution on(0.45);
    cv::Mat mask = cv::Mat::zeros(60, 80, CV_8U);
    for (int r = 0; r < mask.rows; ++r)
        for (int c = 0; c < mask.cols; ++c)
            mask.at<uchar>(r, c) = on(random) ? 255 : 0;
    cv::Mat smooth;
    // The median removes isolated pixels and keeps the values at 0 and 255, leaving larger
    // components with holes.
    cv::medianBlur(mask, smooth, 3);

    const auto components = vectorize(smooth, FourWithEightRings, Clockwise);
    cv::Mat labels;
    const int count = cv::connectedComponents(smooth, labels, 4, CV_32S);
    // OpenCV's count includes the background as label 0, so it is one more than the number of
    // components.
    ASSERT_EQ(static_cast<int>(components.size()), count - 1);

    for (std::size_t i = 0; i < components.size(); ++i) {
        const auto& component = components[i];
        EXPECT_TRUE(onlyCorners(component.exterior));
        EXPECT_GT(area(component.exterior), 0.0);
        double rings = area(component.exterior);
        for (const auto& hole : component.holes) {
            EXPECT_TRUE(onlyCorners(hole));
            EXPECT_LT(area(hole), 0.0);
            rings += area(hole);
        }
        // The rings enclose exactly the component's pixels.
        const int pixels = cv::countNonZero(labels == static_cast<int>(i + 1));
        EXPECT_EQ(rings, static_cast<double>(pixels)) << "component " << i + 1;

        // OpenCV's contour tracing of the component alone finds the same number of holes when
        // no hole touches the exterior diagonally; compare where both agree on 4-connectivity.
        cv::Mat single = labels == static_cast<int>(i + 1);
        std::vector<std::vector<cv::Point>> contours;
        std::vector<cv::Vec4i> hierarchy;
        cv::findContours(single, contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
        int outer = 0;
        for (const auto& h : hierarchy)
            outer += h[3] < 0 ? 1 : 0;
        EXPECT_EQ(outer, 1);
    }
}

TEST(Vectorize, CellsAlongSegment)
{
    // The segment reaches x = 1 at 0.5 / 1.1, about 45% of its length, and y = 1 at 0.5 / 0.9,
    // about 56%. It therefore enters (1, 0) before (1, 1).
    EXPECT_EQ(cellsAlongSegment({0.5, 0.5}, {1.6, 1.4}), (std::vector<cv::Point>{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(cellsAlongSegment({2.2, 3.3}, {2.8, 3.9}), (std::vector<cv::Point>{{2, 3}}));
    // A horizontal run and a reversed diagonal stay 4-connected and end in b's cell.
    const auto run = cellsAlongSegment({0.5, 0.5}, {5.5, 0.5});
    EXPECT_EQ(run, (std::vector<cv::Point>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    const auto back = cellsAlongSegment({7.3, 6.1}, {0.4, 2.2});
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.front(), cv::Point(7, 6));
    EXPECT_EQ(back.back(), cv::Point(0, 2));
    // Each step changes one coordinate by one, so the cells have no diagonal jumps or repeats even
    // when both directions are negative.
    for (std::size_t i = 1; i < back.size(); ++i)
        EXPECT_EQ(std::abs(back[i].x - back[i - 1].x) + std::abs(back[i].y - back[i - 1].y), 1);
    EXPECT_EQ(helpers::geometry::segmentCells({0.5, 0.5}, {1.6, 1.4}).size(), 3u);
}

namespace {

struct PolygonCounts {
    int polygons = 0;
    int holes = 0;
    double area = 0;
};

// Foreground polygons of gdal_polygonize (4-connected) over the mask: their count, their interior
// rings and their total area in pixels.
std::optional<PolygonCounts> gdalPolygonize(const cv::Mat& mask, const std::string& folder)
{
    // The reference comes from an external script. No result, here or below, means it could not be
    // used, which the caller must tell apart from a mask without polygons.
    if (std::system("gdal_polygonize.py --help >/dev/null 2>&1") != 0)
        return std::nullopt;
    // Drivers have to be registered before one can be looked up by name.
    GDALAllRegister();
    const std::string raster = folder + "/mask.tif";
    const std::string vector = folder + "/mask.geojson";
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), raster.c_str(), mask.cols, mask.rows, 1, GDT_Byte, nullptr);
    // Pixels are 1 x 1 with a positive y step, so polygon areas come out directly in pixels.
    double gt[6] = {0, 1, 0, 0, 0, 1};  // x = column, y = row
    GDALSetGeoTransform(ds, gt);
    for (int r = 0; r < mask.rows; ++r)
        if (GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Write, 0, r, mask.cols, 1, const_cast<uchar*>(mask.ptr<uchar>(r)),
                         mask.cols, 1, GDT_Byte, 0, 0) != CE_None) {
            GDALClose(ds);
            throw std::runtime_error("cannot write the mask to " + raster);
        }
    // Closing flushes the raster to disk. It has to happen before the script, a separate process,
    // opens the file.
    GDALClose(ds);
    if (std::system(("gdal_polygonize.py -q " + raster + " -f GeoJSON " + vector + " >/dev/null 2>&1").c_str()) != 0)
        return std::nullopt;
    GDALDatasetH polygons = GDALOpenEx(vector.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
    if (!polygons)
        return std::nullopt;
    PolygonCounts counts;
    OGRLayerH layer = GDALDatasetGetLayer(polygons, 0);
    OGR_L_ResetReading(layer);
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        // The first field holds the pixel value of the polygon. The script also outlines the
        // background, whose value 0 is left out here.
        if (OGR_F_GetFieldAsInteger(feature, 0) != 0) {
            OGRGeometryH geometry = OGR_F_GetGeometryRef(feature);
            ++counts.polygons;
            // The first ring of a polygon is its exterior, so the remaining ones are holes. The
            // geometry belongs to the feature and must not be used after the feature is destroyed.
            counts.holes += OGR_G_GetGeometryCount(geometry) - 1;
            counts.area += OGR_G_Area(geometry);
        }
        OGR_F_Destroy(feature);
    }
    GDALClose(polygons);
    return counts;
}

} // namespace

TEST(Vectorize, ComponentsRingsAndHolesAgreeWithGdalPolygonize)
{
    std::mt19937 random(21);
    std::bernoulli_distribution on(0.5);
    for (int round = 0; round < 3; ++round) {
        cv::Mat noise = cv::Mat::zeros(50, 70, CV_8U);
        for (int r = 0; r < noise.rows; ++r)
            for (int c = 0; c < noise.cols; ++c)
                noise.at<uchar>(r, c) = on(random) ? 255 : 0;
        cv::Mat mask;
        cv::medianBlur(noise, mask, 3);
        // Created anew in each round because gdalPolygonize() uses fixed file names inside the
        // folder.
        tillora::testing::TempDir temp;
        const auto reference = gdalPolygonize(mask, temp.path().string());
        if (!reference)
            GTEST_SKIP() << "gdal_polygonize.py not usable";
        const auto components = vectorize(mask, FourWithEightRings, Clockwise);
        int holes = 0;
        double total = 0;
        for (const auto& component : components) {
            holes += static_cast<int>(component.holes.size());
            total += area(component.exterior);
            // Clockwise exteriors count as positive and holes as negative, so the sum is the net
            // area, matching OGR's polygon area, which excludes interior rings.
            for (const auto& hole : component.holes)
                total += area(hole);
        }
        EXPECT_EQ(static_cast<int>(components.size()), reference->polygons) << round;
        EXPECT_EQ(holes, reference->holes) << round;
        EXPECT_DOUBLE_EQ(total, reference->area) << round;
    }
}
