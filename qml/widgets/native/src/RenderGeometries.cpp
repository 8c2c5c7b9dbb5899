#include "mapwidgets/RenderGeometries.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cmath>
#include <list>
#include <unordered_set>

namespace mapwidgets {

namespace {

QSGGeometry::Attribute floats(int position, int tupleSize, QSGGeometry::AttributeType type = QSGGeometry::UnknownAttribute)
{
    return QSGGeometry::Attribute::createWithAttributeType(position, tupleSize, QSGGeometry::FloatType, type);
}

} // namespace

int MapPolygonFillingGeometry::writeVertices(void* vertexData, int vertexTotal, int vertexOffset)
{
    auto* out = static_cast<QSGGeometry::TexturedPoint2D*>(vertexData);
    const int n = int(points.size());
    for (int i = 0; i < n && vertexOffset + i < vertexTotal; ++i) {
        const QPointF& p = points[std::size_t(i)];
        const QPointF t = textureCoordinate ? textureCoordinate(p) : QPointF();
        out[vertexOffset + i].set(float(p.x()), float(p.y()), float(t.x()), float(t.y()));
    }
    return vertexOffset + n;
}

const QSGGeometry::AttributeSet& MapPolygonFillingGeometry::attributes()
{
    return QSGGeometry::defaultAttributes_TexturedPoint2D();
}

void MapPolygonBorderGeometry::storeRing(const std::vector<QPointF>& ring)
{
    std::size_t m = ring.size();
    if (m > 1 && ring.front() == ring.back())
        --m;
    points.clear();
    points.reserve(8 * m);
    for (std::size_t k = 0; k < m; ++k)
        points.insert(points.end(), 8, ring[k]);
}

void MapPolygonBorderGeometry::buildIndices()
{
    indices.clear();
    const quint32 n = quint32(points.size());
    if (n == 0)
        return;
    indices.reserve(points.size() / 8 * 12);
    for (quint32 k = 0; k < n / 8; ++k) {
        const quint32 s = 8 * k + 2;
        const quint32 triangles[12] = {s, s + 1, s + 2, s + 3, s + 2, s + 1, s + 4, s + 5, s + 6, s + 7, s + 6, s + 5};
        for (quint32 index : triangles)
            indices.push_back(index % n);
    }
}

int MapPolygonBorderGeometry::writeVertices(void* vertexData, int vertexTotal, int vertexOffset)
{
    const int n = int(points.size());
    if (n == 0)
        return vertexOffset;
    auto* out = static_cast<shader::MapPolygonBorderVertex2D*>(vertexData);
    const bool reversed = isHole == isClockwise;
    const int step = reversed ? -8 : 8;
    const int m = n / 8;
    // Lengths along the ring in single precision, from the stored points.
    std::vector<float> lengths(std::size_t(m), 0.0f);
    const auto distance = [&](int a, int b) {
        const float dx = float(points[std::size_t(8 * a)].x() - points[std::size_t(8 * b)].x());
        const float dy = float(points[std::size_t(8 * a)].y() - points[std::size_t(8 * b)].y());
        return std::sqrt(dx * dx + dy * dy);
    };
    for (int k = 1; k < m; ++k)
        lengths[std::size_t(k)] = lengths[std::size_t(k - 1)] + distance(k, k - 1);
    const float perimeter = lengths[std::size_t(m - 1)] + distance(0, m - 1);
    const auto wrap = [n](int g) { return ((g % n) + n) % n; };
    for (int i = 0; i < n; ++i) {
        if (vertexOffset + i >= vertexTotal)
            break;
        const int g = reversed ? n - 1 - i : i;
        const QPointF& p = points[std::size_t(g)];
        const QPointF& previous = points[std::size_t(wrap(g - step))];
        const QPointF& next = points[std::size_t(wrap(g + step))];
        const int k = g / 8;
        auto& v = out[vertexOffset + i];
        v.vertex[0] = float(p.x());
        v.vertex[1] = float(p.y());
        v.previous[0] = float(previous.x());
        v.previous[1] = float(previous.y());
        v.next[0] = float(next.x());
        v.next[1] = float(next.y());
        v.windingReversed = reversed ? 1.0f : 0.0f;
        v.cumulativeLengthMap = lengths[std::size_t(k)];
        v.cumulativeLengthWrap = k == 0 ? perimeter : 0.0f;
        v.isFirstPoint = k == 0 ? 1.0f : 0.0f;
    }
    return vertexOffset + n;
}

const QSGGeometry::AttributeSet& MapPolygonBorderGeometry::attributes()
{
    static const QSGGeometry::Attribute list[] = {
        floats(0, 2, QSGGeometry::PositionAttribute), floats(1, 2), floats(2, 2), floats(3, 1),
        floats(4, 1), floats(5, 1), floats(6, 1),
    };
    static const QSGGeometry::AttributeSet set = {7, sizeof(shader::MapPolygonBorderVertex2D), list};
    return set;
}

bool MapPointGeometry::setQuad(const QPointF& point)
{
    points.assign(4, point);
    if (!indices.empty())
        return false;
    indices = {0, 1, 2, 3, 2, 1};
    return true;
}

int MapPointGeometry::writeVertices(void* vertexData, int vertexTotal, int vertexOffset)
{
    auto* out = static_cast<QSGGeometry::Point2D*>(vertexData);
    const int n = int(points.size());
    for (int i = 0; i < n && vertexOffset + i < vertexTotal; ++i)
        out[vertexOffset + i].set(float(points[std::size_t(i)].x()), float(points[std::size_t(i)].y()));
    return vertexOffset + n;
}

const QSGGeometry::AttributeSet& MapPointGeometry::attributes()
{
    return QSGGeometry::defaultAttributes_Point2D();
}

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
struct FaceInfo {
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
    flood(cdt.infinite_face(), 0);
    while (!border.empty()) {
        const Cdt::Edge e = border.front();
        border.pop_front();
        Cdt::Face_handle n = e.first->neighbor(e.second);
        if (n->info().depth == -1)
            flood(n, e.first->info().depth + 1);
    }
}

} // namespace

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
                ++next;
                continue;
            }
            Cdt::Vertex_handle v = cdt.insert(Kernel::Point_2(p.x(), p.y()));
            v->info() = next++;
            ours.insert(&*v);
            handles.push_back(v);
        }
        for (std::size_t i = 0; i < handles.size(); ++i) {
            const auto a = handles[i];
            const auto b = handles[(i + 1) % handles.size()];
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

} // namespace mapwidgets
