#include "mapwidgets/RenderGeometries.h"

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

} // namespace mapwidgets
