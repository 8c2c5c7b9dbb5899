/*
 * Turns rings and points in local coordinates into the vertices and indices that the Qt Quick
 * scene graph draws. Each writeVertices starts at vertexOffset in a buffer that geometries can
 * share, stops at vertexTotal and returns the offset moved on by its full point count, even when
 * the buffer was too short. A border needs a fixed order: storeRing, then buildIndices, with
 * isHole and isClockwise set before its vertices are written.
 */
#include "mapwidgets/RenderGeometries.h"

#include <algorithm>
#include <cmath>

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

// Stores each point 8 times in a row, so that entry 8 * k is point k, as the other border methods
// expect. A closing copy is dropped: A B C A gives 3 points and 24 entries.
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
    // Point k gets two triangles over its own entries 2 to 5 and two that join its entries 6 and 7
    // to entries 0 and 1 of the next point. With 3 points the last one has s = 18, so s + 6 and s
    // + 7 are 24 and 25; the remainder by n = 24 makes them 0 and 1, which closes the ring.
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
    // Exteriors are written clockwise and holes the other way round, whatever order their points
    // came in.
    const bool reversed = isHole == isClockwise;
    const int m = n / 8;
    const auto point = [this](int k) -> const QPointF& { return points[std::size_t(8 * k)]; };
    // Lengths along the ring in single precision, from the stored points.
    std::vector<float> lengths(std::size_t(m), 0.0f);
    const auto distance = [&](int a, int b) {
        const float dx = float(point(a).x() - point(b).x());
        const float dy = float(point(a).y() - point(b).y());
        return std::sqrt(dx * dx + dy * dy);
    };
    for (int k = 1; k < m; ++k)
        lengths[std::size_t(k)] = lengths[std::size_t(k - 1)] + distance(k, k - 1);
    // For (0, 0), (3, 0), (3, 4) the lengths are 0, 3 and 7 and the perimeter is 12. Point 0
    // carries both 0 and 12, because it opens and closes the ring.
    const float perimeter = lengths[std::size_t(m - 1)] + distance(0, m - 1);
    // The 8 entries of a point are alike: whichever of them the walk starts from, the entries 8
    // before and after it belong to the neighbouring points. So each point's vertex is made once
    // and written 8 times, to the buffer slots its entries take in walking order.
    const int available = std::min(n, vertexTotal - vertexOffset);
    for (int j = 0; 8 * j < available; ++j) {
        const int k = reversed ? m - 1 - j : j;
        // Adding m - 1 instead of taking 1 away keeps the remainder from turning negative at k =
        // 0.
        const int before = reversed ? (k + 1) % m : (k + m - 1) % m;
        const int after = reversed ? (k + m - 1) % m : (k + 1) % m;
        shader::MapPolygonBorderVertex2D v;
        v.vertex[0] = float(point(k).x());
        v.vertex[1] = float(point(k).y());
        v.previous[0] = float(point(before).x());
        v.previous[1] = float(point(before).y());
        v.next[0] = float(point(after).x());
        v.next[1] = float(point(after).y());
        v.windingReversed = reversed ? 1.0f : 0.0f;
        v.cumulativeLengthMap = lengths[std::size_t(k)];
        v.cumulativeLengthWrap = k == 0 ? perimeter : 0.0f;
        v.isFirstPoint = k == 0 ? 1.0f : 0.0f;
        std::fill_n(out + vertexOffset + 8 * j, std::min(8, available - 8 * j), v);
    }
    return vertexOffset + n;
}

const QSGGeometry::AttributeSet& MapPolygonBorderGeometry::attributes()
{
    // Static, because QSGGeometry keeps a reference to the attribute set and not a copy.
    static const QSGGeometry::Attribute list[] = {
        floats(0, 2, QSGGeometry::PositionAttribute), floats(1, 2), floats(2, 2), floats(3, 1),
        floats(4, 1), floats(5, 1), floats(6, 1),
    };
    static const QSGGeometry::AttributeSet set = {7, sizeof(shader::MapPolygonBorderVertex2D), list};
    return set;
}

// Returns true only when the indices had to be made, so that the caller knows to mark them dirty
// along with the vertices.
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

} // namespace mapwidgets
