#pragma once

#include "common/enums/ApplicationEnums.h"
#include "didar_adar/DidarAdarBackend.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class AbstractLayer;
class BusyStateController;
class BusyStateHandle;
class Workflow;
class WorkflowTask;

namespace didar_adar {

namespace vadi_dura {
class VadiDuraDataGenerator;
class VadiDuraManager;
} // namespace vadi_dura

// The per-project owner of the magic tool's back end: made when the workspace enters the magic
// tool mode, gone when it leaves it. It turns the tool's result into project data when the back
// end asks for it.
class DidarAdarService : public QObject {
    Q_OBJECT
    Q_PROPERTY(didar_adar::DidarAdarBackend* didarAdarBackend READ didarAdarBackend NOTIFY didarAdarBackendChanged)
public:
    // The project's side of an export; the open project provides it.
    struct ProjectAccess {
        // Writes the back end's result as a GeoJSON file; its path, empty when nothing was written.
        // Unset: the service's own writer (writeResult).
        std::function<QString(const DidarAdarBackend&)> writeResult;
        // Imports the file as area annotations; true when an annotation was added.
        std::function<bool(const QString& path)> importAnnotations;
        // Imports the file as boundaries (visual type 2) or obstacles (4) and reports how many
        // were created. Empty when the project has no boundary back end.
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
    // The back end's prediction as one GeoJSON feature (squares per cell or merged regions) named
    // after the result, in the temporary "didar_adar" folder; its path, empty when nothing was
    // written. Used when the project gives no writer of its own.
    static QString writeResult(const DidarAdarBackend& backend);
    bool isExporting() const { return m_exportBusy != nullptr; }
    // Where contributed runs go: with a manager and the user's opt-in, a converted result with at
    // most kMaxContributedLabels wanted and as many unwanted cells becomes a run (its label files
    // cut before the tool is left) handed to the manager. Without one nothing is contributed.
    void setVadiDuraManager(vadi_dura::VadiDuraManager* manager);
    bool isGeneratingRun() const;
    static constexpr int kMaxContributedLabels = 500;

public slots:
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);

signals:
    void didarAdarBackendChanged();
    // The export of the tool's result ended; the back end moved on only when it succeeded.
    void exportFinished(bool success);

private:
    void generateResult();
    // The operation export: the adaptor step in a workflow, then the layer joins the project.
    void generateOperation();
    void onOperationFinished(Workflow* workflow);
    void importStep(const QString& path, enums::MagicToolExportType type);
    void finishExport(bool success);
    // Starts the run generation when it is due; false when it is not (the back end moves on now).
    bool startRunGeneration();
    void stopRunGeneration();

    QObject* m_imageProvider = nullptr;
    ProjectAccess m_project;
    BusyStateController* m_busy = nullptr;
    DidarAdarBackend* m_backend = nullptr;
    std::shared_ptr<BusyStateHandle> m_exportBusy;
    QPointer<vadi_dura::VadiDuraManager> m_manager;
    vadi_dura::VadiDuraDataGenerator* m_generator = nullptr;
    std::unique_ptr<Workflow> m_runWorkflow;
    // Each export has its number; the answer of an older export is dropped.
    int m_export = 0;
    std::unique_ptr<Workflow> m_exportWorkflow;
};

} // namespace didar_adar
