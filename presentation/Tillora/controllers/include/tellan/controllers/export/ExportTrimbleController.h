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

#include <cmath>
#include <memory>
#include <optional>

class AbstractLayer;
class AnnotationCombinedModel;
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
template <typename Model>
class GeometryTypeFilterModel;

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
                   currentBoundariesObstaclesController NOTIFY boundariesModelChanged)
    Q_PROPERTY(CheckableItemModel* annotationModel READ currentAnnotationModel NOTIFY checkableAnnotationsChanged)
public:
    explicit ExportTrimbleController(QObject* parent = nullptr);
    ~ExportTrimbleController() override;

    void classBegin() override;
    void componentComplete() override {}

    BoundariesObstaclesController* currentBoundariesObstaclesController() const
    {
        return boundariesObstaclesController.get();
    }
    CheckableItemModel* currentAnnotationModel() const { return annotationModel.get(); }

    Q_INVOKABLE virtual void doExport(const QUrl& fileUrl);

signals:
    void boundariesModelChanged();
    void checkableAnnotationsChanged();
    void exportFinished(bool result);

private:
    // Tests reach the layer list, the running workflow, the intersection answers and the written
    // benchmark file.
    friend struct ExportTrimbleControllerTestAccess;
    bool hasIntersections(const QUuid& layerId) const;
    using PointFilterModel = GeometryTypeFilterModel<AnnotationCombinedModel>;

    // The layer list of the QML extension object: DSM layers of the project.
    void setLayerSelector(commonUI::utils::LayerSelector* value);
    void onLayerItemCheckedChanged(const QVariant& sourceObject, bool checked);
    void selectDsmLayer(QObject* layer);
    void onIntersectionWorkflowFinished(const WorkflowReport& report, QPointer<QObject> layer);
    void updateBoundaryModel(const AbstractLayer* layer);
    void updateAnnotationModel(const AbstractLayer* layer);
    // The point filter model's items as checkable rows, sorted by the names shown for them.
    void updateCheckableAnnotations();
    void onAnnotationItemCheckedChanged(const QVariant& sourceObject, bool checked);
    bool saveBenchmark();
    bool saveBoundary();
    bool saveGeometryAsGeoJson(const QString& path, GeometryItem* geometry);
    void onPrepareWorkflowFinished(const WorkflowReport& report, const QUrl& fileUrl, const std::shared_ptr<Project>& project);
    void startConversion(const QUrl& fileUrl, const std::shared_ptr<Project>& project);
    void onGenerationFinished(bool result, const QString& outputFile);
    void reportFailure(const char* message);
    void sendExportAnalytics(application::Result result);
    std::unique_ptr<Workflow> makeWorkflow(const QString& progressMessage);

    // What the intersection steps read and test, taken on the GUI thread before they start (the
    // surface model's file and value range, the outlines of the boundary filter model's items and
    // the locations of the point filter model's items), and what they find, kept into the caches
    // on the GUI thread when the workflow ends.
    struct IntersectionSearch {
        // Not owned: the project is the GUI thread's, and only whether it is still there is asked.
        std::weak_ptr<Project> project;
        QUuid layerId;
        std::shared_ptr<GeoTiffImage> image;
        float minimum = NAN;
        float maximum = NAN;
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
    static void readDsm(WorkflowTask& task, const IntersectionSearch& search);
    static void readDsmImage(WorkflowTask& task, const std::shared_ptr<GeoTiffImage>& image);
    static bool computeDsmFootprint(WorkflowTask& task, const IntersectionSearch& search);
    static bool findIntersectingBoundaries(WorkflowTask& task, IntersectionSearch& search);
    static bool findIntersectingAnnotations(WorkflowTask& task, IntersectionSearch& search);

    QTemporaryDir temporaryDir;
    QString boundaryFile;
    QString benchmarkFile;
    QPointer<commonUI::utils::LayerSelector> layerSelector;
    MapOverlaySettings savedOverlaySettings;
    QUuid previousSelectedLayerId;
    // The boundaries of the project's boundary layer for the current surface model; owned until
    // handed to the project (the map overlay's "trimbleBoundaries").
    std::unique_ptr<BoundaryFilterModel> boundaryFilterModel;
    std::shared_ptr<BoundariesObstaclesController> boundariesObstaclesController;
    QHash<QUuid, QSet<QUuid>> intersectingBoundaries;
    // The point annotations for the current surface model; owned until handed to the project (the
    // map overlay's "trimbleAnnotations").
    std::unique_ptr<PointFilterModel> pointFilterModel;
    // The annotation models of the project's image layers as one list.
    std::unique_ptr<AnnotationCombinedModel> combinedAnnotationModel;
    QHash<QUuid, QSet<QUuid>> intersectingAnnotations;
    std::unique_ptr<CheckableItemModel> annotationModel;
    std::unique_ptr<application::exports::TrimbleMultiPlaneConverter> converter;
    std::unique_ptr<Workflow> workflow;
};

} // namespace tellan::controllers
