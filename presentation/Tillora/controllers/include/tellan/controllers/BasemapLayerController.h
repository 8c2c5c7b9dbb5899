#pragma once

#include "basemap_layer/BasemapLayerBackend.h"
#include "geometryio/Geometry.h"
#include "tellan/controllers/BoundariesObstaclesController.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class GeometryItem;

namespace tellan::controllers {

// The "Layer from basemap" sidebar: ticked boundaries and obstacles become a capture outline
// (convex hull when several parts, optional 10 m buffer, holes cut back, obstacles removed) that
// is previewed on the map, limited in size, and handed to the basemap back end with a safe name.
class BasemapLayerController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("kwproject/models/GeometryItem.h")
    Q_PROPERTY(basemap_layer::BasemapLayerBackend* backend READ backend WRITE setBackend NOTIFY backendChanged)
    Q_PROPERTY(tellan::controllers::BoundariesObstaclesController* boundariesObstaclesController READ
                   boundariesObstaclesController NOTIFY boundariesObstaclesControllerChanged)
    Q_PROPERTY(bool canCreateLayer READ canCreateLayer NOTIFY canCreateLayerChanged)
    Q_PROPERTY(bool addBuffer READ addBuffer WRITE setAddBuffer NOTIFY addBufferChanged)
    Q_PROPERTY(GeometryItem* bufferPreviewGeometry READ bufferPreviewGeometry NOTIFY bufferPreviewGeometryChanged)
public:
    using Geometries = corv::geometry::GeometryGroup<>;
    // What a layer request carries: the capture, the layer's name, the source's name, whether
    // obstacles were ticked.
    using LayerRequest = std::function<void(const Geometries&, const QString&, const QString&, bool)>;

    explicit BasemapLayerController(QObject* parent = nullptr);
    ~BasemapLayerController() override;

    basemap_layer::BasemapLayerBackend* backend() const { return m_backend; }
    void setBackend(basemap_layer::BasemapLayerBackend* backend);
    BoundariesObstaclesController* boundariesObstaclesController() const { return m_boundaries.get(); }
    bool canCreateLayer() const;
    bool addBuffer() const { return m_addBuffer; }
    void setAddBuffer(bool value);
    GeometryItem* bufferPreviewGeometry() const { return m_preview; }

    Q_INVOKABLE void createBoundary();
    Q_INVOKABLE void importBoundaries(const QUrl& fileUrl);
    Q_INVOKABLE void createObstacle();
    Q_INVOKABLE void importObstacles(const QUrl& fileUrl);
    Q_INVOKABLE void createLayer();

signals:
    void backendChanged();
    void boundariesObstaclesControllerChanged();
    void canCreateLayerChanged();
    void addBufferChanged();
    void bufferPreviewGeometryChanged();

private slots:
    void resetBoundariesObstaclesController();
    void onAboutToExit();
    void onProjectMapTypeChanged();

private:
    // Tests read the capture and its names and take the layer requests instead of the back end.
    friend struct BasemapLayerControllerTestAccess;

    bool captureAreaTooLarge() const { return m_tooLarge; }
    // The capture outline of the ticks; nullopt when the creation must stop.
    std::optional<Geometries> captureGeometry(bool forCreation) const;
    // The new layer's name from the first ticked boundary and the source's name, as one safe
    // file-name component ("unnamed" when nothing is left).
    static QString layerName(const QString& boundaryName, const QString& source);
    QString sourceName() const;
    // Where layer requests go instead of the back end.
    void setLayerRequestHandler(LayerRequest handler) { m_request = std::move(handler); }

    void updatePreview();
    void releasePreview();
    void publishPreview();
    void importItems(const QUrl& fileUrl, int visualType);

    QPointer<basemap_layer::BasemapLayerBackend> m_backend;
    std::shared_ptr<BoundariesObstaclesController> m_boundaries;
    bool m_addBuffer = false;
    bool m_tooLarge = false;
    GeometryItem* m_preview = nullptr;
    QMetaObject::Connection m_mapTypeConnection;
    LayerRequest m_request;
};

} // namespace tellan::controllers
