/*
 * Checks the graph builder's facade and two free functions, clampNadirAngles and
 * disableObliqueCameras, on models filled by hand, so no photo is read. The helpers build nodes
 * with a known tilt and cameras with a known capture id; a test puts them into the builder's
 * model, makes one call and compares the model, the returned value or the captured log with
 * numbers worked out beforehand. Nodes and cameras are paired by number: the key in
 * geolocatedCameras is the node's index in the graph.
 */
#include "pipeline/GraphBuilder.h"
#include "pipeline/Pipeline.h"

#include "PipelineLogCapture.h"
#include "geocamera/GeolocatedCamera.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>

#include <cmath>

using namespace corv;
using namespace corv::pipeline;

namespace {

std::unique_ptr<GraphBuilder> makeBuilder()
{
    const std::string share = TILLORA_SOURCE_SHARE_DIR;
    return std::make_unique<GraphBuilder>(64 * 1024, 2, features::FeatureExtractionParameters{}, 8,
                                          utils::CameraDatabasePaths{share + "/kwarelCameraModelsDB.json",
                                                                     share + "/kwarelLegacyInternalsDB.json", ""});
}

// A camera looking straight down (its +z along world -z), yawed about the vertical.
Eigen::Quaterniond nadir(double yaw)
{
    // The rightmost rotation acts first: the half turn about x takes the camera's +z to world -z,
    // and the yaw about z then leaves that axis where it is. Swapping the factors would still look
    // down but reverse the sense of the yaw.
    return Eigen::Quaterniond(Eigen::AngleAxisd(yaw, Eigen::Vector3d::UnitZ()) *
                              Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));
}

// Nadir, then tilted by `tilt` about the world x axis.
Eigen::Quaterniond tilted(double tilt) { return Eigen::Quaterniond(Eigen::AngleAxisd(tilt, Eigen::Vector3d::UnitX())) * nadir(0.0); }

// Angle in radians between the camera's viewing axis and straight down: nadir(yaw) gives 0 for
// every yaw, tilted(1.2) gives 1.2.
double angleFromNadir(const Eigen::Quaterniond& q)
{
    // Rounding can bring the cosine slightly above 1, where acos returns NaN, hence the clamp.
    return std::acos(std::clamp(-(q * Eigen::Vector3d::UnitZ()).z(), -1.0, 1.0));
}

// The features are default-constructed, so only their number means anything to a test.
graph::NodePayload enabledNode(const Eigen::Quaterniond& rotation, std::size_t featureCount = 0)
{
    graph::NodePayload node;
    node.enabled = true;
    node.rotation = rotation;
    node.features.resize(featureCount);
    node.focalLength = 100.0f;
    return node;
}

// The capture id is what the homography listener reports, so tests choose ids such as 100 that
// cannot be confused with node indices.
std::unique_ptr<geocamera::GeolocatedCamera> camera(std::uint64_t captureId)
{
    auto c = std::make_unique<geocamera::GeolocatedCamera>(
        std::vector<std::unique_ptr<image::ImageBase>>{}, std::vector<geocamera::PlacedRigCamera>{}, 100.0, 80, 100,
        Eigen::Vector3d::Zero(), Eigen::Quaterniond::Identity(), std::vector<std::string>{},
        std::vector<image::BandInfo>{}, 0, 0, captureId, 0, 0, "", "camera");
    auto thumb = std::make_unique<image::Image<std::uint8_t>>();
    thumb->resize(1, 40, 50, true);
    // The thumbnail's 40 by 50 is half of the 80 and 100 given to the constructor, which the
    // factor 0.5 states again.
    c->setThumbnail({std::move(thumb), 40, 50, 0.5});
    return c;
}

const surface::Plane kGround{Eigen::Vector3d::UnitZ(), 0.0};

} // namespace

using GraphBuilderFacade = pipeline_test::PipelineLogCapture;

// The limit is 40 degrees in radians, but cameras are turned only when they lie beyond limit +
// 0.01, and they end at that angle, not at the limit itself. Of the three nodes tilted by 1.2 only
// node 2 moves: node 3 is disabled and node 4 lies past the count of 4.
TEST_F(GraphBuilderFacade, NadirClampTurnsOnlyCamerasBeyondTheLimit)
{
    auto builder = makeBuilder();
    auto& model = builder->model();
    const double limit = 0.698132;
    const double t = limit + 0.01;
    model.graph.addNode(enabledNode(tilted(t + 1e-9)));
    model.graph.addNode(enabledNode(tilted(t)));
    model.graph.addNode(enabledNode(tilted(1.2)));
    auto off = enabledNode(tilted(1.2));
    off.enabled = false;
    model.graph.addNode(off);
    model.graph.addNode(enabledNode(tilted(1.2)));  // past the count handed in
    clampNadirAngles(model, 4, kGround, limit);
    EXPECT_NEAR(angleFromNadir(model.graph.node(0).rotation), t, 1e-9);
    // Compared bit for bit: a camera exactly at the boundary must not be rewritten, not even by a
    // tiny rotation.
    EXPECT_EQ(model.graph.node(1).rotation.coeffs(), tilted(t).coeffs());
    EXPECT_NEAR(angleFromNadir(model.graph.node(2).rotation), t, 1e-9);
    EXPECT_NEAR(angleFromNadir(model.graph.node(3).rotation), 1.2, 1e-12);
    EXPECT_NEAR(angleFromNadir(model.graph.node(4).rotation), 1.2, 1e-12);
    // The log gives the angle before the turn, in degrees: 1.2 * 180 / pi = 68.75.
    EXPECT_NE(logText().find("Camera id 2 has large angle with nadir: 68.75"), std::string::npos);
    EXPECT_EQ(logText().find("Camera id 1 "), std::string::npos);
}

TEST(GraphBuilderFacadeFaults, ExactlyNadirCamerasAreNeverRotatedByNaN)
{
    auto builder = makeBuilder();
    auto& model = builder->model();
    // Yaws in steps of 0.01 degree give many different roundings of the same downward axis. With
    // the axis parallel to the normal their cross product vanishes, so it offers no usable
    // rotation axis.
    for (int i = 0; i < 36000; ++i) model.graph.addNode(enabledNode(nadir(i * 2.0 * M_PI / 36000.0)));
    clampNadirAngles(model, model.nodeCount(), kGround, 0.0);
    for (const auto& node : model.graph.nodes()) {
        // ASSERT stops at the first bad node instead of reporting up to 36000 of them.
        ASSERT_TRUE(node.rotation.coeffs().allFinite()) << node.id;
        ASSERT_LT(angleFromNadir(node.rotation), 1e-6);
    }
    // A NaN normal leaves the nodes as they were.
    const auto before = model.graph.node(5).rotation.coeffs();
    // The saved coefficients are a copy, since auto drops the reference, so the comparison below
    // really sees a change.
    clampNadirAngles(model, model.nodeCount(), {Eigen::Vector3d::Constant(std::nan("")), 0.0}, 0.0);
    EXPECT_EQ(model.graph.node(5).rotation.coeffs(), before);
}

// Nodes at 50 and 40 degrees lie on either side of the threshold. The third has a NaN rotation and
// stays enabled: an angle that cannot be computed does not count as oblique.
TEST_F(GraphBuilderFacade, ObliqueCamerasAreDisabledPast45Degrees)
{
    ImageGraph graph;
    graph.addNode(enabledNode(tilted(50.0 * M_PI / 180.0)));
    graph.addNode(enabledNode(tilted(40.0 * M_PI / 180.0)));
    auto nan = enabledNode(Eigen::Quaterniond(std::nan(""), 0, 0, 0));
    graph.addNode(nan);
    disableObliqueCameras(graph, Eigen::Vector3d::UnitZ());
    EXPECT_FALSE(graph.node(0).enabled);
    EXPECT_TRUE(graph.node(1).enabled);
    EXPECT_TRUE(graph.node(2).enabled);
    EXPECT_NE(logText().find("Disabled camera with id 0 because its angle with the ground normal is 50 degrees."),
              std::string::npos)
        << logText();
}

TEST_F(GraphBuilderFacade, StatisticsOfFeaturesAndGeolocation)
{
    auto builder = makeBuilder();
    auto& model = builder->model();
    for (std::size_t n : {3u, 7u, 5u, 9u}) model.graph.addNode(enabledNode(nadir(0), n));
    auto off = enabledNode(nadir(0), 100);
    off.enabled = false;
    model.graph.addNode(off);
    // Sorted, the enabled counts are 3, 5, 7, 9, and the median is the upper middle one, 7. The
    // disabled node's 100 features would show up as the maximum if it were counted.
    const auto counts = builder->featureCountStatistics();
    EXPECT_EQ(counts.minimum, 3u);
    EXPECT_EQ(counts.maximum, 9u);
    EXPECT_EQ(counts.median, 7u);
    EXPECT_EQ(makeBuilder()->featureCountStatistics().median, 0u); // no enabled node

    // Without cameras the share is 0, not the NaN of a division by zero.
    EXPECT_EQ(builder->geolocationAccuracyStatistics().withAccuracy, 0.0f);  // no camera
    for (std::uint64_t i = 0; i < 4; ++i) model.geolocatedCameras[i] = camera(i);
    model.geolocatedCameras[0]->setGpsAccuracy(Eigen::Vector3d(1, 2, 3));
    model.geolocatedCameras[0]->setGpsAccuracyGiven(1);
    model.geolocatedCameras[1]->setGpsAccuracy(Eigen::Vector3d(3, 4, 5));
    model.geolocatedCameras[3]->setGpsAccuracy(Eigen::Vector3d(9, 9, 9));
    model.geolocatedCameras[3]->disable();
    // Camera 3 is disabled and drops out of the shares and medians, leaving three: two have an
    // accuracy (2/3) and one has the flag (1/3). The x values 1 and 3 give 3, the z values 3 and 5
    // give 5. cameraCount below still counts all four.
    const auto geo = builder->geolocationAccuracyStatistics();
    EXPECT_FLOAT_EQ(geo.withAccuracy, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(geo.withAccuracyFlag, 1.0f / 3.0f);
    EXPECT_EQ(geo.medianX, 3.0f);  // upper median of two
    EXPECT_EQ(geo.medianZ, 5.0f);
    EXPECT_EQ(builder->cameraCount(), 4u);
}

TEST_F(GraphBuilderFacade, CoordinateSystemChoices)
{
    auto builder = makeBuilder();
    builder->setProjectedCoordinateSystem("local");
    builder->setProjectedCoordinateSystem("");
    builder->setProjectedCoordinateSystem("UTM");
    EXPECT_EQ(logText().find("not supported"), std::string::npos);
    // The refusal is the facade's line: its source is the graph builder's own file.
    corv::utils::setLogPrefixItems({corv::log::Level, corv::log::SourceLocation});
    builder->setProjectedCoordinateSystem("utm");  // not a mode: checked as a definition, refused
    // The prefix is set by a free function, not on the builder, so it goes back to the level alone
    // once the refusal has been logged.
    corv::utils::setLogPrefixItems({corv::log::Level});
    EXPECT_NE(logText().find("CRITICAL [GraphBuilder.cpp:"), std::string::npos) << logText();
    EXPECT_NE(logText().find("Supplied Projected Coordinate System not supported. UTM will be used.\nutm"),
              std::string::npos);
    // A refused definition leaves the model's coordinate system unset; the accepted one further
    // down is stored at once.
    EXPECT_FALSE(builder->model().coordinateSystem.has_value());
    builder->setProjectedCoordinateSystem("EPSG:4326");  // geographic: refused
    EXPECT_FALSE(builder->model().coordinateSystem.has_value());
    builder->setProjectedCoordinateSystem("EPSG:32615");
    ASSERT_TRUE(builder->model().coordinateSystem.has_value());
}

TEST_F(GraphBuilderFacade, CorrectionTypeOverride)
{
    auto builder = makeBuilder();
    using kwarel::radiometry::optical::CorrectionType;
    builder->model().correctionTypes[{1, 0}] = CorrectionType::None;
    builder->model().correctionTypes[{1, 1}] = CorrectionType::SkySensorWithoutAngle;
    // The result is 1 although two entries change, so it is not the number of entries rewritten.
    EXPECT_EQ(builder->overrideCorrectionType("camera"), 1);
    for (const auto& [id, type] : builder->model().correctionTypes) EXPECT_EQ(type, CorrectionType::Camera);
    // An unknown name throws and leaves the table as it was.
    EXPECT_THROW(builder->overrideCorrectionType("sunshine"), std::runtime_error);
    for (const auto& [id, type] : builder->model().correctionTypes) EXPECT_EQ(type, CorrectionType::Camera);
}

TEST_F(GraphBuilderFacade, NodeHomographiesReachTheListener)
{
    auto builder = makeBuilder();
    auto& model = builder->model();
    model.coordinateSystem.emplace("EPSG:32615");
    model.center = Eigen::Vector3d(700000, 4500000, 0);
    model.groundPlane = kGround;
    for (int i = 0; i < 3; ++i) {
        auto node = enabledNode(nadir(0.3 * i));
        node.position = Eigen::Vector3d(10.0 * i, 0, 40);
        model.graph.addNode(node);
        model.geolocatedCameras[i] = camera(100 + i);
    }
    struct Heard {
        std::uint64_t id;
        Eigen::Matrix3d h;
        bool flat;
    };
    std::vector<Heard> heard;
    builder->setNodeHomographyListener([&](std::uint64_t id, Eigen::Matrix3d h, coordinates::LatLng, bool flat) {
        heard.push_back({id, h, flat});
    });
    // A true entry skips the node with that index. The list may be shorter than the graph: node 2
    // has no entry and is still refreshed, so captures 100 and 102 are heard.
    builder->updateNodeHomographies({false, true});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].id, 100u);
    EXPECT_EQ(heard[1].id, 102u);
    EXPECT_TRUE(heard[0].flat);
    EXPECT_DOUBLE_EQ(heard[0].h(2, 2), 1.0);
    EXPECT_FALSE(heard[0].h.isIdentity());

    heard.clear();
    // A normal only 1e-7 away from unit z already counts as not flat. The call still succeeds, but
    // the listener gets an identity matrix with the flag false.
    EXPECT_TRUE(builder->updateNodeHomography(1, {Eigen::Vector3d(0, 0, 1.0000001), 0.0}));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].flat);
    EXPECT_TRUE(heard[0].h.isIdentity());
    // Node 3 does not exist yet, so this is the out-of-range case; the same call below meets an
    // existing node without a camera.
    EXPECT_FALSE(builder->updateNodeHomography(3, kGround));
    // A node whose capture could not be loaded has no camera: it is passed over, the run goes on.
    model.graph.addNode(enabledNode(nadir(0)));
    EXPECT_FALSE(builder->updateNodeHomography(3, kGround));
}

// The refresh after a ground-plane estimate walks every node: a node whose photo could not be read
// (no camera) is passed over and the nodes after it still reach the listener.
TEST_F(GraphBuilderFacade, NodeWithoutCameraDoesNotStopTheRefresh)
{
    auto builder = makeBuilder();
    auto& model = builder->model();
    model.coordinateSystem.emplace("EPSG:32615");
    model.center = Eigen::Vector3d(700000, 4500000, 0);
    model.groundPlane = kGround;
    for (int i = 0; i < 3; ++i) {
        auto node = enabledNode(nadir(0.3 * i));
        node.position = Eigen::Vector3d(10.0 * i, 0, 40);
        model.graph.addNode(node);
        // Node 1 gets no entry in the camera table, with a good node on either side of it.
        if (i != 1)
            model.geolocatedCameras[i] = camera(100 + i);
    }
    std::vector<std::uint64_t> heard;
    builder->setNodeHomographyListener(
        [&](std::uint64_t id, Eigen::Matrix3d, coordinates::LatLng, bool) { heard.push_back(id); });
    // An empty skip list leaves no node out.
    EXPECT_NO_THROW(builder->updateNodeHomographies({}));
    EXPECT_EQ(heard, (std::vector<std::uint64_t>{100, 102}));
}

// Before a coordinate system is chosen a flat node has nothing to project into: it is reported as
// failed and the listener hears nothing (instead of reading an empty coordinate system).
TEST_F(GraphBuilderFacade, FlatNodeWithoutCoordinateSystemFails)
{
    auto builder = makeBuilder();
    auto& model = builder->model();
    // Plane, node and camera are all in place, so the missing coordinate system is the one reason
    // left for the failure.
    model.groundPlane = kGround;
    auto node = enabledNode(nadir(0));
    node.position = Eigen::Vector3d(0, 0, 40);
    model.graph.addNode(node);
    model.geolocatedCameras[0] = camera(100);
    int heard = 0;
    builder->setNodeHomographyListener([&](std::uint64_t, Eigen::Matrix3d, coordinates::LatLng, bool) { ++heard; });
    EXPECT_FALSE(builder->updateNodeHomography(0, kGround));
    EXPECT_EQ(heard, 0);
}
