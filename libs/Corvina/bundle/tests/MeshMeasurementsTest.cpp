/*
 * Checks plane and epipolar geometry, throttled progress reports, and the collection of image
 * matches as measurements on mesh faces. The geometry tests use small camera setups whose results
 * can be worked out by hand. The collection tests each build their own scene with known ground
 * height, empty a copy of its mesh, run one of the collecting functions and compare the stored
 * points with that ground. Collection adds to what a mesh already holds, so a count is meaningful
 * only if the mesh was emptied first.
 */
#include "bundle/PercentageCallbackBundle.h"
#include "bundle/bundleGeometry.h"
#include "bundle/meshMeasurements.h"

#include <chrono>

#include "meshBundleScene.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace corv::bundle;
using corv::surface::Mesh;
using corv::surface::Plane;

namespace {

// Coefficients are in the order x, y, z, w, so this is a half turn about the x axis: the camera's
// z axis points straight down and its y axis is reversed.
const Eigen::Vector4d kNadir(1, 0, 0, 0);

// Counts stored entries over all faces, so a match stored on two faces would count twice.
std::uint64_t totalMeasurements(const Mesh& mesh)
{
    std::uint64_t n = 0;
    for (const auto& [id, face] : mesh.faces()) n += face.measurements.size();
    return n;
}

// Faces are disabled as well as emptied, so a face found enabled later must have been switched on
// by the collection.
Mesh emptyCopy(const Mesh& mesh)
{
    Mesh copy = mesh;
    copy.clearFaceMeasurements();
    for (auto& [id, face] : copy.faces()) face.enabled = false;
    return copy;
}

} // namespace

TEST(BundleGeometry, BearingsAgainstAPlane)
{
    const Eigen::Vector3d up(0, 0, 1), camera(3, 4, 10);
    struct Case {
        const char* name;
        Eigen::Vector3d bearing;
        Eigen::Vector3d centre;
        bool unit;
        bool hits;
    };
    // The parallel test compares the squared product of normal and bearing with 1e-5, so it
    // depends on the bearing's length. A z of 0.003 gives 9e-6 and fails, 0.006 gives 3.6e-5 and
    // passes, and normalising (2, 0, 0.006) brings z back to about 0.003. A plane behind the
    // camera is rejected, but t = 0 still counts as a hit.
    const Case cases[] = {
        {"straight down", {0, 0, 1}, camera, false, true},
        {"parallel", {1, 0, 0}, camera, false, false},
        {"n.v = 0.003 fails ((0.003)^2 < 1e-5)", {1, 0, 0.003}, camera, false, false},
        {"the same bearing twice as long passes", {2, 0, 0.006}, camera, false, true},
        {"normalised first, it fails again", {2, 0, 0.006}, camera, true, false},
        {"plane above the camera", {0, 0, 1}, {3, 4, -10}, false, false},
        {"camera in the plane (t = 0)", {0, 0, 1}, {3, 4, 0}, false, true},
    };
    for (const Case& c : cases) {
        // A sentinel that none of the hits produces, so a write on failure would show.
        Eigen::Vector3d hit(-1, -1, -1);
        const bool found = c.unit ? intersectUnitBearingWithPlane(c.bearing, c.centre, kNadir, up, 0.0, hit)
                                  : intersectBearingWithPlane(c.bearing, c.centre, kNadir, up, 0.0, hit);
        EXPECT_EQ(found, c.hits) << c.name;
        if (!found) { EXPECT_EQ(hit, Eigen::Vector3d(-1, -1, -1)) << c.name << ": written only on success"; }
    }
    Eigen::Vector3d hit;
    ASSERT_TRUE(intersectBearingWithPlane({0, 0, 1}, camera, kNadir, up, 0.0, hit));
    EXPECT_EQ(hit, Eigen::Vector3d(3, 4, 0));
    // Collinear points span no plane; the result is a zero vector rather than NaN, which callers
    // can test for.
    EXPECT_EQ(triangleNormal(Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(1, 1, 1), Eigen::Vector3d(2, 2, 2)), Eigen::Vector3d::Zero());
    Eigen::Matrix3d corners;
    // The matrix is filled row by row but holds one corner per column: (0,0,0), (1,0,0) and
    // (0,1,0), counter-clockwise seen from above.
    corners << 0, 1, 0, 0, 0, 1, 0, 0, 0;
    EXPECT_EQ(triangleNormal(corners), Eigen::Vector3d(0, 0, 1));
    // Offset from the principal point divided by the focal length: (150 - 100) / 50 = 1 and (50 -
    // 100) / 50 = -1.
    EXPECT_EQ(homogeneousImagePoint({150, 50}, {100, 100}, 50), Eigen::Vector3f(1, -1, 1));
    EXPECT_NEAR((rotateUnitVector({0, 0, 5}, kNadir) - Eigen::Vector3d(0, 0, -1)).norm(), 0.0, 1e-15);
}

TEST(BundleGeometry, TransferErrorsOfTwoNadirCamerasSeeingOnePoint)
{
    const Eigen::Vector3d a(0, 0, 10), b(4, 0, 10), ground(1, 2, 0);
    const auto bearing = [&](const Eigen::Vector3d& c) {
        return corv::geocamera::toCameraFrame(ground, c, kNadir).normalized();
    };
    Eigen::Vector3d metres;
    Eigen::Vector4d pixels;
    // The normal has length 3, but with plane distance 0 its length does not move the plane. Both
    // rays meet it at the ground point, so the error vanishes in metres and in pixels.
    ASSERT_TRUE(planeTransferError(kNadir, a, kNadir, b, {0, 0, 3}, 0.0, bearing(a), bearing(b), metres));
    ASSERT_TRUE(pixelTransferError(kNadir, a, 1000, kNadir, b, 900, {0, 0, 3}, 0.0, bearing(a), bearing(b), pixels));
    EXPECT_LT(metres.norm(), 1e-12);
    EXPECT_LT(pixels.norm(), 1e-9);
    // The plane one metre higher: the hits part along the baseline.
    ASSERT_TRUE(planeTransferError(kNadir, a, kNadir, b, {0, 0, 1}, 1.0, bearing(a), bearing(b), metres));
    // Raised to z = 1, the plane cuts each ray after nine tenths of its way. The first hits x =
    // 0.9 and the second x = 4 - 0.9 * 3 = 1.3, so first minus second is -0.4, a tenth of the
    // baseline of 4.
    EXPECT_NEAR(metres.x(), (b - a).x() * -0.1, 1e-12);
}

TEST(BundleGeometry, FundamentalMatrixHoldsTheEpipolarConstraint)
{
    const Eigen::Vector4d qa = Eigen::Quaterniond(Eigen::AngleAxisd(M_PI + 0.05, Eigen::Vector3d::UnitX())).coeffs();
    const Eigen::Vector4d qb = Eigen::Quaterniond(Eigen::AngleAxisd(M_PI - 0.03, Eigen::Vector3d(1, 0.1, 0).normalized())).coeffs();
    const Eigen::Vector3d oa(0, 0, 40), ob(13.6, 2, 41);
    const Eigen::Vector2f pa(2000, 1125), pb(1990, 1130);
    const Eigen::Matrix3d f = fundamentalMatrix(qa, oa, pa, 2344, qb, ob, pb, 2300);
    // Projects a world point to a homogeneous pixel: divide by depth, scale by the focal length,
    // shift by the principal point.
    const auto pixel = [](const Eigen::Vector4d& q, const Eigen::Vector3d& o, const Eigen::Vector2f& p, double focal, const Eigen::Vector3d& x) {
        const Eigen::Vector3d c = corv::geocamera::toCameraFrame(x, o, q);
        return Eigen::Vector3d(c.x() / c.z() * focal + p.x(), c.y() / c.z() * focal + p.y(), 1.0);
    };
    // The points lie on, above and below z = 0 because the constraint must hold at any depth, not
    // just on one plane.
    for (const Eigen::Vector3d& x : {Eigen::Vector3d(3, 5, 0), Eigen::Vector3d(-10, 8, 2.5), Eigen::Vector3d(20, -4, -1)}) {
        const Eigen::Vector3d xa = pixel(qa, oa, pa, 2344, x), xb = pixel(qb, ob, pb, 2300, x);
        const Eigen::Vector3d line = f * xa;
        // The matrix maps a pixel of the first image to a line in the second. Dividing by the
        // length of the line's first two coefficients turns the product into a distance in pixels.
        EXPECT_LT(std::abs(xb.dot(line)) / line.head<2>().norm(), 1e-6) << x.transpose();
    }
    // With both cameras at the same centre there is no baseline and so no epipolar line; the
    // matrix collapses to zero.
    EXPECT_EQ(fundamentalMatrix(qa, oa, pa, 2344, qb, oa, pb, 2300), Eigen::Matrix3d::Zero());
}

TEST(PercentageCallbackBundle, ForwardsAtMostOncePerIntervalWithinItsRange)
{
    std::vector<float> seen;
    bool answer = true;
    PercentageCallbackBundle adaptor([&](float f) {
        seen.push_back(f);
        return answer;
    });
    adaptor.setRange(0.2f, 0.6f);
    auto report = adaptor.getFunctor();
    EXPECT_TRUE(report(0.5f));
    ASSERT_EQ(seen.size(), 1u);
    // Progress is mapped linearly into the range: 0.2 + 0.5 * (0.6 - 0.2) = 0.4.
    EXPECT_FLOAT_EQ(seen[0], 0.4f);
    // The callback would now refuse, but the next report comes too soon to ask it, so the adaptor
    // answers true and stays uncancelled.
    answer = false;
    EXPECT_TRUE(report(0.9f)) << "within the interval nothing is forwarded";
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FALSE(adaptor.cancelled);
    // Moves the last report back by 2,000,000 ticks of 100 ns, or 0.2 s, so the interval has
    // passed without the test having to sleep.
    adaptor.lastReport -= 2'000'000;
    EXPECT_FALSE(report(1.0f));
    EXPECT_TRUE(adaptor.cancelled);
    answer = true;
    adaptor.setRange(std::make_pair(0.0f, 1.0f));
    adaptor.lastReport -= 2'000'000;
    EXPECT_TRUE(report(0.25f));
    // The cancelled flag follows the latest forwarded answer: a later true clears it.
    EXPECT_FALSE(adaptor.cancelled);
    EXPECT_FLOAT_EQ(seen.back(), 0.25f);

    PercentageCallbackBundle empty({});
    // The last report starts one hour before now, in 100-ns ticks of the system clock.
    const auto wallTicks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    // One hour is 3600 * 10,000,000 ticks. The tolerance of one second covers the time between
    // constructing the adaptor and reading the clock. Starting that far back lets the very first
    // report through.
    EXPECT_NEAR(double(wallTicks - empty.lastReport), 36'000'000'000.0, 10'000'000.0);
    // Without a callback a report must neither throw nor cancel.
    EXPECT_TRUE(empty.getFunctor()(0.3f));
    EXPECT_FALSE(empty.cancelled);
}

TEST(MeshMeasurements, PlaneThroughPointsAndFindFace)
{
    // The order of the points sets the sign of the normal: this one is counter-clockwise from
    // above and gives +z. The distance is the plane's offset along that normal.
    const Plane p = Plane::throughPoints({0, 0, 1}, {1, 0, 1}, {0, 1, 1});
    EXPECT_EQ(p.normal, Eigen::Vector3d(0, 0, 1));
    EXPECT_EQ(p.distance, 1.0);
    EXPECT_EQ(Plane::throughPoints({0, 0, 0}, {1, 1, 1}, {2, 2, 2}).normal, Eigen::Vector3d::Zero());

    MeshBundleScene scene;
    const Mesh& mesh = scene.truthMesh;
    const Eigen::Vector3d inside(30, 20, 0);
    const std::uint64_t face = mesh.findFace(inside);
    // Id 0 stands for no face, so it must be ruled out before the id is used.
    ASSERT_NE(face, 0u);
    // A predicate that holds ends the walk at that face.
    std::vector<std::uint64_t> visited;
    // The predicate is asked about each face the walk visits and here holds on the second. That
    // face is returned although it does not contain the point.
    const std::uint64_t stopped = mesh.findFace(inside, 0, [&](std::uint64_t f) {
        visited.push_back(f);
        return visited.size() == 2;
    });
    ASSERT_EQ(visited.size(), 2u);
    EXPECT_EQ(stopped, visited[1]);
    EXPECT_NE(stopped, face);
    // A point far outside the mesh yields 0 instead of the nearest face.
    EXPECT_EQ(mesh.findFace({1e4, 0, 0}), 0u);
}

TEST(MeshMeasurements, DistributedSelectionUsesTenByTenCells)
{
    MeshBundleScene scene;
    const auto& graph = scene.truthGraph;
    const auto& matches = graph.edge(0).matches;
    ASSERT_GT(matches.size(), 20u);
    const auto [first, second] = matchBounds(graph, 0, matches);
    EXPECT_LE(first.min().x(), first.max().x());
    // Every match reports the flags of its cells; taking each leaves at most one per cell.
    int taken = 0;
    // The flags are passed by reference and tell whether the match's cell in each image is still
    // free. Clearing both claims the two cells, so with 10 by 10 cells per image at most 100
    // matches can be taken.
    forEachDistributedMatch(graph, 0, matches, [&](std::size_t, bool& a, bool& b) {
        if (a && b) {
            a = b = false;
            ++taken;
        }
    });
    EXPECT_GT(taken, 5);
    EXPECT_LE(taken, 100);

    Mesh mesh = emptyCopy(scene.truthMesh);
    const std::uint64_t face = mesh.faces().begin()->first;
    addEdgeMeasurementInliersToFace(graph, 0, mesh, face);
    const auto& stored = mesh.faces().at(face).measurements;
    EXPECT_EQ(int(stored.size()), taken) << "the flat plane of the face catches every ray";
    // Points stored by this function are not triangulated and stay NaN, so code that reads them
    // must expect that.
    for (const auto& m : stored) EXPECT_TRUE(std::isnan(m.point.x()) && std::isnan(m.point.y()) && std::isnan(m.point.z()));
}

// Triangulated matches land on the face under them and near the ground points they came from.
TEST(MeshMeasurements, CollectionFindsTheGroundPointsAndDumpsThem)
{
    MeshBundleScene scene;
    Mesh mesh = emptyCopy(scene.truthMesh);
    tillora::testing::TempDir dir;
    const std::string dump = (dir / "points3d.obj").string();
    addGraphMeasurementsToMesh(scene.truthGraph, mesh, Plane{{0, 0, 1}, 0}, MatchesFilterParameters{}, dump);
    const std::uint64_t stored = totalMeasurements(mesh);
    EXPECT_GT(stored, 500u);
    for (const auto& [id, face] : mesh.faces())
        for (const auto& m : face.measurements) {
            EXPECT_NEAR(m.point.z(), scene.trueHeight(m.point.x(), m.point.y()), 1e-3);
            // The stored point must lie over the very face that holds it, not merely near it.
            EXPECT_EQ(mesh.findFace(m.point), id);
            EXPECT_TRUE(face.enabled);
        }
    const std::string text = tillora::testing::readFile(dir / "points3d.obj");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("#addGraphMeasurementsToMesh\n", 0), 0u);
    // The end marker is ten characters long with no newline after it, so it must be the last thing
    // written.
    EXPECT_EQ(text.substr(text.size() - 10), "# finished");
    std::size_t lines = 0;
    // Counts vertex lines by the newline before each; the header line ensures that even the first
    // has one.
    for (std::size_t at = text.find("\nv "); at != std::string::npos; at = text.find("\nv ", at + 1)) ++lines;
    EXPECT_EQ(lines, stored);

    // The collection only appends.
    addGraphMeasurementsToMesh(scene.truthGraph, mesh, Plane{{0, 0, 1}, 0}, MatchesFilterParameters{}, "");
    EXPECT_EQ(totalMeasurements(mesh), 2 * stored);
}

TEST(MeshMeasurements, DisabledNodesContributeNothingAndTheReprojectionLimitHolds)
{
    MeshBundleScene scene;
    auto graph = scene.truthGraph;
    for (auto& node : graph.nodes()) node.enabled = false;
    Mesh mesh = emptyCopy(scene.truthMesh);
    addGraphMeasurementsToMesh(graph, mesh, Plane{{0, 0, 1}, 0}, MatchesFilterParameters{}, "");
    EXPECT_EQ(totalMeasurements(mesh), 0u);

    // Headings turned a third of a degree either way: with the epipolar test opened wide, the
    // reprojection limit alone decides.
    graph = scene.truthGraph;
    for (auto& node : graph.nodes())
        node.rotation = node.rotation * Eigen::AngleAxisd(node.id % 2 ? 0.006 : -0.006, Eigen::Vector3d::UnitZ());
    MatchesFilterParameters thresholds;
    thresholds.epipolar_error_threshold = 1e6;
    addGraphMeasurementsToMesh(graph, mesh, Plane{{0, 0, 1}, 0}, thresholds, "");
    const std::uint64_t loose = totalMeasurements(mesh);
    EXPECT_GT(loose, 100u);
    // A fresh copy is needed because the loose measurements would otherwise be counted again.
    mesh = emptyCopy(scene.truthMesh);
    thresholds.reprojection_error_threshold = 0.1;
    addGraphMeasurementsToMesh(graph, mesh, Plane{{0, 0, 1}, 0}, thresholds, "");
    EXPECT_LT(totalMeasurements(mesh), loose / 2);
    // What is kept reprojects within the limit 2 x 0.1^2 px^2.
    const auto squaredError = [&](std::uint64_t node, std::uint64_t keypoint, const Eigen::Vector3d& x) {
        const auto& n = graph.node(node);
        const Eigen::Vector3d c = corv::geocamera::toCameraFrame(x, n.position, n.rotation.coeffs());
        const Eigen::Vector2d p = Eigen::Vector2d(c.x() / c.z(), c.y() / c.z()) * n.focalLength + n.principalPoint.cast<double>();
        return (p - Eigen::Vector2d(n.features[keypoint].x, n.features[keypoint].y)).squaredNorm();
    };
    for (const auto& [id, face] : mesh.faces())
        for (const auto& m : face.measurements) {
            const auto& e = graph.edge(m.edge);
            // The limit applies to the sum over both images, so one error may exceed 0.1 px: 0.13
            // and 0.05 give 0.0169 + 0.0025 = 0.0194, which passes.
            EXPECT_LT(squaredError(e.first, m.firstKeypoint, m.point) + squaredError(e.second, m.secondKeypoint, m.point), 0.02);
        }
}

TEST(MeshMeasurements, AllMatchesOfOneEdgeGoIntoTheMesh)
{
    MeshBundleScene scene;
    const auto& graph = scene.truthGraph;
    Mesh mesh = emptyCopy(scene.truthMesh);
    const auto& edge = graph.edge(0);
    addEdgeMatchesToMesh(graph.node(edge.first), graph.node(edge.second), edge, mesh);
    // No thinning by cells happens here: each match of the edge ends up as one measurement.
    EXPECT_EQ(totalMeasurements(mesh), edge.matches.size());
    for (const auto& [id, face] : mesh.faces())
        for (const auto& m : face.measurements) {
            EXPECT_EQ(m.edge, 0u);
            // Unlike the inliers added to a single face, these points are triangulated; a NaN
            // height would fail this comparison.
            EXPECT_NEAR(m.point.z(), scene.trueHeight(m.point.x(), m.point.y()), 1e-3);
        }
}
