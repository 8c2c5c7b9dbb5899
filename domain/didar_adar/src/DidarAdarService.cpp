#include "didar_adar/DidarAdarService.h"

#include "common/utils/SystemInfo.h"

#include "core/BusyStateController.h"
#include "cloud/entities/UserInfo.h"
#include "didar_adar/utils/ImageUtils.h"
#include "didar_adar/utils/StepOnObjectThread.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "didar_adar/vadi_dura/VadiDuraManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/services/AnnotationBackend.h"

#include "utils/Log.h"


namespace didar_adar {

using application::ProjectState;
using enums::MagicToolExportType;

namespace {
constexpr int kBoundaryVisualType = 2;
constexpr int kObstacleVisualType = 4;

// Square metres of the project's selected annotation; none without one.
std::optional<double> selectedAnnotationArea(Project* project)
{
    AnnotationBackend* annotations = project ? project->annotationBackend() : nullptr;
    AnnotationModel* model = annotations ? annotations->annotationModel() : nullptr;
    AnnotationItem* item = model ? model->selectedItem() : nullptr;
    const GeometryItem* geometry = item ? item->geometry() : nullptr;
    if (!geometry)
        return std::nullopt;
    double area = 0.0;
    for (const QGeoPolygon& polygon : geometry->geoPolygons())
        area += helpers::geometry::polygonArea(polygon);
    return area;
}
} // namespace

DidarAdarService::DidarAdarService(QObject* imageProvider, ProjectAccess project, BusyStateController* busy, QObject* parent)
    : QObject(parent), m_imageProvider(imageProvider), m_project(std::move(project)), m_busy(busy)
{
}

DidarAdarService::~DidarAdarService()
{
    // The workflow, then the generator its steps use, then the back end.
    m_exportWorkflow.reset();
    m_exportBusy.reset();
    delete m_generator;
    delete m_backend;
}

void DidarAdarService::onProjectStateChanged(ProjectState oldState, ProjectState newState)
{
    if (newState == ProjectState::MAGIC_TOOL) {
        CORV_LOG(corv::log::Notice) << "DidarAdarService: avaialable memory before magic tool run: "
                                    << common::utils::SystemInfo::availablePhysicalMemory();
        auto* backend = new DidarAdarBackend(m_imageProvider);
        DidarAdarBackend* previous = m_backend;
        m_backend = backend;
        delete previous;
        emit didarAdarBackendChanged();
        if (oldState == ProjectState::TARGETED_OPERATION)
            backend->markStartedFromTops();
        connect(backend, &DidarAdarBackend::generateResult, this, &DidarAdarService::generateResult);
        if (m_manager)
            connect(backend, &DidarAdarBackend::vadiDuraEnabledChanged, m_manager.data(),
                    &vadi_dura::VadiDuraManager::onVadiDuraEnabledChanged);
    }
    if (oldState == ProjectState::MAGIC_TOOL) {
        // A running export goes on: what its finished steps wrote stays, and its end finds no
        // back end to move on. The property reads null when the change is announced; the old back end goes after.
        DidarAdarBackend* old = m_backend;
        m_backend = nullptr;
        emit didarAdarBackendChanged();
        delete old;
    }
}

DidarAdarService::ResultFile DidarAdarService::ResultFile::of(const DidarAdarBackend& backend)
{
    ResultFile result;
    if (const auto* predictions = backend.predictionsImageSource(); predictions && predictions->image())
        result.predictions = *predictions->image();
    result.onePolygonPerGridCell = backend.onePolygonPerGridCell();
    result.grid = backend.gridDefinition();
    if (const Project* project = backend.project())
        result.projectId = project->id();
    result.title = backend.exportItemTitle();
    return result;
}

QString DidarAdarService::writeResult(const ResultFile& result)
{
    if (result.projectId.isEmpty() || !result.grid || result.predictions.isNull())
        return {};
    return utils::writePredictionsGeoJson(result.predictions, result.onePolygonPerGridCell, *result.grid,
                                          result.projectId, result.title);
}

Workflow* DidarAdarService::newExportWorkflow()
{
    // A finished export's workflow may be the one whose signal is being delivered: it goes later.
    if (m_exportWorkflow)
        m_exportWorkflow.release()->deleteLater();
    m_exportWorkflow = std::make_unique<Workflow>(exportWorkflow::exportWorkflowSettings());
    // The window stays blocked over the export: closing the project or starting another export
    // meanwhile would pull the layers and annotations from under the running steps.
    m_exportBusy = m_busy ? m_busy->createHandle() : nullptr;
    if (m_exportBusy)
        m_exportBusy->setBusyState(BusyStateController::BLOCKED);
    return m_exportWorkflow.get();
}

void DidarAdarService::generateResult()
{
    if (!m_backend)
        return;
    if (m_backend->exportAsOperation()) {
        generateOperation();
        return;
    }
    const int exportNumber = ++m_export;
    // Everything the steps need of the back end and the project is taken here, on this thread.
    const ResultFile file = ResultFile::of(*m_backend);
    const RunPlan plan = planRun();
    const MagicToolExportType type = m_backend->exportType();
    Workflow* workflow = newExportWorkflow();
    connect(workflow, &Workflow::uiProcessFinished, this, [this, workflow, exportNumber] {
        if (exportNumber == m_export)
            onResultFinished(workflow);
    });
    const auto write = m_project.writeResult;
    const auto fileStep = workflow->addTask(WorkflowTaskSettings{0.4f, false, false}, [write, file](WorkflowTask& task) {
        // The step succeeds also when nothing could be written: the import then fails.
        task.setResult<QString>(write ? write(file) : writeResult(file));
        return true;
    });
    const auto runStep = fileStep->then(WorkflowTaskSettings{0.4f, false, true},
                                        [this, plan](WorkflowTask& task) { return vadiDuraStep(task, plan); });
    runStep->then(WorkflowTaskSettings{0.2f, false, true}, [this, type](WorkflowTask& task) { return importStep(task, type); });
    workflow->start();
}

void DidarAdarService::onResultFinished(Workflow* workflow)
{
    finishExport(workflow->report().result() == application::Result::SUCCESS);
}

void DidarAdarService::generateOperation()
{
    const int exportNumber = ++m_export;
    std::function<bool(WorkflowTask&)> step = m_project.operationStep ? m_project.operationStep(*m_backend) : nullptr;
    // A project that makes no operation layers ends the export at once as failed (with the same
    // error a run without a layer gets): no workflow starts and the back end stays in its step.
    if (!step) {
        CORV_LOG(corv::log::Error) << "DidarAdarService: generateOperation failed: workflowResults empty";
        return;
    }
    const RunPlan plan = planRun();
    Workflow* workflow = newExportWorkflow();
    connect(workflow, &Workflow::uiProcessFinished, this, [this, workflow, exportNumber] {
        if (exportNumber == m_export)
            onOperationFinished(workflow);
    });
    const auto adaptorStep = workflow->addTask(WorkflowTaskSettings{0.6f, false, false}, std::move(step));
    adaptorStep->then(WorkflowTaskSettings{0.4f, false, true}, [this, plan](WorkflowTask& task) { return vadiDuraStep(task, plan); });
    workflow->start();
}

void DidarAdarService::onOperationFinished(Workflow* workflow)
{
    // The layer counts whatever the other steps gave: once made, it joins the project.
    const std::vector<AbstractLayer*> layers = workflow->report().results<AbstractLayer*>();
    if (layers.empty()) {
        CORV_LOG(corv::log::Error) << "DidarAdarService: generateOperation failed: workflowResults empty";
        finishExport(false);
        return;
    }
    AbstractLayer* layer = layers.front();
    if (!layer) {
        CORV_LOG(corv::log::Error) << "DidarAdarService: generateOperation failed: layer null";
        finishExport(false);
        return;
    }
    if (!m_project.addLayer || !m_project.addLayer(layer)) {
        CORV_LOG(corv::log::Error) << "DidarAdarService: generateOperation failed: project null";
        delete layer;
        finishExport(false);
        return;
    }
    if (!m_backend)
        CORV_LOG(corv::log::Warning) << "DidarAdarService: didar adar backend was reset before generateOperation finished";
    finishExport(true);
}

DidarAdarService::RunPlan DidarAdarService::planRun() const
{
    RunPlan plan;
    Project* project = m_backend ? m_backend->project() : nullptr;
    if (!m_manager || !m_generator || !project || !m_backend->vadiDuraEnabled())
        return plan;
    if (m_backend->positiveLabels() > kMaxContributedLabels || m_backend->negativeLabels() > kMaxContributedLabels)
        return plan;
    // The back end's and the layer's values are copied here: the back end may change or go, and
    // the temporary layer be removed, while the run is cut on a pool thread.
    plan.layer = vadi_dura::LayerSnapshot::of(*project);
    plan.sourcePath = m_backend->layerImagePath();
    plan.annotationName = m_backend->exportItemTitle();
    plan.searchTerm = m_backend->searchTerm();
    plan.labels = m_backend->labels();
    plan.grid = m_backend->gridDefinition();
    plan.statistics = {m_backend->cellsWithFeatures(),
                       m_backend->positiveLabels(),
                       m_backend->negativeLabels(),
                       m_backend->positiveEditCount(),
                       m_backend->negativeEditCount(),
                       m_backend->predictedArea(),
                       static_cast<qint32>(m_backend->exportType())};
    plan.userId = cloud::entities::UserInfo::fromSettings().uuid();
    return plan;
}

bool DidarAdarService::vadiDuraStep(WorkflowTask& task, const RunPlan& plan)
{
    // Never fails the export: a run that is not due, or not made, is only left out.
    if (plan.layer)
        m_generator->generate(task, *plan.layer, plan.sourcePath, plan.annotationName, plan.searchTerm, plan.labels,
                              plan.grid, plan.statistics, plan.userId);
    return true;
}

bool DidarAdarService::importStep(WorkflowTask& task, MagicToolExportType type)
{
    // The file step's path, two steps back.
    const WorkflowTask* fileStep = task.previousTask() ? task.previousTask()->previousTask() : nullptr;
    const QString path = fileStep ? fileStep->result<QString>().value_or(QString()) : QString();
    // The project's data live on this service's thread: the import runs there, the step waits.
    // Importing on the pool thread would change the annotation model while the window reads it.
    if (type == MagicToolExportType::AREA_ANNOTATION) {
        const auto import = m_project.importAnnotations;
        const bool added = utils::runStepPartOnThreadOf(this, task, [this, import, path](std::function<void(bool)> done) {
            // The importer answers true only when an annotation is selected after the import
            // (ProjectAccess::importAnnotations): a file that added nothing fails the step here,
            // with the warning below, instead of ending the export as a success.
            const bool imported = !path.isEmpty() && import && import(path);
            // The run's analytics take the area of the annotation the import selected.
            if (imported && m_backend)
                if (const auto area = selectedAnnotationArea(m_backend->project()))
                    setAreaOfAnnotationProperty(*area);
            done(imported);
        });
        if (!added)
            CORV_LOG(corv::log::Warning) << "DidarAdarService: failed to import annotation generated by didar adar!";
        return added;
    }
    const int visualType = type == MagicToolExportType::OBSTACLE ? kObstacleVisualType : kBoundaryVisualType;
    const auto import = m_project.importBoundaries;
    return utils::runStepPartOnThreadOf(this, task, [import, path, visualType](std::function<void(bool)> done) {
        // Without the project's importer there is no project to create boundaries in.
        if (!import) {
            CORV_LOG(corv::log::Error) << "Cannot create boundaries.";
            done(false);
            return;
        }
        // The step ends with the import, also when it adds nothing: the export then failed.
        import(path, visualType, [done](int created) { done(created > 0); });
    });
}

void DidarAdarService::finishExport(bool success)
{
    m_exportBusy.reset();
    if (success && m_backend)
        m_backend->goToNextState();
}

void DidarAdarService::setVadiDuraManager(vadi_dura::VadiDuraManager* manager)
{
    // A running export may be using the generator.
    m_exportWorkflow.reset();
    m_exportBusy.reset();
    m_manager = manager;
    delete m_generator;
    m_generator = nullptr;
    if (!manager)
        return;
    m_generator = new vadi_dura::VadiDuraDataGenerator();
    connect(m_generator, &vadi_dura::VadiDuraDataGenerator::onGenerationFinished, manager,
            &vadi_dura::VadiDuraManager::onGenerationFinished);
    if (m_backend)
        connect(m_backend, &DidarAdarBackend::vadiDuraEnabledChanged, manager,
                &vadi_dura::VadiDuraManager::onVadiDuraEnabledChanged);
}

} // namespace didar_adar
