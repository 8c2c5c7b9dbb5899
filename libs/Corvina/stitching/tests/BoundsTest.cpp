#include "stitching/Bounds.h"

#include "LogCapture.h"
#include "TestCameras.h"
#include "TestMeshes.h"
#include "testing/Command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <tuple>
#include <unistd.h>
#include <limits>
#include <regex>
#include <stdexcept>

using namespace corv;
using namespace corv::stitching;

namespace {

BoundingBox box(double x0, double y0, double x1, double y1)
{
    BoundingBox b;
    b.grow({x0, y0});
    b.grow({x1, y1});
    return b;
}

} // namespace

TEST(OrthoSize, SizesAndLimits)
{
    struct Case {
        double width, height, gsd, maxPixels, minGsd;
        std::int64_t rows, cols;
        double resultGsd;
    };
    const Case cases[] = {
        {1000, 500, 0.05, 0, 0, 10000, 20000, 0.05},
        {1000, 500, 0.05, 50e6, 0, 5000, 10000, 0.1},
        {1000, 500, 0.01, 0, 0.02, 25000, 50000, 0.02},
        {1000, 500, 0.01, 50e6, 0.02, 5000, 10000, 0.1},
        // halves round away from zero
        {10.5, 5.5, 1.0, 0, 0, 6, 11, 1.0},
        // a limit that is not reached leaves the size
        {100, 100, 1.0, 1e6, 0, 100, 100, 1.0},
    };
    for (const auto& c : cases) {
        const auto size = computeOrthoSize(box(300, 200, 300 + c.width, 200 + c.height), c.gsd, c.maxPixels, c.minGsd);
        EXPECT_EQ(size.rows, c.rows) << c.width << " " << c.gsd;
        EXPECT_EQ(size.cols, c.cols) << c.width << " " << c.gsd;
        EXPECT_NEAR(size.gsd, c.resultGsd, 1e-12) << c.width << " " << c.gsd;
    }
}

TEST(OrthoSize, LogsItsLimits)
{
    LogCapture capture(log::Notice);
    computeOrthoSize(box(0, 0, 1000, 500), 0.01, 50e6, 0.02);
    EXPECT_NE(capture.text().find("Limiting gsd to 0.02"), std::string::npos) << capture.text();
    EXPECT_NE(capture.text().find("Limiting ortho size to 50Mpx"), std::string::npos) << capture.text();
}

// An empty box (no footprint on the plane) or a GSD that is not a positive number would turn
// infinities into pixel counts.
TEST(OrthoSize, RefusesWhatHasNoSize)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(computeOrthoSize(BoundingBox{}, 1.0, 0, 0), std::invalid_argument);
    EXPECT_THROW(orthoPixelSize(BoundingBox{}, 1.0), std::invalid_argument);
    for (const double gsd : {0.0, -1.0, nan, inf})
        EXPECT_THROW(orthoPixelSize(box(0, 0, 10, 10), gsd), std::invalid_argument) << gsd;
    BoundingBox infinite = box(0, 0, 10, 10);
    infinite.max.x() = inf;
    EXPECT_THROW(orthoPixelSize(infinite, 1.0), std::invalid_argument);
}

TEST(OrthoSize, AgreesWithGdalwarpsGrid)
{
    if (!tillora::testing::hasCommand("gdalwarp") || !tillora::testing::hasCommand("gdal_create"))
        GTEST_SKIP() << "GDAL tools not installed";
    const auto dir = std::filesystem::temp_directory_path() / ("bounds_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto source = (dir / "src.tif").string();
    const auto vrt = (dir / "out.vrt").string();
    tillora::testing::runCommand("gdal_create -of GTiff -outsize 100 100 -bands 1 -a_srs EPSG:32615 -a_ullr 0 100 100 0 " + source);
    for (const auto& [w, h, gsd] : {std::tuple{10.5, 5.5, 1.0}, std::tuple{33.3, 17.1, 0.7}}) {
        tillora::testing::runCommand("gdalwarp -q -overwrite -of VRT -te 0 0 " + std::to_string(w) + " " +
                                     std::to_string(h) + " -tr " + std::to_string(gsd) + " " + std::to_string(gsd) +
                                     " " + source + " " + vrt);
        const auto info = tillora::testing::runCommand("gdalinfo " + vrt);
        std::smatch match;
        ASSERT_TRUE(std::regex_search(info, match, std::regex("Size is (\\d+), (\\d+)"))) << info;
        const auto [rows, cols] = orthoPixelSize(box(0, 0, w, h), gsd);
        EXPECT_EQ(cols, std::stoll(match[1])) << w << " " << gsd;
        EXPECT_EQ(rows, std::stoll(match[2])) << h << " " << gsd;
    }
    std::filesystem::remove_all(dir);
}

TEST(CameraBounds, GrowsByTheHeightAboveThePlane)
{
    const GroundPlane plane{Eigen::Vector3d::UnitZ(), 10.0};
    const auto b = cameraBoundingBox({{0, 0, 110}, {50, 20, 60}, {10, 40, 5}}, plane, 0.5);
    EXPECT_DOUBLE_EQ(b.min.x(), -50);
    EXPECT_DOUBLE_EQ(b.min.y(), -50);
    EXPECT_DOUBLE_EQ(b.max.x(), 100);
    EXPECT_DOUBLE_EQ(b.max.y(), 90);
    EXPECT_TRUE(cameraBoundingBox({}, plane, 1.0).empty());
}

TEST(CameraBounds, FootprintsOnThePlane)
{
    // 200 x 200 image, focal 100, 100 above the plane: the footprint is 200 x 200 units
    auto down = nadirCamera(1000, 2000, 100);
    auto below = nadirCamera(0, 0, -50); // looks down at a plane above it: behind the camera
    auto disabled = nadirCamera(5000, 5000, 100);
    disabled->disable();
    const CameraMap cameras{{1, down.get()}, {2, below.get()}, {3, disabled.get()}};
    const auto b = footprintBoundingBox(cameras, GroundPlane{});
    EXPECT_NEAR(b.min.x(), 900, 1e-9);
    EXPECT_NEAR(b.max.x(), 1100, 1e-9);
    EXPECT_NEAR(b.min.y(), 1900, 1e-9);
    EXPECT_NEAR(b.max.y(), 2100, 1e-9);
    const CameraMap none{{2, below.get()}};
    EXPECT_TRUE(footprintBoundingBox(none, GroundPlane{}).empty());
    // looking along a vertical plane: no corner reaches it
    EXPECT_TRUE(footprintBoundingBox({{1, down.get()}}, GroundPlane{Eigen::Vector3d::UnitX(), 0.0}).empty());
}

TEST(MedianGsd, UpperMiddleOfTheImagesThatHaveTheBand)
{
    EXPECT_EQ(medianGsd({{1, {3}}, {2, {1}}, {3, {2}}, {4, {4}}}, 0), 3);
    EXPECT_EQ(medianGsd({{7, {5}}}, 0), 5);
    EXPECT_EQ(medianGsd({}, 0), 0);
    // an image without band 1 is left out rather than read past its end
    EXPECT_EQ(medianGsd({{1, {3, 0.3}}, {2, {1}}, {3, {2, 0.2}}}, 1), 0.3);
    EXPECT_EQ(medianGsd({{1, {3}}}, 1), 0);
}

TEST(MeshElevationGsd, ShortestFaceEdgeOverTheFactor)
{
    surface::Mesh mesh;
    const auto a = mesh.addVertex({0, 0, 0});
    const auto b = mesh.addVertex({4, 0, 0});
    const auto c = mesh.addVertex({0, 3, 0});
    const auto d = mesh.addVertex({10, 10, 2});
    mesh.addFace(a, b, c);
    EXPECT_DOUBLE_EQ(elevationGsd(mesh, 2.0), 1.5);
    mesh.addFace(b, d, c); // edges sqrt(104), sqrt(149), 5
    EXPECT_DOUBLE_EQ(elevationGsd(mesh, 1.0), 3.0);
    EXPECT_DOUBLE_EQ(elevationGsd(surface::Mesh{}, 4.0), std::numeric_limits<double>::max() / 4.0);
}
