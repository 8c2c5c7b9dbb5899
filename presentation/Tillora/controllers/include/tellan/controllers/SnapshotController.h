/*
 * Turns the visible map area into an image export and keeps a running estimate of the result.
 * Changes of the view or the export type lead to a new region, from which the largest and smallest
 * output sizes follow; the quality then picks the output size between them. Estimates run on a
 * background queue, so the region they share with the page has its own mutex. The map type,
 * annotation display and overlay settings found at the start are held in members, so that the map
 * can be put back when the page closes.
 */
#pragma once

#include "export/ExportEnums.h"
#include "export/SnapshotLabelSizeModel.h"
#include "export/services/SnapshotGenerator.h"
#include "kwmap/MapService.h"
#include "kwproject/services/MapOverlayController.h"

#include <QAbstractItemModel>
#include <QGeoRectangle>
#include <QUuid>
#include <QGeoShape>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>

class AbstractLayer;
class LayersListFilterModel;
class MapRenderer;
class MapService;
class Project;
class Workflow;

namespace exportUI::utils {
class SnapshotArea;
}
namespace qtgenerics::helpers {
// Declared with its two type parameters only. The queue member below holds it through a
// unique_ptr, which does not need the full definition until the handler is created or destroyed.
template <typename Input, typename Result>
class ObjectsQueueAsyncHandler;
}

namespace tellan::controllers {

// The snapshot export page's controller: keeps the snapshot area in step with the map view,
// derives the output size from the quality slider, keeps an estimate of resolution and file
// size current in the background (latest request wins) and runs the export as a one-task
// workflow. It changes the live map while the page is open and restores it when destroyed.
class SnapshotController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExportSnapshotController)
    Q_MOC_INCLUDE("kwmap/MapService.h")
    Q_PROPERTY(MapService* mapService READ mapService WRITE setMapService NOTIFY mapServiceChanged)
    Q_PROPERTY(exports::SnapshotLabelSizeModel* labelSizeModel READ labelSizeModel CONSTANT)
    Q_PROPERTY(application::exports::SnapshotLabelSize labelSize READ labelSize WRITE setLabelSize NOTIFY labelSizeChanged)
    Q_PROPERTY(int menuWidth READ menuWidth WRITE setMenuWidth NOTIFY menuWidthChanged)
    Q_PROPERTY(bool includeBasemap READ includeBasemap NOTIFY includeBasemapChanged)
    Q_PROPERTY(application::AnnotationDisplayState annotationsDisplayState READ annotationsDisplayState NOTIFY
                   annotationDisplayStateChanged)
    Q_PROPERTY(QString estimatedGSD READ estimatedGSD NOTIFY estimatedOutputChanged)
    Q_PROPERTY(QString estimatedDimensions READ estimatedDimensions NOTIFY estimatedOutputChanged)
    Q_PROPERTY(QString estimatedFileSize READ estimatedFileSize NOTIFY estimatedOutputChanged)
    Q_PROPERTY(application::exports::SnapshotExportType exportType READ exportType WRITE setExportType NOTIFY
                   exportTypeChanged)
    Q_PROPERTY(application::exports::ImageFormat imageFormat READ imageFormat WRITE setImageFormat NOTIFY
                   imageFormatChanged)
    Q_PROPERTY(double quality READ quality WRITE setQuality NOTIFY qualityChanged)
    Q_PROPERTY(double maxQuality READ maxQuality CONSTANT)
    Q_PROPERTY(double minQuality READ minQuality CONSTANT)
    Q_PROPERTY(bool includeBoundaries READ includeBoundaries WRITE setIncludeBoundaries NOTIFY includeBoundariesChanged)
    Q_PROPERTY(QAbstractItemModel* sourceLayersModel READ sourceLayersModel NOTIFY sourceLayersModelChanged)
public:
    using OutputInfo = application::exports::SnapshotGenerator::OutputInfo;

    explicit SnapshotController(QObject* parent = nullptr);
    // Has to be defined where the queue handler and Workflow are complete types, because the
    // unique_ptr members delete them there.
    ~SnapshotController() override;

    // Null before a map is set and after the map service is destroyed, so each use needs a check.
    MapService* mapService() const { return m_mapService; }
    void setMapService(MapService* value);
    exports::SnapshotLabelSizeModel* labelSizeModel() const { return m_labelSizeModel; }
    application::exports::SnapshotLabelSize labelSize() const { return m_labelSize; }
    void setLabelSize(application::exports::SnapshotLabelSize value);
    int menuWidth() const { return m_menuWidth; }
    void setMenuWidth(int value);
    // The basemap and annotation display properties have no WRITE function. QML changes them by
    // calling the slots setIncludeBasemap and setAnnotationsDisplayState; assigning to the
    // property fails.
    bool includeBasemap() const { return m_includeBasemap; }
    application::AnnotationDisplayState annotationsDisplayState() const;
    // The three estimate texts share estimatedOutputChanged, so one finished estimate refreshes
    // them together and QML does not keep a new size beside an old resolution.
    QString estimatedGSD() const;
    QString estimatedDimensions() const;
    QString estimatedFileSize() const;
    application::exports::SnapshotExportType exportType() const { return m_exportType; }
    void setExportType(application::exports::SnapshotExportType value);
    application::exports::ImageFormat imageFormat() const { return m_imageFormat; }
    void setImageFormat(application::exports::ImageFormat value);
    double quality() const { return m_quality; }
    void setQuality(double value);
    // The limits are CONSTANT properties, which QML reads without watching for changes. They must
    // stay fixed for the life of the object.
    double maxQuality() const { return 100.0; }
    double minQuality() const { return 0.0; }
    bool includeBoundaries() const { return m_includeBoundaries; }
    void setIncludeBoundaries(bool value);
    // Defined out of line because LayersListFilterModel is only declared above, and converting its
    // pointer to the base model type needs the full class.
    QAbstractItemModel* sourceLayersModel() const;

public slots:
    void onExportFinished();
    void setIncludeBasemap(bool exportMap);
    void setAnnotationsDisplayState(application::AnnotationDisplayState state);
    void showTermsAndExport(QUrl destinationPath);

signals:
    void mapServiceChanged();
    void labelSizeChanged();
    void menuWidthChanged();
    void includeBasemapChanged();
    void annotationDisplayStateChanged();
    void estimatedOutputChanged();
    void exportTypeChanged();
    void imageFormatChanged();
    void qualityChanged();
    void includeBoundariesChanged();
    void sourceLayersModelChanged();

private:
    friend struct SnapshotControllerTestAccess; // tests read the sizes, the area and the export's workflow

    // Returns the whole result by value, so a caller can format several figures from the same
    // estimate.
    OutputInfo latestEstimate() const;
    // Returns a copy, so the caller does not hold a reference into m_region while another thread
    // replaces it.
    QGeoRectangle region() const;
    int labelHeight(application::exports::SnapshotLabelSize size) const;
    float labelScale() const;
    // Requests an estimate without waiting for it. The texts keep their previous values until the
    // result arrives and estimatedOutputChanged is emitted.
    void queueEstimate();
    void hookUpMapService();
    void onMapViewChanged();
    void onExportTypeChanged();
    void updateRegion();
    void onViewport(const QGeoShape& visibleRegion, QSize mapSize, const QGeoCoordinate& center, double zoomLevel);
    void updateRegionFromArea();
    // The output size limits for the reference rectangle: the selected layer's resolution at
    // most, the smallest readable snapshot at least.
    void updateMaxSize(const QGeoRectangle& reference, const QUuid& layerId);
    // Takes no layer id, unlike the maximum: the lower limit depends on readability and not on the
    // resolution of the chosen layer.
    void updateMinSize(const QGeoRectangle& reference);
    // Needs both limits to be current, so it belongs after updateMaxSize and updateMinSize
    // whenever the reference rectangle changes.
    void updateOutputSize();
    void runExport(const QUrl& destination);
    // Receives the rectangle, layer and settings as arguments, so the values picked for an export
    // stay the same even if the page's own members change while it runs.
    void doExportImpl(const QGeoRectangle& rectangle, AbstractLayer* layer,
                      const application::exports::SnapshotGenerator::GenerationSettings& settings, MapService* mapService);
    // Takes no arguments, so everything it needs comes from members, which the page may be
    // changing at the same moment. Its return type is the result type of the estimate queue.
    OutputInfo estimateJob();
    AbstractLayer* selectedLayer() const;
    // The renderer that draws the layer as its report pages do.
    static std::shared_ptr<MapRenderer> rendererFor(AbstractLayer* layer, MapService* mapService);

    // Members are destroyed in reverse order of declaration, so the queue outlives m_generator and
    // m_regionMutex unless the destructor resets it first.
    std::unique_ptr<qtgenerics::helpers::ObjectsQueueAsyncHandler<bool, OutputInfo>> m_estimateQueue;
    QPointer<MapService> m_mapService;
    int m_menuWidth = 0;
    QString m_outputPath;
    QGeoRectangle m_region;
    application::exports::SnapshotExportType m_exportType = application::exports::SnapshotExportType::CURRENT_VIEW;
    application::exports::ImageFormat m_imageFormat = application::exports::ImageFormat::JPEG;
    application::exports::SnapshotLabelSize m_labelSize = application::exports::SnapshotLabelSize::SMALL;
    exports::SnapshotLabelSizeModel* m_labelSizeModel = nullptr;
    // Replaced by the map's real type before the page changes it; restoring without that step
    // would force satellite view on the user.
    application::MapType m_savedMapType = application::MapType::SATELLITE;
    // Held as an int while the property uses the enum, so a conversion is needed when it is
    // compared with or turned into a display state.
    int m_savedAnnotationDisplayState = 0;
    exportUI::utils::SnapshotArea* m_area = nullptr;
    std::unique_ptr<application::exports::SnapshotGenerator> m_generator;
    // Atomic, so it can be set and tested from different threads without taking the region mutex.
    std::atomic_bool m_ignoreMapChanges{false};
    // On the scale from minQuality to maxQuality, so 75 is three quarters of the way up from 0 to
    // 100.
    double m_quality = 75.0;
    double m_areaPixelHeight = 0.0;
    double m_defaultQuality = 0.0;
    // Zero by zero is a valid but empty QSize, whereas a default QSize is invalid. Test these
    // three with isEmpty to find out whether a size has been worked out; isValid is already true.
    QSize m_maximumSize{0, 0};
    QSize m_minimumSize{0, 0};
    QSize m_outputSize{0, 0};
    // Separates a quality that has been set up from the starting values, which the numbers alone
    // cannot show: 0 is also a legal quality.
    bool m_qualityInitialised = false;
    bool m_includeBasemap = true;
    bool m_includeBoundaries = true;
    LayersListFilterModel* m_sourceLayersModel = nullptr;
    MapOverlaySettings m_savedOverlaySettings;
    // Mutable so that const readers such as region can lock it.
    mutable QMutex m_regionMutex;
    // Keeps the export's workflow alive after the call that started it has returned. Assigning a
    // new one destroys the old, so that must not happen while it is still running.
    std::unique_ptr<Workflow> m_workflow;
    // The project taken once at construction; it outlives the page only while it stays open.
    std::weak_ptr<Project> m_project;
};

} // namespace tellan::controllers
