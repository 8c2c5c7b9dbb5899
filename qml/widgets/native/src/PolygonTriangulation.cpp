/*
 * Splits a polygon with holes into triangles, given as point indices, using a constrained Delaunay
 * triangulation from CGAL. Ring edges become constraints, a flood fill counts how many of them
 * separate each face from the outside, and faces at odd depth are kept. CachedTriangulation wraps
 * this with a copy of the last input and runs it again only when a coordinate or ring size
 * differs.
 */
#include "mapwidgets/PolygonTriangulation.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cmath>
#include <list>
#include <unordered_set>

namespace helpers::geometry {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
struct FaceInfo {
    // -1 means not visited yet, and markDepths relies on that to end.
    int depth = -1;
};
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<qint64, Kernel>;
using FaceBaseInfo = CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>;
using FaceBase = CGAL::Constrained_triangulation_face_base_2<Kernel, FaceBaseInfo>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Crossing constraints (a self-intersecting ring) get intersection vertices instead of an error.
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::Exact_predicates_tag>;

// Nesting depth by flood fill from the unbounded face: +1 across every constrained edge.
void markDepths(Cdt& cdt)
{
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f)
        f->info().depth = -1;
    std::list<Cdt::Edge> border;
    // Fills one region bounded by constrained edges. Edges leading out of it are collected in
    // border instead of being crossed, so the next depth starts only from there.
    const auto flood = [&](Cdt::Face_handle start, int depth) {
        if (start->info().depth != -1)
            return;
        std::list<Cdt::Face_handle> queue{start};
        while (!queue.empty()) {
            Cdt::Face_handle f = queue.front();
            queue.pop_front();
            if (f->info().depth != -1)
                continue;
            f->info().depth = depth;
            for (int i = 0; i < 3; ++i) {
                Cdt::Face_handle n = f->neighbor(i);
                if (n->info().depth != -1)
                    continue;
                if (cdt.is_constrained(Cdt::Edge(f, i)))
                    border.push_back(Cdt::Edge(f, i));
                else
                    queue.push_back(n);
            }
        }
    };
    // The unbounded face is outside by definition. Inside the exterior the depth becomes 1, inside
    // a hole 2, and inside a ring within that hole 3.
    flood(cdt.infinite_face(), 0);
    while (!border.empty()) {
        const Cdt::Edge e = border.front();
        border.pop_front();
        Cdt::Face_handle n = e.first->neighbor(e.second);
        // The face beyond may have been reached since the edge was queued; it then keeps its
        // depth.
        if (n->info().depth == -1)
            flood(n, e.first->info().depth + 1);
    }
}

} // namespace

// Indices number the points through the exterior and then the holes: after an exterior of four
// points, a first hole of three gets 4, 5 and 6. Fewer than three exterior points give an empty
// result. Hole pointers must not be null.
std::vector<quint32> triangulatePolygon(const std::vector<QPointF>& exterior,
                                        const std::vector<const std::vector<QPointF>*>& holes)
{
    std::vector<quint32> result;
    if (exterior.size() < 3)
        return result;
    Cdt cdt;
    qint64 next = 0;
    std::unordered_set<const void*> ours;
    const auto insertRing = [&](const std::vector<QPointF>& ring) {
        if (ring.size() < 3)
            return;
        std::vector<Cdt::Vertex_handle> handles;
        handles.reserve(ring.size());
        for (const QPointF& p : ring) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
                // A point that is not finite can't be inserted but still uses up its number, so
                // later points keep theirs. Its neighbours get joined directly.
                ++next;
                continue;
            }
            Cdt::Vertex_handle v = cdt.insert(Kernel::Point_2(p.x(), p.y()));
            // Inserting a point that already exists returns the existing vertex, so the later
            // number replaces the earlier one. Both stand for the same position.
            v->info() = next++;
            ours.insert(&*v);
            handles.push_back(v);
        }
        for (std::size_t i = 0; i < handles.size(); ++i) {
            const auto a = handles[i];
            const auto b = handles[(i + 1) % handles.size()];
            // Repeated points share a vertex. In a closed ring A, B, C, A the last pair is A with
            // itself, which is no edge.
            if (a != b)
                cdt.insert_constraint(a, b);
        }
    };
    insertRing(exterior);
    for (const auto* hole : holes)
        insertRing(*hole);
    // Vertices made where constraints cross carry no index of ours: their triangles are dropped.
    for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v)
        if (ours.count(&*v) == 0)
            v->info() = -1;
    markDepths(cdt);
    result.reserve(std::size_t(cdt.number_of_faces()) * 3);
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        // Odd depth is inside: 1 is the polygon's body, 2 a hole, and 0 the area between the
        // outline and the convex hull.
        if (f->info().depth % 2 != 1)
            continue;
        const qint64 a = f->vertex(0)->info(), b = f->vertex(1)->info(), c = f->vertex(2)->info();
        if (a < 0 || b < 0 || c < 0)
            continue;
        result.push_back(quint32(a));
        result.push_back(quint32(b));
        result.push_back(quint32(c));
    }
    return result;
}

namespace {
// Exact equality: QPointF's operator== is fuzzy, and a nearly equal ring may triangulate otherwise.
bool sameCoordinates(const QPointF* a, const QPointF* b, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (!(a[i].x() == b[i].x() && a[i].y() == b[i].y()))
            return false;
    return true;
}
} // namespace

// Sizes are compared before coordinates, so the stored points can be walked ring by ring without
// running past their end. A NaN never equals itself, so input containing one is never taken as
// held.
bool CachedTriangulation::holds(const std::vector<QPointF>& exterior,
                                const std::vector<const std::vector<QPointF>*>& holes) const
{
    if (!m_filled || m_ringSizes.size() != holes.size() + 1 || m_ringSizes[0] != exterior.size())
        return false;
    for (std::size_t i = 0; i < holes.size(); ++i)
        if (m_ringSizes[i + 1] != holes[i]->size())
            return false;
    // Points lie in one flat array, the exterior first and then the holes in order, as triangulate
    // stores them.
    const QPointF* stored = m_points.data();
    if (!sameCoordinates(stored, exterior.data(), exterior.size()))
        return false;
    stored += exterior.size();
    for (const auto* hole : holes) {
        if (!sameCoordinates(stored, hole->data(), hole->size()))
            return false;
        stored += hole->size();
    }
    return true;
}

// The returned reference is to the member itself; the next call with other input overwrites its
// contents.
const std::vector<quint32>& CachedTriangulation::triangulate(const std::vector<QPointF>& exterior,
                                                             const std::vector<const std::vector<QPointF>*>& holes)
{
    if (holds(exterior, holes))
        return m_indices;
    // Runs before the stored input is replaced, so an exception from it leaves the old points with
    // their matching indices.
    m_indices = triangulatePolygon(exterior, holes);
    // Counts real triangulations; a call answered from the stored result does not add to it.
    ++m_runs;
    m_points.assign(exterior.begin(), exterior.end());
    m_ringSizes.assign(1, exterior.size());
    for (const auto* hole : holes) {
        m_points.insert(m_points.end(), hole->begin(), hole->end());
        m_ringSizes.push_back(hole->size());
    }
    m_filled = true;
    return m_indices;
}

} // namespace helpers::geometry
