/*
 * Checks how ground sampling distances are measured per image and band, and how points of a tile
 * project into captures over elevation grids and over meshes. The GSD tests project a ground point
 * and a slightly shifted partner, and compare ground distance with pixel distance; the projection
 * tests build a ground model from a tile source or mesh and ask it for pixels. Expected values
 * follow by hand from test cameras with a focal length of 100 px and the image centre at (100,
 * 100). Camera maps hold plain pointers and the ground models take the map's address, so captures
 * and map must outlive the models.
 */
#include "stitching/Gsd.h"

#include "LogCapture.h"
#include "coordinates/GeoImageTransform.h"
#include "geocamera/GeolocatedCamera.h"
#include "stitching/TileData.h"
#include "stitching/groundModelDsm.h"
#include "stitching/RigSensorProjection.h"

#include "TestCameras.h"
#include "TestMeshes.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include <cmath>
#include <memory>

using namespace corv;
using namespace corv::stitching;

TEST(Gsd, BandGsdIsGroundOverImageDistance)
{
    // With a focal length of 100 px one pixel covers height / 100 on the ground: 50 / 100 = 0.5
    // for image 1 and 100 / 100 = 1.0 for image 2. The last argument is the number of bands, hence
    // two values per image.
    const auto low = nadirCamera(0, 0, 50, 2);
    const auto high = nadirCamera(0, 0, 100, 2);
    const CameraMap cameras{{1, low.get()}, {2, high.get()}};
    // The points lie off the image centres on purpose: over flat ground a camera looking straight
    // down has the same GSD everywhere in its image.
    const ImageGroundPoints points{{1, {1, 1, 0}}, {2, {-2, 3, 0}}};
    const auto gsds = computeImageGsds(cameras, points, {0.001, 0.001}, 1.0);
    ASSERT_EQ(gsds.size(), 2u);
    ASSERT_EQ(gsds.at(1).size(), 2u);
    EXPECT_NEAR(gsds.at(1)[0], 0.5, 1e-9);
    EXPECT_NEAR(gsds.at(1)[1], 0.5, 1e-9);
    EXPECT_NEAR(gsds.at(2)[0], 1.0, 1e-9);
}

TEST(Gsd, FallbacksAreHeldWithinTenTimesTheBandMean)
{
    // 0.02 measured for image 1; image 2 has no point and takes the default 1.0, clamped to 0.2
    const auto a = nadirCamera(0, 0, 2);
    // Image 2 stands at the same height as image 1, so it would also measure 0.02; only the
    // missing ground point sends it to the default.
    const auto b = nadirCamera(0, 0, 2);
    const CameraMap cameras{{1, a.get()}, {2, b.get()}};
    const auto gsds = computeImageGsds(cameras, {{1, {0, 0, 0}}}, {0.001, 0.001}, 1.0);
    EXPECT_NEAR(gsds.at(1)[0], 0.02, 1e-9);
    // The default does not enter the mean. If it did, the mean would be (0.02 + 1.0) / 2 = 0.51,
    // and 1.0 would lie inside its limits and stay unchanged.
    EXPECT_NEAR(gsds.at(2)[0], 0.2, 1e-9);
}

TEST(Gsd, ExtremeValuesAreRaisedTowardsTheMean)
{
    // 0.01 and 0.5: the mean is 0.255, so 0.01 rises to 0.0255
    const auto a = nadirCamera(0, 0, 1);
    const auto b = nadirCamera(0, 0, 50);
    const CameraMap cameras{{1, a.get()}, {2, b.get()}};
    const auto gsds = computeImageGsds(cameras, {{1, {0, 0, 0}}, {2, {0, 0, 0}}}, {0.001, 0.001}, 1.0);
    EXPECT_NEAR(gsds.at(1)[0], 0.0255, 1e-9);
    // The upper limit is ten times the mean, 2.55, so 0.5 stays as measured. The mean is taken
    // from the raw values, before 0.01 is raised.
    EXPECT_NEAR(gsds.at(2)[0], 0.5, 1e-9);
}

TEST(Gsd, FailedProjectionsFallBackAndUnusableCamerasAreLeftOut)
{
    // At 100 above the ground one unit is one pixel, so x = 99.95 lands at column 199.95 and its
    // partner, 0.1 further on, at 200.05 in an image 200 px wide. One failed projection of the
    // pair is enough to lose the measurement.
    const auto outside = nadirCamera(0, 0, 100);
    // Its ground point has height 150, above the camera at 100, so it lies behind the image plane.
    const auto behind = nadirCamera(0, 0, 100);
    const auto disabled = nadirCamera(0, 0, 100);
    disabled->disable();
    // Zero bands: the image is left out of the result with a log message, while a failed
    // projection keeps the image and gives it the default.
    const auto noBands = nadirCamera(0, 0, 100, 0);
    const CameraMap cameras{{1, outside.get()}, {2, behind.get()}, {3, disabled.get()}, {4, noBands.get()}};
    LogCapture log(log::Debug);
    // the offset partner of image 1's point lies just beyond the image edge at x = 100
    const auto gsds = computeImageGsds(cameras, {{1, {99.95, 0, 0}}, {2, {0, 0, 150}}}, {0.1, 0.1}, 3.0);
    ASSERT_EQ(gsds.size(), 2u);
    // No image was measured, so there is no mean to clamp against and the default 3.0 comes back
    // unchanged.
    EXPECT_EQ(gsds.at(1), std::vector<double>{3.0});
    EXPECT_EQ(gsds.at(2), std::vector<double>{3.0});
    EXPECT_NE(log.text().find("Rig geometries information was not found for image 4 while trying to compute its GSD "),
              std::string::npos);
    EXPECT_NE(log.text().find("Could not compute GSD for image 1 camera 0"), std::string::npos);
    EXPECT_NE(log.text().find("Failed to get distorted coord "), std::string::npos);
    // With no usable camera the result is an empty map, not an error.
    EXPECT_TRUE(computeImageGsds({{3, disabled.get()}}, {}, {0.1, 0.1}, 1.0).empty());
}

TEST(Gsd, ABandThatCannotBeMappedDropsTheWholeImageButKeepsTheStatistics)
{
    // 100 m above the ground with a focal length of 100 px: 1 m per pixel in its one band
    const auto camera = nadirCamera(0, 0, 100);
    // One band with mean 0 and count 0. The statistics are passed from call to call and grow with
    // each measured band, so both calls below add to the same record.
    BandStatistics statistics{{0.0}, {0}};
    const auto measured = bandGsds(7, *camera, {0, 0}, {0.1, 0.1}, 0.0, 1, {3.0}, statistics);
    ASSERT_EQ(measured.size(), 1u);
    EXPECT_NEAR(measured[0], 1.0, 1e-9);
    LogCapture log(log::Debug);
    // band 1 is no band of this camera: band 0 is measured, then the image falls back
    const std::vector<double> fallback(2, 3.0);
    // The image gets either all its measured bands or the whole fallback, never a mixture: band 0
    // measures 1.0 here, yet the result is {3.0, 3.0}.
    EXPECT_EQ(bandGsds(7, *camera, {0, 0}, {0.1, 0.1}, 0.0, 2, fallback, statistics), fallback);
    // One measurement from each call. The second counts although its image fell back, because band
    // 0 was recorded before band 1 failed.
    EXPECT_EQ(statistics.count, std::vector<std::uint64_t>{2});
    EXPECT_NEAR(statistics.mean[0], 1.0, 1e-9);
    // The line breaks inside the message come from printing the points as column vectors. The
    // first pixel is the image centre (100, 100); the missing band gives nan.
    EXPECT_NE(log.text().find("Failed to get distorted coord 100\n100 / nan\nnan"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("Could not compute GSD for image 7 camera 1"), std::string::npos);
}

TEST(Gsd, TileCamerasAreMeasuredAtTheirNearestPixel)
{
    const auto a = nadirCamera(10, 10, 100);
    const auto b = nadirCamera(10, 10, 40);
    const CameraMap cameras{{1, a.get()}, {2, b.get()}};
    DsmTileSource source;
    source.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
        // The same height for the whole tile, so the distance to the ground does not depend on
        // which pixel a footprint picked.
        grid.setConstant(tile.rows, tile.cols, 20.0f); // camera 1 stands 80 above, camera 2 20
        return true;
    };
    Eigen::Matrix3d m;
    // Half a unit per pixel with the origin at (0, 20); the negative entry makes y fall as rows
    // grow. The 0.5 is also the default GSD expected for camera 2 below.
    m << 0.5, 0, 0, 0, -0.5, 20, 0, 0, 1;
    const Tiler::TileInfo tile{10, 10, 20, 20};
    const DsmGroundModel ground(source, &cameras, OrthoPlane::fromGeoTransform(m), tile);
    FootprintMap partial;
    partial[1].update(15, 12, {50.0, 50.0}, {50.0f, 50.0f}); // at the image centre
    partial[2] = TileFootprint{}; // never nearest anywhere: no point, the pixel size as default
    partial[2].minRow = 10;
    CameraTileFootprints footprints;
    footprints.merge(partial);
    const auto gsds = tileCameraGsds(tile, cameras, m, ground, footprints);
    ASSERT_EQ(gsds.size(), 2u);
    // (100 - 20) / 100 = 0.8: the height above the terrain counts, not the height above zero.
    EXPECT_NEAR(gsds.at(1)[0], 0.8, 1e-9);
    // Measuring camera 2 would have given 20 / 100 = 0.2, so 0.5 shows that the default was taken.
    // It passes the clamp, whose limits around the only measured value are 0.08 and 8.
    EXPECT_NEAR(gsds.at(2)[0], 0.5, 1e-9);
}

TEST(GroundModelProjection, BandPixelsOfARigCapture)
{
    const auto near = nadirCamera(10, 10, 100, 2);
    // 490 units east of camera 1: seen from a height of 100, the tile falls hundreds of pixels
    // outside its 200 px wide image.
    const auto far = nadirCamera(500, 10, 100, 2);
    const CameraMap cameras{{1, near.get()}, {2, far.get()}};
    DsmTileSource source;
    source.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
        grid.setZero(tile.rows, tile.cols);
        // NaN marks a grid cell without height. Returning true still reports a loaded tile, so the
        // gap concerns this one cell only.
        grid(0, 0) = NAN;
        return true;
    };
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 20, 0, 0, 1;
    const DsmGroundModel ground(source, &cameras, OrthoPlane::fromGeoTransform(m), Tiler::TileInfo{0, 0, 20, 20});
    std::vector<Eigen::Vector2d> pixels;
    // pixel (2, 3) lies at (3.5, 17.5, 0): 6.5 west and 7.5 north of camera 1, 1 unit per image pixel
    ASSERT_TRUE(ground.projectToCamera(2, 3, 1, pixels));
    ASSERT_EQ(pixels.size(), 2u);
    // Image columns grow to the east and rows to the south, so 6.5 west gives 100 - 6.5 = 93.5 and
    // 7.5 north gives 100 - 7.5 = 92.5.
    EXPECT_TRUE(pixels[0].isApprox(Eigen::Vector2d(93.5, 92.5)));
    // Both bands share one lens position here, so they see the point at the same pixel.
    EXPECT_TRUE(pixels[1].isApprox(pixels[0]));
    EXPECT_FALSE(ground.projectToCamera(2, 3, 2, pixels)); // outside camera 2's images
    // A refused projection leaves the vector with its two entries, so callers must go by the
    // return value and not by the vector's size.
    EXPECT_EQ(pixels.size(), 2u);
    EXPECT_FALSE(ground.projectToCamera(0, 0, 1, pixels)); // no height
    // An unknown camera id is an error of the caller and throws; a point that merely cannot be
    // seen returns false.
    EXPECT_THROW(ground.projectToCamera(2, 3, 9, pixels), std::out_of_range);

    Eigen::Vector3d point;
    Eigen::Vector2d pixel;
    // Takes the plane position besides the row and column, and returns the ground point with a
    // single pixel instead of one per band.
    ASSERT_TRUE(ground.projectPoint(2, 3, {3.5, 17.5}, point, 1, pixel));
    EXPECT_TRUE(point.isApprox(Eigen::Vector3d(3.5, 17.5, 0)));
    EXPECT_TRUE(pixel.isApprox(Eigen::Vector2d(93.5, 92.5)));
    EXPECT_FALSE(ground.projectPoint(0, 0, {0.5, 19.5}, point, 1, pixel)); // no height
    EXPECT_THROW(ground.projectPoint(2, 3, {3.5, 17.5}, point, 9, pixel), std::out_of_range);
    DsmTileSource none;
    // Returning false means the source has nothing for this tile. The model is then empty, and its
    // queries return false rather than throw.
    none.loadTile = [](const Tiler::TileInfo&, ElevationGrid&) { return false; };
    const DsmGroundModel bare(none, &cameras, OrthoPlane::fromGeoTransform(m), Tiler::TileInfo{0, 0, 20, 20});
    ASSERT_TRUE(bare.empty());
    EXPECT_FALSE(bare.projectPoint(2, 3, {3.5, 17.5}, point, 1, pixel)); // a tile without ground
}

TEST(GroundModelProjection, GridCellOfAPlanePoint)
{
    Eigen::Matrix3d m;
    // Maps (u, v) to x = 100 + 0.5 u and y = 200 - 0.5 v, with z = 0 on the plane.
    m << 0.5, 0, 100, 0, -0.5, 200, 0, 0, 1;
    const OrthoPlane plane = OrthoPlane::fromGeoTransform(m);
    struct Case {
        double u, v;
        // k picks the pair of axes and s is the cell size. For (105, 190, 0) and s = 10, k = 0
        // gives x and y, 10.5 and 19, so (10, 19); k = 1 gives y and z, so (19, 0).
        int k;
        double s;
        std::int64_t first, second;
    };
    // (u, v) = (10, 20) lies at (105, 190, 0); (-450, 500) at (-125, -50, 0): truncated toward zero.
    for (const Case& c : {Case{10, 20, 0, 10, 10, 19}, Case{10, 20, 1, 10, 19, 0}, Case{-450, 500, 0, 10, -12, -5},
                          Case{10, 20, 0, 0.5, 210, 380}}) {
        // The negative case tells truncation from rounding down: -125 / 10 = -12.5 becomes -12,
        // where a floor would give -13. Halving or doubling s scales the cells the other way: 105
        // / 0.5 = 210.
        const auto [a, b] = plane.gridCell(c.u, c.v, c.k, c.s);
        EXPECT_EQ(a, c.first) << c.u << " " << c.k << " " << c.s;
        EXPECT_EQ(b, c.second) << c.u << " " << c.k << " " << c.s;
    }
}

TEST(GroundModelProjection, NormalizedImagePoints)
{
    const auto nadir = nadirCamera(0, 0, 100);
    auto tilted = nadirCamera(0, 0, 100);
    const double t = 0.2;
    // A turn of pi about x looks straight down, so pi - t is a camera tilted by t = 0.2 from the
    // vertical.
    tilted->setPose(true, Eigen::Vector3d(0, 0, 100), Eigen::Quaterniond(Eigen::AngleAxisd(M_PI - t, Eigen::Vector3d::UnitX())));
    const CameraMap cameras{{1, nadir.get()}, {2, tilted.get()}};
    // Pixel minus image centre, over the focal length: (150 - 100) / 100 = 0.5 and (80 - 100) /
    // 100 = -0.2.
    EXPECT_TRUE(normalizedImagePoint(cameras, 1, {150, 80}, false).isApprox(Eigen::Vector2d(0.5, -0.2)));
    // The flag measures from the point where the vertical meets the image plane. For a camera
    // looking straight down that is the image centre, so nothing changes.
    EXPECT_TRUE(normalizedImagePoint(cameras, 1, {150, 80}, true).isApprox(Eigen::Vector2d(0.5, -0.2)));
    // the vertical meets the tilted image plane tan(t) below the axis
    const Eigen::Vector2d uv = normalizedImagePoint(cameras, 2, {150, 80}, true);
    EXPECT_NEAR(uv.x(), 0.5, 1e-12);
    // tan(0.2) is about 0.2027, so y becomes about -0.4027. The tilt is about the x axis, which
    // leaves x at 0.5.
    EXPECT_NEAR(uv.y(), -0.2 - std::tan(t), 1e-12);
    EXPECT_THROW(normalizedImagePoint(cameras, 3, {0, 0}, false), std::out_of_range);
}

TEST(GroundModelProjection, OutputGsdInMetresNeedsAProjectedSystem)
{
    Eigen::Matrix3d m;
    m << 0.05, 0, 500000, 0, -0.05, 5000000, 0, 0, 1;
    // A null transform is accepted and gives an empty optional.
    EXPECT_FALSE(outputGsdInMeters(nullptr));
    const geoimage::GeoImageTransformUnits none("", m);
    EXPECT_FALSE(outputGsdInMeters(&none));
    // This code names a UTM zone, whose unit is the metre, so the pixel size 0.05 of the matrix is
    // already the answer.
    const geoimage::GeoImageTransformUnits utm("EPSG:32633", m, 100, 100);
    const auto gsd = outputGsdInMeters(&utm);
    ASSERT_TRUE(gsd);
    EXPECT_NEAR(*gsd, 0.05, 1e-9);
}

namespace {

// Band camera 1 of the capture sits 5 units along the reference camera's x axis, turned a little.
void offsetSecondBand(geocamera::GeolocatedCamera& capture, const Eigen::Matrix3d& rotation)
{
    // Works on a copy of the lenses, so the change takes effect only through setCameras at the
    // end. The capture needs at least two band cameras.
    auto lenses = capture.cameras();
    // The translation carries reference coordinates into band coordinates, hence the sign: without
    // rotation a point at x reads x - 5 in the band, which puts the band's centre at +5.
    lenses[1].translation = {-5, 0, 0};
    lenses[1].rotation = rotation;
    // Derived from the same rotation so that the two descriptions of the lens agree; change them
    // together.
    lenses[1].homography = geocamera::homographyOf(rotation);
    capture.setCameras(lenses, capture.rows(), capture.cols());
}

} // namespace

TEST(GroundModelProjection, RigCapturesProjectFromEachBandCamerasCentre)
{
    const auto capture = nadirCamera(10, 10, 100, 2);
    // Two bands alone make no rig transform: both lenses still have the same pose.
    EXPECT_FALSE(hasRigTransform(*capture));
    offsetSecondBand(*capture, Eigen::Matrix3d::Identity());
    EXPECT_TRUE(hasRigTransform(*capture));
    const CameraMap cameras{{1, capture.get()}};
    DsmTileSource source;
    source.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
        grid.setZero(tile.rows, tile.cols);
        return true;
    };
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 20, 0, 0, 1;
    const DsmGroundModel ground(source, &cameras, OrthoPlane::fromGeoTransform(m), Tiler::TileInfo{0, 0, 20, 20});
    Eigen::Vector2d reference;
    std::vector<Eigen::Vector2d> pixels;
    // (3.5, 17.5, 0): 6.5 west of the reference camera and 11.5 west of band camera 1 at x = 15
    ASSERT_TRUE(ground.projectToCamera(2, 3, 1, reference, pixels));
    EXPECT_TRUE(reference.isApprox(Eigen::Vector2d(93.5, 92.5)));
    EXPECT_TRUE(pixels[0].isApprox(reference));
    // 100 - 11.5 = 88.5. The shift runs along x only, so the row stays 92.5.
    EXPECT_TRUE(pixels[1].isApprox(Eigen::Vector2d(88.5, 92.5)));

    // a turned band camera agrees with the lever-arm projection of the rig sensors
    const Eigen::Matrix3d turn = Eigen::AngleAxisd(0.05, Eigen::Vector3d(0.3, -0.2, 1).normalized()).toRotationMatrix();
    offsetSecondBand(*capture, turn);
    // The ground model was built before the lens was turned. It reads the capture through the
    // camera map's pointer, so the new pose counts without a rebuild.
    ASSERT_TRUE(ground.projectToCamera(2, 3, 1, reference, pixels));
    const auto& q = capture->orientation();
    const auto& lens = capture->cameras()[1];
    const Eigen::Quaterniond relative(turn);
    // Quaternions are handed over in the order x, y, z, w, unlike Eigen's four-number constructor,
    // which takes w first.
    const Eigen::Vector2d expected = projectThroughRigSensor(
        {3.5, 17.5, 0}, capture->position(), {q.x(), q.y(), q.z(), q.w()}, lens.kind, lens.internals,
        lens.translation, {relative.x(), relative.y(), relative.z(), relative.w()});
    EXPECT_LT((pixels[1] - expected).norm(), 1e-9);
}

TEST(GroundModelProjection, MeshCapturesMapThroughCachedFaceAndBandMappings)
{
    const auto capture = nadirCamera(10, 10, 100, 2);
    offsetSecondBand(*capture, Eigen::Matrix3d::Identity());
    const CameraMap cameras{{1, capture.get()}};
    const auto mesh = planeMesh(0, 0, 10, 20, 0, 0); // flat, x from 0 to 10
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 20, 0, 0, 1;
    // The tile is 20 units wide and the mesh only 10, so columns from 10 on have no face. The
    // checks at column 15 below rely on this.
    const MeshGroundModel ground(&mesh, &cameras, OrthoPlane::fromGeoTransform(m), Tiler::TileInfo{0, 0, 20, 20});
    MeshMappingCache cache; // the worker's own copy of the tile cache
    Eigen::Vector2d reference;
    std::vector<Eigen::Vector2d> pixels;
    ASSERT_TRUE(ground.projectToCamera(2, 3, 1, reference, pixels, cache));
    EXPECT_TRUE(reference.isApprox(Eigen::Vector2d(93.5, 92.5)));
    ASSERT_EQ(pixels.size(), 2u);
    EXPECT_TRUE(pixels[0].isApprox(reference));
    // the plane-induced band mapping sees the offset band camera as the DSM projection does
    EXPECT_TRUE(pixels[1].isApprox(Eigen::Vector2d(88.5, 92.5)));
    // Face numbers stored per pixel start at 1, as 0 stands for no face. The same number is part
    // of the cache keys.
    const auto face = static_cast<std::uint64_t>(ground.faceCache(2, 3));
    ASSERT_GT(face, 0u);
    // The projection above filled the cache under the pair of camera id and face, with one matrix
    // per band.
    EXPECT_EQ(cache.bandMappings.at({1, face}).size(), 2u);
    // Band 0 coincides with the reference camera, so its mapping changes nothing.
    EXPECT_TRUE(cache.bandMappings.at({1, face})[0].isApprox(Eigen::Matrix3d::Identity()));
    // the tile record keeps what the worker made; a cached mapping is read back unchanged
    MeshTileCache tile;
    tile.faceProjections = cache.faceMappings;
    EXPECT_TRUE(MeshGroundModel::cachedFaceMapping(1, face, tile).isApprox(ground.faceMapping(1, face, cache)));
    // cachedFaceMapping only looks up and throws for a face that was not stored, while faceMapping
    // works with the worker's cache.
    EXPECT_THROW(MeshGroundModel::cachedFaceMapping(1, face + 1, tile), std::out_of_range);

    Eigen::Vector3d point;
    Eigen::Vector2d pixel;
    ASSERT_TRUE(ground.projectPoint(2, 3, ground.pixelCenterToWorld(2, 3), point, 1, pixel, cache));
    EXPECT_TRUE(point.isApprox(Eigen::Vector3d(3.5, 17.5, 0)));
    EXPECT_TRUE(pixel.isApprox(reference));
    EXPECT_FALSE(ground.projectPoint(2, 15, ground.pixelCenterToWorld(2, 15), point, 1, pixel, cache)); // off the mesh
    try {
        // Off the mesh this call throws, whereas projectPoint above returns false, so callers must
        // check for a face first. The explicit try block allows the message to be compared as
        // well.
        ground.projectToCamera(2, 15, 1, reference, pixels, cache);
        FAIL() << "no error off the mesh";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Mapping failed. Could not find face");
    }
    EXPECT_THROW(ground.projectToCamera(2, 3, 7, reference, pixels, cache), std::out_of_range);
}

// The GSD of a tilted, yawed camera is the ground offset over the pixel distance that OpenCV's
// projectPoints gives the two ground points.
TEST(Gsd, AgreesWithOpenCvProjectPoints)
{
    auto camera = nadirCamera(30, -20, 80);
    camera->orientation() = Eigen::Quaterniond(Eigen::AngleAxisd(0.5, Eigen::Vector3d::UnitZ()) *
                                               Eigen::AngleAxisd(M_PI - 0.3, Eigen::Vector3d(1, 0.2, 0).normalized()));
    // The orientation turns camera axes into world axes; for a rotation the transpose is the
    // inverse, which is the direction OpenCV expects.
    const Eigen::Matrix3d worldToCamera = camera->orientation().toRotationMatrix().transpose();
    cv::Mat R, rvec;
    cv::eigen2cv(worldToCamera, R);
    // projectPoints takes the rotation as a vector, not as a matrix.
    cv::Rodrigues(R, rvec);
    // OpenCV wants the world origin seen from the camera, -R * C, and not the camera position C
    // itself.
    const Eigen::Vector3d t = -worldToCamera * camera->position();
    const cv::Mat tvec = (cv::Mat_<double>(3, 1) << t.x(), t.y(), t.z());
    const cv::Mat K = (cv::Mat_<double>(3, 3) << 100, 0, 100, 0, 100, 100, 0, 0, 1);
    const CameraMap cameras{{7, camera.get()}};
    for (const Eigen::Vector3d& ground : {Eigen::Vector3d(30, -35, 0), Eigen::Vector3d(45, -10, 3)}) {
        const Eigen::Vector2d offset(0.001, 0.001);
        std::vector<cv::Point3d> points{{ground.x(), ground.y(), ground.z()},
                                        {ground.x() + offset.x(), ground.y() + offset.y(), ground.z()}};
        std::vector<cv::Point2d> projected;
        cv::projectPoints(points, rvec, tvec, K, cv::noArray(), projected);
        // Guards the comparison: a point outside the image would give the default 1.0 instead of a
        // measured value.
        ASSERT_GT(projected[0].x, 0);
        ASSERT_LT(projected[0].x, 200);
        const double expected = offset.norm() / cv::norm(projected[1] - projected[0]);
        // With a single image the measured value is itself the mean, so the clamp cannot alter it.
        const auto gsds = computeImageGsds(cameras, {{7, ground}}, offset, 1.0);
        EXPECT_NEAR(gsds.at(7).at(0), expected, 1e-6 * expected) << ground.transpose();
    }
}
