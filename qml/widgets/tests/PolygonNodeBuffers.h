#pragma once

// The three polygon node buffers of a multipolygon container, as its nodes fill them, and their
// comparison byte for byte: what the scene graph would draw from two containers.

#include "mapwidgets/ShapeGeometries.h"

#include <QSGGeometry>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace tillora::testing {

struct PolygonNodeBuffers {
    QSGGeometry fill{mapwidgets::MapPolygonFillingGeometry::attributes(), 0, 0, QSGGeometry::UnsignedIntType};
    QSGGeometry holes{mapwidgets::MapPolygonFillingGeometry::attributes(), 0, 0, QSGGeometry::UnsignedIntType};
    QSGGeometry borders{mapwidgets::MapPolygonBorderGeometry::attributes(), 0, 0, QSGGeometry::UnsignedIntType};

    // force: a node's first update; otherwise only what the dirty bits ask for is rewritten.
    void write(mapwidgets::AbstractShapeGeometryContainer& container, bool force)
    {
        container.updateRenderGeometry<mapwidgets::MapPolygonFillingGeometry>(&fill, force, 0);
        container.updateRenderGeometry<mapwidgets::MapPolygonHolesFillingGeometry>(&holes, force, 0);
        container.updateRenderGeometry<mapwidgets::MapPolygonBordersGeometry>(&borders, force, 0);
    }
};

// The buffers of the other polygons' node and of the edited polygon's node.
struct MultiPolygonBuffers {
    PolygonNodeBuffers others;
    PolygonNodeBuffers edited;

    void write(mapwidgets::AbstractShapeGeometryContainer& container, bool force)
    {
        others.write(container, force);
        container.setCurrentGeometryMode(1);
        edited.write(container, force);
        container.setCurrentGeometryMode(0);
    }
};

inline void expectSameBuffer(const QSGGeometry& a, const QSGGeometry& b, const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(a.vertexCount(), b.vertexCount());
    ASSERT_EQ(a.indexCount(), b.indexCount());
    ASSERT_EQ(a.sizeOfVertex(), b.sizeOfVertex());
    EXPECT_EQ(std::memcmp(a.vertexData(), b.vertexData(), std::size_t(a.vertexCount()) * std::size_t(a.sizeOfVertex())), 0)
        << "vertices differ";
    const std::vector<quint32> ia(a.indexDataAsUInt(), a.indexDataAsUInt() + a.indexCount());
    const std::vector<quint32> ib(b.indexDataAsUInt(), b.indexDataAsUInt() + b.indexCount());
    EXPECT_EQ(ia, ib) << "indices differ";
}

inline void expectSameBuffers(const MultiPolygonBuffers& a, const MultiPolygonBuffers& b)
{
    expectSameBuffer(a.others.fill, b.others.fill, "body fills");
    expectSameBuffer(a.others.holes, b.others.holes, "hole fills");
    expectSameBuffer(a.others.borders, b.others.borders, "borders");
    expectSameBuffer(a.edited.fill, b.edited.fill, "edited body fill");
    expectSameBuffer(a.edited.holes, b.edited.holes, "edited hole fills");
    expectSameBuffer(a.edited.borders, b.edited.borders, "edited borders");
}

} // namespace tillora::testing
