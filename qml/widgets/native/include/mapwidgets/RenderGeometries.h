#pragma once

#include <QPointF>
#include <QSGGeometry>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// CPU-side vertex and index data of the drawable pieces of a map item, in double precision and
// local units (normalised Web Mercator minus a reference coordinate), written as floats into the
// one QSGGeometry of a scene-graph node.
namespace mapwidgets {

namespace shader {
struct MapPolygonBorderVertex2D {
    float vertex[2];
    float previous[2];
    float next[2];
    float windingReversed;
    float cumulativeLengthMap;
    float cumulativeLengthWrap;
    float isFirstPoint;
};
struct BoundingBoxVertex2D {
    float vertex[2];
    float size[2];
};
} // namespace shader

// Dirty bits: 1 = the indices (the structure) changed, 2 = the vertices changed.
class AbstractBaseRenderGeometry {
public:
    virtual ~AbstractBaseRenderGeometry() = default;

    int dirtyBits() const { return m_dirty; }
    void clearDirty() { m_dirty = 0; }
    void setDirtyBits(int bits, bool on = true) { m_dirty = on ? (m_dirty | bits) : (m_dirty & ~bits); }

    virtual void clear() = 0;
    virtual void clearVertices() = 0;
    virtual void clearIndices() = 0;
    virtual bool isEmpty() const = 0;
    virtual int indexCount() const = 0;
    virtual int vertexCount() const = 0;
    // Writes the vertices at vertexOffset and the indices (rebased by vertexOffset) at
    // indexOffset; returns the next (vertex, index) offsets.
    virtual std::pair<int, int> write(quint32* indexData, int indexTotal, void* vertexData, int vertexTotal,
                                      int indexOffset, int vertexOffset) = 0;
    // Writes the vertices only; returns the next vertex offset.
    virtual int writeVertices(void* vertexData, int vertexTotal, int vertexOffset) = 0;

private:
    int m_dirty = 0;
};

template<typename Vertex>
class AbstractRenderGeometry : public AbstractBaseRenderGeometry {
public:
    using VertexType = Vertex;

    std::vector<quint32> indices;
    std::vector<QPointF> points;

    void clear() override
    {
        indices.clear();
        points.clear();
    }
    void clearVertices() override { points.clear(); }
    void clearIndices() override { indices.clear(); }
    bool isEmpty() const override { return indices.empty(); }
    int indexCount() const override { return int(indices.size()); }
    int vertexCount() const override { return int(points.size()); }
    std::pair<int, int> write(quint32* indexData, int indexTotal, void* vertexData, int vertexTotal, int indexOffset,
                              int vertexOffset) override
    {
        const int next = writeVertices(vertexData, vertexTotal, vertexOffset);
        const int count = std::min(int(indices.size()), std::max(0, indexTotal - indexOffset));
        quint32* out = indexData + indexOffset;
        const quint32 base = quint32(vertexOffset);
        for (int j = 0; j < count; ++j)
            out[j] = base + indices[std::size_t(j)];
        return {next, indexOffset + int(indices.size())};
    }
};

// A render geometry made of a list of render geometries of one type, written one after another.
// Only the element list is used, not the members inherited from the element type.
template<typename Element, typename Vertex>
class RenderGeometryContainer : public Element {
    static_assert(std::is_same_v<typename Element::VertexType, Vertex>, "the elements write this vertex type");

public:
    std::vector<Element> elements;

    void clear() override
    {
        for (auto& e : elements)
            e.clear();
        elements.clear();
    }
    void clearVertices() override
    {
        for (auto& e : elements)
            e.clearVertices();
    }
    void clearIndices() override
    {
        for (auto& e : elements)
            e.clearIndices();
    }
    bool isEmpty() const override { return elements.empty(); }
    int indexCount() const override
    {
        int n = 0;
        for (const auto& e : elements)
            n += e.indexCount();
        return n;
    }
    int vertexCount() const override
    {
        int n = 0;
        for (const auto& e : elements)
            n += e.vertexCount();
        return n;
    }
    std::pair<int, int> write(quint32* indexData, int indexTotal, void* vertexData, int vertexTotal, int indexOffset,
                              int vertexOffset) override
    {
        std::pair<int, int> offsets{vertexOffset, indexOffset};
        for (auto& e : elements)
            offsets = e.write(indexData, indexTotal, vertexData, vertexTotal, offsets.second, offsets.first);
        return offsets;
    }
    int writeVertices(void* vertexData, int vertexTotal, int vertexOffset) override
    {
        for (auto& e : elements)
            vertexOffset = e.writeVertices(vertexData, vertexTotal, vertexOffset);
        return vertexOffset;
    }
};

// A triangulated area: position and texture coordinate (both local units) per vertex.
class MapPolygonFillingGeometry : public AbstractRenderGeometry<QSGGeometry::TexturedPoint2D> {
public:
    std::function<QPointF(const QPointF&)> textureCoordinate;

    int writeVertices(void* vertexData, int vertexTotal, int vertexOffset) override;
    static const QSGGeometry::AttributeSet& attributes();
};

// One fill per hole, in hole order.
class MapPolygonHolesFillingGeometry
    : public RenderGeometryContainer<MapPolygonFillingGeometry, QSGGeometry::TexturedPoint2D> {};

// The border line of one ring: every ring point stored 8 times in a row (the shader gives each
// copy its role from the vertex number modulo 8).
class MapPolygonBorderGeometry : public AbstractRenderGeometry<shader::MapPolygonBorderVertex2D> {
public:
    bool isHole = true;
    bool isClockwise = true;

    // Stores the ring; a repeated closing point is dropped.
    void storeRing(const std::vector<QPointF>& ring);
    // 12 indices per stored point: the join at the point and the segment to the next one.
    void buildIndices();
    int writeVertices(void* vertexData, int vertexTotal, int vertexOffset) override;
    static const QSGGeometry::AttributeSet& attributes();
};

// Element 0 is the exterior ring, element i + 1 hole i.
class MapPolygonBordersGeometry
    : public RenderGeometryContainer<MapPolygonBorderGeometry, shader::MapPolygonBorderVertex2D> {};

// The quad of one point or cluster mark: 4 vertices at the point, indices 0 1 2 3 2 1.
class MapPointGeometry : public AbstractRenderGeometry<QSGGeometry::Point2D> {
public:
    // True when it created the indices.
    bool setQuad(const QPointF& point);
    int writeVertices(void* vertexData, int vertexTotal, int vertexOffset) override;
    static const QSGGeometry::AttributeSet& attributes();
};

class BoundingBoxGeometry : public AbstractRenderGeometry<shader::BoundingBoxVertex2D> {};

} // namespace mapwidgets
