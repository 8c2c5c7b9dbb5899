/*
 * Draws a render back end's circles through the Qt Quick scene graph. Setters and back-end signals
 * schedule a repaint with update(); updatePaintNode then makes a new material if a colour changed
 * and refills the vertices and indices whenever the back end's two lists agree. Centre and fill
 * travel in the vertices, while the border colour goes from the material through updateUniformData
 * into the uniform block. Qt blocks the GUI thread during updatePaintNode, which is why it can
 * read the item's members without a lock.
 */
#include "SGCaptureEventCircles.h"

#include "core/UniformBufferWriter.h"
#include "import/CaptureEventCircleRenderBackend.h"

#include <QSGGeometry>
#include <QSGGeometryNode>

#include <array>
#include <cstring>

namespace {

// Every circle's radius in item pixels.
constexpr float kRadius = 6.0f;

// One corner of a circle's quad: the four corners of a circle differ in cornerId only. The fields
// must keep the order and float type of circleAttributes(), because the buffer is written through
// this struct and read through those attributes.
struct CircleVertex {
    float x;
    float y;
    float radius;
    float r;
    float g;
    float b;
    float cornerId;
};
static_assert(sizeof(CircleVertex) == 28, "four attributes, 28 bytes per vertex");

// Qt packs the attributes in this order: centre at byte 0, radius at 8, colour at 12, corner at
// 24, so 7 floats in 28 bytes. The first argument of each is the input location in the vertex
// shader.
const QSGGeometry::AttributeSet& circleAttributes()
{
    // None of them is the vertex position: the vertex stage makes the corner from the centre.
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 1, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 3, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(3, 1, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
    };
    // The geometry keeps a reference to the set and the set a pointer to the array, so both must
    // outlive every node: hence static.
    static const QSGGeometry::AttributeSet set = {4, sizeof(CircleVertex), attributes};
    return set;
}

// The border colour and opacity block, shared by every circle shader (render thread only).
std::array<float, 4>& colourAndOpacity()
{
    static std::array<float, 4> block{0.0f, 0.0f, 0.0f, 1.0f};
    return block;
}

} // namespace

// --- material ---

CircleMaterial::CircleMaterial(const QColor& borderColor)
{
    border[0] = float(borderColor.redF());
    border[1] = float(borderColor.greenF());
    border[2] = float(borderColor.blueF());
    // Without blending, the partly covered pixels at a disc's edge would not mix with what lies
    // underneath.
    setFlag(Blending, true);
}

QSGMaterialType* CircleMaterial::type() const
{
    // The address of this static identifies the type: the renderer shares a shader among materials
    // that return the same pointer.
    static QSGMaterialType circles;
    return &circles;
}

QSGMaterialShader* CircleMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new SGCircleMaterialShaderVertexColor;
}

int CircleMaterial::compare(const QSGMaterial*) const { return 0; }

// --- shader ---

SGCircleMaterialShaderVertexColor::SGCircleMaterialShaderVertexColor()
{
    setShaderFileName(VertexStage, QStringLiteral(":/shaders/SGCircleVertexColor_core.vert"));
    setShaderFileName(FragmentStage, QStringLiteral(":/shaders/SGCircleVertexColor_core.frag"));
}

// The buffer holds the matrix in bytes 0 to 63 and the colour and opacity block in 64 to 79. The
// result tells Qt whether anything in it was changed.
bool SGCircleMaterialShaderVertexColor::updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial* oldMaterial)
{
    bool changed = false;
    core::helpers::UniformBufferWriter writer(state.uniformData());
    if (state.isMatrixDirty()) {
        const QMatrix4x4 matrix = state.combinedMatrix();
        writer.addOrSkipData(64, [&](const auto& write) { write(matrix.constData()); });
        changed = true;
    } else {
        // Steps past the matrix, so that the block still lands at byte 64 when only the opacity
        // has changed.
        writer.addOrSkipData(64);
    }
    std::array<float, 4>& block = colourAndOpacity();
    bool blockChanged = false;
    if (state.isOpacityDirty()) {
        block[3] = state.opacity();
        blockChanged = true;
    }
    if (!oldMaterial) {
        const auto* material = static_cast<CircleMaterial*>(newMaterial);
        std::memcpy(block.data(), material->border, sizeof(material->border));
        blockChanged = true;
    }
    if (blockChanged) {
        writer.addOrSkipData(16, [&](const auto& write) { write(block.data()); });
        changed = true;
    }
    return changed;
}

// --- item ---

SGCaptureEventCircles::SGCaptureEventCircles(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

// Shared by the four colour setters. Only the border colour is kept in the material; the others
// show once updateGeometry refills the vertices. The signal goes out last, so a handler reads the
// new colour.
void SGCaptureEventCircles::setColor(QColor& member, const QColor& value, void (SGCaptureEventCircles::*changed)())
{
    if (member == value)
        return;
    member = value;
    m_materialDirty = true;
    update();
    emit(this->*changed)();
}

void SGCaptureEventCircles::setHighlightColor(const QColor& color)
{
    setColor(m_highlightColor, color, &SGCaptureEventCircles::highlightColorChanged);
}

void SGCaptureEventCircles::setFillColor(const QColor& color)
{
    setColor(m_fillColor, color, &SGCaptureEventCircles::fillColorChanged);
}

void SGCaptureEventCircles::setErrorColor(const QColor& color)
{
    setColor(m_errorColor, color, &SGCaptureEventCircles::errorColorChanged);
}

void SGCaptureEventCircles::setBorderColor(const QColor& color)
{
    setColor(m_borderColor, color, &SGCaptureEventCircles::borderColorChanged);
}

void SGCaptureEventCircles::setCircleRenderBackend(CaptureEventCircleRenderBackend* backend)
{
    // Drops every connection from the old back end to this item. Without this, setting the same
    // back end twice would leave two connections per signal.
    if (m_backend)
        disconnect(m_backend, nullptr, this, nullptr);
    m_backend = nullptr;
    if (backend) {
        m_backend = backend;
        connect(backend, &CaptureEventCircleRenderBackend::circlesChanged, this, &QQuickItem::update);
        connect(backend, &CaptureEventCircleRenderBackend::selectedEventChanged, this, &QQuickItem::update);
        connect(backend, &CaptureEventCircleRenderBackend::highlightPolygonChanged, this, &QQuickItem::update);
        emit circleRenderBackendChanged();
    }
    update();
}

QSGNode* SGCaptureEventCircles::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    if (node && !m_materialDirty) {
        updateGeometry(node);
        return node;
    }
    // The first paint gets here even with m_materialDirty false, since there is no node yet to
    // carry a material.
    if (!node)
        node = new QSGGeometryNode;
    node->setMaterial(new CircleMaterial(m_borderColor));
    node->setFlag(QSGNode::OwnsMaterial, true);
    node->markDirty(QSGNode::DirtyMaterial);
    m_materialDirty = false;
    updateGeometry(node);
    return node;
}

void SGCaptureEventCircles::updateGeometry(QSGGeometryNode* node)
{
    if (!m_backend)
        return;
    const std::vector<QPoint>& centres = m_backend->circleCentres();
    const auto& states = m_backend->circleStates();
    const int n = int(centres.size());
    // Between a reset and the next recompute the two lists differ: keep the previous drawing.
    if (n != int(states.size()))
        return;
    QSGGeometry* geometry = node->geometry();
    if (!geometry) {
        // 32-bit indices, because 16-bit ones reach only 65536 vertices, that is 16384 circles.
        geometry = new QSGGeometry(circleAttributes(), 4 * n, 6 * n, QSGGeometry::UnsignedIntType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        geometry->setVertexDataPattern(QSGGeometry::StaticPattern);
        geometry->setIndexDataPattern(QSGGeometry::StaticPattern);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry, true);
    } else {
        geometry->allocate(4 * n, 6 * n);
    }
    // The renderer does not notice writes into the buffers by itself. The pointers below are taken
    // after allocate, which may have replaced the memory.
    node->markDirty(QSGNode::DirtyGeometry);
    auto* vertices = static_cast<CircleVertex*>(geometry->vertexData());
    auto* indices = geometry->indexDataAsUInt();
    const int selected = m_backend->selectedEvent().index;
    for (int i = 0; i < n; ++i) {
        QColor colour;
        // Highlight wins over state: a selected event with an error is drawn in the highlight
        // colour.
        if (i == selected || m_backend->isInsideHighlight(i))
            colour = m_highlightColor;
        else
            colour = states[size_t(i)] == CaptureEventCircleRenderBackend::CircleState::NONE ? m_fillColor : m_errorColor;
        const float r = float(colour.redF()), g = float(colour.greenF()), b = float(colour.blueF());
        const float x = float(centres[size_t(i)].x()), y = float(centres[size_t(i)].y());
        for (int corner = 0; corner < 4; ++corner)
            vertices[4 * i + corner] = {x, y, kRadius, r, g, b, float(corner + 1)};
        // The two triangles share the edge from base + 1 to base + 2. For i = 2, base is 8, and 8,
        // 9, 10, 10, 9, 11 go to index places 12 to 17.
        const quint32 base = quint32(4 * i);
        const quint32 quad[6] = {base, base + 1, base + 2, base + 2, base + 1, base + 3};
        std::memcpy(indices + 6 * i, quad, sizeof(quad));
    }
}
