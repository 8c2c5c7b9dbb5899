#pragma once

#include "LayerSelector.h"
#include "export/trimble/DsmFootprint.h"
#include "kwproject/services/MapOverlayController.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class AnnotationItem;
class BoundaryFilterModel;
class GeoTiffImage;
class CheckableItemModel;
class GeometryItem;
class ImageLayer;
class Project;
class Workflow;
class WorkflowTask;
struct WorkflowReport;

namespace application::exports {
class TrimbleMultiPlaneConverter;
}

namespace tellan::controllers {

class BoundariesObstaclesController;

// The Trimble multi-plane export screen's controller: for the checked surface model it finds, in
// the background and once per layer, the field boundaries and point annotations that lie on the
// model's data, offers them as single-choice lists (and on the map), saves the chosen boundary
// and benchmark point as GeoJSON files in a private temporary folder and hands them to the
// converter, which writes <folder>/<project name>/<layer name>.txt.
class ExportTrimbleController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    QML_EXTENDED(commonUI::utils::LayerSelector)
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("tellan/controllers/BoundariesObstaclesController.h")
    Q_PROPERTY(tellan::controllers::BoundariesObstaclesController* boundariesObstaclesController READ
                   boundariesObstaclesController NOTIFY boundariesModelChanged)
    Q_PROPERTY(CheckableItemModel* annotationModel READ annotationModel NOTIFY checkableAnnotationsChanged)
public:
    explicit ExportTrimbleController(QObject* parent = nullptr);
    ~ExportTrimbleController() override;

    void classBegin() override;
    void componentComplete() override {}

    BoundariesObstaclesController* boundariesObstaclesController() const { return boundariesController.get(); }
    CheckableItemModel* annotationModel() const { return annotations; }

    Q_INVOKABLE virtual void doExport(const QUrl& fileUrl);

    // For tests and the screen's set-up without QML.
    void setLayerSelector(commonUI::utils::LayerSelector* selector);
    commonUI::utils::LayerSelector* layerSelector() const { return selector; }
    void selectDsmLayer(QObject* layer);
    Workflow* workflow() const { return currentWorkflow.get(); }
    application::exports::TrimbleMultiPlaneConverter* converter() const { return currentConverter.get(); }
    QString boundaryFilePath() const { return boundaryFile; }
    QString benchmarkFilePath() const { return benchmarkFile; }
    bool hasIntersections(const QUuid& layerId) const;

signals:
    void boundariesModelChanged();
    void checkableAnnotationsChanged();
    void exportFinished(bool result);

private:
    void onLayerItemCheckedChanged(const QVariant& sourceObject, bool checked);
    void onIntersectionWorkflowFinished(const WorkflowReport& report, const QUuid& layerId, QPointer<QObject> layer);
    void updateBoundaryModel(const ImageLayer* layer);
    void updateAnnotationModel(const ImageLayer* layer);
    // The candidates as checkable rows under the names shown for them (by id), sorted by name.
    void updateCheckableAnnotations(const QList<AnnotationItem*>& candidates, const QHash<QUuid, QString>& names);
    void onAnnotationItemCheckedChanged(const QVariant& sourceObject, bool checked);
    bool saveBenchmark();
    bool saveBoundary();
    bool saveGeometryAsGeoJson(const QString& path, GeometryItem* geometry);
    void onPrepareWorkflowFinished(const WorkflowReport& report, const QUrl& fileUrl);
    void startConversion(const QUrl& fileUrl);
    void onGenerationFinished(bool result, const QString& outputFile);
    void reportFailure(const char* message);
    void sendExportAnalytics(application::Result result);
    std::unique_ptr<Workflow> makeWorkflow(const QString& progressMessage);

    // What the intersection steps test, taken on the GUI thread before they start, and what they
    // find, kept into the caches on the GUI thread when the workflow ends.
    struct IntersectionSearch {
        std::shared_ptr<const QHash<QUuid, corv::geometryio::BoostMultiPolygon>> outlines;
        std::shared_ptr<const QHash<QUuid, corv::geometryio::BoostPoint>> points;
        bool knownBoundaries = false;
        bool knownAnnotations = false;
        std::optional<QSet<QUuid>> boundaries;
        std::optional<QSet<QUuid>> annotations;
    };
    // The steps of the intersection workflow, in order: the surface model read at no more than one
    // megapixel (the task's result), its valid area within the colour map's image range (the
    // footprint), the boundaries on it and the point annotations inside it.
    static void readDsm(WorkflowTask& task, const std::shared_ptr<GeoTiffImage>& image);
    static void readDsmImage(WorkflowTask& task, const std::shared_ptr<GeoTiffImage>& image);
    static bool computeDsmFootprint(WorkflowTask& task, float minimum, float maximum);
    static bool findIntersectingBoundaries(WorkflowTask& task, IntersectionSearch& search);
    static bool findIntersectingAnnotations(WorkflowTask& task, IntersectionSearch& search);

    QTemporaryDir temporaryDir;
    QString boundaryFile;
    QString benchmarkFile;
    QPointer<commonUI::utils::LayerSelector> selector;
    MapOverlaySettings savedOverlaySettings;
    bool hasSavedOverlay = false;
    QUuid previousSelectedLayerId;
    std::shared_ptr<BoundariesObstaclesController> boundariesController;
    QHash<QUuid, QSet<QUuid>> intersectingBoundaries;
    QHash<QUuid, QSet<QUuid>> intersectingAnnotations;
    CheckableItemModel* annotations = nullptr;
    std::unique_ptr<application::exports::TrimbleMultiPlaneConverter> currentConverter;
    std::unique_ptr<Workflow> currentWorkflow;
};

} // namespace tellan::controllers
