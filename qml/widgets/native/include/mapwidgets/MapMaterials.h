#pragma once

#include "core/UniformBufferWriter.h"

#include <QColor>
#include <QPointF>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGTextureMaterial>

#include <memory>

// Map materials keep vertices in local Web-Mercator units (relative to a reference coordinate
// near the data) and let the shaders turn them into pixels with the map centre and the zoom
// factor, so a pan or a zoom changes a few uniforms and no vertex buffer.
namespace mapwidgets {

// The map's zoom and centre as nodes and materials carry them.
struct MapGeoTransformationSetter {
    double zoomLevel = 0.0;
    double zoomFactor = 0.0;  // 2^(zoomLevel + 8): the world's width in pixels
    QPointF originCoordinate; // the map centre in local units

    void setZoomLevel(double level);
    // Copies what differs (zoom by Qt's fuzzy rule, origin by the origin rule); true when it copied.
    bool assignFrom(const MapGeoTransformationSetter& other);
};

class MapMaterial : public QSGMaterial, public MapGeoTransformationSetter {
public:
    MapMaterial();
};

class MapTextureMaterial : public QSGTextureMaterial, public MapGeoTransformationSetter {
public:
    MapTextureMaterial();
};

class MapPolygonBorderShader;
class MapPolygonColorFillShader;
class MapPolygonTextureShader;
class MapPointMaterialShader;
class DashedBoundingBoxShader;

// Base of every map shader: files under ":/shaders/" and the uniform header
// (mat4 matrix at 0, vec2 originCoordinate at 64, float zoomFactor at 72).
class MapMaterialShader : public QSGMaterialShader {
public:
    MapMaterialShader(const QString& vertexFile, const QString& fragmentFile);

protected:
    core::helpers::UniformBufferWriter* writer() const { return m_writer.get(); }

    // Helpers for the members after the header: each reserves its place and writes when asked.
    void addFloat(bool write, float value, bool& changed);
    void addUint(bool write, bool value, bool& changed);
    void addColor(bool write, const QColor& color, float alphaScale, bool premultiply, bool& changed);
    void addVec2(bool write, float x, float y, bool& changed);

private:
    // Starts a new writer over the state's uniform buffer and writes the header; the concrete
    // shader (a friend) appends its members through writer() afterwards.
    bool updateUniformData(RenderState& state, const MapGeoTransformationSetter& newSetter,
                           const MapGeoTransformationSetter* oldSetter);

    friend class MapPolygonBorderShader;
    friend class MapPolygonColorFillShader;
    friend class MapPolygonTextureShader;
    friend class MapPointMaterialShader;
    friend class DashedBoundingBoxShader;

    std::unique_ptr<core::helpers::UniformBufferWriter> m_writer;
};

class MapPolygonBorderMaterial : public MapMaterial {
public:
    MapPolygonBorderMaterial();
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

    QColor color;
    double dashSize = 0.0;
    double gapSize = 0.0;
    QColor highlightColor = QColor("white");
    double lineWidth = 2.0;
    double highlightWidth = 2.0;
    double antialiasRadius = 1.0;
    bool highlightEnabled = true;
    bool showInnerHighlight = false;
};

class MapPolygonColorMaterial : public MapMaterial {
public:
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    // Blending exactly when the colour is not opaque.
    void setColor(const QColor& color);
    QColor color() const { return m_color; }

private:
    QColor m_color;
};

class MapPolygonTextureMaterial : public MapTextureMaterial {
public:
    MapPolygonTextureMaterial();
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override;

    QColor color;
};

class MapPointMaterial : public MapMaterial {
public:
    MapPointMaterial();
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

    double antialiasRadius = 0.5;
    QColor color = QColor("green");
    QColor highlightColor = QColor("white");
    bool highlightEnabled = true;
    double highlightWidth = 2.0;
    double radius = 4.0;
};

class DashedBoundingBoxMaterial : public MapMaterial {
public:
    DashedBoundingBoxMaterial();
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

    QColor color;
    float dashSize = 0.0f;
    float gapSize = 0.0f;
    float margin = 0.0f;
    float width = 3.0f;
};

} // namespace mapwidgets
