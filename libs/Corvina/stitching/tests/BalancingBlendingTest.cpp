#include "stitching/balancingBlending.h"

#include "LogCapture.h"
#include "TestCameras.h"
#include "TestMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

using namespace corv;
using namespace corv::stitching;
using colorbalance::BandColorCorrection;

namespace {

// A 2 × 2 tile of 1-unit pixels with its top-left corner at (0, 2) on flat ground, and a nadir
// camera 100 above the centre of pixel (0, 0): pixel (0, 1) lies at u = 0.01, pixel (1, 0) at v = 0.01.
struct CorrectionScene {
    std::unique_ptr<geocamera::GeolocatedCamera> camera = nadirCamera(0.5, 1.5, 100);
    CameraMap cameras{{0, camera.get()}};
    DsmTileSource source;
    Eigen::Matrix3d m = (Eigen::Matrix3d() << 1, 0, 0, 0, -1, 2, 0, 0, 1).finished();
    std::unique_ptr<DsmGroundModel> ground;
    std::vector<CameraIndexPlane> planes{CameraIndexPlane::Zero(2, 2)};

    CorrectionScene()
    {
        source.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
            grid.setZero(tile.rows, tile.cols);
            return true;
        };
        ground = std::make_unique<DsmGroundModel>(source, &cameras, OrthoPlane::fromGeoTransform(m),
                                                  Tiler::TileInfo{0, 0, 2, 2});
    }
};

template <class T>
std::vector<image::Image<T>> layer(std::initializer_list<double> values)
{
    image::Image<T> image;
    image.resize(1, 2, 2, true, 0.0);
    auto v = values.begin();
    for (Eigen::Index k = 0; k < 4; ++k)
        image.band(0).pixels.data()[k] = static_cast<T>(*v++);
    return {image};
}

BandColorCorrection correction(std::vector<double> coefficients, std::int32_t image = 0, double exposure = 1.0)
{
    BandColorCorrection c;
    c.coefficientsPerImage = coefficients.size();
    c.coefficients = Eigen::Map<Eigen::VectorXd>(coefficients.data(), static_cast<Eigen::Index>(coefficients.size()));
    c.imageIndices = {image};
    c.exposureFactors = {exposure};
    return c;
}

const std::function<bool(float)> keepGoing = [](float) { return true; };

} // namespace

TEST(BalancingBlending, GainsAtEachPixelsImageCoordinates)
{
    CorrectionScene scene;
    auto layers = layer<float>({100, 100, 100, 100});
    // g = 1 + 2u + 3v + 4u² + 5v² + 6uv
    const auto quadratic = correction({1, 2, 3, 4, 5, 6}, 0, 2.0);
    ASSERT_TRUE(correctLayerColors(layers, scene.cameras, {quadratic}, scene.planes, *scene.ground, {}, keepGoing, false, 2));
    const auto& p = layers[0].band(0).pixels;
    EXPECT_NEAR(p(0, 0), 200.0f, 1e-4);
    EXPECT_NEAR(p(0, 1), 200.0 * (1 + 0.02 + 4e-4), 1e-3);
    EXPECT_NEAR(p(1, 0), 200.0 * (1 + 0.03 + 5e-4), 1e-3);
    EXPECT_NEAR(p(1, 1), 200.0 * (1 + 0.02 + 0.03 + 4e-4 + 5e-4 + 6e-4), 1e-3);
    // with the axis offset removed the nadir camera measures from the same centre
    auto again = layer<float>({100, 100, 100, 100});
    correctLayerColors(again, scene.cameras, {quadratic}, scene.planes, *scene.ground, {}, keepGoing, true, 1);
    EXPECT_EQ(again[0].band(0).pixels, p);
    // three coefficients: the linear gain 1 + 2u + 3v
    auto linear = layer<float>({100, 100, 100, 100});
    ASSERT_TRUE(correctLayerColors(linear, scene.cameras, {correction({1, 2, 3})}, scene.planes, *scene.ground, {},
                                   keepGoing, false, 1));
    EXPECT_NEAR(linear[0].band(0).pixels(1, 1), 100.0 * (1 + 0.02 + 0.03), 1e-3);
}

TEST(BalancingBlending, StoredValuesAreClampedAndRounded)
{
    CorrectionScene scene;
    scene.planes[0] << 0, -1, 0, 0;
    auto bytes = layer<std::uint8_t>({240, 240, 100, 85});
    // linear (1.1, 0, 0): 264 is clamped; pixel (0, 1) has no camera
    scene.planes[0] << 0, -1, 0, -1;
    ASSERT_TRUE(correctLayerColors(bytes, scene.cameras, {correction({1.1, 0, 0})}, scene.planes, *scene.ground, {},
                                   keepGoing, false, 1));
    EXPECT_EQ(bytes[0].band(0).pixels(0, 0), 255);
    EXPECT_EQ(bytes[0].band(0).pixels(0, 1), 240);
    EXPECT_EQ(bytes[0].band(0).pixels(1, 0), 110);
    EXPECT_EQ(bytes[0].band(0).pixels(1, 1), 85);
    scene.planes[0].setZero();
    bytes = layer<std::uint8_t>({85, 100, 7, 7});
    // no gain block for the camera: only the exposure factor, here 1.5
    correctLayerColors(bytes, scene.cameras, {correction({1, 0, 0}, -1, 1.5)}, scene.planes, *scene.ground, {}, keepGoing,
                       false, 1);
    EXPECT_EQ(bytes[0].band(0).pixels(0, 0), 128); // 127.5
    EXPECT_EQ(bytes[0].band(0).pixels(0, 1), 150);
    bytes = layer<std::uint8_t>({100, 100, 100, 100});
    correctLayerColors(bytes, scene.cameras, {correction({-0.032, 0, 0})}, scene.planes, *scene.ground, {}, keepGoing, false,
                       1);
    EXPECT_EQ(bytes[0].band(0).pixels(0, 0), 0); // -3.2
    auto ints = layer<std::int32_t>({5, 5, 5, 5});
    correctLayerColors(ints, scene.cameras, {correction({-1, 0, 0})}, scene.planes, *scene.ground, {}, keepGoing, false, 1);
    EXPECT_EQ(ints[0].band(0).pixels(0, 0), 0);
    auto floats = layer<float>({0.25, 70000.5, 1, 1});
    correctLayerColors(floats, scene.cameras, {correction({-1, 0, 0}, -1, -1.0)}, scene.planes, *scene.ground, {}, keepGoing,
                       false, 1);
    EXPECT_EQ(floats[0].band(0).pixels(0, 0), 0.0f);
    floats = layer<float>({0.25, 70000.5, NAN, 1});
    correctLayerColors(floats, scene.cameras, {correction({1, 0, 0})}, scene.planes, *scene.ground, {}, keepGoing, false, 1);
    EXPECT_EQ(floats[0].band(0).pixels(0, 1), 70000.5f);
    EXPECT_TRUE(std::isnan(floats[0].band(0).pixels(1, 0)));
    // a camera without a table entry
    scene.planes[0](1, 1) = 5;
    EXPECT_THROW(correctLayerColors(floats, scene.cameras, {correction({1, 0, 0})}, scene.planes, *scene.ground, {},
                                    keepGoing, false, 3),
                 std::out_of_range);
}

TEST(BalancingBlending, TilesAreMaskedCountedOrLeftWhenCancelled)
{
    CorrectionScene scene;
    scene.planes[0] << -1, 0, 0, -1;
    BlenderNadirs<std::uint8_t> blender(2, 2, 1);
    blender.weightPlanes()[0].setConstant(65535);
    auto layers = layer<std::uint8_t>({10, 20, 30, 40});
    image::Image<std::uint8_t> output;
    output.resize(1, 2, 2, true, 0.0);
    std::atomic<std::uint64_t> covered{5};
    // no corrections: the layers are blended as sampled
    EXPECT_EQ(balanceAndBlendTile(output, scene.planes, layers, scene.cameras, {}, {}, blender, {}, 1, *scene.ground,
                                  {}, covered),
              0);
    EXPECT_EQ(covered, 7u);
    EXPECT_EQ(output.band(0).pixels(0, 1), 20);
    ASSERT_EQ(output.bandCount(), 2u);
    EXPECT_EQ(output.band(1).type, image::BandType::Alpha);
    EXPECT_EQ(output.band(1).pixels(0, 0), 0);
    EXPECT_EQ(output.band(1).pixels(0, 1), 255);

    // cancelled: neither blended nor counted
    image::Image<std::uint8_t> untouched;
    untouched.resize(1, 2, 2, true, 9.0);
    EXPECT_EQ(balanceAndBlendTile(untouched, scene.planes, layers, scene.cameras, {correction({2, 0, 0})}, {}, blender,
                                  [](float) { return false; }, 2, *scene.ground, {}, covered),
              1);
    EXPECT_EQ(untouched.band(0).pixels(0, 1), 9);
    EXPECT_EQ(covered, 7u);

    // a plane of another size: the alpha stays, the pixels are counted
    std::vector<CameraIndexPlane> wide{CameraIndexPlane::Constant(3, 3, 0)};
    auto three = layer<std::uint8_t>({1, 2, 3, 4});
    image::Image<std::uint8_t> plain;
    plain.resize(1, 2, 2, true, 0.0);
    LogCapture log;
    EXPECT_EQ(balanceAndBlendTile(plain, wide, three, scene.cameras, {}, {}, blender, {}, 1, *scene.ground, {},
                                  covered),
              0);
    EXPECT_NE(log.text().find("Wrong image mask"), std::string::npos);
    EXPECT_EQ(covered, 16u);
    EXPECT_EQ(plain.bandCount(), 1u); // no alpha band added
    EXPECT_EQ(plain.band(0).pixels(1, 1), 4);
}

TEST(BalancingBlending, MeshTilesReadTheCachedFaceMappings)
{
    CorrectionScene scene;
    const auto mesh = planeMesh(0, 0, 2, 2, 0, 0);
    const MeshGroundModel ground(&mesh, &scene.cameras, OrthoPlane::fromGeoTransform(scene.m),
                                 Tiler::TileInfo{0, 0, 2, 2});
    MeshMappingCache worker;
    Eigen::Vector3d point;
    Eigen::Vector2d pixel;
    for (std::int64_t r = 0; r < 2; ++r)
        for (std::int64_t c = 0; c < 2; ++c)
            ASSERT_TRUE(ground.projectPoint(r, c, ground.pixelCenterToWorld(r, c), point, 0, pixel, worker));
    // the sampling hands its mappings to the tile record's cache
    MeshTileCache cache;
    cache.faceProjections = worker.faceMappings;
    cache.faceBandData = worker.bandMappings;
    auto layers = layer<float>({100, 100, 100, 100});
    const auto linear = correction({1, 2, 3});
    ASSERT_TRUE(correctLayerColors(layers, scene.cameras, {linear}, scene.planes, ground, cache, keepGoing, false, 1));
    EXPECT_NEAR(layers[0].band(0).pixels(1, 1), 100.0 * (1 + 0.02 + 0.03), 1e-3);
    // a tile whose mappings were never made
    EXPECT_THROW(correctLayerColors(layers, scene.cameras, {linear}, scene.planes, ground, MeshTileCache{}, keepGoing, false, 1),
                 std::out_of_range);
}

// The correction reports its progress through the callback it is given: an empty one is a bad
// call at the first report, which ends the correction with that error.
TEST(BalancingBlending, AnEmptyProgressCallbackCorrectsWithoutReports)
{
    CorrectionScene scene;
    auto quiet = layer<float>({100, 100, 100, 100});
    auto reported = layer<float>({100, 100, 100, 100});
    ASSERT_TRUE(correctLayerColors(quiet, scene.cameras, {correction({2, 0, 0})}, scene.planes, *scene.ground, {}, {},
                                   false, 1));
    ASSERT_TRUE(correctLayerColors(reported, scene.cameras, {correction({2, 0, 0})}, scene.planes, *scene.ground, {},
                                   keepGoing, false, 1));
    EXPECT_NE(quiet[0].band(0).pixels(1, 0), 100.0f);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(quiet[0].band(0).pixels(r, c), reported[0].band(0).pixels(r, c)) << r << "," << c;
}

// The DSM tile projects each pixel through the camera of its own ground model: a ground model
// whose camera sits elsewhere than the run's gives other image coordinates, and one that does
// not know the camera fails with an out-of-range error.
TEST(BalancingBlending, DsmTilesProjectThroughTheGroundModelsCameras)
{
    CorrectionScene scene;
    auto moved = nadirCamera(1.5, 1.5, 100); // one pixel to the right of the run's camera
    CameraMap groundCameras{{0, moved.get()}};
    const DsmGroundModel ground(scene.source, &groundCameras, OrthoPlane::fromGeoTransform(scene.m),
                                Tiler::TileInfo{0, 0, 2, 2});
    auto layers = layer<float>({100, 100, 100, 100});
    ASSERT_TRUE(
        correctLayerColors(layers, scene.cameras, {correction({1, 1, 0})}, scene.planes, ground, {}, keepGoing, false, 1));
    // pixel (0, 1) lies under the moved camera: u = 0 there, u = -0.01 at pixel (0, 0)
    EXPECT_NEAR(layers[0].band(0).pixels(0, 1), 100.0f, 1e-4);
    EXPECT_NEAR(layers[0].band(0).pixels(0, 0), 99.0f, 1e-4);
    CameraMap none;
    const DsmGroundModel unknowing(scene.source, &none, OrthoPlane::fromGeoTransform(scene.m),
                                   Tiler::TileInfo{0, 0, 2, 2});
    EXPECT_THROW(correctLayerColors(layers, scene.cameras, {correction({1, 1, 0})}, scene.planes, unknowing, {},
                                    keepGoing, false, 1),
                 std::out_of_range);
}
