#pragma once

#include "geometryio/Geometry.h"
#include "kwproject/models/GeometryItem.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ImportGeoTiffBackend;
class QTemporaryDir;
class Workflow;

namespace basemap_layer {

// What the import step of a layer creation needs besides the captured file.
struct BasemapImportTaskParams {
    corv::geometry::GeometryGroup<corv::coordinates::LatLng> geometry;
    QString layerName;
    QString source;
    bool customBasemap = false;
    bool obstaclesSelected = false;
};

// The basemap capture tool's back end while the workspace is in its mode: makes a new image layer
// of the current project from the basemap under a geometry (capture, then GeoTIFF import, in one
// background workflow), holds the buffer preview shown while the region is chosen and switches
// to boundary drawing for new boundaries or obstacles.
class BasemapLayerBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(GeometryItem* basemapBufferPreview READ basemapBufferPreview NOTIFY basemapBufferPreviewChanged)
    Q_PROPERTY(bool basemapAddBuffer READ basemapAddBuffer NOTIFY basemapAddBufferChanged)
public:
    explicit BasemapLayerBackend(QObject* parent = nullptr);
    ~BasemapLayerBackend() override;

    // Starts the capture and import of a new layer. Refused (logged) while a creation runs.
    void createLayer(const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& geometry,
                     const QString& layerName, const QString& source, bool obstaclesSelected);

    void setBasemapBufferPreview(GeometryItem* preview, bool addBuffer);
    GeometryItem* basemapBufferPreview() const { return m_bufferPreview; }
    bool basemapAddBuffer() const { return m_addBuffer; }

    Q_INVOKABLE void exitMode();
    Q_INVOKABLE void startBoundaryCreation();
    Q_INVOKABLE void startObstacleCreation();

signals:
    void aboutToExit();
    void basemapBufferPreviewChanged();
    void basemapAddBufferChanged();

private:
    // Tests check the rounding of the analytics location and wait for a creation to end.
    friend struct BasemapLayerBackendProbe;

    bool isCreating() const { return m_workflow != nullptr; }

    // The analytics location: rounded to one decimal.
    static double roundedToTenth(double value);
    void startDrawing(int visualType);
    void onWorkflowFinished();

    ImportGeoTiffBackend* m_importer = nullptr;
    std::unique_ptr<QTemporaryDir> m_temporaryFolder;
    QPointer<GeometryItem> m_bufferPreview;
    bool m_addBuffer = false;
    Workflow* m_workflow = nullptr;
};

} // namespace basemap_layer
