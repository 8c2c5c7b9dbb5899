#include "mapwidgets/MapMaterials.h"
#include "MapChangeRules.h"

#include <QSGTexture>
#include <QtMath>

#include <cmath>
#include <cstring>
#include <limits>

namespace mapwidgets {

void MapGeoTransformationSetter::setZoomLevel(double level)
{
    zoomLevel = level;
    zoomFactor = std::pow(2.0, level + 8.0);
}

bool originsDiffer(const QPointF& a, const QPointF& b)
{
    const auto differ = [](double x, double y) {
        if (x == 0.0 || y == 0.0)
            return std::abs(x - y) > 1e-12;
        return !qFuzzyCompare(x, y);
    };
    return differ(a.x(), b.x()) || differ(a.y(), b.y());
}

bool zoomFactorsDiffer(float a, float b)
{
    return std::isnan(a) || std::isnan(b) || std::abs(a - b) > std::numeric_limits<float>::min();
}

bool MapGeoTransformationSetter::assignFrom(const MapGeoTransformationSetter& other)
{
    bool changed = false;
    if (!qFuzzyCompare(zoomLevel, other.zoomLevel)) {
        zoomLevel = other.zoomLevel;
        zoomFactor = other.zoomFactor;
        changed = true;
    }
    if (originsDiffer(originCoordinate, other.originCoordinate)) {
        originCoordinate = other.originCoordinate;
        changed = true;
    }
    return changed;
}

// The vertices are not in the item's coordinates, so the renderer must neither merge them into a
// batch (which would transform them on the CPU) nor drop the full matrix.
MapMaterial::MapMaterial()
{
    setFlag(RequiresFullMatrix);
}

MapTextureMaterial::MapTextureMaterial()
{
    setFlag(RequiresFullMatrix);
}

MapMaterialShader::MapMaterialShader(const QString& vertexFile, const QString& fragmentFile)
{
    setShaderFileName(VertexStage, QStringLiteral(":/shaders/") + vertexFile);
    setShaderFileName(FragmentStage, QStringLiteral(":/shaders/") + fragmentFile);
}

bool MapMaterialShader::updateUniformData(RenderState& state, const MapGeoTransformationSetter& newSetter,
                                          const MapGeoTransformationSetter* oldSetter)
{
    m_writer = std::make_unique<core::helpers::UniformBufferWriter>(state.uniformData());
    bool changed = false;
    m_writer->addOrSkipData(64, [&](const auto& write) {
        if (state.isMatrixDirty()) {
            write(state.combinedMatrix().constData());
            changed = true;
        }
    });
    m_writer->addOrSkipData(8, [&](const auto& write) {
        if (!oldSetter || originsDiffer(newSetter.originCoordinate, oldSetter->originCoordinate)) {
            const float origin[2] = {float(newSetter.originCoordinate.x()), float(newSetter.originCoordinate.y())};
            write(origin);
            changed = true;
        }
    });
    m_writer->addOrSkipData(4, [&](const auto& write) {
        if (!oldSetter || zoomFactorsDiffer(float(newSetter.zoomFactor), float(oldSetter->zoomFactor))) {
            const float factor = float(newSetter.zoomFactor);
            write(&factor);
            changed = true;
        }
    });
    return changed;
}

void MapMaterialShader::addFloat(bool write, float value, bool& changed)
{
    m_writer->addOrSkipData(4, [&](const auto& w) {
        if (write) {
            w(&value);
            changed = true;
        }
    });
}

void MapMaterialShader::addUint(bool write, bool value, bool& changed)
{
    // The shaders test the member against zero only; true is written as the bits of 1.0f.
    const float one = 1.0f;
    quint32 bits = 0;
    if (value)
        std::memcpy(&bits, &one, sizeof bits);
    m_writer->addOrSkipData(4, [&](const auto& w) {
        if (write) {
            w(&bits);
            changed = true;
        }
    });
}

void MapMaterialShader::addColor(bool write, const QColor& color, float opacity, bool premultiply, bool& changed)
{
    m_writer->addOrSkipData(16, [&](const auto& w) {
        if (!write)
            return;
        float c[4];
        if (premultiply) {
            premultipliedColor(color, opacity, c);
        } else {
            c[0] = float(color.redF());
            c[1] = float(color.greenF());
            c[2] = float(color.blueF());
            c[3] = float(color.alphaF());
        }
        w(c);
        changed = true;
    });
}

void MapMaterialShader::addVec2(bool write, float x, float y, bool& changed)
{
    m_writer->addOrSkipData(8, [&](const auto& w) {
        if (write) {
            const float v[2] = {x, y};
            w(v);
            changed = true;
        }
    });
}

void premultipliedColor(const QColor& color, float opacity, float out[4])
{
    const float a = opacity * float(color.alphaF());
    out[0] = float(color.redF()) * a;
    out[1] = float(color.greenF()) * a;
    out[2] = float(color.blueF()) * a;
    out[3] = a;
}

bool floatsDiffer(double a, double b)
{
    return float(a) != float(b);
}

namespace {

template<typename M>
const M* oldAs(QSGMaterial* old)
{
    return static_cast<const M*>(old);
}

} // namespace

class MapPolygonBorderShader : public MapMaterialShader {
public:
    MapPolygonBorderShader() : MapMaterialShader("PolygonBorderLineShader.vert", "PolygonBorderLineShader.frag") {}

    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial* oldMaterial) override
    {
        const auto* m = static_cast<const MapPolygonBorderMaterial*>(newMaterial);
        const auto* o = oldAs<MapPolygonBorderMaterial>(oldMaterial);
        bool changed = MapMaterialShader::updateUniformData(state, *m, o);
        const bool colours = !o || m->color != o->color || m->highlightColor != o->highlightColor || state.isOpacityDirty();
        addFloat(!o || floatsDiffer(m->lineWidth, o->lineWidth), float(m->lineWidth), changed);
        addColor(colours, m->color, state.opacity(), true, changed);
        addColor(colours, m->highlightColor, state.opacity(), true, changed);
        // The viewport is written whenever the buffer holds another one: a resized window keeps its
        // materials, and with the old size the borders would be drawn too wide or narrow and shifted.
        const QRect viewport = state.viewportRect();
        const float size[2] = {float(viewport.width()), float(viewport.height())};
        const QByteArray* data = state.uniformData();
        const bool viewportDiffers = !o || data->size() < 120 || std::memcmp(data->constData() + 112, size, sizeof size) != 0;
        addVec2(viewportDiffers, size[0], size[1], changed);
        addFloat(!o || floatsDiffer(m->antialiasRadius, o->antialiasRadius), float(m->antialiasRadius), changed);
        addFloat(!o || int(m->highlightWidth) != int(o->highlightWidth), float(int(m->highlightWidth)), changed);
        addFloat(!o || floatsDiffer(m->gapSize, o->gapSize), float(m->gapSize), changed);
        addFloat(!o || floatsDiffer(m->dashSize, o->dashSize), float(m->dashSize), changed);
        addUint(!o || m->highlightEnabled != o->highlightEnabled, m->highlightEnabled, changed);
        addUint(!o || m->showInnerHighlight != o->showInnerHighlight, m->showInnerHighlight, changed);
        return changed;
    }
};

class MapPolygonColorFillShader : public MapMaterialShader {
public:
    MapPolygonColorFillShader() : MapMaterialShader("PolygonFillingShader.vert", "PolygonFillingShader.frag") {}

    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial* oldMaterial) override
    {
        const auto* m = static_cast<const MapPolygonColorMaterial*>(newMaterial);
        const auto* o = oldAs<MapPolygonColorMaterial>(oldMaterial);
        bool changed = MapMaterialShader::updateUniformData(state, *m, o);
        // The header ends at 76; the colour starts on the next 16-byte row.
        addColor(!o || m->color() != o->color() || state.isOpacityDirty(), m->color(), state.opacity(), true, changed);
        return changed;
    }
};

class MapPolygonTextureShader : public MapMaterialShader {
public:
    MapPolygonTextureShader() : MapMaterialShader("PolygonTextureShader.vert", "PolygonTextureShader.frag") {}

    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial* oldMaterial) override
    {
        const auto* m = static_cast<const MapPolygonTextureMaterial*>(newMaterial);
        const auto* o = oldAs<MapPolygonTextureMaterial>(oldMaterial);
        bool changed = MapMaterialShader::updateUniformData(state, *m, o);
        writer()->addOrSkipData(16, [&](const auto& w) {
            if (!o || m->color != o->color) {
                const float c[4] = {float(m->color.redF()), float(m->color.greenF()), float(m->color.blueF()), 255.0f};
                w(c);
                changed = true;
            }
        });
        const QSize size = m->texture() ? m->texture()->textureSize() : QSize();
        const QSize oldSize = o && o->texture() ? o->texture()->textureSize() : QSize();
        addVec2(!o || size != oldSize || state.isOpacityDirty(), float(size.width()), float(size.height()), changed);
        return changed;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* newMaterial,
                            QSGMaterial*) override
    {
        if (binding != 1)
            return;
        auto* m = static_cast<MapPolygonTextureMaterial*>(newMaterial);
        QSGTexture* t = m->texture();
        if (t) {
            t->setFiltering(m->filtering());
            t->setMipmapFiltering(m->mipmapFiltering());
            t->setAnisotropyLevel(m->anisotropyLevel());
            t->setHorizontalWrapMode(m->horizontalWrapMode());
            t->setVerticalWrapMode(m->verticalWrapMode());
            // Without non-power-of-two repeat the pattern is clamped rather than undefined.
            const QSize size = t->textureSize();
            const auto powerOfTwo = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
            if (!m_npotRepeat && (!powerOfTwo(size.width()) || !powerOfTwo(size.height()))) {
                t->setHorizontalWrapMode(QSGTexture::ClampToEdge);
                t->setVerticalWrapMode(QSGTexture::ClampToEdge);
                t->setMipmapFiltering(QSGTexture::None);
            }
            t->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        }
        *texture = t;
    }

    // Whether the back end repeats non-power-of-two textures; the RHI query needs Qt's private
    // API, and every back end this program runs on (OpenGL 3 / ES 3, Vulkan) supports it.
    bool m_npotRepeat = true;
};

class MapPointMaterialShader : public MapMaterialShader {
public:
    MapPointMaterialShader() : MapMaterialShader("PointShader.vert", "PointShader.frag") {}

    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial* oldMaterial) override
    {
        const auto* m = static_cast<const MapPointMaterial*>(newMaterial);
        const auto* o = oldAs<MapPointMaterial>(oldMaterial);
        bool changed = MapMaterialShader::updateUniformData(state, *m, o);
        addFloat(!o || floatsDiffer(m->antialiasRadius, o->antialiasRadius), float(m->antialiasRadius), changed);
        addColor(!o || m->color != o->color || state.isOpacityDirty(), m->color, state.opacity(), true, changed);
        addColor(!o || m->highlightColor != o->highlightColor || state.isOpacityDirty(), m->highlightColor,
                 state.opacity(), true, changed);
        // A first material has nothing to compare with; skipping it would leave a zero radius and
        // width in the buffer and draw no disc.
        addUint(!o || m->highlightEnabled != o->highlightEnabled, m->highlightEnabled, changed);
        addFloat(!o || int(m->highlightWidth) != int(o->highlightWidth), float(int(m->highlightWidth)), changed);
        addFloat(!o || floatsDiffer(m->radius, o->radius), float(m->radius), changed);
        return changed;
    }
};

class DashedBoundingBoxShader : public MapMaterialShader {
public:
    DashedBoundingBoxShader() : MapMaterialShader("DashedLineShader.vert", "DashedLineShader.frag") {}

    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial* oldMaterial) override
    {
        const auto* m = static_cast<const DashedBoundingBoxMaterial*>(newMaterial);
        const auto* o = oldAs<DashedBoundingBoxMaterial>(oldMaterial);
        bool changed = MapMaterialShader::updateUniformData(state, *m, o);
        addFloat(!o || m->width != o->width, m->width, changed);
        // The frame is not faded by the item's opacity.
        addColor(!o || m->color != o->color || state.isOpacityDirty(), m->color, 1.0f, false, changed);
        // Without an old material nothing of this block has been written yet: the dashes and the
        // margin go in then too, or the shader would read them from unwritten bytes.
        addFloat(!o || m->dashSize != o->dashSize, m->dashSize, changed);
        addFloat(!o || m->gapSize != o->gapSize, m->gapSize, changed);
        addFloat(!o || m->margin != o->margin, m->margin, changed);
        return changed;
    }
};


MapPolygonBorderMaterial::MapPolygonBorderMaterial()
{
    setFlag(Blending);
}
QSGMaterialType* MapPolygonBorderMaterial::type() const
{
    static QSGMaterialType t;
    return &t;
}
QSGMaterialShader* MapPolygonBorderMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new MapPolygonBorderShader;
}

QSGMaterialType* MapPolygonColorMaterial::type() const
{
    static QSGMaterialType t;
    return &t;
}
QSGMaterialShader* MapPolygonColorMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new MapPolygonColorFillShader;
}
void MapPolygonColorMaterial::setColor(const QColor& color)
{
    m_color = color;
    setFlag(Blending, color.alpha() != 255);
}

MapPolygonTextureMaterial::MapPolygonTextureMaterial()
{
    setFlag(Blending);
}
QSGMaterialType* MapPolygonTextureMaterial::type() const
{
    static QSGMaterialType t;
    return &t;
}
QSGMaterialShader* MapPolygonTextureMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new MapPolygonTextureShader;
}
int MapPolygonTextureMaterial::compare(const QSGMaterial* other) const
{
    const auto* o = static_cast<const MapPolygonTextureMaterial*>(other);
    const qint64 a = texture() ? texture()->comparisonKey() : 0;
    const qint64 b = o->texture() ? o->texture()->comparisonKey() : 0;
    if (a != b)
        return a < b ? -1 : 1;
    return int(filtering()) - int(o->filtering());
}

MapPointMaterial::MapPointMaterial()
{
    setFlag(Blending);
}
QSGMaterialType* MapPointMaterial::type() const
{
    static QSGMaterialType t;
    return &t;
}
QSGMaterialShader* MapPointMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new MapPointMaterialShader;
}

DashedBoundingBoxMaterial::DashedBoundingBoxMaterial()
{
    setFlag(Blending);
}
QSGMaterialType* DashedBoundingBoxMaterial::type() const
{
    static QSGMaterialType t;
    return &t;
}
QSGMaterialShader* DashedBoundingBoxMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new DashedBoundingBoxShader;
}

} // namespace mapwidgets
