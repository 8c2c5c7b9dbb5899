// The mesh's closest ray hit beside CGAL's AABB tree on rolling height fields.
#include "bundle/Mesh.h"
#include "rollingGround.h"

#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/AABB_triangle_primitive.h>
#include <CGAL/Simple_cartesian.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using corv::surface::Mesh;

namespace {

using Kernel = CGAL::Simple_cartesian<double>;
using Triangles = std::vector<Kernel::Triangle_3>;
using Primitive = CGAL::AABB_triangle_primitive<Kernel, Triangles::const_iterator>;
using Tree = CGAL::AABB_tree<CGAL::AABB_traits<Kernel, Primitive>>;

} // namespace

TEST(MeshCgal, ClosestIntersectionMatchesAabbTree)
{
    const int n = 8;
    const Mesh mesh = rollingGround(n);
    Triangles triangles;
    // Runs parallel to the triangles: entry i is the mesh id of triangle i, which later turns a
    // CGAL hit back into a face.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, face] : mesh.faces()) {
        const auto c = mesh.faceCorners(id);
        triangles.emplace_back(Kernel::Point_3(c[0].x(), c[0].y(), c[0].z()), Kernel::Point_3(c[1].x(), c[1].y(), c[1].z()),
                               Kernel::Point_3(c[2].x(), c[2].y(), c[2].z()));
        ids.push_back(id);
    }
    // The tree's primitives keep iterators into the triangle vector, so the vector must be
    // complete before this line and must not grow afterwards.
    Tree tree(triangles.begin(), triangles.end());
    // The fixed seed repeats the same 500 rays on each run with a given standard library.
    std::mt19937 random(2);
    std::uniform_real_distribution<double> over(1, 10.0 * n - 1), tilt(-0.4, 0.4);
    int hits = 0;
    for (int k = 0; k < 500; ++k) {
        corv::surface::Ray ray;
        ray.origin = {over(random), over(random), 40};
        ray.direction = Eigen::Vector3d(tilt(random), tilt(random), -1) * 2.0;  // not of unit length
        const auto ours = mesh.closestIntersection(ray);
        const Kernel::Ray_3 cgalRay(Kernel::Point_3(ray.origin.x(), ray.origin.y(), ray.origin.z()),
                                    Kernel::Vector_3(ray.direction.x(), ray.direction.y(), ray.direction.z()));
        const auto theirs = tree.first_intersection(cgalRay);
        // Both sides must also agree on a miss. The assertion stops the test here because the code
        // below reads the hit.
        ASSERT_EQ(ours.found, bool(theirs)) << k;
        if (!theirs) continue;
        ++hits;
        // CGAL returns either a point or, when the ray runs within a triangle's plane, a segment.
        // A null pointer means the segment case.
        const auto* point = boost::get<Kernel::Point_3>(&theirs->first);
        ASSERT_NE(point, nullptr);
        const Eigen::Vector3d hit(point->x(), point->y(), point->z());
        // The mesh measures distance in multiples of the direction vector, not in length. A
        // direction of (0, 0, -2) from height 40 reaches height 0 at distance 20, hence the
        // division by the norm.
        EXPECT_NEAR(ours.distance, (hit - ray.origin).norm() / ray.direction.norm(), 1e-9);
        // On a shared edge both faces are hit at the same distance: compare the points, then the face.
        const Eigen::Vector3d oursPoint = ray.origin + ours.distance * ray.direction;
        EXPECT_LT((oursPoint - hit).norm(), 1e-8);
        // The second member of the hit is an iterator into the triangles, so subtracting the
        // beginning gives the index into the ids.
        const std::uint64_t cgalFace = ids[static_cast<size_t>(theirs->second - triangles.cbegin())];
        if (cgalFace != ours.face) {
            EXPECT_EQ(corv::surface::intersectRayTriangle(ray, mesh.faceCorners(cgalFace), true),
                      corv::surface::RayTriangleResult::Hit);
        }
    }
    // Guards against a loop that passes because nearly all rays miss.
    EXPECT_GT(hits, 400);

    // Seen from below every face is culled, although CGAL crosses them.
    corv::surface::Ray up;
    up.origin = {35, 35, -40};
    up.direction = {0, 0, 1};
    EXPECT_FALSE(mesh.closestIntersection(up).found);
    EXPECT_TRUE(tree.first_intersection(Kernel::Ray_3(Kernel::Point_3(35, 35, -40), Kernel::Vector_3(0, 0, 1))));
}
