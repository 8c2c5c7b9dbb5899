/*
 * Keeps Qt scene graph nodes for map points, polygons, borders and a dashed bounding box in step
 * with their geometry container and display properties. The polygon and box updates first decide
 * whether the node is blocked; only an unblocked node passes state on to its children or rewrites
 * its geometry. Materials are copied field by field and reported as changed only when a value
 * differs. MapPolygonNode and MapMultiPolygonNode share the fill code and use the container's
 * current index and shape count to settle which of them draws.
 */
#include "mapwidgets/MapNodes.h"

#include "kwproject/models/VisualGeometryTypes.h"

#include <cmath>
#include <limits>

namespace mapwidgets {

using geometry::VisualGeometryFillType;

// The renderer looks at a node's blocked state again only after DirtySubtreeBlocked, so the flag
// and the mark have to change together. Callers here pass the same object as node and blockifier.
void setBlocked(QSGNode* node, MapNodeBlockifier& blockifier, bool blocked)
{
    if (blockifier.blocked == blocked)
        return;
    blockifier.blocked = blocked;
    node->markDirty(QSGNode::DirtySubtreeBlocked);
}

namespace {
// Copies a value into a material member when it differs; tells whether it did.
struct MaterialCopy {
    // Only ever set, so one instance sums up a whole run of copies; each update needs a fresh one.
    bool changed = false;
    // Two type parameters let a material member and its property differ in type, as long as they
    // compare and assign.
    template<typename T, typename V>
    void operator()(T& target, const V& value)
    {
        if (target != value) {
            target = value;
            changed = true;
        }
    }
};
} // namespace

void MapMultiPointNode::updateMaterial()
{
    // Without properties the material keeps its last values and nothing is reported.
    if (!properties)
        return;
    MaterialCopy copy;
    copy(material->color, properties->color());
    copy(material->highlightColor, properties->highlightColor());
    copy(material->highlightEnabled, properties->highlightEnabled());
    bool changed = false;
    // Compared as int, so a stored 4.0 matches a property of 4. This bypasses MaterialCopy, hence
    // the second flag that is joined in below.
    if (int(material->highlightWidth) != properties->highlightWidth()) {
        material->highlightWidth = properties->highlightWidth();
        changed = true;
    }
    copy(material->radius, properties->radius());
    if (copy.changed || changed)
        materialChanged();
}

void MapPolygonBorderNode::updateMaterial()
{
    if (!properties)
        return;
    MaterialCopy copy;
    copy(material->color, properties->color());
    copy(material->dashSize, properties->dashSize());
    copy(material->gapSize, properties->dashGapSize());
    copy(material->highlightColor, properties->highlightColor());
    copy(material->lineWidth, properties->width());
    copy(material->highlightEnabled, properties->highlightEnabled());
    // Comes from the node, not from properties: the owning polygon node sets it before each border
    // update.
    copy(material->showInnerHighlight, showInnerHighlight);
    if (copy.changed)
        materialChanged();
}

namespace {

// Any fill type other than COLORED and TEXTURED gives null, and the callers then leave that fill
// out altogether.
QSGNode* createFillNode(VisualGeometryFillType type, bool holes)
{
    switch (type) {
    case VisualGeometryFillType::COLORED:
        if (holes)
            return new MapPolygonColoredNode<MapPolygonHolesFillingGeometry>;
        return new MapPolygonColoredNode<MapPolygonFillingGeometry>;
    case VisualGeometryFillType::TEXTURED:
        if (holes)
            return new MapPolygonTexturedNode<MapPolygonHolesFillingGeometry>;
        return new MapPolygonTexturedNode<MapPolygonFillingGeometry>;
    default:
        return nullptr;
    }
}

// The static_casts are unchecked: type and G must match what createFillNode used for this node.
// MapPolygonNode keeps both fill types as members for that reason, and pairs the hole node with
// MapPolygonHolesFillingGeometry.
template<typename G>
void updateFill(QSGNode* node, VisualGeometryFillType type, const PolygonNodeUpdateData& data, bool visible,
                QSGTexture* texture, bool structureChanged)
{
    if (type == VisualGeometryFillType::COLORED) {
        auto* fill = static_cast<MapPolygonColoredNode<G>*>(node);
        fill->color = data.color;
        fill->visible = visible;
        fill->structureChanged = structureChanged;
        fill->update(data.container, 0);
    } else if (type == VisualGeometryFillType::TEXTURED) {
        auto* fill = static_cast<MapPolygonTexturedNode<G>*>(node);
        // Textured fills get opaque white; data.color is not used for them.
        fill->color = QColor::fromRgbF(1, 1, 1, 1);
        fill->visible = visible;
        fill->texture = texture;
        fill->structureChanged = structureChanged;
        fill->update(data.container, 0);
    }
}

} // namespace

// Children are appended in drawing order, so the border lies over both fills. By default a QSGNode
// deletes its children, and the members just give access to them.
MapPolygonNode::MapPolygonNode(VisualGeometryFillType fillType, VisualGeometryFillType holeType)
    : m_fillType(fillType)
    , m_holeType(holeType)
{
    m_bodyNode = createFillNode(fillType, false);
    if (m_bodyNode)
        appendChildNode(m_bodyNode);
    m_holeNode = createFillNode(holeType, true);
    if (m_holeNode)
        appendChildNode(m_holeNode);
    m_borderNode = new MapPolygonBorderNode;
    appendChildNode(m_borderNode);
}

// data.filled makes one of the two fills visible and the other invisible: true shows the body,
// false shows the hole fill. Both are updated either way, so each learns its new visibility.
void MapPolygonNode::updateFills(const PolygonNodeUpdateData& data, bool structureChanged)
{
    if (m_bodyNode)
        updateFill<MapPolygonFillingGeometry>(m_bodyNode, m_fillType, data, data.filled, data.fillTexture,
                                              structureChanged);
    if (m_holeNode)
        updateFill<MapPolygonHolesFillingGeometry>(m_holeNode, m_holeType, data, !data.filled, data.holeTexture,
                                                   structureChanged);
}

void MapPolygonNode::update(const PolygonNodeUpdateData& data)
{
    // A current index of -1 blocks this node, while MapMultiPolygonNode can still draw.
    if (!data.container || !data.container->visibleInView() || data.container->currentIndex() == -1) {
        setBlocked(this, *this, true);
        return;
    }
    setBlocked(this, *this, false);
    // Read once and handed to every child, so that they all act on the same answer.
    const bool structureChanged = data.container->currentIndexChanged();
    m_borderNode->properties = data.border;
    m_borderNode->showInnerHighlight = !data.filled;
    m_borderNode->structureChanged = structureChanged;
    m_borderNode->update(data.container, 0);
    updateFills(data, structureChanged);
    // Not reached while blocked, so the flag stays set until the first update that really draws.
    m_firstUpdate = false;
}

MapMultiPolygonNode::MapMultiPolygonNode(VisualGeometryFillType fillType, VisualGeometryFillType holeType)
    : MapPolygonNode(fillType, holeType)
{
    m_holesBorderNode = new MapPolygonBorderNode;
    appendChildNode(m_holesBorderNode);
}

// Blocks when a current index is set and there is exactly one shape, as MapPolygonNode covers that
// case. With index 0 of 1 shape only MapPolygonNode draws; with index -1 of 3 shapes only this
// node does; with index 1 of 3 shapes both do.
void MapMultiPolygonNode::update(const PolygonNodeUpdateData& data)
{
    const auto& container = data.container;
    if (!container || !container->visibleInView() ||
        (container->currentIndex() != -1 && container->shapes().size() == 1)) {
        setBlocked(this, *this, true);
        return;
    }
    setBlocked(this, *this, false);
    const bool structureChanged = container->currentIndexChanged();
    updateFills(data, structureChanged);
    m_borderNode->properties = data.border;
    m_borderNode->showInnerHighlight = !data.filled;
    m_borderNode->structureChanged = structureChanged;
    m_borderNode->update(container, 2);
    m_holesBorderNode->properties = data.border;
    m_holesBorderNode->showInnerHighlight = false;
    m_holesBorderNode->structureChanged = structureChanged;
    m_holesBorderNode->update(container, 1);
    m_firstUpdate = false;
}

namespace {
// The value is narrowed before comparing. A stored 0.1f differs from the double 0.1 by about
// 1.5e-9 and would otherwise look changed on every update. NaN on either side counts as changed.
bool floatChanged(float a, double value)
{
    const float b = float(value);
    return std::isnan(a) || std::isnan(b) || std::abs(a - b) > std::numeric_limits<float>::min();
}
} // namespace

void DashedBoundingBoxNode::updateMaterial()
{
    if (!properties)
        return;
    bool changed = false;
    if (material->color != properties->color()) {
        material->color = properties->color();
        changed = true;
    }
    const auto copy = [&changed](float& target, double value) {
        if (floatChanged(target, value)) {
            target = float(value);
            changed = true;
        }
    };
    copy(material->dashSize, properties->dashSize());
    copy(material->gapSize, properties->gapSize());
    copy(material->margin, properties->margin());
    // A changed frame width reaches the material as well; the material's own 3.0 equals the
    // property's default, so an item that keeps the default draws the same frame.
    copy(material->width, properties->width());
    if (changed)
        materialChanged();
}

void DashedBoundingBoxNode::update(const std::shared_ptr<AbstractShapeGeometryContainer>& container)
{
    DashedBoundingBoxGeometry* box = container ? container->boundingBoxGeometry() : nullptr;
    // The null checks come first because the later terms dereference container and box. Returning
    // here leaves the box's dirty bits alone, so changes made while blocked are still pending when
    // it shows again.
    if (!container || !container->visibleInView() || !box || !box->inView() || box->isEmpty() || isHidden()) {
        setBlocked(this, *this, true);
        return;
    }
    setBlocked(this, *this, false);
    originCoordinate = container->originOffset();
    setZoomLevel(container->zoomLevel());
    QSGGeometry& g = nodeGeometry();
    const int bits = box->dirtyBits() & 3;
    if (bits != 0 || firstUpdate || structureChanged) {
        // With value 2 the vertices are rewritten in place and the indices stay. Value 3, a first
        // update or a structure change rebuilds both buffers.
        if (!firstUpdate && !structureChanged && bits == 2) {
            box->writeVertices(g.vertexData(), g.vertexCount(), 0);
            g.markVertexDataDirty();
        } else if (bits == 3 || firstUpdate || structureChanged) {
            // Must come before the data pointers are fetched, because allocate replaces the
            // buffers.
            g.allocate(16, 48);
            box->write(g.indexDataAsUInt(), 48, g.vertexData(), 16, 0, 0);
            g.markIndexDataDirty();
            g.markVertexDataDirty();
        }
        box->clearDirty();
        markDirty(DirtyGeometry);
        firstUpdate = false;
    }
    updateMaterial();
    // The material reads from this node, so origin and zoom level have to be set by now.
    if (material->assignFrom(*this))
        materialChanged();
}

} // namespace mapwidgets
