#include "pipeline/SparsePointCloud.h"

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include <algorithm>
#include <cmath>
#include <random>

using namespace corv;
using namespace corv::pipeline;
using geocamera::GeolocatedCamera;

namespace {

// A 4000 x 3000 capture with focal length 3000 px, posed at centre with a camera-to-world rotation.
std::unique_ptr<GeolocatedCamera> capture(const Eigen::Vector3d& centre, const Eigen::Quaterniond& rotation,
                                          bool posed = true)
{
    auto c = std::make_unique<GeolocatedCamera>(
        std::vector<std::unique_ptr<image::ImageBase>>{}, std::vector<geocamera::PlacedRigCamera>(1), 3000.0, 3000,
        4000, centre, rotation, std::vector<std::string>{"a.jpg"}, std::vector<image::BandInfo>{}, 1, 0, 0, 0, 0, "",
        "test");
    if (posed)
        c->setPose(true, centre, rotation);
    return c;
}

// Looking straight down: camera +z is world -z.
const Eigen::Quaterniond nadir(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));

// A 6 x 6 grid of nadir captures 40 m apart at 100 m, ids 0..35 row by row.
CameraMap grid()
{
    CameraMap cameras;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            cameras[std::uint64_t(r * 6 + c)] = capture({40.0 * c, 40.0 * r, 100.0}, nadir);
    return cameras;
}

} // namespace

// The pinhole projection beside OpenCV's projectPoints without distortion, for a tilted pose.
TEST(CameraFrame, ProjectPinholeAgreesWithOpenCv)
{
    const Eigen::Quaterniond rotation =
        nadir * Eigen::Quaterniond(Eigen::AngleAxisd(0.2, Eigen::Vector3d(0.3, -0.5, 0.8).normalized()));
    const auto camera = capture({12.0, -7.0, 90.0}, rotation);
    const Eigen::Matrix3d worldToCamera = rotation.toRotationMatrix().transpose();
    cv::Mat rmat, rvec, tvec;
    cv::eigen2cv(worldToCamera, rmat);
    cv::Rodrigues(rmat, rvec);
    const Eigen::Vector3d t = -worldToCamera * Eigen::Vector3d(12.0, -7.0, 90.0);
    cv::eigen2cv(t, tvec);
    const cv::Matx33d k(3000, 0, 2000, 0, 3000, 1500, 0, 0, 1);
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(-60.0, 60.0);
    std::vector<cv::Point3d> points;
    for (int i = 0; i < 50; ++i)
        points.emplace_back(u(g), u(g), u(g) * 0.1);
    std::vector<cv::Point2d> theirs;
    cv::projectPoints(points, rvec, tvec, k, cv::noArray(), theirs);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Eigen::Vector3d p(points[i].x, points[i].y, points[i].z);
        const Eigen::Vector2d ours = projectPinhole(p, *camera);
        EXPECT_NEAR(ours.x(), theirs[i].x, 1e-6);
        EXPECT_NEAR(ours.y(), theirs[i].y, 1e-6);
        const Eigen::Vector3d n = geocamera::toNormalizedImagePoint(geocamera::toCameraFrame(p, *camera));
        EXPECT_NEAR(3000.0 * n.x() + 2000.0, theirs[i].x, 1e-6);
        EXPECT_EQ(n.z(), 1.0);
    }
}

// Pixels of one ground point in two captures give the point back through OpenCV's linear
// triangulation from the two projection matrices.
TEST(CameraFrame, TwoViewsTriangulateBackWithOpenCv)
{
    const auto a = capture({0.0, 0.0, 100.0}, nadir);
    const auto b = capture({40.0, 5.0, 102.0}, nadir * Eigen::Quaterniond(Eigen::AngleAxisd(0.05, Eigen::Vector3d::UnitY())));
    auto projection = [](const GeolocatedCamera& c) {
        Eigen::Matrix<double, 3, 4> rt;
        const Eigen::Matrix3d r = c.orientation().toRotationMatrix().transpose();
        rt << r, -r * c.position();
        Eigen::Matrix3d k;
        k << 3000, 0, 2000, 0, 3000, 1500, 0, 0, 1;
        cv::Mat p;
        cv::eigen2cv(Eigen::Matrix<double, 3, 4>(k * rt), p);
        return p;
    };
    const Eigen::Vector3d ground(17.0, -9.0, 1.5);
    const Eigen::Vector2d pa = projectPinhole(ground, *a), pb = projectPinhole(ground, *b);
    cv::Mat x1 = (cv::Mat_<double>(2, 1) << pa.x(), pa.y()), x2 = (cv::Mat_<double>(2, 1) << pb.x(), pb.y());
    cv::Mat h;
    cv::triangulatePoints(projection(*a), projection(*b), x1, x2, h);
    const Eigen::Vector3d back(h.at<double>(0) / h.at<double>(3), h.at<double>(1) / h.at<double>(3),
                               h.at<double>(2) / h.at<double>(3));
    EXPECT_LT((back - ground).norm(), 1e-6);
    EXPECT_TRUE(cameraSees(*a, ground) && cameraSees(*b, ground));
}

TEST(CameraFrame, VisibilityEdges)
{
    const auto c = capture({0.0, 0.0, 100.0}, nadir);
    // Nadir at 100 m, f 3000: the image spans x in [-66.67, 66.67) m and y in (-50, 50] m on the ground.
    EXPECT_TRUE(cameraSees(*c, {0.0, 0.0, 0.0}));
    EXPECT_TRUE(cameraSees(*c, {-66.66, 0.0, 0.0}));  // column 0.2
    EXPECT_FALSE(cameraSees(*c, {-66.67, 0.0, 0.0})); // column -0.1
    EXPECT_TRUE(cameraSees(*c, {66.66, 0.0, 0.0}));   // column 3999.8
    EXPECT_FALSE(cameraSees(*c, {66.67, 0.0, 0.0}));  // column 4000.1
    EXPECT_TRUE(cameraSees(*c, {0.0, 49.99, 0.0}));   // row 0.3
    EXPECT_FALSE(cameraSees(*c, {0.0, -50.01, 0.0})); // row 3000.3
    EXPECT_FALSE(cameraSees(*c, {0.0, 100.0, 0.0}));
    EXPECT_FALSE(cameraSees(*c, {0.0, 0.0, 100.0}));           // X.z = 0: a non-finite pixel
    EXPECT_FALSE(std::isfinite(projectPinhole({0.0, 0.0, 100.0}, *c).x()));
}

TEST(SparsePointCloud, PosedIndexAndPositions)
{
    CameraMap cameras;
    cameras[7] = capture({1, 2, 3}, nadir);
    cameras[2] = capture({4, 5, 6}, nadir);
    cameras[5] = capture({0, 0, 0}, nadir, false);
    cameras[9] = nullptr;
    const auto posed = posedCameraIndex(cameras);
    EXPECT_EQ(posed.ids, (std::vector<std::uint64_t>{2, 7}));
    EXPECT_EQ(posed.index.at(2), 0u);
    EXPECT_EQ(posed.index.at(7), 1u);
    const auto positions = cameraPositions(cameras, posed.ids);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[1].centre.first, 7u);
    EXPECT_EQ(positions[1].centre.second, Eigen::Vector3d(1, 2, 3));
    // The calibration camera record of the same camera: its id and its pose's centre.
    EXPECT_EQ(positions[1].camera.imageId, 7u);
    EXPECT_TRUE(positions[1].camera.position.isApprox(Eigen::Vector3d(1, 2, 3)));

    CameraMap unposed;
    unposed[0] = capture({0, 0, 100}, nadir, false);
    unposed[1] = capture({10, 0, 100}, nadir, false);
    SparseCloudBuilder builder(unposed, 10);
    builder.add(0, true, 1, true, {0, 0, 0});
    EXPECT_TRUE(builder.take().tracks.empty());
}

// The neighbour cameras of a track are the k nearest on the ground, less the edge's two, that see
// the point; a brute force over all captures gives the same list.
TEST(SparsePointCloud, TracksTakeNearestCamerasThatSeeThePoint)
{
    const CameraMap cameras = grid();
    const auto posed = posedCameraIndex(cameras);
    std::mt19937 g(9);
    std::uniform_real_distribution<double> u(-20.0, 220.0);
    SparseCloudBuilder builder(cameras, 10);
    std::vector<std::vector<std::uint32_t>> expected;
    for (int i = 0; i < 200; ++i) {
        const Eigen::Vector3d p(u(g), u(g), 0.5);
        const std::uint64_t a = std::uint64_t(i % 36), b = std::uint64_t((i * 7 + 1) % 36);
        const bool featureInA = i % 3 != 0, featureInB = i % 5 != 0;
        builder.add(a, featureInA, b, featureInB, p);

        std::vector<std::pair<double, std::uint64_t>> byDistance;
        for (const auto& [id, c] : cameras)
            byDistance.emplace_back((c->position().head<2>() - p.head<2>()).squaredNorm(), id);
        std::sort(byDistance.begin(), byDistance.end());
        std::vector<std::uint32_t> e;
        if (featureInA || cameraSees(*cameras.at(a), p))
            e.push_back(posed.index.at(a));
        if (featureInB || cameraSees(*cameras.at(b), p))
            e.push_back(posed.index.at(b));
        std::size_t neighbours = 0;
        for (std::size_t k = 0; k < 10; ++k) {
            const auto id = byDistance[k].second;
            if (id != a && id != b && cameraSees(*cameras.at(id), p)) {
                e.push_back(posed.index.at(id));
                ++neighbours;
            }
        }
        EXPECT_LE(neighbours, 10u);
        std::sort(e.begin(), e.end());
        e.erase(std::unique(e.begin(), e.end()), e.end());
        expected.push_back(e);
    }
    const auto cloud = builder.take();
    ASSERT_EQ(cloud.tracks.size(), 200u);
    const auto lists = trackCameraLists(cloud);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(std::vector<std::uint64_t>(expected[i].begin(), expected[i].end()), lists[i]) << i;
    EXPECT_EQ(trackPositions(cloud).size(), 200u);
}

TEST(SparsePointCloud, EdgeCameraRulesAndMissingEntries)
{
    CameraMap cameras;
    cameras[0] = capture({0, 0, 100}, nadir);
    cameras[1] = capture({500, 0, 100}, nadir);  // far away: sees nothing near the origin
    cameras[2] = nullptr;                        // an entry without a capture
    cameras[3] = capture({10, 0, 100}, nadir);
    SparseCloudBuilder builder(cameras, 10);
    // Both with features: both edge cameras, whatever they see; camera 3 sees the point.
    builder.add(0, true, 1, true, {0, 0, 0});
    // No feature in the far camera: it is kept only when the point falls into its image.
    builder.add(0, true, 1, false, {0, 0, 0});
    // Both edge cameras without features and out of view: the track may still be empty of them.
    builder.add(1, false, 1, false, {0, 0, 0});
    // Far off every image: an empty camera list, still a track.
    builder.add(0, false, 3, false, {5000, 0, 0});
    // An empty entry is skipped; a node without an entry throws.
    builder.add(2, true, 0, true, {0, 0, 0});
    EXPECT_THROW(builder.add(4, true, 0, true, {0, 0, 0}), std::out_of_range);
    const auto lists = trackCameraLists(builder.take());
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists[0], (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_EQ(lists[1], (std::vector<std::uint64_t>{0, 2}));
    EXPECT_EQ(lists[2], (std::vector<std::uint64_t>{0, 2}));
    EXPECT_TRUE(lists[3].empty());
}

namespace {

struct TestVertex {
    std::vector<surface::FaceMeasurement> measurements;
};
struct TestMesh {
    std::vector<TestVertex> vertexList;
    const std::vector<TestVertex>& vertices() const { return vertexList; }
};

// Two nadir captures 30 m apart and one 400 m off, three nodes of five features, a near and a far
// edge.
struct MeasuredScene {
    CameraMap cameras;
    ImageGraph graph;
    std::uint64_t near = 0;
    std::uint64_t far = 0;
    MeasuredScene()
    {
        cameras[0] = capture({0, 0, 100}, nadir);
        cameras[1] = capture({30, 0, 100}, nadir);
        cameras[2] = capture({400, 0, 100}, nadir);
        for (int i = 0; i < 3; ++i) {
            graph::NodePayload node;
            node.features.resize(5);
            graph.addNode(node);
        }
        near = graph.findOrAddEdge(0, 1);
        far = graph.findOrAddEdge(1, 2);
    }
};

} // namespace

// Tracks follow the vertices, then the measurements on each; a feature index beyond its node's
// list keeps that camera only where the point falls into its image.
TEST(SparsePointCloud, FromGraphMeasurementsOnTheMesh)
{
    MeasuredScene scene;
    const CameraMap& cameras = scene.cameras;
    const ImageGraph& graph = scene.graph;
    const auto near = scene.near, far = scene.far;
    TestMesh mesh;
    mesh.vertexList.resize(3);
    mesh.vertexList[2].measurements = {{near, 1, 2, {10, 0, 0}}, {far, 4, 9, {20, 0, 0}}};
    mesh.vertexList[0].measurements = {{far, 5, 0, {25, 0, 1}}};
    const auto cloud = computeSparsePointCloud(cameras, graph, mesh, 10);
    ASSERT_EQ(cloud.tracks.size(), 3u);
    EXPECT_EQ(cloud.tracks[0].position, Eigen::Vector3f(25, 0, 1));
    EXPECT_EQ(cloud.tracks[0].cameras, (std::vector<std::uint32_t>{0, 1, 2})); // feature 5 of node 1 is beyond its list, but node 1 sees the point
    EXPECT_EQ(cloud.tracks[1].cameras, (std::vector<std::uint32_t>{0, 1}));    // node 2 is too far to matter
    EXPECT_EQ(cloud.tracks[2].cameras, (std::vector<std::uint32_t>{0, 1}));    // feature 9 of node 2 is beyond its list and 2 does not see the point
    EXPECT_EQ(cloud.tracks[1].position, Eigen::Vector3f(10, 0, 0));

    CameraMap missing;
    missing[0] = capture({0, 0, 100}, nadir);
    missing[1] = capture({30, 0, 100}, nadir);
    EXPECT_THROW(computeSparsePointCloud(missing, graph, mesh, 10), std::out_of_range);
}

// The bundle adjustment's mesh holds the measurements on its faces: the tracks follow the face ids
// (not the order the faces got their measurements) and equal those of the same measurements in
// vertex form.
TEST(SparsePointCloud, FromMeasurementsOnTheFacesOfTheBundleMesh)
{
    MeasuredScene scene;
    const CameraMap& cameras = scene.cameras;
    const ImageGraph& graph = scene.graph;
    const auto near = scene.near, far = scene.far;
    surface::Mesh mesh;
    const auto a = mesh.addVertex({-50, -50, 0}), b = mesh.addVertex({50, -50, 0}), c = mesh.addVertex({50, 50, 0}),
               d = mesh.addVertex({-50, 50, 0});
    const auto first = mesh.addFace(a, b, c), second = mesh.addFace(a, c, d);
    ASSERT_LT(first, second);
    const surface::FaceMeasurement m1{near, 1, 2, {10, 0, 0}}, m2{far, 4, 9, {20, 0, 0}}, m3{far, 5, 0, {25, 0, 1}};
    mesh.faces().at(second).measurements = {m1, m2};
    mesh.faces().at(first).measurements = {m3};

    const auto cloud = computeSparsePointCloud(cameras, graph, mesh, 10);
    TestMesh vertexForm;
    vertexForm.vertexList.resize(2);
    vertexForm.vertexList[0].measurements = {m3};
    vertexForm.vertexList[1].measurements = {m1, m2};
    const auto expected = computeSparsePointCloud(cameras, graph, vertexForm, 10);
    ASSERT_EQ(cloud.tracks.size(), 3u);
    ASSERT_EQ(expected.tracks.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cloud.tracks[i].position, expected.tracks[i].position) << i;
        EXPECT_EQ(cloud.tracks[i].cameras, expected.tracks[i].cameras) << i;
    }
    EXPECT_EQ(cloud.tracks[0].position, Eigen::Vector3f(25, 0, 1));
    EXPECT_EQ(cloud.tracks[0].cameras, (std::vector<std::uint32_t>{0, 1, 2}));

    mesh.faces().at(first).measurements.push_back({graph.edges().size() + 3, 0, 0, {0, 0, 0}});
    EXPECT_THROW(computeSparsePointCloud(cameras, graph, mesh, 10), std::out_of_range);
}
