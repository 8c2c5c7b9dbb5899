#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

namespace basemap_layer {

// The basemap capture tool's back end while the workspace is in its mode. The capture itself
// (tiles, import as an image layer) comes with the tool.
class BasemapLayerBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool bufferPreviewShown READ bufferPreviewShown NOTIFY bufferPreviewChanged)
public:
    // setPendingVisualType: sets the project's "basemapPendingVisualType" before a drawing starts.
    explicit BasemapLayerBackend(std::function<void(int)> setPendingVisualType = {}, QObject* parent = nullptr)
        : QObject(parent), m_setPendingVisualType(std::move(setPendingVisualType))
    {
    }

    // The buffer drawn around a geometry while the capture region is chosen; an invalid
    // geometry hides it.
    void setBasemapBufferPreview(const QVariant& geometry, bool addBuffer)
    {
        m_bufferPreview = geometry.isValid() && addBuffer;
        emit bufferPreviewChanged();
    }
    bool bufferPreviewShown() const { return m_bufferPreview; }

    Q_INVOKABLE void startBoundaryCreation() { setPending(2); }
    Q_INVOKABLE void startObstacleCreation() { setPending(4); }
    // The user ends the tool.
    Q_INVOKABLE void exit() { emit aboutToExit(); }

signals:
    void aboutToExit();
    void bufferPreviewChanged();

private:
    void setPending(int visualType)
    {
        if (m_setPendingVisualType)
            m_setPendingVisualType(visualType);
    }

    std::function<void(int)> m_setPendingVisualType;
    bool m_bufferPreview = false;
};

} // namespace basemap_layer
