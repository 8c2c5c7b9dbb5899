#include "stitching/Bounds.h"

#include "LogCapture.h"
#include "TestCameras.h"
#include "TestMeshes.h"
#include "testing/Command.h"
#include "testing/TextScan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <tuple>
#include <unistd.h>
#include <limits>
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
        const auto size = tillora::testing::gdalinfoSize(info);
        ASSERT_TRUE(size) << info;
        const auto [rows, cols] = orthoPixelSize(box(0, 0, w, h), gsd);
        EXPECT_EQ(cols, size->first) << w << " " << gsd;
        EXPECT_EQ(rows, size->second) << h << " " << gsd;
    }
    std::filesystem::remove_all(dir);
}

TEST(CameraBounds, GrowsByTheHeightAboveThePlane)
{
    const Plane plane{Eigen::Vector3d::UnitZ(), 10.0};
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
    const auto b = footprintBoundingBox(cameras, Plane{});
    EXPECT_NEAR(b.min.x(), 900, 1e-9);
    EXPECT_NEAR(b.max.x(), 1100, 1e-9);
    EXPECT_NEAR(b.min.y(), 1900, 1e-9);
    EXPECT_NEAR(b.max.y(), 2100, 1e-9);
    const CameraMap none{{2, below.get()}};
    EXPECT_TRUE(footprintBoundingBox(none, Plane{}).empty());
    // looking along a vertical plane: no corner reaches it
    EXPECT_TRUE(footprintBoundingBox({{1, down.get()}}, Plane{Eigen::Vector3d::UnitX(), 0.0}).empty());
}

TEST(BoundingBoxes, IntersectionHoldsWhatBothHold)
{
    const struct {
        BoundingBox a, b;
        bool empty;
        Eigen::Vector2d min, max;
    } cases[] = {
        {box(0, 0, 10, 10), box(5, -5, 20, 8), false, {5, 0}, {10, 8}},
        {box(0, 0, 10, 10), box(2, 3, 4, 5), false, {2, 3}, {4, 5}},
        {box(0, 0, 10, 10), box(10, 10, 12, 12), false, {10, 10}, {10, 10}},  // a corner in common
        {box(0, 0, 10, 10), box(11, 0, 12, 10), true, {}, {}},
        {box(0, 0, 10, 10), BoundingBox{}, true, {}, {}},
    };
    for (const auto& c : cases) {
        for (const auto& both : {c.a.intersection(c.b), c.b.intersection(c.a)}) {
            EXPECT_EQ(both.empty(), c.empty) << c.b.min.transpose() << " " << c.b.max.transpose();
            if (c.empty)
                continue;
            EXPECT_EQ(both.min, c.min);
            EXPECT_EQ(both.max, c.max);
        }
    }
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

TEST(MeshGsd, CentrePixelAreaOnTheHitFace)
{
    const auto ground = planeMesh(-1000, -1000, 1000, 1000, 0, 0);
    // nadir: one pixel covers height / focal length
    EXPECT_NEAR(meshBandGsds(*nadirCamera(0, 0, 100), ground).at(0), 1.0, 1e-9);
    EXPECT_NEAR(meshBandGsds(*nadirCamera(10, 20, 50), ground).at(0), 0.5, 1e-9);
    // tilted by 30 degrees: the pixel stretches by 1/cos along the tilt and 1/cos^2 across it
    auto tilted = nadirCamera(0, 0, 100, 2);
    tilted->orientation() = Eigen::Quaterniond(Eigen::AngleAxisd(M_PI - M_PI / 6, Eigen::Vector3d::UnitX()));
    const auto gsds = meshBandGsds(*tilted, ground);
    ASSERT_EQ(gsds.size(), 2u);
    // (half-pixel steps on a projective mapping: a few parts in a million off the derivative)
    EXPECT_NEAR(gsds[0], 1.0 / std::pow(std::cos(M_PI / 6), 1.5), 2e-5);
    EXPECT_NEAR(gsds[1], gsds[0], 1e-12);
    // no hit, or a camera looking up away from the mesh: nothing
    EXPECT_TRUE(meshBandGsds(*nadirCamera(5000, 0, 100), ground).empty());
    auto up = nadirCamera(0, 0, 100);
    up->orientation() = Eigen::Quaterniond::Identity();
    EXPECT_TRUE(meshBandGsds(*up, ground).empty());
}

// Each enabled image that lies wholly over the mesh gives the ground points of its corners (0, 0),
// (W, 0), (W, H), (0, H); one whose corner misses the mesh gives none and is named in a warning.
TEST(MeshFootprints, CornersOnTheMeshInImageCornerOrder)
{
    const auto ground = planeMesh(-1000, -1000, 1000, 1000, 0, 0);
    auto inside = nadirCamera(300, -200, 100); // 200 x 200 pixels, focal 100: 200 x 200 units
    auto edge = nadirCamera(950, 0, 100, 2);   // reaches 1050 in x: one side off the mesh
    auto disabled = nadirCamera(0, 0, 100);
    disabled->disable();
    LogCapture log(corv::log::Warning);
    const std::vector<Footprint> footprints =
        imageFootprintsOnMesh({{1, inside.get()}, {2, edge.get()}, {3, disabled.get()}}, ground);
    ASSERT_EQ(footprints.size(), 1u);
    const Footprint& f = footprints[0];
    // the camera is turned half a turn about x: image x runs along world x, image y against world y
    const Eigen::Vector3d expected[] = {{200, -100, 0}, {400, -100, 0}, {400, -300, 0}, {200, -300, 0}};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_LT((f[k] - expected[k]).norm(), 1e-9) << k << ": " << f[k].transpose();
    EXPECT_NE(log.text().find("Image f.tif,f.tif doesn't fit in the mesh"), std::string::npos) << log.text();
}

TEST(MeshGsd, MissesTakeThePreviousImagesValues)
{
    const auto ground = planeMesh(-1000, -1000, 1000, 1000, 0, 0);
    auto missFirst = nadirCamera(5000, 0, 100, 2);
    auto low = nadirCamera(0, 0, 50, 2);
    auto missLater = nadirCamera(-5000, 0, 100, 2);
    auto high = nadirCamera(100, 0, 200, 2);
    auto disabled = nadirCamera(0, 0, 300, 2);
    disabled->disable();
    const CameraMap cameras{
        {1, missFirst.get()}, {2, low.get()}, {3, missLater.get()}, {4, disabled.get()}, {5, high.get()}};
    const auto gsds = computeMeshGsds(cameras, ground);
    ASSERT_EQ(gsds.size(), 4u);
    EXPECT_EQ(gsds.at(1), (std::vector<double>{1.0, 1.0}));
    EXPECT_NEAR(gsds.at(2)[1], 0.5, 1e-9);
    EXPECT_EQ(gsds.at(3), gsds.at(2));
    EXPECT_EQ(gsds.count(4), 0u);
    EXPECT_NEAR(gsds.at(5)[0], 2.0, 1e-9);
    EXPECT_TRUE(computeMeshGsds({}, ground).empty());
}

TEST(BandPixelRay, PassesThroughTheGroundPointThatProjectsToThePixel)
{
    // band 1 sits in a rig turned 3 degrees and has lens distortion: the ray must undo both
    auto camera = nadirCamera(30, -20, 80, 2);
    auto lenses = camera->cameras();
    lenses[1].rotation = Eigen::AngleAxisd(3 * M_PI / 180, Eigen::Vector3d(0.3, 1, 0).normalized()).toRotationMatrix();
    lenses[1].homography = corv::geocamera::homographyOf(lenses[1].rotation);
    lenses[1].internals.radial = {1, -0.05, 0.01, 0, 0, 0, 0};
    camera->setCameras(lenses, 200, 200);
    camera->orientation() = Eigen::Quaterniond(Eigen::AngleAxisd(M_PI - 0.2, Eigen::Vector3d(1, 0.5, 0).normalized()));
    for (const Eigen::Vector3d& point : {Eigen::Vector3d(30, -20, 0), Eigen::Vector3d(55, -3, 4), Eigen::Vector3d(0, -40, -2)}) {
        for (std::size_t band = 0; band < 2; ++band) {
            Eigen::Vector2d pixel;
            ASSERT_TRUE(projectToBand(*camera, band, point, pixel)) << point.transpose();
            const auto ray = bandPixelRay(*camera, band, pixel);
            EXPECT_NEAR(ray.direction.norm(), 1.0, 1e-12);
            EXPECT_EQ(ray.origin, camera->position());
            const Eigen::Vector3d toPoint = (point - ray.origin).normalized();
            EXPECT_NEAR((toPoint - ray.direction).norm(), 0.0, 1e-6) << band << " " << point.transpose();
        }
    }
    // a band that does not exist: the fused frame's pinhole ray
    const auto fused = bandPixelRay(*camera, 7, {100, 100});
    EXPECT_NEAR((fused.direction - camera->orientation() * Eigen::Vector3d::UnitZ()).norm(), 0.0, 1e-12);
}
