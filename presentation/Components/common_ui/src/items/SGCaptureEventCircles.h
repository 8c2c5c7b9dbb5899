#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QtQml/qqmlregistration.h>

#include "import/CaptureEventCircleRenderBackend.h"

// The material of the capture-event circles: every vertex carries its circle's colour; the
// material holds the colour of the border ring.
class CircleMaterial : public QSGMaterial {
public:
    explicit CircleMaterial(const QColor& borderColor);

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial* other) const override;

    float border[3] = {0.0f, 0.0f, 0.0f};
};

// Draws each circle as a quad whose fragments form a disc with an anti-aliased border.
class SGCircleMaterialShaderVertexColor : public QSGMaterialShader {
public:
    SGCircleMaterialShaderVertexColor();
    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial* oldMaterial) override;
};

// The capture events of a scan as small discs on the map, all in one geometry node: coloured by
// each event's state, with the selected event and the events inside the highlight polygon in the
// highlight colour. Item coordinates are map pixels relative to the back end's origin.
class SGCaptureEventCircles : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor NOTIFY errorColorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(CaptureEventCircleRenderBackend* circleRenderBackend READ circleRenderBackend WRITE setCircleRenderBackend
                   NOTIFY circleRenderBackendChanged)
public:
    explicit SGCaptureEventCircles(QQuickItem* parent = nullptr);

    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor& color);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color);
    QColor errorColor() const { return m_errorColor; }
    void setErrorColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    CaptureEventCircleRenderBackend* circleRenderBackend() const { return m_backend; }
    virtual void setCircleRenderBackend(CaptureEventCircleRenderBackend* backend);

signals:
    void highlightColorChanged();
    void fillColorChanged();
    void errorColorChanged();
    void borderColorChanged();
    void circleRenderBackendChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    void setColor(QColor& member, const QColor& value, void (SGCaptureEventCircles::*changed)());
    void updateGeometry(class QSGGeometryNode* node);

    QColor m_fillColor;
    QColor m_errorColor;
    QColor m_highlightColor;
    // Not owned. Guarded: a back end deleted before the item (the scan screen's back end goes
    // first) would otherwise leave a dangling pointer for the next repaint to read.
    QPointer<CaptureEventCircleRenderBackend> m_backend;
    bool m_materialDirty = false;
    QColor m_borderColor;
};
