#pragma once

#include "common/enums/ApplicationEnums.h"
#include "didar_adar/DidarAdarBackend.h"
#include "didar_adar/vadi_dura/VadiDuraDataGenerator.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AbstractLayer;
class BusyStateController;
class BusyStateHandle;
class Workflow;
class WorkflowTask;

namespace didar_adar {

namespace vadi_dura {
class VadiDuraManager;
} // namespace vadi_dura

struct DidarAdarServiceTestAccess;

// The per-project owner of the magic tool's back end: made when the workspace enters the magic
// tool mode, gone when it leaves it. It turns the tool's result into project data when the back
// end asks for it.
class DidarAdarService : public QObject {
    Q_OBJECT
    Q_PROPERTY(didar_adar::DidarAdarBackend* didarAdarBackend READ didarAdarBackend NOTIFY didarAdarBackendChanged)
public:
    // What the result file is written from, taken from the back end on the GUI thread so that the
    // file step touches neither the back end nor the project.
    struct ResultFile {
        QImage predictions;
        bool onePolygonPerGridCell = false;
        std::shared_ptr<const corv::image::GridDefinition> grid;
        // The open project's id text; empty without a project (nothing is written then).
        QString projectId;
        QString title;

        static ResultFile of(const DidarAdarBackend& backend);
    };

    // The project's side of an export; the open project provides it.
    struct ProjectAccess {
        // Writes the result as a GeoJSON file, on the export's pool thread; its path, empty when
        // nothing was written. Unset: the service's own writer (writeResult).
        std::function<QString(const ResultFile&)> writeResult;
        // Imports the file as area annotations, on the GUI thread; true when an annotation was
        // added and is selected.
        std::function<bool(const QString& path)> importAnnotations;
        // Imports the file as boundaries (visual type 2) or obstacles (4), on the GUI thread, and
        // reports how many were created. Empty when the project has no boundary back end.
        std::function<void(const QString& path, int visualType, std::function<void(int created)> done)> importBoundaries;
        // Prepares, on the GUI thread, the conversion of the back end's result into a
        // targeted-operation layer: the returned step runs on a pool thread and keeps the new
        // layer (AbstractLayer*) as its result. Empty: the project makes no operation layers.
        std::function<std::function<bool(WorkflowTask&)>(const DidarAdarBackend&)> operationStep = {};
        // Adds the made layer to the project and selects it; false when the project is gone
        // (the layer is then the caller's).
        std::function<bool(AbstractLayer* layer)> addLayer = {};
    };

    DidarAdarService(QObject* imageProvider, ProjectAccess project, BusyStateController* busy = nullptr,
                     QObject* parent = nullptr);
    ~DidarAdarService() override;

    DidarAdarBackend* didarAdarBackend() const { return m_backend; }
    // Where contributed runs go: with a manager and the user's opt-in, a converted result with at
    // most kMaxContributedLabels wanted and as many unwanted cells becomes a run (its label files
    // cut in the export, before the tool is left) handed to the manager. Without one nothing is
    // contributed.
    void setVadiDuraManager(vadi_dura::VadiDuraManager* manager);

public slots:
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);

signals:
    void didarAdarBackendChanged();

private:
    friend struct DidarAdarServiceTestAccess;
    static constexpr int kMaxContributedLabels = 500;

    // The back end's prediction as one GeoJSON feature (squares per cell or merged regions) named
    // after the result, as "<uuid>.geo.json" in the temporary folder named by the project's id;
    // its path, empty when nothing was written (no project, no prediction, a folder or file that
    // cannot be made). Used when the project gives no writer of its own.
    static QString writeResult(const ResultFile& result);
    // An export (its file, its contributed run and its import) is under way.
    bool isExporting() const { return m_exportBusy != nullptr; }

    // What the contributed-run step is given, the back end's and the selected layer's values taken
    // on the GUI thread when the export starts; no layer when no run is due.
    struct RunPlan {
        std::optional<vadi_dura::LayerSnapshot> layer;
        QString sourcePath;
        QString annotationName;
        QString searchTerm;
        DidarAdarBackend::Labels labels;
        std::shared_ptr<const corv::image::GridDefinition> grid;
        vadi_dura::VadiDuraRunStatistics statistics;
        QString userId;
    };

    // The export of an area annotation, boundaries or obstacles: the file, the contributed run,
    // the import, in one workflow; the back end moves on when all of them succeeded.
    void generateResult();
    // The operation export: the adaptor step, then the contributed run; the layer joins the project.
    void generateOperation();
    void onResultFinished(Workflow* workflow);
    void onOperationFinished(Workflow* workflow);
    // Replaces the export workflow by a new one with the export settings.
    Workflow* newExportWorkflow();
    RunPlan planRun() const;
    bool vadiDuraStep(WorkflowTask& task, const RunPlan& plan);
    bool importStep(WorkflowTask& task, enums::MagicToolExportType type);
    void finishExport(bool success);

    QObject* m_imageProvider = nullptr;
    ProjectAccess m_project;
    BusyStateController* m_busy = nullptr;
    DidarAdarBackend* m_backend = nullptr;
    std::shared_ptr<BusyStateHandle> m_exportBusy;
    QPointer<vadi_dura::VadiDuraManager> m_manager;
    vadi_dura::VadiDuraDataGenerator* m_generator = nullptr;
    // Each export has its number; the answer of an older export is dropped.
    int m_export = 0;
    std::unique_ptr<Workflow> m_exportWorkflow;
};

} // namespace didar_adar
