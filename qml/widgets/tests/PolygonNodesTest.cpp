// The polygon nodes over a multipolygon container, as the multipolygon item drives them: which
// node draws which polygons, when the nodes block, the fill colours and textures, and when their
// buffers are written again.

#include "mapwidgets/MapNodes.h"
#include "MapGeometryTestAccess.h"
#include "mapwidgets/MapProperties.h"
#include "mapwidgets/ShapeGeometries.h"

#include "kwproject/models/VisualGeometryTypes.h"

#include "MapTestSupport.h"

#include <QSGTexture>

#include <gtest/gtest.h>

#include <memory>

using namespace mapwidgets;
using geometry::VisualGeometryFillType;

namespace {

// A texture that is never uploaded: the nodes only look at its size and identity.
class PatternTexture : public QSGTexture {
public:
    explicit PatternTexture(qint64 key) : m_key(key) {}
    qint64 comparisonKey() const override { return m_key; }
    QSize textureSize() const override { return {8, 8}; }
    bool hasAlphaChannel() const override { return false; }
    bool hasMipmaps() const override { return false; }

private:
    qint64 m_key;
};

QGeoPolygon square(double lat, double lon, double size, bool withHole = false)
{
    QGeoPolygon p({{lat, lon}, {lat, lon + size}, {lat - size, lon + size}, {lat - size, lon}});
    if (withHole) {
        const double d = size / 4;
        p.addHole(QList<QGeoCoordinate>{{lat - d, lon + d}, {lat - d, lon + 2 * d}, {lat - 2 * d, lon + 2 * d}});
    }
    return p;
}

const QGeoRectangle inView({51, 7}, {49, 9});
const QGeoRectangle farAway({52, 7.9}, {51, 8.3}); // the content lies below it

// The item's two polygon nodes over one container, updated in the item's order.
struct Scene {
    std::shared_ptr<PolygonShapeGeometryContainer> container = std::make_shared<PolygonShapeGeometryContainer>();
    MapBorderProperties border;
    MapMultiPolygonNode all;
    MapPolygonNode editable;
    PolygonNodeUpdateData data;

    Scene(VisualGeometryFillType fill, VisualGeometryFillType holes)
        : all(fill, holes)
        , editable(fill, holes)
    {
        data.color = QColor(Qt::red);
        data.border = &border;
        data.container = container;
        container->setViewportSize({800, 800});
        container->setZoomLevel(12);
        container->setVisibleRegion(inView);
    }
    void show(const QList<QGeoPolygon>& polygons, int current)
    {
        container->setCurrentIndex(current);
        container->setGeoPolygons(polygons);
        container->updateGeometries();
    }
    void draw()
    {
        all.update(data);
        container->setCurrentGeometryMode(1);
        editable.update(data);
        container->setCurrentGeometryMode(0);
        container->clearCurrentIndexChanged();
    }
};

QSGGeometryNode* child(QSGNode& node, int i)
{
    return static_cast<QSGGeometryNode*>(node.childAtIndex(i));
}

int vertices(QSGNode& node, int i)
{
    return child(node, i)->geometry()->vertexCount();
}

bool blocked(QSGNode& node, int i)
{
    return child(node, i)->isSubtreeBlocked();
}

} // namespace

TEST(PolygonNodes, TheEditablePolygonHasItsOwnNode)
{
    // Children of both: the body fill, then the border (and the holes' border for the others).
    Scene scene(VisualGeometryFillType::COLORED, VisualGeometryFillType::INVISIBLE);
    const QList<QGeoPolygon> polygons = {square(50.1, 8.0, 0.05), square(50.0, 8.2, 0.05, true)};

    scene.show(polygons, -1);
    scene.draw();
    EXPECT_TRUE(scene.editable.isSubtreeBlocked());
    ASSERT_FALSE(scene.all.isSubtreeBlocked());
    EXPECT_EQ(vertices(scene.all, 0), 4 + 4 + 3); // every body fill, the holes' points cut out
    EXPECT_EQ(vertices(scene.all, 1), 8 * 4);     // the border of the polygon without holes
    EXPECT_EQ(vertices(scene.all, 2), 8 * (4 + 3)); // the borders of the one with a hole

    scene.show(polygons, 1);
    scene.draw();
    ASSERT_FALSE(scene.all.isSubtreeBlocked());
    EXPECT_EQ(vertices(scene.all, 0), 4);
    EXPECT_TRUE(blocked(scene.all, 2)) << "no other polygon has holes";
    ASSERT_FALSE(scene.editable.isSubtreeBlocked());
    EXPECT_EQ(vertices(scene.editable, 0), 4 + 3);
    EXPECT_EQ(vertices(scene.editable, 1), 8 * (4 + 3));

    // A single polygon that is the editable one is drawn by its own node only.
    scene.show({polygons[0]}, 0);
    scene.draw();
    EXPECT_TRUE(scene.all.isSubtreeBlocked());
    ASSERT_FALSE(scene.editable.isSubtreeBlocked());
    EXPECT_EQ(vertices(scene.editable, 1), 8 * 4);
}

TEST(PolygonNodes, FillColoursAndTextures)
{
    const QList<QGeoPolygon> polygons = {square(50.1, 8.0, 0.05, true)};
    {
        // A transparent colour hides the coloured fills; the border stays.
        Scene scene(VisualGeometryFillType::COLORED, VisualGeometryFillType::COLORED);
        scene.data.color = QColor(Qt::transparent);
        scene.show(polygons, -1);
        scene.draw();
        ASSERT_FALSE(scene.all.isSubtreeBlocked());
        EXPECT_TRUE(blocked(scene.all, 0));
        EXPECT_TRUE(blocked(scene.all, 1));
        EXPECT_FALSE(blocked(scene.all, 3));
    }

    PatternTexture fillTexture(1), holeTexture(2);
    struct Case {
        const char* name;
        bool filled;
        bool bodyShown;
        bool holesShown;
    };
    for (const Case& c : {Case{"filled", true, true, false}, Case{"not filled", false, false, true}}) {
        SCOPED_TRACE(c.name);
        Scene scene(VisualGeometryFillType::TEXTURED, VisualGeometryFillType::TEXTURED);
        scene.data.color = QColor(255, 0, 0, 64);
        scene.data.filled = c.filled;
        scene.data.fillTexture = &fillTexture;
        scene.data.holeTexture = &holeTexture;
        scene.show(polygons, -1);
        scene.draw();
        ASSERT_FALSE(scene.all.isSubtreeBlocked());
        auto* body = static_cast<MapPolygonTexturedNode<MapPolygonFillingGeometry>*>(child(scene.all, 0));
        auto* holes = static_cast<MapPolygonTexturedNode<MapPolygonHolesFillingGeometry>*>(child(scene.all, 1));
        EXPECT_EQ(!body->isSubtreeBlocked(), c.bodyShown);
        EXPECT_EQ(!holes->isSubtreeBlocked(), c.holesShown);
        // A texture is drawn in opaque white: the colour's alpha does not fade it.
        auto* shown = c.bodyShown ? static_cast<QSGGeometryNode*>(body) : holes;
        auto* material = static_cast<MapPolygonTextureMaterial*>(shown->material());
        EXPECT_EQ(material->color, QColor::fromRgbF(1, 1, 1, 1));
        EXPECT_EQ(material->texture(), c.bodyShown ? &fillTexture : &holeTexture);
    }
}

TEST(PolygonNodes, BuffersAreWrittenAgainOnlyForNewContent)
{
    Scene scene(VisualGeometryFillType::COLORED, VisualGeometryFillType::INVISIBLE);
    QList<QGeoPolygon> polygons = {square(50.1, 8.0, 0.05), square(50.0, 8.2, 0.05)};
    scene.show(polygons, -1);
    scene.draw();
    ASSERT_FALSE(scene.all.isSubtreeBlocked());
    QSGGeometry* borders = child(scene.all, 1)->geometry();
    auto* border = static_cast<shader::MapPolygonBorderVertex2D*>(borders->vertexData());
    const float x = border[0].vertex[0];

    // A list of the same length keeps its shape geometries.
    const QList<AbstractShapeGeometry*> shapes = scene.container->shapes();
    polygons[1].replaceCoordinate(0, {50.01, 8.2});
    scene.show(polygons, -1);
    EXPECT_EQ(scene.container->shapes(), shapes);
    EXPECT_FALSE(mapwidgets::MapGeometryTestAccess::listChanged(*scene.container));
    scene.draw();

    // Out of view every node blocks and keeps its buffers; back in view, nothing changed, so
    // nothing is written (the mark left in the buffer stays).
    scene.container->setVisibleRegion(farAway);
    scene.container->updateGeometries();
    ASSERT_FALSE(scene.container->visibleInView());
    scene.draw();
    EXPECT_TRUE(scene.all.isSubtreeBlocked());
    EXPECT_TRUE(scene.editable.isSubtreeBlocked());
    EXPECT_EQ(borders->vertexCount(), 2 * 8 * 4);
    border = static_cast<shader::MapPolygonBorderVertex2D*>(borders->vertexData());
    border[0].vertex[0] = 12345.0f;
    scene.container->setVisibleRegion(inView);
    scene.container->updateGeometries();
    scene.draw();
    ASSERT_FALSE(scene.all.isSubtreeBlocked());
    border = static_cast<shader::MapPolygonBorderVertex2D*>(borders->vertexData());
    EXPECT_EQ(border[0].vertex[0], 12345.0f);

    // Another length makes every shape anew and every node writes its buffers again.
    polygons.append(square(49.9, 8.0, 0.05));
    scene.show(polygons, -1);
    EXPECT_TRUE(mapwidgets::MapGeometryTestAccess::listChanged(*scene.container));
    scene.draw();
    EXPECT_EQ(borders->vertexCount(), 3 * 8 * 4);
    border = static_cast<shader::MapPolygonBorderVertex2D*>(borders->vertexData());
    EXPECT_EQ(border[0].vertex[0], x);
}

TEST(PolygonNodes, CustomBoundingBoxReplacesTheComputedBounds)
{
    const QGeoRectangle custom({50.5, 7.5}, {49.5, 8.5});
    PolygonShapeGeometryContainer container;
    container.setCustomBoundingBox(custom);
    container.setGeoPolygons({square(50.1, 8.0, 0.05)});
    EXPECT_EQ(container.bounds(), custom);
    ASSERT_TRUE(container.boundingBoxGeometry());
    EXPECT_EQ(container.boundingBoxGeometry()->rectangle(), custom);
    PolygonShapeGeometryContainer reference;
    reference.setReferenceCoordinateIfUnset(custom);
    EXPECT_EQ(mapwidgets::MapGeometryTestAccess::referenceCoordinate(container), mapwidgets::MapGeometryTestAccess::referenceCoordinate(reference));
}
