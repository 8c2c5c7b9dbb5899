#include "pipeline/MeshBundleSteps.h"
#include "pipeline/MeasuredMeshFaces.h"
#include "pipeline/GpsAgreement.h"
#include "pipeline/RigAlignment.h"
#include "pipeline/BundleHelpers.h"

#include "pipeline/GraphBuilder.h"
#include "pipeline/Pipeline.h"
#include "pipeline/RigAlignment.h"

#include "PipelineLogCapture.h"
#include "TestCameras.h"
#include "geocamera/GeolocatedCamera.h"
#include "image/Image.h"
#include "meshBundleScene.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace corv;
using namespace corv::pipeline;

namespace {

struct GridCase {
    Eigen::Vector2d min, max;
    std::uint64_t nx, ny;
    double edge;
};

double crossXY(const Eigen::Vector3d& a, const Eigen::Vector3d& b, const Eigen::Vector3d& c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

std::unique_ptr<geocamera::GeolocatedCamera> capture(std::uint64_t id)
{
    auto c = std::make_unique<geocamera::GeolocatedCamera>(
        std::vector<std::unique_ptr<image::ImageBase>>{}, std::vector<geocamera::PlacedRigCamera>{}, 2344.0, 2250,
        4000, Eigen::Vector3d::Zero(), Eigen::Quaterniond::Identity(), std::vector<std::string>{},
        std::vector<image::BandInfo>{}, 0, 0, id, 0, 0, "", "camera");
    auto thumb = std::make_unique<image::Image<std::uint8_t>>();
    thumb->resize(1, 45, 80, true);
    c->setThumbnail({std::move(thumb), 45, 80, 0.02});
    return c;
}

config::Config smallBudget()
{
    config::Config c;
    c.set("pipeline", "max_mem_mb", "64");
    c.set("pipeline", "max_threads", "2");
    return c;
}

} // namespace

TEST(MeshBundleSteps, AngleBetweenClampsTheDotProduct)
{
    const Eigen::Vector3d v(0, 0, 1);
    EXPECT_EQ(angleBetween(v, v), std::acos(0.9999999999));
    EXPECT_EQ(angleBetween(v, -v), std::acos(-0.9999999999));
    EXPECT_NEAR(angleBetween(v, Eigen::Vector3d(1, 0, 0)), M_PI / 2, 1e-12);
}

TEST(MeshBundleSteps, InitialGroundMeshCellsFollowTheLongerSide)
{
    const std::vector<GridCase> cases = {
        {{5, 7}, {5, 7}, 10, 10, 0.0002},              // a point: 0.002 x 0.002
        {{3, 3}, {0, 0}, 10, 10, 1.0},                 // inverted by more than 0.002
        {{0, 0}, {200, 50}, 10, 3, 20.0002},           // ceil(2.50007)
        {{-10, 0}, {40, 200}, 3, 10, 20.0002},         // taller than wide
        {{0, 0}, {100, 100}, 10, 10, 10.0002},
    };
    // A tilted plane: every vertex must lie on it.
    surface::Plane plane{Eigen::Vector3d(0.1, -0.2, 1.0).normalized(), 3.0};
    for (const auto& c : cases) {
        const auto mesh = initialGroundMesh(c.min, c.max, plane);
        SCOPED_TRACE(testing::Message() << c.min.transpose() << " | " << c.max.transpose());
        EXPECT_EQ(mesh.vertices().size(), (c.nx + 1) * (c.ny + 1) + c.nx * c.ny);
        ASSERT_EQ(mesh.faces().size(), 4 * c.nx * c.ny);
        EXPECT_NEAR(mesh.vertices()[0].position.x(), c.min.x(), 1e-12);
        EXPECT_NEAR(mesh.vertices()[0].position.y(), c.min.y(), 1e-12);
        EXPECT_NEAR(mesh.vertices()[1].position.x() - c.min.x(), c.edge, 1e-9);
        const auto& far = mesh.vertices()[(c.nx + 1) * (c.ny + 1) - 1].position;
        EXPECT_NEAR(far.x(), c.min.x() + c.nx * c.edge, 1e-9);
        EXPECT_NEAR(far.y(), c.min.y() + c.ny * c.edge, 1e-9);
        for (const auto& vertex : mesh.vertices())
            EXPECT_NEAR(plane.normal.dot(vertex.position), plane.distance, 1e-9);
        for (const auto& [id, face] : mesh.faces()) {
            EXPECT_TRUE(face.enabled);
            EXPECT_LT(face.vertices[0], face.vertices[1]);
            EXPECT_LT(face.vertices[0], face.vertices[2]);
            const auto& v = mesh.vertices();
            EXPECT_GE(crossXY(v[face.vertices[0]].position, v[face.vertices[1]].position, v[face.vertices[2]].position),
                      0.0);
        }
        // Inner faces have three neighbours; the whole box is covered without gaps.
        std::size_t inner = 0;
        for (const auto& [id, face] : mesh.faces())
            inner += std::count(face.neighbours.begin(), face.neighbours.end(), 0u) == 0;
        EXPECT_EQ(inner, 4 * c.nx * c.ny - 2 * (c.nx + c.ny));
        const Eigen::Vector3d centre(c.min.x() + 0.5 * c.nx * c.edge, c.min.y() + 0.5 * c.ny * c.edge, 0);
        EXPECT_NE(mesh.locateFace(centre), 0u);
    }
}

TEST(MeshBundleSteps, ConfigurationOverridesTheDefaults)
{
    config::Config none;
    const auto defaults = meshBundleSettings(none, 6);
    EXPECT_EQ(defaults.optimizationType, 3);
    EXPECT_EQ(defaults.robustLossPixels, 15.0);
    EXPECT_EQ(defaults.maxIterations, 200);
    EXPECT_EQ(defaults.numThreads, 6);
    EXPECT_EQ(defaults.horizontalPriorFactor, 0.2);
    EXPECT_EQ(meshMeasurementThresholds(none).homography_error_threshold_meter, 20.0);
    EXPECT_EQ(meshRefinementSettings(none).max_steps, 3u);
    EXPECT_EQ(cameraQualitySettings(none).minMeasurementsPerCamera, 20u);

    config::Config c;
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"robust_loss_pixels", "4"}, {"max_iter", "17"},
                                                          {"do_tukey", "1"}, {"epipolar_error_threshold", "2.5"},
                                                          {"max_steps", "7"}, {"face_error_threshold", "0.5"},
                                                          {"min_measurements_per_camera", "33"},
                                                          {"inlier_threshold_pixels", "3"}, {"tolerance", "oops"}})
        c.set("mesh_bundle", key, value);
    const auto s = meshBundleSettings(c, 1);
    EXPECT_EQ(s.robustLossPixels, 4.0);
    EXPECT_EQ(s.maxIterations, 17);
    EXPECT_TRUE(s.doTukey);
    EXPECT_EQ(s.tolerance, 1e-6);  // does not parse: the default stays
    EXPECT_EQ(meshMeasurementThresholds(c).epipolar_error_threshold, 2.5);
    EXPECT_EQ(meshRefinementSettings(c).max_steps, 7u);
    EXPECT_EQ(meshRefinementSettings(c).face_error_threshold, 0.5);
    EXPECT_EQ(cameraQualitySettings(c).minMeasurementsPerCamera, 33u);
    EXPECT_EQ(cameraQualitySettings(c).inlierThresholdPixels, 3.0);
}

class MeshBundlePipeline : public pipeline_test::PipelineLogCapture {
protected:
    void SetUp() override
    {
        PipelineLogCapture::SetUp();
        dir = std::make_unique<tillora::testing::TempDir>();
    }
    std::unique_ptr<Pipeline> makePipeline(config::Config c = smallBudget())
    {
        Settings s;
        s.orthomosaicPath() = (dir->path() / "ortho.tif").string();
        return std::make_unique<Pipeline>(s, c, kwarel::sys::file::Path());
    }
    std::size_t count(const std::string& what) const
    {
        const auto log = logText();
        std::size_t n = 0;
        for (auto at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    }
    std::unique_ptr<tillora::testing::TempDir> dir;
};

// Nodes without edges fill the queue: full chunks are taken, a short last one only when flushing;
// the plane is refitted at 10 and 20 images (20 >= 1.6 x 10) and only placed locally at 25.
TEST_F(MeshBundlePipeline, GroundPlaneUpdateTakesTheQueueInChunks)
{
    auto c = smallBudget();
    c.set("pipeline", "bundle_update", "10");
    auto pipeline = makePipeline(c);
    auto& model = pipeline->graphBuilder().model();
    for (std::uint64_t i = 0; i < 25; ++i) {
        graph::NodePayload node;
        node.enabled = true;
        node.position = Eigen::Vector3d(double(i % 5) * 10.0, double(i / 5) * 10.0, 40.0);
        node.rotation = Eigen::Quaterniond(0, 1, 0, 0);
        model.graph.addNode(node);
        model.geolocatedCameras[i] = capture(100 + i);
        model.newNodes.push_back({i, {}});
    }
    pipeline->updateGroundPlane(false);
    EXPECT_EQ(model.newNodes.size(), 5u);
    EXPECT_EQ(count("Camera 3 has no edges"), 1u);
    EXPECT_EQ(count("Updating ground plane for image projections with 10 images"), 1u);
    EXPECT_EQ(count("Updating ground plane for image projections with 20 images"), 1u);
    pipeline->updateGroundPlane(true);
    EXPECT_TRUE(model.newNodes.empty());
    EXPECT_EQ(count("Camera 24 has no edges"), 1u);
    EXPECT_EQ(count("Updating ground plane for image projections with"), 2u);
    EXPECT_NEAR(model.groundPlane.normal.norm(), 1.0, 1e-12);
    for (const auto& node : model.graph.nodes()) {
        EXPECT_TRUE(node.enabled);
        EXPECT_EQ(node.position.z(), 40.0);  // the refit only estimates the plane
    }
}

TEST_F(MeshBundlePipeline, ZeroChunkSizeIsReadAsOne)
{
    auto c = smallBudget();
    c.set("pipeline", "bundle_update", "0");
    auto pipeline = makePipeline(c);
    EXPECT_EQ(count("bundle_update of 0 read as 1"), 1u);
    auto& model = pipeline->graphBuilder().model();
    for (std::uint64_t i = 0; i < 3; ++i) {
        graph::NodePayload node;
        node.enabled = true;
        node.position = Eigen::Vector3d(double(i) * 10.0, 0.0, 40.0);
        model.graph.addNode(node);
        model.geolocatedCameras[i] = capture(i);
        model.newNodes.push_back({i, {}});
    }
    pipeline->updateGroundPlane(false);
    EXPECT_TRUE(model.newNodes.empty());
}

TEST_F(MeshBundlePipeline, FewCamerasLeaveTheQueueAlone)
{
    auto pipeline = makePipeline();
    auto& model = pipeline->graphBuilder().model();
    for (std::uint64_t i = 0; i < 2; ++i) {
        model.graph.addNode(graph::NodePayload{});
        model.geolocatedCameras[i] = capture(i);
        model.newNodes.push_back({i, {}});
    }
    pipeline->updateGroundPlane(true);
    EXPECT_EQ(model.newNodes.size(), 2u);
}

TEST_F(MeshBundlePipeline, EmptyGraphIsNoMeshFailure)
{
    auto pipeline = makePipeline();
    EXPECT_TRUE(pipeline->bundleAdjustMesh());
    EXPECT_EQ(count("No nodes to optimize"), 1u);
}

// The synthetic survey of the bundle library (3 lines of 6 nadir cameras 40 m over rolling ground),
// its cameras turned by up to a degree: the plane bundle finds the ground plane, the mesh bundle lays
// a mesh over it, keeps every camera and writes its debug files.
TEST_F(MeshBundlePipeline, PlaneAndMeshBundleOnASyntheticSurvey)
{
    MeshBundleScene scene;
    auto c = smallBudget();
    c.set("pipeline", "save_3d_files", "1");
    auto pipeline = makePipeline(c);
    auto& model = pipeline->graphBuilder().model();
    model.graph = scene.truthGraph;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> turn(-0.01, 0.01);
    for (std::uint64_t i = 0; i < model.graph.nodeCount(); ++i) {
        auto& node = model.graph.node(i);
        node.rotation = Eigen::Quaterniond(Eigen::AngleAxisd(turn(random), Eigen::Vector3d::UnitX()) *
                                           Eigen::AngleAxisd(turn(random), Eigen::Vector3d::UnitY())) *
                        node.rotation;
        model.geolocatedCameras[i] = capture(i);
    }
    model.groundPlane = {Eigen::Vector3d(0.05, 0.0, 1.0).normalized(), 3.0};
    ASSERT_TRUE(pipeline->bundleAdjustmentFull());
    EXPECT_NEAR(model.groundPlane.normal.norm(), 1.0, 1e-12);
    EXPECT_GT(model.groundPlane.normal.z(), std::cos(2.0 * M_PI / 180));
    EXPECT_NEAR(model.groundPlane.distance / model.groundPlane.normal.z(), 0.0, 1.5);  // ground within +-1.5 m of 0

    ASSERT_TRUE(pipeline->bundleAdjustMesh());
    EXPECT_GE(model.mesh.faces().size(), 400u);
    EXPECT_EQ(count("Initializing ground mesh:\nnormalized bounding box ["), 1u);
    const auto report = pipeline->processReport();
    ASSERT_EQ(report.bundleReport.nodes.size(), 18u);
    for (std::uint64_t i = 0; i < 18; ++i) {
        EXPECT_TRUE(report.bundleReport.nodes[i].enabled) << i;
        EXPECT_TRUE(model.graph.node(i).enabled) << i;
        // The plane bundle tilts the block by about 1.8 degrees towards the plane that best fits the
        // rolling ground; the mesh brings it back to within a degree.
        EXPECT_LT(model.graph.node(i).rotation.angularDistance(scene.truthGraph.node(i).rotation), 1.2 * M_PI / 180)
            << i;
    }
    // The mesh follows the ground under the block's middle.
    const Eigen::Vector3d middle(34.0, 25.0, 0.0);
    const auto face = model.mesh.locateFace(middle);
    ASSERT_NE(face, 0u);
    EXPECT_NEAR(model.mesh.faceHeight(face, middle.x(), middle.y()), scene.trueHeight(middle.x(), middle.y()), 0.5);
    for (const char* name : {"ground_plane.obj", "cameras_after_plane.obj", "ground_mesh.obj",
                             "cameras_after_mesh.obj", "points3d.obj"})
        EXPECT_TRUE(std::filesystem::exists(dir->path() / name)) << name;
}

// The singular values' ratio of the affine map taking the true camera centres onto the graph's
// (horizontally): 1 for a block of the true shape.
double shapeRatio(const graph::ImageGraph& graph, const graph::ImageGraph& truth)
{
    const auto n = static_cast<Eigen::Index>(graph.nodeCount());
    Eigen::Matrix2Xd from(2, n), to(2, n);
    for (Eigen::Index k = 0; k < n; ++k) {
        from.col(k) = truth.node(static_cast<std::uint64_t>(k)).position.head<2>();
        to.col(k) = graph.node(static_cast<std::uint64_t>(k)).position.head<2>();
    }
    from = from.colwise() - from.rowwise().mean();
    to = to.colwise() - to.rowwise().mean();
    const Eigen::Matrix2d map = (to * from.transpose()) * (from * from.transpose()).inverse();
    const Eigen::JacobiSVD<Eigen::Matrix2d> svd(map);
    return svd.singularValues()(0) / svd.singularValues()(1);
}

// The synthetic survey with GPS positions stretched along the flight lines (1.3 times about the
// block's middle) that claim 1 m: the cameras start on them, as the graph builder places them. The
// photos show the GPS about 3 m off beyond a similarity, so the cameras leave it and the block takes
// the photos' shape; with a GPS of the block's shape nothing is loosened and the run is as before.
// Either way the block ends at the GPS's scale, the ground under it with it: the loose bundles after
// the free one do not shrink it again.
TEST_F(MeshBundlePipeline, AStretchedGpsThePhotosShowLetsTheBlockTakeThePhotosShape)
{
    struct Case {
        const char* name;
        double stretch;
        bool foundWorse;
        double ratioBelow;
    };
    for (const Case& c : {Case{"GPS of the block's shape", 1.0, false, 1.01},
                          Case{"GPS stretched 1.3 along the lines", 1.3, true, 1.08}}) {
        SCOPED_TRACE(c.name);
        MeshBundleScene scene;
        auto pipeline = makePipeline();
        auto& model = pipeline->graphBuilder().model();
        model.graph = scene.truthGraph;
        double middle = 0.0;
        for (const auto& node : model.graph.nodes()) middle += node.position.x() / double(model.graph.nodeCount());
        for (std::uint64_t i = 0; i < model.graph.nodeCount(); ++i) {
            auto& node = model.graph.node(i);
            node.priorPosition.x() = middle + c.stretch * (node.priorPosition.x() - middle);
            node.position = node.priorPosition;
            model.geolocatedCameras[i] = capture(i);
        }
        model.groundPlane = {Eigen::Vector3d::UnitZ(), 0.0};
        // The log runs on over the cases.
        const std::size_t judged = count("GPS against the block of 18 cameras adjusted on its photos");
        const std::size_t worse = count("the GPS is worse than it claims and takes the accuracy the photos show");
        const std::size_t carried = count("The adjusted block carried onto the GPS at scale");
        const double before = shapeRatio(model.graph, scene.truthGraph);
        ASSERT_TRUE(pipeline->bundleAdjustMesh());
        const double after = shapeRatio(model.graph, scene.truthGraph);
        EXPECT_EQ(count("the GPS is worse than it claims and takes the accuracy the photos show") - worse,
                  c.foundWorse ? 1u : 0u);
        EXPECT_EQ(count("GPS against the block of 18 cameras adjusted on its photos") - judged, 1u);
        EXPECT_LT(after, c.ratioBelow) << "from " << before;
        EXPECT_EQ(count("The adjusted block carried onto the GPS at scale") - carried, c.foundWorse ? 1u : 0u);
        const auto onGps = pipeline::gpsAgainstBlock(model.graph);
        ASSERT_TRUE(onGps);
        // Carried back after the last bundle, the block lies on the GPS at its scale; left alone, as
        // the bundles leave it.
        EXPECT_NEAR(onGps->scale, 1.0, c.foundWorse ? 1e-6 : 0.002);
        EXPECT_LT(onGps->offset.norm(), 0.5);
        // The ground went with the cameras: each flies as high above it as over the true ground, at
        // the scale the block took against the truth.
        const std::uint64_t n = model.graph.nodeCount();
        Eigen::Matrix3Xd truth(3, Eigen::Index(n)), placed(3, Eigen::Index(n));
        for (std::uint64_t i = 0; i < n; ++i) {
            truth.col(Eigen::Index(i)) = scene.truthGraph.node(i).position;
            placed.col(Eigen::Index(i)) = model.graph.node(i).position;
        }
        const double toTruth = Eigen::umeyama(truth, placed, true).topLeftCorner<3, 3>().col(0).norm();
        for (std::uint64_t i = 0; i < n; ++i) {
            const Eigen::Vector3d p = model.graph.node(i).position, t = scene.truthGraph.node(i).position;
            const auto face = model.mesh.locateFace(p);
            ASSERT_NE(face, 0u) << i;
            const double clearance = p.z() - model.mesh.faceHeight(face, p.x(), p.y());
            const double trueClearance = t.z() - scene.trueHeight(t.x(), t.y());
            EXPECT_NEAR(clearance, toTruth * trueClearance, 0.05 * trueClearance) << i;
        }
        std::printf("%s: block shape %.4f -> %.4f, scale against the GPS %.4f, against the truth %.4f\n", c.name, before,
                    after, onGps->scale, toTruth);
        for (std::uint64_t i = 0; i < model.graph.nodeCount(); ++i) {
            EXPECT_TRUE(model.graph.node(i).enabled) << i;
            if (c.foundWorse) EXPECT_GT(model.graph.node(i).gpsAccuracy.x(), 1.5) << i;
            else EXPECT_EQ(model.graph.node(i).gpsAccuracy.x(), 1.0) << i;
        }
    }
}

TEST_F(MeshBundlePipeline, NoDebugFilesUnlessAsked)
{
    MeshBundleScene scene;
    auto pipeline = makePipeline();
    auto& model = pipeline->graphBuilder().model();
    model.graph = scene.truthGraph;
    for (std::uint64_t i = 0; i < model.graph.nodeCount(); ++i) model.geolocatedCameras[i] = capture(i);
    model.groundPlane = {Eigen::Vector3d::UnitZ(), 0.0};
    ASSERT_TRUE(pipeline->bundleAdjustmentFull());
    ASSERT_TRUE(pipeline->bundleAdjustMesh());
    pipeline->writeDebugGraph("graph.adj.geo.json");
    EXPECT_TRUE(std::filesystem::is_empty(dir->path()));
}

// A one-camera rig (model hash 7) whose images the mesh bundle gave 550 px instead of the captures'
// 500 px: the rig camera and every capture of that rig take the new focal length; a capture of
// another rig keeps its own.
TEST_F(MeshBundlePipeline, RigFocalLengthsFollowTheBundle)
{
    std::map<std::uint64_t, rig::Rig> rigs;
    CameraMap cameras;
    for (std::uint64_t id : {0, 1, 2}) cameras.emplace(id, pipeline_test::makeCamera("IMG.JPG", 480, 640, 500.0, id < 2 ? 1 : 2));
    rig::Rig rig;
    rig.addCamera(cameras.at(0)->cameras()[0]);
    rig.setRelatives({Eigen::Matrix3d::Identity()}, {Eigen::Vector3d::Zero()});
    rigs.emplace(1, rig);
    graph::ImageGraph graph;
    for (std::uint64_t id : {0, 1, 2}) {
        graph::NodePayload node;
        node.id = id;
        node.enabled = id != 0;  // the first enabled node of the rig decides
        node.sensorId = 7;
        node.focalLength = id == 1 ? 550.0f : 480.0f;
        graph.addNode(node);
    }
    updateRigFocalLengths(rigs, graph, cameras, 2);
    EXPECT_NEAR(rigs.at(1).cameras()[0].internals.focalLength, 550.0, 1e-3);
    for (std::uint64_t id : {0, 1})
        EXPECT_NEAR(cameras.at(id)->cameras()[0].internals.focalLength, 550.0, 1e-3) << id;
    EXPECT_EQ(cameras.at(2)->cameras()[0].internals.focalLength, 500.0);
    EXPECT_EQ(count("adjusting rig 1 focal lengths by factor 1.1"), 1u);

    // A node at its capture's focal length leaves the rig alone; a capture whose camera count
    // differs from its rig's is refused.
    graph.node(1).focalLength = 500.0f;
    updateRigFocalLengths(rigs, graph, cameras, 2);
    EXPECT_EQ(count("adjusting rig"), 1u);
    EXPECT_NEAR(rigs.at(1).cameras()[0].internals.focalLength, 550.0, 1e-3);
    graph.node(1).focalLength = 600.0f;
    auto two = cameras.at(1)->cameras();
    two.push_back(two[0]);
    cameras.at(1)->setBands(two, 480, 640);
    try {
        updateRigFocalLengths(rigs, graph, cameras, 2);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "geometries.size() != rig.getRigCameras.size()");
    }
}

// A block too small for the ground-plane updates while the graph grew (two cameras) reaches the
// plane bundle without a plane: the bundle places one first instead of dividing by a zero normal.
TEST_F(MeshBundlePipeline, PlaneBundleWithoutPlaneEstimatesOneFirst)
{
    MeshBundleSceneOptions options;
    options.lines = 1;
    options.perLine = 2;
    MeshBundleScene scene(options);
    auto pipeline = makePipeline();
    auto& model = pipeline->graphBuilder().model();
    model.graph = scene.truthGraph;
    for (std::uint64_t i = 0; i < model.graph.nodeCount(); ++i) model.geolocatedCameras[i] = capture(i);
    ASSERT_EQ(model.groundPlane.normal.norm(), 0.0);
    pipeline->bundleAdjustmentFull();
    EXPECT_EQ(count("No ground plane yet; estimating it from 2 images"), 1u);
    EXPECT_NEAR(model.groundPlane.normal.norm(), 1.0, 1e-9);
    EXPECT_TRUE(std::isfinite(model.groundPlane.distance));
    for (const auto& node : model.graph.nodes()) {
        EXPECT_TRUE(node.position.allFinite());
        EXPECT_TRUE(node.rotation.coeffs().allFinite());
    }
}

// The fast surface model is the ground mesh: a point counts as measured where its face holds as many
// tie points as the mesh bundle asks of a face, not where the face spans a gap between them.
TEST(MeasuredMeshFaces, TellTheFacesThatHoldEnoughTiePoints)
{
    const surface::Plane flat{Eigen::Vector3d::UnitZ(), 0.0};
    surface::Mesh mesh = initialGroundMesh(Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(100.0, 100.0), flat);
    MeasuredMeshFaces none(mesh, 2);
    EXPECT_FALSE(none.known()) << "no tie points: nothing to tell";
    EXPECT_FALSE(none.covers(50.0, 50.0));
    // Three tie points in the western face of the cell around (15, 15), one in that of (75, 75).
    for (const Eigen::Vector3d& p : {Eigen::Vector3d(12.0, 15.0, 0.0), Eigen::Vector3d(12.2, 15.5, 0.0),
                                     Eigen::Vector3d(12.1, 14.5, 0.0), Eigen::Vector3d(72.0, 75.0, 0.0)}) {
        surface::FaceMeasurement m;
        m.point = p;
        ASSERT_NE(mesh.addMeasurement(m, 0), 0u);
    }
    struct Case {
        double x, y;
        std::uint64_t minimum;
        bool measured;
    };
    for (const Case& c : {Case{12.5, 15.0, 2, true}, Case{12.5, 15.0, 3, true}, Case{12.5, 15.0, 4, false},
                          Case{72.5, 75.2, 2, false}, Case{72.5, 75.2, 1, true}, Case{55.0, 44.0, 1, false},
                          Case{17.5, 15.0, 1, false},
                          Case{-5.0, 50.0, 1, false}, Case{50.0, std::nan(""), 1, false}}) {
        MeasuredMeshFaces faces(mesh, c.minimum);
        EXPECT_TRUE(faces.known());
        EXPECT_EQ(faces.covers(c.x, c.y), c.measured) << c.x << ", " << c.y << " with " << c.minimum;
    }
}
