#include "didar_adar/DidarAdarService.h"

#include "common/utils/SystemInfo.h"

#include "core/BusyStateController.h"
#include "cloud/entities/UserInfo.h"
#include "didar_adar/utils/ImageUtils.h"
#include "export/utils/ExportHelpers.h"
#include "didar_adar/vadi_dura/VadiDuraDataGenerator.h"
#include "didar_adar/vadi_dura/VadiDuraManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AbstractLayer.h"

#include "utils/Log.h"

#include <QTimer>

namespace didar_adar {

using application::ProjectState;
using enums::MagicToolExportType;

namespace {
constexpr int kBoundaryVisualType = 2;
constexpr int kObstacleVisualType = 4;
} // namespace

DidarAdarService::DidarAdarService(QObject* imageProvider, ProjectAccess project, BusyStateController* busy, QObject* parent)
    : QObject(parent), m_imageProvider(imageProvider), m_project(std::move(project)), m_busy(busy)
{
}

DidarAdarService::~DidarAdarService()
{
    // A running generation ends before the generator and the back end go.
    stopRunGeneration();
    m_exportWorkflow.reset();
    m_exportBusy.reset();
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
            backend->setStartedFromTops(true);
        connect(backend, &DidarAdarBackend::generateResult, this, &DidarAdarService::generateResult);
        if (m_manager)
            connect(backend, &DidarAdarBackend::vadiDuraEnabledChanged, m_manager.data(),
                    &vadi_dura::VadiDuraManager::onVadiDuraEnabledChanged);
    }
    if (oldState == ProjectState::MAGIC_TOOL) {
        // The generation reads the trimmed layer, which goes with the back end.
        stopRunGeneration();
        // The property reads null when the change is announced; the old back end goes after.
        DidarAdarBackend* old = m_backend;
        m_backend = nullptr;
        emit didarAdarBackendChanged();
        delete old;
    }
}

QString DidarAdarService::writeResult(const DidarAdarBackend& backend)
{
    const auto grid = backend.gridDefinition();
    const auto* predictions = backend.predictionsImageSource();
    if (!grid || !predictions || !predictions->image())
        return {};
    return utils::writePredictionsGeoJson(*predictions->image(), backend.onePolygonPerGridCell(), *grid,
                                          QStringLiteral("didar_adar"), backend.exportItemTitle());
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
    m_exportBusy = m_busy ? m_busy->createHandle() : nullptr;
    if (m_exportBusy)
        m_exportBusy->setBusyState(BusyStateController::BLOCKED);
    const QString path = m_project.writeResult ? m_project.writeResult(*m_backend) : writeResult(*m_backend);
    const MagicToolExportType type = m_backend->exportType();
    // The import runs after the event loop turns, as the boundary import must run on this thread.
    QTimer::singleShot(0, this, [this, path, type, exportNumber] {
        if (exportNumber == m_export)
            importStep(path, type);
    });
}

void DidarAdarService::generateOperation()
{
    const int exportNumber = ++m_export;
    std::function<bool(WorkflowTask&)> step = m_project.operationStep ? m_project.operationStep(*m_backend) : nullptr;
    if (!step) {
        CORV_LOG(corv::log::Error) << "DidarAdarService: generateOperation failed: workflowResults empty";
        emit exportFinished(false);
        return;
    }
    m_exportBusy = m_busy ? m_busy->createHandle() : nullptr;
    if (m_exportBusy)
        m_exportBusy->setBusyState(BusyStateController::BLOCKED);
    const WorkflowSettings settings = exportHelpers::exportWorkflowSettings();
    // A finished export's workflow may be the one whose signal is being delivered: it goes later.
    if (m_exportWorkflow)
        m_exportWorkflow.release()->deleteLater();
    m_exportWorkflow = std::make_unique<Workflow>(settings);
    Workflow* workflow = m_exportWorkflow.get();
    connect(workflow, &Workflow::uiProcessFinished, this, [this, workflow, exportNumber] {
        if (exportNumber == m_export)
            onOperationFinished(workflow);
    });
    workflow->addTask(WorkflowTaskOptions{0.6f, false, false}, std::move(step));
    workflow->start();
}

void DidarAdarService::onOperationFinished(Workflow* workflow)
{
    const std::vector<AbstractLayer*> layers = workflow->report().resultsOf<AbstractLayer*>();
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

void DidarAdarService::importStep(const QString& path, MagicToolExportType type)
{
    if (type == MagicToolExportType::AREA_ANNOTATION) {
        const bool added = !path.isEmpty() && m_project.importAnnotations && m_project.importAnnotations(path);
        if (!added)
            CORV_LOG(corv::log::Warning) << "DidarAdarService: failed to import annotation generated by didar adar!";
        finishExport(added);
        return;
    }
    if (!m_project.importBoundaries || path.isEmpty()) {
        CORV_LOG(corv::log::Error) << "Cannot create boundaries.";
        finishExport(false);
        return;
    }
    // The step ends with the import, also when it adds nothing: the export then failed, and
    // neither the export nor the busy state are held any longer.
    const int exportNumber = m_export;
    QPointer<DidarAdarService> self(this);
    m_project.importBoundaries(path, type == MagicToolExportType::OBSTACLE ? kObstacleVisualType : kBoundaryVisualType,
                               [self, exportNumber](int created) {
                                   if (!self || exportNumber != self->m_export)
                                       return;
                                   if (created <= 0)
                                       CORV_LOG(corv::log::Warning) << "DidarAdarService: the magic tool's result added no boundary";
                                   self->finishExport(created > 0);
                               });
}

void DidarAdarService::finishExport(bool success)
{
    m_exportBusy.reset();
    if (success && m_backend && !startRunGeneration())
        m_backend->goToNextState();
    emit exportFinished(success);
}

void DidarAdarService::setVadiDuraManager(vadi_dura::VadiDuraManager* manager)
{
    stopRunGeneration();
    m_manager = manager;
    delete m_generator;
    m_generator = nullptr;
    if (!manager)
        return;
    m_generator = new vadi_dura::VadiDuraDataGenerator(this);
    connect(m_generator, &vadi_dura::VadiDuraDataGenerator::onGenerationFinished, manager,
            &vadi_dura::VadiDuraManager::onGenerationFinished);
    if (m_backend)
        connect(m_backend, &DidarAdarBackend::vadiDuraEnabledChanged, manager,
                &vadi_dura::VadiDuraManager::onVadiDuraEnabledChanged);
}

bool DidarAdarService::isGeneratingRun() const { return m_runWorkflow && m_runWorkflow->isRunning(); }

void DidarAdarService::stopRunGeneration()
{
    // The workflow cancels its tasks and waits for them when it goes.
    m_runWorkflow.reset();
}

bool DidarAdarService::startRunGeneration()
{
    if (!m_manager || !m_generator || !m_backend || !m_backend->project() || !m_backend->vadiDuraEnabled())
        return false;
    if (m_backend->positiveLabels() > kMaxContributedLabels || m_backend->negativeLabels() > kMaxContributedLabels) {
        CORV_LOG(corv::log::Info) << "DidarAdarService: too many marked cells to contribute the run";
        return false;
    }
    // Everything the worker needs is copied here; the tool is left once the label files are cut.
    const vadi_dura::GenerationInput input = vadi_dura::GenerationInput::of(
        *m_backend, *m_backend->project(), cloud::entities::UserInfo::fromSettings().uuid());
    vadi_dura::VadiDuraDataGenerator* generator = m_generator;
    WorkflowSettings settings;
    settings.progressMode = 1;
    settings.busyState = 1;
    m_runWorkflow = std::make_unique<Workflow>(settings);
    QPointer<DidarAdarBackend> backend(m_backend);
    connect(m_runWorkflow.get(), &Workflow::uiProcessFinished, this, [backend] {
        if (backend)
            backend->goToNextState();
    });
    m_runWorkflow->addTask(WorkflowTaskOptions{1.0f, false, true}, [generator, input](WorkflowTask& task) {
        generator->generate(input, task.progressCallback(), [&task] { return task.isCanceled(); });
        return true;
    });
    m_runWorkflow->start();
    return true;
}

} // namespace didar_adar
