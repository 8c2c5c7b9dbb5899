/*
 * Exercises the triangle mesh on tiny hand-built examples: ray hits, point location, height
 * interpolation, corner heights, measurements, edge splits and the OBJ dump. Several tests start
 * from the two-face square, where vertex ids count from 0 and face ids from 1. Id 0 can therefore
 * mean "no face", both in a neighbour slot and as the result of point location. Measurements reach
 * a face through that same point location, which walks over the neighbour links that adding,
 * extracting and splitting faces must keep up to date.
 */
#include "bundle/Mesh.h"

#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <limits>

using namespace corv::surface;
using Eigen::Vector3d;

namespace {

// Unit square at height z split along its diagonal: face 1 (0,0)-(1,0)-(1,1), face 2 (0,0)-(1,1)-(0,1).
Mesh square(double z = 0.0)
{
    // The order of the calls fixes the ids the tests rely on: vertices 0 to 3, faces 1 and 2, with
    // edge 0-2 shared.
    Mesh mesh;
    mesh.addVertex({0, 0, z});
    mesh.addVertex({1, 0, z});
    mesh.addVertex({1, 1, z});
    mesh.addVertex({0, 1, z});
    mesh.addFace(0, 1, 2);
    mesh.addFace(0, 2, 3);
    return mesh;
}

// The direction has length 1 and the start is at height 10, so a hit on a surface at height z has
// distance 10 - z.
Ray down(double x, double y) { return {{x, y, 10.0}, {0.0, 0.0, -1.0}}; }

} // namespace

TEST(RayTriangle, Cases)
{
    // counter-clockwise from above: a downward ray sees its front
    const Triangle t = {Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(0, 1, 0)};
    struct Case {
        Ray ray;
        bool cull;
        RayTriangleResult expected;
    };
    // With culling on, a ray that meets the back of the triangle is reported as culled; with it
    // off, the same ray is a hit. The point (0.8, 0.8) misses because u + v = 1.6 exceeds 1. The
    // last ray is almost parallel but still counts: it rises from -0.6e-13 by 1e-13 per step, so
    // it reaches z = 0 at 0.6, at the inside point (0.1, 0.2).
    const Case cases[] = {
        {down(0.25, 0.25), true, RayTriangleResult::Hit},
        {down(0.0, 0.0), true, RayTriangleResult::Hit},     // corner p0: u = v = 0
        {down(0.5, 0.5), true, RayTriangleResult::Hit},     // edge opposite p0: u + v = 1
        {down(0.8, 0.8), true, RayTriangleResult::Miss},
        {{{0.2, 0.2, -10.0}, {0, 0, 1}}, true, RayTriangleResult::BackFaceCulled},
        {{{0.2, 0.2, -10.0}, {0, 0, 1}}, false, RayTriangleResult::Hit},
        {{{-1, 0.2, 0.0}, {1, 0, 0}}, true, RayTriangleResult::Parallel},
        {{{-0.5, 0.2, -0.6e-13}, {1, 0, 1e-13}}, false, RayTriangleResult::Hit}, // |det| 1e-13
    };
    for (const auto& c : cases)
        EXPECT_EQ(intersectRayTriangle(c.ray, t, c.cull), c.expected) << c.ray.origin.transpose();
    double distance = 0.0;
    // The ray falls 4 units with a direction of length 2, hence 4 / 2 = 2.
    ASSERT_EQ(intersectRayTriangle({{0.2, 0.2, 4.0}, {0, 0, -2.0}}, t, true, distance), RayTriangleResult::Hit);
    EXPECT_DOUBLE_EQ(distance, 2.0); // in units of |direction|
}

TEST(Mesh, ClosestIntersection)
{
    Mesh mesh = square(1.0);
    // Since x > y, the point lies on face 1's side of the diagonal.
    auto hit = mesh.closestIntersection(down(0.75, 0.25));
    EXPECT_TRUE(hit.found);
    EXPECT_EQ(hit.face, 1u);
    EXPECT_DOUBLE_EQ(hit.distance, 9.0);
    // on the shared diagonal both faces are at the same distance: the lower id wins
    hit = mesh.closestIntersection(down(0.5, 0.5));
    EXPECT_EQ(hit.face, 1u);
    // seen from below every face is culled: no face (-1) at the largest distance
    const auto none = mesh.closestIntersection({{0.75, 0.25, -5.0}, {0, 0, 1}});
    EXPECT_FALSE(none.found);
    // The id is unsigned, so -1 becomes the largest 64-bit value. This differs from locateFace,
    // which answers 0 when there is no face.
    EXPECT_EQ(none.face, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(none.distance, std::numeric_limits<double>::max());
}

TEST(Mesh, LocateFaceWalksAcrossNeighbours)
{
    Mesh mesh = square();
    // Slot i of neighbours holds the face across the edge opposite vertex i of the face.
    EXPECT_EQ(mesh.faces().at(1).neighbours[1], 2u); // across edge (2, 0), opposite vertex 1
    EXPECT_EQ(mesh.locateFace({0.75, 0.25, 0}), 1u);
    EXPECT_EQ(mesh.locateFace({0.25, 0.75, 0}), 2u);
    // The optional second argument is the face to start from; starting on the right face must
    // return it at once or by walking back to it.
    EXPECT_EQ(mesh.locateFace({0.25, 0.75, 0}, 2), 2u);
    EXPECT_EQ(mesh.locateFace({1.0, 1.0, 0}), 1u); // a corner counts as inside
    EXPECT_EQ(mesh.locateFace({2.0, 0.5, 0}), 0u);
    // An empty mesh gives the "no face" answer instead of throwing.
    EXPECT_EQ(Mesh().locateFace({0, 0, 0}), 0u);
    // An unknown start id throws even though the point itself lies on the mesh.
    EXPECT_THROW(mesh.locateFace({0, 0, 0}, 7), std::out_of_range);
}

TEST(Mesh, FaceHeightInterpolatesThePlane)
{
    Mesh mesh = square();
    // Raising one shared vertex tilts both faces. Face 1 becomes z = 2y, so (1, 0.5) gives 1; face
    // 2 becomes z = 2x, so (0.5, 0.75) gives 1.
    mesh.vertices()[2].position.z() = 2.0; // (1, 1)
    EXPECT_DOUBLE_EQ(mesh.faceHeight(1, 1.0, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(mesh.faceHeight(2, 0.5, 0.75), 1.0); // z = 2x on face 2
}

TEST(Mesh, CornerHeightsMergeIntoSharedVertices)
{
    Mesh mesh = square(5.0);
    // Gives every face corner its own height, starting from the shared vertex, so two faces can
    // disagree about the same vertex afterwards.
    mesh.initCornerHeights();
    for (auto& [id, face] : mesh.faces())
        face.disconnected = true;
    mesh.faces().at(1).cornerHeights[0] = 1.0; // vertex 0
    mesh.faces().at(2).cornerHeights[0] = 3.0; // vertex 0
    // The corner comes from the face's own height, not from vertex 0, which was built at 5.
    EXPECT_DOUBLE_EQ(mesh.faceCorners(1)[0].z(), 1.0);
    // Each vertex takes the mean of the corner heights of its faces: vertex 0 gets (1 + 3) / 2 =
    // 2, while the untouched corners keep 5. Merging also clears the disconnected flags.
    mesh.mergeCornerHeights();
    EXPECT_DOUBLE_EQ(mesh.vertices()[0].position.z(), 2.0);
    EXPECT_DOUBLE_EQ(mesh.vertices()[1].position.z(), 5.0);
    EXPECT_DOUBLE_EQ(mesh.vertices()[2].position.z(), 5.0);
    for (const auto& [id, face] : mesh.faces())
        EXPECT_FALSE(face.disconnected);
}

TEST(Mesh, MeasurementsGoToTheFaceUnderTheirPoint)
{
    Mesh mesh = square();
    FaceMeasurement m;
    m.point = {0.2, 0.9, 0.0};
    // The point has y > x, so the walk from face 1 crosses the diagonal, and the returned id is
    // the face that stored the measurement.
    EXPECT_EQ(mesh.addMeasurement(m, 1), 2u);
    EXPECT_TRUE(mesh.faces().at(2).enabled);
    m.point = {3, 3, 0};
    EXPECT_EQ(mesh.addMeasurement(m, 0), 0u);
    // A copy of the payload, so the merge adds face 2's measurement to it without changing face 1
    // in the mesh.
    FacePayload a = mesh.faces().at(1);
    a.merge(mesh.faces().at(2));
    EXPECT_EQ(a.measurements.size(), 1u);
    EXPECT_TRUE(a.enabled);
    // Only the measurement lists are emptied; the enabled flag survives.
    mesh.clearFaceMeasurements();
    EXPECT_TRUE(mesh.faces().at(2).measurements.empty());
    EXPECT_TRUE(mesh.faces().at(2).enabled);
    try {
        // Caught by hand because the exact message is checked too, not just the exception type.
        mesh.faceCorners(9);
        ADD_FAILURE() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid map<K, T> key");
    }
}

// The refinement's names: a measurement put into the mesh by point location, the lists emptied.
TEST(Mesh, AddToMeshAndResetFaceValuesAreTheMeshOperations)
{
    Mesh mesh = square();
    FaceMeasurement m;
    m.point = {0.2, 0.9, 0.0};
    EXPECT_EQ(m.addToMesh(mesh, 1), 2u);
    ASSERT_EQ(mesh.faces().at(2).measurements.size(), 1u);
    m.point = {3, 3, 0};
    EXPECT_EQ(m.addToMesh(mesh, 0), 0u); // on no face: nothing stored
    // The total of 1 comes from the first call alone.
    EXPECT_EQ(mesh.faces().at(1).measurements.size() + mesh.faces().at(2).measurements.size(), 1u);
    mesh.resetFaceValues();
    EXPECT_TRUE(mesh.faces().at(2).measurements.empty());
    EXPECT_TRUE(mesh.faces().at(2).enabled);
}

TEST(Mesh, ObjDumpWritesThreeVerticesPerFace)
{
    tillora::testing::TempDir dir;
    Mesh mesh;
    mesh.addVertex({0.5, 10, -2.25});
    mesh.addVertex({1, 0, 0});
    mesh.addVertex({0, 1, 0});
    mesh.addFace(0, 1, 2);
    mesh.writeObj((dir / "mesh.obj").string());
    const auto text = tillora::testing::readFile(dir / "mesh.obj");
    // The corners were given clockwise in x-y and are stored counter-clockwise.
    EXPECT_EQ(text, "# 1 faces\nv   0.5    10 -2.25\nv 0 1 0\nv 1 0 0\nf 1 2 3\n");
    Mesh().writeObj((dir / "empty.obj").string());
    EXPECT_EQ(tillora::testing::readFile(dir / "empty.obj"), "# 0 faces\n");
}

TEST(Mesh, FacesAreStoredCounterClockwiseAndLinkedAsTheyAreAdded)
{
    Mesh mesh;
    mesh.addVertex({0, 0, 0});
    mesh.addVertex({1, 0, 0});
    mesh.addVertex({1, 1, 0});
    mesh.addVertex({0, 1, 0});
    const auto first = mesh.addFace(0, 2, 1); // clockwise
    const auto second = mesh.addFace(0, 2, 3);
    EXPECT_EQ(mesh.faces().at(first).vertices, (std::array<std::uint64_t, 3>{0, 1, 2}));
    // Both faces list the shared edge 0-2 in the slot of the vertex facing it: vertex 1 in the
    // first face, vertex 3 in the second. Boundary edges stay 0. The second addFace call must also
    // fill in the link of the first face.
    EXPECT_EQ(mesh.faces().at(first).neighbours, (std::array<std::uint64_t, 3>{0, second, 0}));
    EXPECT_EQ(mesh.faces().at(second).neighbours, (std::array<std::uint64_t, 3>{0, 0, first}));
    EXPECT_EQ(mesh.vertices()[2].faces, (std::vector<std::uint64_t>{first, second}));
    EXPECT_EQ(mesh.locateFace({0.2, 0.8, 0}, first), second);

    // Removing a face leaves no reference to it behind.
    const FacePayload removed = mesh.extractFace(first);
    EXPECT_EQ(removed.id, first);
    // The link back to the extracted face returns to 0, so a later walk cannot step onto a face
    // that is gone.
    EXPECT_EQ(mesh.faces().at(second).neighbours, (std::array<std::uint64_t, 3>{0, 0, 0}));
    EXPECT_EQ(mesh.vertices()[0].faces, (std::vector<std::uint64_t>{second}));
    EXPECT_THROW(mesh.extractFace(first), std::out_of_range);
}

TEST(Mesh, SplittingAnEdgeHalvesTheFacesThatShareIt)
{
    Mesh mesh = square();
    // The diagonal now climbs from 0 to 2, so its middle must lie at height 1.
    mesh.vertices()[2].position.z() = 2.0;
    FaceMeasurement m;
    m.point = {0.9, 0.2, 0};
    mesh.addMeasurement(m, 0);
    // The diagonal 0-2 is shared by both faces: four faces around the new middle vertex.
    auto [removed, middle] = mesh.splitEdge(0, 2);
    ASSERT_EQ(removed.size(), 2u);
    // The removed faces are handed back with their measurements and the new ones start empty, so a
    // caller who wants to keep the measurements has to add them again.
    EXPECT_EQ(removed[0].measurements.size(), 1u);
    EXPECT_EQ(middle, 4u);
    EXPECT_EQ(mesh.vertices()[middle].position, Eigen::Vector3d(0.5, 0.5, 1.0));
    EXPECT_EQ(mesh.faces().size(), 4u);
    EXPECT_EQ(mesh.vertices()[middle].faces.size(), 4u);
    for (const auto& [id, face] : mesh.faces()) {
        EXPECT_TRUE(face.measurements.empty());
        EXPECT_TRUE(face.enabled);
        EXPECT_FALSE(face.disconnected);
        EXPECT_EQ(face.cornerHeights, (std::array<double, 3>{0, 0, 0}));
        // A quarter has one edge on the square's outline, with neighbour 0, and two edges that run
        // to the middle vertex.
        int linked = 0;
        for (const auto n : face.neighbours) linked += n != 0;
        EXPECT_EQ(linked, 2) << "each quarter borders two others";
    }
    // Every point of the square is found by walking from any face.
    for (const auto& [id, face] : mesh.faces())
        for (const Eigen::Vector3d& p : {Eigen::Vector3d(0.1, 0.5, 0), Eigen::Vector3d(0.9, 0.5, 0), Eigen::Vector3d(0.5, 0.1, 0)})
            EXPECT_NE(mesh.locateFace(p, id), 0u);
    // A boundary edge has one face; an edge that is no edge has none.
    EXPECT_EQ(mesh.splitEdge(0, 1).first.size(), 1u);
    // Vertices 1 and 3 are opposite corners that share no face, so nothing is removed.
    EXPECT_TRUE(mesh.splitEdge(1, 3).first.empty());
    try {
        // Vertex 1 appears twice, which would give a triangle without area.
        mesh.splitFaceOnEdge({1, 1, 2}, 1, 2, middle);
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Mesh::splitFaceOnEdge - face has repeated vertices");
    }
}

TEST(Mesh, InitialCornerHeightsMergeBackUnchanged)
{
    Mesh mesh = square();
    // Vertices 1 and 3 belong to one face each, while 0 and 2 average two equal corners; neither
    // case may shift a height.
    mesh.vertices()[1].position.z() = 0.3;
    mesh.vertices()[3].position.z() = -1.7;
    const Mesh before = mesh;
    mesh.initCornerHeights();
    for (auto& [id, face] : mesh.faces()) face.disconnected = true;
    mesh.mergeCornerHeights();
    for (std::size_t i = 0; i < mesh.vertices().size(); ++i)
        EXPECT_DOUBLE_EQ(mesh.vertices()[i].position.z(), before.vertices()[i].position.z());
    // A copy is independent of its source.
    Mesh copy = mesh;
    copy.vertices()[0].position.z() = 9;
    copy.faces().at(1).measurements.push_back({});
    EXPECT_EQ(mesh.vertices()[0].position.z(), 0.0);
    EXPECT_TRUE(mesh.faces().at(1).measurements.empty());
}
