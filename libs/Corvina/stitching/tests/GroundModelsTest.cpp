/*
 * Checks the heights and faces that the ground models give for a tile, and how ground points map
 * to grid pixels and photos. A DsmGroundModel gets its heights while it is constructed, from the
 * loader callback or, when the source has a mesh with vertices, from that mesh. A MeshGroundModel
 * looks up faces one pixel at a time and remembers them. Mesh heights can also be filled by
 * several threads that draw rows from one RowQueue, which must give the same grid as a single
 * fill. Expected values come from simple planes, the mesh's own search or OpenCV.
 */
#include "stitching/groundModelDsm.h"

#include "meshHeightRows.h"

namespace corv::stitching {
struct DsmGroundModelProbe {
    // Gives write access to the grid, so that a test can overwrite the heights and have them
    // filled again.
    static ElevationGrid& elevation(DsmGroundModel& model) { return model.elevation; }
};
} // namespace corv::stitching

#include "geocamera/GeolocatedCamera.h"

#include "LogCapture.h"
#include "utils/Log.h"

#include "TestCameras.h"
#include "TestMeshes.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include <cmath>
#include <random>
#include <sstream>
#include <thread>

using namespace corv;
using stitching::DsmGroundModel;
using stitching::DsmTileSource;
using stitching::ElevationGrid;
using stitching::MeshGroundModel;
using stitching::OrthoPlane;
using stitching::GroundSample;
using stitching::Tiler;

namespace {

// Pixels of 1 x 1 ground units, the grid's origin at (0, 10), rows going south.
OrthoPlane plane()
{
    Eigen::Matrix3d m;
    // The centre of row r and column c lies at (c + 0.5, 9.5 - r), so row 2, column 3 is (3.5,
    // 7.5).
    m << 1.0, 0.0, 0.0, 0.0, -1.0, 10.0, 0.0, 0.0, 1.0;
    return OrthoPlane::fromGeoTransform(m);
}

// A sloped square covering x in [0, 4], y in [6, 10]: z = x.
surface::Mesh slope() { return planeMesh(0, 6, 4, 10, 0, 4); }


} // namespace

TEST(DsmGroundModel, FailedLoadLeavesTileWithoutGround)
{
    // A mesh without vertices doesn't count as ground, so the loader's failure decides the
    // outcome.
    const surface::Mesh noMesh;
    struct Case {
        bool sizeBeforeFailing;
    };
    // The second case fails after sizing and filling the grid; those heights must be dropped too,
    // or the model wouldn't be empty.
    for (const Case c : {Case{false}, Case{true}}) {
        LogCapture capture;
        int calls = 0;
        DsmTileSource source{nullptr, &noMesh, [&](const Tiler::TileInfo& tile, ElevationGrid& grid) {
                                 ++calls;
                                 if (c.sizeBeforeFailing)
                                     grid.setConstant(tile.rows, tile.cols, 7.0f); // partly filled
                                 return false;
                             }};
        // A tile is given as row offset, column offset, rows and columns, while the message names
        // the column first: 30 20.
        const DsmGroundModel model(source, nullptr, plane(), Tiler::TileInfo{20, 30, 4, 5});
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(model.empty());
        EXPECT_NE(capture.text().find("Could not load DSM at 30 20"), std::string::npos);
    }
    // the line carries the ground model header's source location
    LogCapture capture;
    corv::utils::setLogPrefixItems({corv::log::SourceLocation});
    DsmTileSource failing{nullptr, &noMesh, [](const Tiler::TileInfo&, ElevationGrid&) { return false; }};
    const DsmGroundModel model(failing, nullptr, plane(), Tiler::TileInfo{20, 30, 4, 5});
    // The prefix setting is global, so it is put back before the check, and later tests log
    // without the prefix.
    corv::utils::setLogPrefixItems({});
    // The 86 is the line of the log call in the header, so adding or removing lines above that
    // call means changing it here.
    EXPECT_NE(capture.text().find("[groundModelDsm:86]: Could not load DSM at 30 20"), std::string::npos)
        << capture.text();
}

TEST(DsmGroundModel, LoadedElevationIsKept)
{
    DsmTileSource source{nullptr, nullptr, [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
                             grid.setConstant(tile.rows, tile.cols, 331.0f);
                             return true;
                         }};
    const DsmGroundModel model(source, nullptr, plane(), Tiler::TileInfo{0, 0, 3, 2});
    ASSERT_FALSE(model.empty());
    EXPECT_EQ(model.elevation.rows(), 3);
    EXPECT_FLOAT_EQ(model.elevation(2, 1), 331.0f);
}

TEST(DsmGroundModel, MeshWithVerticesReplacesTheLoadedElevation)
{
    const auto mesh = slope();
    DsmTileSource source{nullptr, &mesh, [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
                             grid.setConstant(tile.rows, tile.cols, 100.0f);
                             return true;
                         }};
    // columns 2..5: cell centres at x = 2.5 .. 5.5, the last two beyond the mesh
    const DsmGroundModel model(source, nullptr, plane(), Tiler::TileInfo{1, 2, 2, 4});
    const auto& e = model.elevation;
    ASSERT_EQ(e.rows(), 2);
    ASSERT_EQ(e.cols(), 4);
    EXPECT_FLOAT_EQ(e(0, 0), 2.5f);
    EXPECT_FLOAT_EQ(e(1, 1), 3.5f);
    // Cells beyond the mesh become NaN; the 100 from the loader must not show through.
    EXPECT_TRUE(std::isnan(e(0, 2)));
    EXPECT_TRUE(std::isnan(e(1, 3)));
}

TEST(DsmGroundModel, EmptyTileIsNotLoaded)
{
    LogCapture capture;
    int calls = 0;
    // The comma expression counts the call and then returns false, so a call would show both in
    // the count and in the log.
    DsmTileSource source{nullptr, nullptr, [&](const Tiler::TileInfo&, ElevationGrid&) { return ++calls, false; }};
    const DsmGroundModel model(source, nullptr, plane(), Tiler::TileInfo{});
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(model.empty());
    EXPECT_TRUE(capture.text().empty());
    DsmTileSource withoutLoader;
    // A default source has no loader function. With a tile of one cell the model does call it, and
    // the empty std::function throws.
    EXPECT_THROW(DsmGroundModel(withoutLoader, nullptr, plane(), Tiler::TileInfo{0, 0, 1, 1}), std::bad_function_call);
}

TEST(MeshGroundModel, FaceCacheFillsOnDemand)
{
    const auto mesh = slope();
    MeshGroundModel model(&mesh, nullptr, plane(), Tiler::TileInfo{0, 2, 3, 4});
    ASSERT_EQ(model.faceCache.size(), 12);
    // In the cache -1 means not looked up yet and 0 means looked up without finding a face, as
    // faces are numbered from 1.
    EXPECT_TRUE((model.faceCache.array() == -1).all());
    std::uint64_t hint = 0;
    EXPECT_EQ(model.faceAt(0, 0, hint), 2); // (2.5, 9.5): above the diagonal
    EXPECT_EQ(model.faceAt(2, 1, hint), 1); // (3.5, 7.5)
    EXPECT_EQ(model.faceAt(0, 3, hint), 0); // beyond the mesh
    // The miss is stored as well, which tells it apart from the pixel below that nobody asked for.
    EXPECT_EQ(model.faceCache(0, 3), 0);
    EXPECT_EQ(model.faceCache(1, 1), -1);
    EXPECT_TRUE(MeshGroundModel(&mesh, nullptr, plane(), Tiler::TileInfo{}).empty());
}

// The mesh fill gives every pixel centre the height of the face under it (the mesh's own search and
// plane), NaN off the mesh, on a bumpy mesh that the tile overhangs.
TEST(MeshHeights, EveryPixelTakesTheHeightOfItsFace)
{
    corv::surface::Mesh mesh;
    // The fixed seed gives the same bumps on each run.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> height(-3, 3);
    constexpr int side = 12;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            mesh.addVertex({c * 5.0, r * 5.0, height(random)});
    for (int r = 0; r + 1 < side; ++r)
        for (int c = 0; c + 1 < side; ++c) {
            // Vertices are stored row by row: v + 1 is the next one in x and v + side the next one
            // in y.
            const auto v = static_cast<std::uint64_t>(r * side + c);
            // Neighbouring squares are split along opposite diagonals, so the fill meets edges
            // running both ways.
            if ((r + c) % 2 == 0) {
                mesh.addFace(v, v + 1, v + side + 1);
                mesh.addFace(v, v + side + 1, v + side);
            } else {
                mesh.addFace(v, v + 1, v + side);
                mesh.addFace(v + 1, v + side + 1, v + side);
            }
        }
    Eigen::Matrix3d transform;
    // The mesh covers 0 to 55 in x and y. With the tile's offsets the grid spans about -2.2 to
    // 64.5 in x and -2.0 to 60.9 in y.
    transform << 0.37, 0, -4, 0, -0.37, 62, 0, 0, 1; // reaches past the mesh on every side
    const auto plane = corv::stitching::OrthoPlane::fromGeoTransform(transform);
    const corv::stitching::Tiler::TileInfo tile{3, 5, 170, 180};
    // a ground model over the mesh fills its grid from the mesh, whatever the DSM loader gave
    const corv::stitching::DsmTileSource source{nullptr, &mesh,
                                                [](const auto&, auto&) -> bool { return false; }};
    corv::stitching::DsmGroundModel model(source, nullptr, plane, tile);
    // A copy, because the next fill writes into the model's own grid.
    corv::stitching::ElevationGrid grid = model.elevation;
    ASSERT_EQ(grid.rows(), 170);
    ASSERT_EQ(grid.cols(), 180);
    // filling it again gives the same heights
    corv::stitching::fillMeshHeights(model);
    for (std::int64_t r = 0; r < tile.rows; ++r)
        for (std::int64_t c = 0; c < tile.cols; ++c)
            if (!std::isnan(grid(r, c)))
                ASSERT_EQ(model.elevation(r, c), grid(r, c)) << r << "," << c;
    int inside = 0;
    for (std::int64_t r = 0; r < tile.rows; ++r)
        for (std::int64_t c = 0; c < tile.cols; ++c) {
            // The sample counts rows and columns over the whole plane, so the tile's offsets are
            // added to the local ones.
            const auto p = GroundSample(plane, tile.rowOffset + r, tile.colOffset + c).point;
            const auto face = mesh.locateFace(p, 0);
            if (face == 0) {
                EXPECT_TRUE(std::isnan(grid(r, c))) << r << "," << c;
                continue;
            }
            ++inside;
            EXPECT_NEAR(grid(r, c), mesh.faceHeight(face, p.x(), p.y()), 1e-5) << r << "," << c;
        }
    // About (55 / 0.37)² = 22100 of the 30600 centres lie on the mesh. The two bounds make sure
    // that both branches above were really exercised.
    EXPECT_GT(inside, 10000);
    EXPECT_LT(inside, 170 * 180);

    // Workers sharing one row queue split the rows between them (a row taken before they start is
    // left to its taker) and give the same grid.
    corv::stitching::DsmGroundModel splitModel(source, nullptr, plane, tile);
    corv::stitching::ElevationGrid& split = corv::stitching::DsmGroundModelProbe::elevation(splitModel);
    // The constructor has already filled this grid. The value is neither NaN nor within the
    // heights of -3 to 3, so a row that no worker filled fails the comparison at the end.
    split.setConstant(-99.0f);
    corv::stitching::RowQueue rows([](float) { return true; });
    rows.fill(static_cast<std::uint64_t>(tile.rows));
    std::uint64_t row = 0;
    ASSERT_TRUE(rows.pop(row));
    EXPECT_EQ(row, std::uint64_t(tile.rows - 1)); // handed out from the highest down
    // The popped row belongs to this thread now and the workers won't fill it, so it is copied
    // from the known grid.
    for (std::int64_t c = 0; c < tile.cols; ++c)
        split(tile.rows - 1, c) = grid(tile.rows - 1, c);
    std::thread other([&] { corv::stitching::fillHeightsFromMesh(rows, splitModel); });
    corv::stitching::fillHeightsFromMesh(rows, splitModel);
    // The other thread may still be writing its last row when this one finds the queue empty, so
    // the grid is read only after the join.
    other.join();
    EXPECT_FALSE(rows.pop(row));
    for (std::int64_t r = 0; r < tile.rows; ++r)
        for (std::int64_t c = 0; c < tile.cols; ++c) {
            // NaN never equals itself, so cells off the mesh need a check of their own.
            if (std::isnan(grid(r, c)))
                EXPECT_TRUE(std::isnan(split(r, c))) << r << "," << c;
            else
                EXPECT_EQ(split(r, c), grid(r, c)) << r << "," << c;
        }
}

// A photo whose rows were read one after another while the camera moved shows a ground point
// where the camera stood when that point's row was read: the pixel OpenCV projects from the
// centre at that row's time. Without motion the band pixel is the plain one.
TEST(DsmGroundModel, ARollingShutterCaptureSeesTheGroundFromWhereItWasWhenTheRowWasRead)
{
    const Eigen::Vector3d centre(5, 4, 60);
    // The half turn about x points the camera straight down; the turn by 0.3 about the vertical
    // keeps image rows from lining up with a ground axis.
    const Eigen::Quaterniond pose = Eigen::Quaterniond(Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitZ())) *
                                    Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));
    geocamera::GeolocatedCamera camera({}, {pinholeLens()}, 100.0, 200, 200, centre, pose, {"rgb.jpg"},
                                       {image::BandInfo(image::BandType::Red)}, 0, 0, 0, 0, 0, "", "camera");
    camera.setPose(true, centre, pose);
    // The map points at the camera itself, so motion set later is seen by the model built below.
    const stitching::CameraMap cameras{{3, &camera}};
    DsmTileSource source{nullptr, nullptr, [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
                             grid.setConstant(tile.rows, tile.cols, 2.0f);
                             return true;
                         }};
    const DsmGroundModel model(source, &cameras, plane(), Tiler::TileInfo{0, 0, 10, 10});

    // The pose turns camera directions into world ones; OpenCV wants the inverse, which for a
    // rotation is the transpose.
    const Eigen::Matrix3d worldToCamera = pose.toRotationMatrix().transpose();
    cv::Mat R, rvec, K = (cv::Mat_<double>(3, 3) << 100, 0, 100, 0, 100, 100, 0, 0, 1);
    cv::eigen2cv(worldToCamera, R);
    cv::Rodrigues(R, rvec);
    const auto openCv = [&](const Eigen::Vector3d& at, const Eigen::Vector3d& ground) {
        // OpenCV's translation is the world origin seen from the camera, so the centre is rotated
        // and negated.
        const Eigen::Vector3d tv = -worldToCamera * at;
        const cv::Mat tvec = (cv::Mat_<double>(3, 1) << tv.x(), tv.y(), tv.z());
        std::vector<cv::Point2d> projected;
        cv::projectPoints(std::vector<cv::Point3d>{{ground.x(), ground.y(), ground.z()}}, rvec, tvec, K,
                          cv::noArray(), projected);
        return Eigen::Vector2d(projected[0].x, projected[0].y);
    };
    // The two pixels lie at (2.5, 8.5) and (7.5, 1.5), on opposite sides of the camera, so one is
    // read before the middle row and the other after it.
    for (const auto& [row, col] : {std::pair{1, 2}, std::pair{8, 7}}) {
        const Eigen::Vector2d xy = model.pixelCenterToWorld(row, col);
        const Eigen::Vector3d ground(xy.x(), xy.y(), 2.0);
        std::vector<Eigen::Vector2d> still;
        // Clears the motion that the previous pass left on the camera.
        camera.setRollingShutterMotion(std::nullopt);
        ASSERT_TRUE(model.projectToCamera(row, col, 3, still));
        ASSERT_EQ(still.size(), 1u);
        EXPECT_LT((still[0] - openCv(centre, ground)).norm(), 1e-6);

        const Eigen::Vector3d motion(0.0, 6.0, 0.4);
        camera.setRollingShutterMotion(motion);
        std::vector<Eigen::Vector2d> moving;
        ASSERT_TRUE(model.projectToCamera(row, col, 3, moving));
        ASSERT_EQ(moving.size(), 1u);
        // Time runs from -1 at row 0 to 1 at row 199, with 0 halfway, where the camera is at its
        // centre. The row depends on the position and the position on the row, so the returned row
        // is used to check that both agree.
        const double t = 2.0 * moving[0].y() / 199.0 - 1.0;
        EXPECT_LT((moving[0] - openCv(centre + t * motion, ground)).norm(), 1e-4);
        EXPECT_GT((moving[0] - still[0]).norm(), 0.5);  // well beyond the agreement with OpenCV
    }
}

TEST(OrthoPlaneSample, WorldPointOfAGridPixelAtItsOffset)
{
    Eigen::Matrix3d m;
    m << 0.5, 0, 100, 0, -0.5, 200, 0, 0, 1; // 0.5 units per pixel, north up, corner (100, 200)
    const auto plane = corv::stitching::OrthoPlane::fromGeoTransform(m);
    const corv::stitching::GroundSample centre(plane, 4, 6);
    // The sample refers to the plane instead of copying it, so the plane must outlive it.
    EXPECT_EQ(&centre.plane, &plane);
    EXPECT_EQ(centre.row, 4);
    EXPECT_EQ(centre.col, 6);
    // x = 100 + 6.5 * 0.5 = 103.25 and y = 200 - 4.5 * 0.5 = 197.75; offsets of zero below give
    // the pixel's corner instead.
    EXPECT_TRUE(centre.point.isApprox(Eigen::Vector3d(103.25, 197.75, 0.0)));
    const corv::stitching::GroundSample corner(plane, 4, 6, 0.0, 0.0);
    EXPECT_TRUE(corner.point.isApprox(Eigen::Vector3d(103.0, 198.0, 0.0)));
    EXPECT_TRUE(plane.pixelToWorld(corner).isApprox(corner.point));
}
