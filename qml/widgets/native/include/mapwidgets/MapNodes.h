/*
 * Turns the shapes of a geometry container into scene-graph nodes for Qt Quick's renderer. A leaf
 * node is given its style through public fields and is then updated with the container: it first
 * decides whether it is blocked, then refreshes its vertices, then its material. The leaf nodes
 * share this sequence through one template and differ in geometry type, material and the test for
 * being hidden. The polygon nodes group leaf nodes for body, holes and border. The renderer learns
 * of a change through dirty marks, so an edit to geometry, material or blocking needs its mark.
 */
#pragma once

#include "mapwidgets/MapMaterials.h"
#include "mapwidgets/MapProperties.h"
#include "mapwidgets/ShapeGeometries.h"

#include <QSGGeometryNode>
#include <QSGNode>
#include <QSGTexture>

#include <memory>

namespace geometry {
// An opaque declaration with a fixed underlying type is enough to store and pass the enum here.
// The underlying type must stay the same as in the full definition, or the two declarations
// conflict.
enum class VisualGeometryFillType : int;
}

namespace mapwidgets {

// Mixin with the flag that a node's isSubtreeBlocked() returns. Change it through setBlocked():
// writing the field directly leaves out the dirty mark, and the renderer is not told.
class MapNodeBlockifier {
public:
    virtual ~MapNodeBlockifier() = default;
    bool blocked = false;
};

// Stores the flag and marks the node dirty for its subtree-blocked state when it changed.
void setBlocked(QSGNode* node, MapNodeBlockifier& blockifier, bool blocked);

// Gathers one render-geometry type G of a container's shapes into the node's single geometry and
// keeps the material's geo transformation in step; blocks itself when there is nothing to draw.
template<typename G, bool Lock, typename Material>
class AbstractMapGeometryNode : public QSGGeometryNode, public MapGeoTransformationSetter, public MapNodeBlockifier {
public:
    // Starts with no vertices and no indices; the first unblocked update() fills them. Indices are
    // 32 bits wide, so a node may hold more than the 65536 vertices that 16-bit indices can
    // address.
    AbstractMapGeometryNode()
        : m_geometry(G::attributes(), 0, 0, QSGGeometry::UnsignedIntType)
    {
        // QSGGeometry defaults to a triangle strip, which would misread a list of separate
        // triangles.
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        m_geometry.setIndexDataPattern(QSGGeometry::StaticPattern);
        m_geometry.setVertexDataPattern(QSGGeometry::DynamicPattern);
        setGeometry(&m_geometry);
        material = new Material;
        setMaterial(material);
        // The node deletes the material. The geometry is a member and gets no ownership flag,
        // since the base class would otherwise try to delete it.
        setFlag(OwnsMaterial);
    }
    // Members are destroyed before the base class, so the base must drop its pointer to m_geometry
    // first.
    ~AbstractMapGeometryNode() override { setGeometry(nullptr); }

    bool isSubtreeBlocked() const override { return blocked; }
    virtual bool isHidden() const { return false; }
    virtual void updateMaterial() = 0;

    // Not virtual: call it on the concrete node type. `kind` is handed unchanged to the
    // container's queries and selects what this node gathers.
    void update(const std::shared_ptr<AbstractShapeGeometryContainer>& container, int kind)
    {
        // The order matters: the null test guards the calls after it. Leaving here keeps
        // firstUpdate set, so a node that starts out blocked still gets its full build on the
        // first pass that draws.
        if (!container || !container->visibleInView() || !anyShapeVisible(*container) ||
            container->template allEmpty<G>(kind) || isHidden()) {
            setBlocked(this, *this, true);
            return;
        }
        setBlocked(this, *this, false);
        // Also derives the zoom factor: level 2 gives 2^(2 + 8) = 1024 pixels for the world's
        // width.
        setZoomLevel(container->zoomLevel());
        originCoordinate = container->originOffset();
        if (container->template anyDirty<G>(kind) || structureChanged || firstUpdate) {
            // All shapes are locked before gathering starts and released only after it ends, so
            // the gathered arrays come from one locked state. Only the coloured fill nodes ask for
            // this.
            if constexpr (Lock)
                for (AbstractShapeGeometry* shape : container->shapes())
                    shape->lock();
            // The second argument is true for the first build and after a structure change;
            // otherwise only dirtiness led here.
            container->template updateRenderGeometry<G>(&m_geometry, firstUpdate || structureChanged, kind);
            if constexpr (Lock)
                for (AbstractShapeGeometry* shape : container->shapes())
                    shape->unlock();
            // The geometry pointer stays the same, so the mark is what tells the renderer that the
            // contents changed.
            markDirty(DirtyGeometry);
            firstUpdate = false;
        }
        // Runs on each unblocked pass, even with clean geometry, so overrides should compare
        // before they mark anything dirty.
        updateMaterial();
        // A pure pan or zoom ends here: with clean shapes, the new origin or zoom factor reaches
        // the material and no vertex is touched.
        if (material->assignFrom(*this)) {
            setMaterial(material);
            markDirty(DirtyMaterial);
        }
    }

    Material* material = nullptr;
    bool firstUpdate = true;
    bool structureChanged = false;

protected:
    QSGGeometry& nodeGeometry() { return m_geometry; }
    // For subclasses after they edit the material in place. Setting the same pointer again does
    // not delete it, although the node owns it.
    void materialChanged()
    {
        setMaterial(material);
        markDirty(DirtyMaterial);
    }

private:
    friend class MapGeometryTestAccess;
    static bool anyShapeVisible(const AbstractShapeGeometryContainer& container)
    {
        for (AbstractShapeGeometry* shape : container.shapeGeometries())
            if (shape->visible)
                return true;
        return false;
    }

    QSGGeometry m_geometry;
};

class MapMultiPointNode : public AbstractMapGeometryNode<MapPointGeometry, false, MapPointMaterial> {
public:
    // Borrowed, not owned. This node does not override isHidden(), so a null pointer here does not
    // block it and updateMaterial() is still reached.
    MapPointProperties* properties = nullptr;
    void updateMaterial() override;
};

class MapPolygonBorderNode : public AbstractMapGeometryNode<MapPolygonBordersGeometry, false, MapPolygonBorderMaterial> {
public:
    MapBorderProperties* properties = nullptr;
    bool showInnerHighlight = false;
    void updateMaterial() override;
};

template<typename G>
class MapPolygonColoredNode : public AbstractMapGeometryNode<G, true, MapPolygonColorMaterial> {
public:
    bool visible = false;
    QColor color;
    // The comparison is exact: it matches black with zero alpha, while another colour with zero
    // alpha still counts as drawable.
    bool isHidden() const override { return color == QColor(Qt::transparent) || !visible; }
    void updateMaterial() override
    {
        // The base class depends on G, so its members are found only through `this->`.
        if (this->material->color() != color) {
            this->material->setColor(color);
            this->materialChanged();
        }
    }
};

template<typename G>
class MapPolygonTexturedNode : public AbstractMapGeometryNode<G, false, MapPolygonTextureMaterial> {
public:
    MapPolygonTexturedNode()
    {
        this->material->setHorizontalWrapMode(QSGTexture::Repeat);
        this->material->setVerticalWrapMode(QSGTexture::Repeat);
    }
    bool visible = false;
    QColor color;
    // Borrowed: neither this node nor its material deletes the texture, so it must outlive their
    // use of it.
    QSGTexture* texture = nullptr;
    // Bound without a texture with pixels, the fill would leave the renderer nothing to sample and
    // break the map's frame; such a fill draws nothing instead.
    bool isHidden() const override
    {
        return color == QColor(Qt::transparent) || !visible || !texture || texture->textureSize().isEmpty();
    }
    void updateMaterial() override
    {
        bool changed = false;
        // update() gets here only when isHidden() is false, so the texture is non-null and has
        // pixels.
        if (this->material->texture() != texture) {
            this->material->setTexture(texture);
            changed = true;
        }
        if (this->material->color != color) {
            this->material->color = color;
            changed = true;
        }
        if (changed)
            this->materialChanged();
    }
};

// What the multipolygon item hands its polygon nodes.
struct PolygonNodeUpdateData {
    QColor color;
    bool filled = true;
    QSGTexture* fillTexture = nullptr;
    QSGTexture* holeTexture = nullptr;
    MapBorderProperties* border = nullptr;
    std::shared_ptr<AbstractShapeGeometryContainer> container;
};

// The editable polygon: body fill, hole fill (each coloured, textured or none) and its border.
class MapPolygonNode : public QSGNode, public MapNodeBlockifier {
public:
    MapPolygonNode(geometry::VisualGeometryFillType fillType, geometry::VisualGeometryFillType holeType);
    bool isSubtreeBlocked() const override { return blocked; }
    virtual void update(const PolygonNodeUpdateData& data);

    geometry::VisualGeometryFillType fillType() const { return m_fillType; }
    geometry::VisualGeometryFillType holeType() const { return m_holeType; }

protected:
    void updateFills(const PolygonNodeUpdateData& data, bool structureChanged);

    // Coloured and textured fills are different template instances and their update() is not
    // virtual, so the plain pointer must be cast to the concrete type before updating.
    QSGNode* m_bodyNode = nullptr;
    QSGNode* m_holeNode = nullptr;
    MapPolygonBorderNode* m_borderNode = nullptr;
    bool m_firstUpdate = true;
    geometry::VisualGeometryFillType m_fillType;
    geometry::VisualGeometryFillType m_holeType;
};

// Every polygon but the editable one; polygons with holes get their border from a second node.
class MapMultiPolygonNode : public MapPolygonNode {
public:
    MapMultiPolygonNode(geometry::VisualGeometryFillType fillType, geometry::VisualGeometryFillType holeType);
    void update(const PolygonNodeUpdateData& data) override;

private:
    MapPolygonBorderNode* m_holesBorderNode = nullptr;
};

// The dashed frame around the item's content.
class DashedBoundingBoxNode : public AbstractMapGeometryNode<DashedBoundingBoxGeometry, false, DashedBoundingBoxMaterial> {
public:
    DashedBoundingBoxProperties* properties = nullptr;
    // The null test comes first, so a frame without properties is hidden rather than dereferenced.
    bool isHidden() const override { return !properties || !properties->visible(); }
    void updateMaterial() override;
    // Hides the base's two-argument update(), which then needs a qualified call.
    void update(const std::shared_ptr<AbstractShapeGeometryContainer>& container);
};

} // namespace mapwidgets
