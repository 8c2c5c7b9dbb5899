/*
 * Drives the step-by-step creation of an operation layer, from the choice of filling type to the
 * finished layer in the project. goToNextState acts on the current step: it either switches the
 * state at once or starts work whose finish handler or success signal switches it later. Layers
 * are built in a workflow task off the GUI thread, while models and project changes are handled on
 * the GUI thread. Until m_layerKept is set, the layer in m_createdLayer is provisional, and
 * cleanUp takes it out of the project again. Later steps find the new layer through the project's
 * selection as well as through m_createdLayer.
 */
#include "targeted_operations/services/CreateOperationBackend.h"

#include "targeted_operations/TOpsSettings.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/MixpanelEventGenerator.h"
#include "targeted_operations/services/OperationLayerCreation.h"
#include "targeted_operations/services/ZonesGridImageHistory.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "common/storage/Layer.h"
#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "core/DisplayTexts.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/entities/ProjectStatistics.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GlobalAnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>

#include <cmath>
#include <limits>

namespace tops::services {
namespace {

constexpr const char* kLog = "CreateOperationBackend: ";
// The project properties under which the map overlay finds the preview models.
const char* const kPreviewProperties[] = {"createTOpsAreasModel", "createTOpsPointsModel", "createTOpsMultiPointsModel"};
using PageState = tops::common::CreateOperationPageState;
using FillingType = tops::common::OperationFillingType;

// Fetched at each use rather than stored, since the project can close between two steps or while a
// task runs. Callers must handle null.
std::shared_ptr<Project> currentProject()
{
    return ProjectService::instance()->currentProject();
}

MapOverlayController* overlay()
{
    const auto project = currentProject();
    return project ? project->mapOverlayController() : nullptr;
}

// Runs `work` on the GUI thread and waits for it (the caller is a worker thread).
void onGuiThread(QObject* context, const std::function<void()>& work)
{
    // A blocking queued call to the thread one is already in would wait for itself forever, so
    // that case calls the work directly.
    if (QThread::currentThread() == context->thread())
        work();
    else
        QMetaObject::invokeMethod(context, work, Qt::BlockingQueuedConnection);
}

} // namespace

// The three models are created without a parent, so the destructor deletes them itself.
CreateOperationBackend::CreateOperationBackend(QObject* parent)
    : MultiStateBackend(parent), m_annotationsModel(new CheckableItemModel), m_annotationCopies(new AnnotationModel),
      m_combinedModel(new AnnotationCombinedModel)
{
    // Fills m_combinedModel and hands the preview models to the project, so it needs the models
    // from the initialiser list.
    initCreateGeometriesModels();
    // Closing the project must not leave a provisional layer or the preview models behind.
    if (const auto project = currentProject())
        connect(project.get(), &Project::projectAboutToBeClosed, this, &CreateOperationBackend::cleanUp);
    if (auto* controller = overlay()) {
        controller->setOverlayPath(QStringLiteral("qrc:/MapOverlays/CreateOperationMapOverlay.qml"));
        controller->setBoundariesVisible(false);
    } else {
        CORV_LOG(corv::log::Error) << kLog << "No mapOverlayController available";
    }
}

CreateOperationBackend::~CreateOperationBackend()
{
    // Runs first because the preview models read m_combinedModel and their filter calls back into
    // this object; they have to leave the project before either is destroyed.
    cleanUp();
    // The workflow goes before the models, since its task body uses m_combinedModel.
    m_workflow.reset();
    m_checkedAnnotations.clear();
    // The combined model refers to m_annotationCopies as one of its sources, so it is deleted
    // before that source.
    delete m_combinedModel;
    m_combinedModel = nullptr;
    delete m_annotationCopies;
    m_annotationCopies = nullptr;
    delete m_annotationsModel;
    m_annotationsModel = nullptr;
}

// The totals follow the path through goToNextState. MANUAL passes option, layer and boundary, unit
// and grid, which is 4. ANNOTATIONS adds the annotation selection for 5, and ZONATION instead adds
// histogram, exclusion and zonation setup for 7. A step added to that path has to be counted here
// too.
int CreateOperationBackend::stepCount(FillingType type)
{
    switch (type) {
    case FillingType::MANUAL:
        return 4;
    case FillingType::ANNOTATIONS:
        return 5;
    case FillingType::ZONATION:
        return 7;
    case FillingType::DIDARADAR:
        return 5;
    }
    return 0;
}

// Only the ANNOTATIONS filling visits the annotation selection. For the other types the states
// numbered above it move down by one, so the shown index has no gap and fits stepCount.
int CreateOperationBackend::stateIndex() const
{
    const int state = static_cast<int>(m_state);
    if (state <= static_cast<int>(PageState::ANNOTATIONS_SELECTION) || m_fillingType == FillingType::ANNOTATIONS)
        return state;
    return state - 1;
}

// Null before a layer was created, after it was deleted or cleared, and when the created layer is
// of another class.
OperationLayer* CreateOperationBackend::operationLayer() const
{
    return qobject_cast<OperationLayer*>(m_createdLayer.data());
}

void CreateOperationBackend::setOperationBackend(TOperationBackend* backend)
{
    m_operationBackend = backend;
    // A changed edit mode of the grid image makes the page ask canGoToNextState again. The unique
    // connection keeps a second call with the same backend from doubling the signal.
    if (backend && backend->zonesGridImageManager())
        connect(backend->zonesGridImageManager(), &ZonesGridImageManager::editableModeChanged, this,
                &StateControllerBase::canGoToNextStateChanged, Qt::UniqueConnection);
}

void CreateOperationBackend::setFillingType(FillingType type)
{
    // Both signals depend on the type: stepCount gives the total, and the layer step in
    // canGoToNextState demands other layers for ZONATION.
    m_fillingType = type;
    emit totalStatesChanged();
    emit canGoToNextStateChanged();
}

void CreateOperationBackend::setState(PageState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void CreateOperationBackend::setGridVisible(bool visible)
{
    if (m_gridVisible == visible)
        return;
    m_gridVisible = visible;
    emit gridVisibleChanged();
}

void CreateOperationBackend::setZonationSettingsVisible(bool visible)
{
    if (m_zonationSettingsVisible == visible)
        return;
    m_zonationSettingsVisible = visible;
    emit zonationSettingsVisibleChanged();
}

// Each flag has its own signal, sent only when that flag changed, so a call that alters one does
// not disturb bindings on the other.
void CreateOperationBackend::setSlideOutBox(bool collapsed, bool active)
{
    if (m_slideOutBoxCollapsed != collapsed) {
        m_slideOutBoxCollapsed = collapsed;
        emit slideOutBoxCollapsedChanged();
    }
    if (m_slideOutBoxActive != active) {
        m_slideOutBoxActive = active;
        emit slideOutBoxActiveChanged();
    }
}

// Decides whether the step's input is complete. The answer is computed on demand, so whatever
// changes an input must emit canGoToNextStateChanged for the page to notice.
bool CreateOperationBackend::canGoToNextState() const
{
    switch (m_state) {
    case PageState::LAYER_BOUNDARY_SELECTION: {
        const auto project = currentProject();
        if (!project || !project->statistics())
            return false;
        // Zonation computes zones from one band of values and therefore needs a single-band layer;
        // the other fillings accept any available image layer.
        return m_fillingType == FillingType::ZONATION ? project->statistics()->numAvailableSingleBandLayers() > 0
                                                      : project->statistics()->numAvailableImageLayers() > 0;
    }
    case PageState::PRESCRIPTION_UNIT_SELECTION:
        return !layerName.isEmpty();
    case PageState::HISTOGRAM_SETUP: {
        const auto* layer = qobject_cast<ImageLayer*>(m_createdLayer.data());
        const ColorMapData* colors = layer ? layer->colorMapData() : nullptr;
        if (!colors)
            return false;
        const double low = colors->userSetMinValue();
        const double high = colors->userSetMaxValue();
        // NaN stands for a limit that is not set. With neither limit set there is no range to work
        // with.
        if (std::isnan(low) && std::isnan(high))
            return false;
        // One limit is enough, and it must be accepted before the subtraction below, which would
        // give NaN and compare as false.
        if (std::isnan(low) || std::isnan(high))
            return true;
        // The threshold is the smallest normal double, so in practice this asks whether the limits
        // differ: 0.2 and 0.2 are refused, 0.2 and 0.3 pass.
        return std::fabs(low - high) > std::numeric_limits<double>::min();
    }
    default:
        return true;
    }
}

// Performs the leaving action of the current step. Steps that need a calculation or a workflow do
// not set the next state here; they return with the state unchanged, and a connected handler moves
// on when the result arrives.
void CreateOperationBackend::goToNextState()
{
    const auto project = currentProject();
    auto* controller = overlay();
    switch (m_state) {
    case PageState::OPERATE_OPTION_SELECTION:
        // This filling type has its own tool: the project state changes and this page keeps its
        // state, so the signal at the end is skipped.
        if (m_fillingType == FillingType::DIDARADAR) {
            if (project)
                project->setProjectState(application::ProjectState::MAGIC_TOOL);
            return;
        }
        // The source list is built before the state changes, so the next page finds it filled.
        createSourceLayersModel(m_fillingType == FillingType::ZONATION ? LayersListFilterModel::INDEX_OR_DSM_LAYERS
                                                                       : LayersListFilterModel::IMAGE_LAYERS);
        if (controller) {
            controller->setBoundariesVisible(true);
            controller->setBoundariesClickEnabled(true);
        }
        setGridVisible(false);
        setState(PageState::LAYER_BOUNDARY_SELECTION);
        break;
    case PageState::LAYER_BOUNDARY_SELECTION: {
        if (controller) {
            controller->setBoundariesVisible(false);
            controller->setBoundariesClickEnabled(false);
            controller->setAnnotationsVisible(false);
        }
        const bool zonation = m_fillingType == FillingType::ZONATION;
        // The selection is gathered here, before the task starts, and captured by value, so the
        // task does not read the selection while the user interface may change it.
        QList<LayerItem*> items;
        for (QObject* object : selectedBoundaryItems())
            if (auto* item = qobject_cast<LayerItem*>(object))
                items.append(item);
        // createOperationLayer appends to this list, so leftovers of an earlier attempt have to go
        // first.
        m_capturedGeometries.clear();
        startWorkflow(tr("Creating operation\u2026"),
                      [this, zonation, items](WorkflowTask& task) {
                          // Looked up again inside the task, because the project may have closed
                          // since the step began.
                          const auto project = currentProject();
                          if (!project) {
                              CORV_LOG(corv::log::Error) << kLog << " Couldn't access project.";
                              return false;
                          }
                          const bool made =
                              createOperationLayer(project->selectedLayer(), items, m_capturedGeometries, zonation, &task);
                          // The previews show the new layer's own boundaries and obstacles too.
                          if (AbstractLayer* layer = m_createdLayerRaw)
                              onGuiThread(this, [this, layer] {
                                  // The layer already belongs to the application's thread at this
                                  // point, and the combined model feeds the map, so both are
                                  // touched on the GUI thread.
                                  if (auto* annotations = qobject_cast<AnnotationModel*>(layer->annotationModel()))
                                      m_combinedModel->addModel(annotations);
                              });
                          return made;
                      },
                      &CreateOperationBackend::onCreationFinished);
        break;
    }
    case PageState::ANNOTATIONS_SELECTION:
        // The checked copies must be in the layer before the remaining steps, which no longer deal
        // with the selection list.
        moveCheckedAnnotationsIntoLayer();
        if (controller)
            controller->setAnnotationsVisible(false);
        setState(PageState::PRESCRIPTION_UNIT_SELECTION);
        break;
    case PageState::PRESCRIPTION_UNIT_SELECTION:
        setGridVisible(true);
        if (controller)
            controller->setBoundariesVisible(m_boundariesAndObstaclesVisible);
        // Makes the parts of the image outside the colour range transparent, which matters once
        // the user narrows the range in the histogram step.
        if (m_fillingType == FillingType::ZONATION)
            if (auto* layer = qobject_cast<ImageLayer*>(m_createdLayer.data()); layer && layer->colorMapData())
                layer->colorMapData()->setOutOfBoundsMode(application::ColorMapOutOfBoundsMode::TRANSPARENT);
        setState(PageState::GRID_SETUP);
        // Measures the time spent in the grid step; the figure is read when that step is left and
        // ends up in the creation summary.
        m_gridSetupTimer.start();
        break;
    case PageState::GRID_SETUP:
        // An elapsed timer that was never started is invalid and counts as 0 seconds.
        m_gridSetupSeconds = m_gridSetupTimer.isValid() ? m_gridSetupTimer.elapsed() / 1000.0 : 0.0;
        if (m_fillingType == FillingType::ZONATION) {
            if (auto* layer = qobject_cast<ImageLayer*>(m_createdLayer.data()); layer && layer->colorMapData()) {
                // The limits decide whether the histogram step may be left, so their changes are
                // passed on. The connection is unique because this step can be left more than once
                // for the same layer.
                connect(layer->colorMapData(), &ColorMapData::userSetMaxValueChanged, this,
                        &StateControllerBase::canGoToNextStateChanged, Qt::UniqueConnection);
                connect(layer->colorMapData(), &ColorMapData::userSetMinValueChanged, this,
                        &StateControllerBase::canGoToNextStateChanged, Qt::UniqueConnection);
            }
            // Only zonation goes on from here; for the other types the grid is the last step.
            setState(PageState::HISTOGRAM_SETUP);
        } else {
            addLayerAndExit();
        }
        break;
    case PageState::HISTOGRAM_SETUP:
        // Connected before the calculation is triggered, so an answer that arrives during the emit
        // is not missed. Single-shot, because later steps wait for the same signal with a
        // different follow-up.
        connect(this, &CreateOperationBackend::calculationSucceeded, this,
                [this] { setState(PageState::EXCLUSION_SETUP); }, Qt::SingleShotConnection);
        connect(this, &CreateOperationBackend::creationFailed, this, &CreateOperationBackend::exitMode,
                Qt::SingleShotConnection);
        // Pending operations on the grid image are dropped before the calculation is requested, so
        // they do not mix with its result.
        if (m_operationBackend && m_operationBackend->zonesGridImageManager())
            m_operationBackend->zonesGridImageManager()->clearPendingOperations();
        emit precalculateZonationTriggered();
        break;
    case PageState::EXCLUSION_SETUP: {
        std::shared_ptr<BusyStateHandle> busy;
        // The handle is optional: without a project or a busy controller the step works the same,
        // only without blocking the interface.
        if (project)
            if (auto* busyController = qobject_cast<BusyStateController*>(project->busyStateController()))
                busy = busyController->createHandle();
        // The lambda holds the shared handle, which keeps it alive after this function returns and
        // until the interface is set to idle again.
        connect(this, &CreateOperationBackend::calculationSucceeded, this,
                [this, busy] {
                    setState(PageState::ZONATION_SETUP);
                    if (busy)
                        busy->setBusyState(BusyStateController::IDLE);
                },
                Qt::SingleShotConnection);
        setZonationSettingsVisible(true);
        if (busy)
            busy->setBusyState(BusyStateController::BLOCKED);
        break;
    }
    case PageState::ZONATION_SETUP:
        addLayerAndExit();
        break;
    }
    // Also sent after steps that only started their work; the page then reads the answer for a
    // state that has not changed yet.
    emit canGoToNextStateChanged();
}

// Runs the body as the single task of a new cancelable workflow and calls the given member
// function once it has ended. The finish function is called for failed and cancelled runs too, so
// it has to look at the report in m_workflow itself.
void CreateOperationBackend::startWorkflow(const QString& message, std::function<bool(WorkflowTask&)> body,
                                           void (CreateOperationBackend::*finished)())
{
    WorkflowSettings settings;
    settings.progressMessage = message;
    settings.cancelNotificationCode = 0;
    settings.cancelable = true;
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    // The previous workflow may be the one whose signal is being delivered: delete it later.
    if (m_workflow)
        m_workflow.release()->deleteLater();
    // Replaces the previous report as well, so a finish handler must read its results before it
    // starts another workflow.
    m_workflow = std::make_unique<Workflow>(settings);
    // Connected before start so a quick finish is not lost. With this object as context, the
    // handler runs in this object's thread and not in the worker.
    connect(m_workflow.get(), &Workflow::uiProcessFinished, this, [this, finished] { (this->*finished)(); });
    m_workflow->addTask({1.0f, true, true}, std::move(body));
    m_workflow->start();
}

// Builds the new layer over the selected image layer, copies the chosen boundary items into it and
// records them in capturedGeometries. It is called from a workflow task, so it only prepares the
// layer; adding it to the project is left to onCreationFinished. A false result makes the run
// count as failed.
bool CreateOperationBackend::createOperationLayer(QObject* baseLayer, const QList<LayerItem*>& items,
                                                  QList<corv::geometry::Geometry<>>& capturedGeometries, bool zonation,
                                                  WorkflowTask* task)
{
    auto* base = qobject_cast<ImageLayer*>(baseLayer);
    const auto project = currentProject();
    // No selected image layer (or the project closed meanwhile): there is nothing to build the
    // operation on, and going on would use a null layer.
    if (!base || !project) {
        CORV_LOG(corv::log::Error) << kLog << "no image layer to build the operation on";
        return false;
    }
    // Names of the available layers are collected so the new one gets a name of its own. For a
    // base called Field the wanted name is "Field Operation", and uniqueName adjusts it when that
    // is taken.
    QSet<QString> names;
    for (AbstractLayer* layer : project->layersModel()->availableLayers())
        if (layer)
            names.insert(layer->displayName());
    const QString wanted = base->displayName() + QStringLiteral(" ") +
                           QCoreApplication::translate("commonStrings::LayerTypeTexts", "Operation");
    const QString name = ::helpers::uniqueName(names, wanted, false);
    auto images = project->imageManager();
    const ColorMapData* colors = base->colorMapData();
    // The creation polls the cancel check while it works; without a task it counts as never
    // cancelled.
    AbstractLayer* layer = createOperationLayerOver(
        *base, name, images, [task] { return task && task->isCanceled(); }, [zonation, colors](data::storage::Layer& record) {
            // Applied to the record for zonation only: full zone opacity, and the colour set of
            // the base layer, or 0 when the base has no colour map.
            if (zonation) {
                record.targetedOperationsSettings().setZonesOpacity(1.0);
                record.targetedOperationsSettings().setGridColorset(colors ? static_cast<int>(colors->mode()) : 0);
            }
        });
    // A base of image type EMPTY or INVALID has no template, and the layer service may make none:
    // the creation fails with its reason instead of ending as a success that made no layer.
    if (!layer) {
        // A cancelled run also ends without a layer, but that is the user's wish and not logged as
        // an error.
        if (!(task && task->isCanceled()))
            CORV_LOG(corv::log::Error) << kLog << "no operation layer could be made over \""
                                       << base->displayName().toStdString() << "\" (image type "
                                       << static_cast<int>(base->imageLayerType()) << ")";
        return false;
    }
    // The image manager knows the image under the new layer's id, so the transform can be read
    // only after the layer was made.
    if (auto* operation = qobject_cast<OperationLayer*>(layer))
        if (const auto image = images ? images->geoTiffImage(layer->id()) : nullptr)
            operation->setGeoImageInfo(image->geoImageTransform());
    if (layer->layerItemsController()) {
        // Copies are added, so the source items stay where they are. Each added copy is also
        // captured as a feature, from which restoreTopsGeometries can rebuild the layer's items
        // later.
        const QList<QObject*> chosen(items.begin(), items.end());
        for (LayerItem* item : addOperationItems(*layer, operationItemCopies(chosen)))
            capturedGeometries.append(item->toFeature(true));
    }
    // Puts the layer into the workflow report, where onCreationFinished picks it up.
    if (task)
        task->setResult<AbstractLayer*>(layer);
    // Qt lets only the thread an object lives in push it to another one, so the move has to happen
    // here, at the end of the work in this thread.
    layer->moveToThread(QCoreApplication::instance()->thread());
    // Kept beside the task result so that a layer made by a run that is cancelled afterwards can
    // still be found and discarded.
    m_createdLayerRaw = layer;
    return true;
}

// Back in this object's thread, either takes the layer into the project and opens the next step or
// throws it away.
void CreateOperationBackend::onCreationFinished()
{
    const auto result = m_workflow ? m_workflow->report().result() : application::Result::FAILED;
    // Taken and cleared in one step, so a later run cannot discard this layer a second time.
    AbstractLayer* made = std::exchange(m_createdLayerRaw, nullptr);
    const auto project = currentProject();
    const auto results = m_workflow ? m_workflow->report().results<AbstractLayer*>() : std::vector<AbstractLayer*>();
    AbstractLayer* layer = results.empty() ? nullptr : results.front();
    if (result != application::Result::SUCCESS || !layer || !project) {
        // A layer made by a creation that did not succeed (cancelled while the layer was made or
        // its items saved) never joins the project, so removing it from the project later finds
        // nothing: thrown away here with its image registration and its items file, else both
        // would stay behind as orphans in the image manager and the project's data folder.
        discardOperationLayer(made, project ? project->imageManager() : nullptr);
        // Cancelling leaves the whole mode. A failure stays on the current step, so the user can
        // choose another layer or boundary.
        if (result == application::Result::CANCELLED)
            exitMode();
        return;
    }
    // Remembered before it joins the project, so that cleanUp can remove it from then on.
    m_createdLayer = layer;
    project->addLayer(layer);
    // The selection is more than a display matter: moving the annotations in and restoring the
    // boundaries both work on the project's selected layer.
    project->selectAndCenterLayer(layer->id());
    setState(m_fillingType == FillingType::ANNOTATIONS ? PageState::ANNOTATIONS_SELECTION
                                                       : PageState::PRESCRIPTION_UNIT_SELECTION);
}

// Finishes the creation for all filling types that reach their last step. Zonation first waits for
// a successful calculation; the others start the closing workflow at once.
void CreateOperationBackend::addLayerAndExit()
{
    const auto start = [this] {
        // Editing starts before the workflow and is ended by onAddLayerFinished when the layer is
        // kept.
        if (m_operationBackend)
            m_operationBackend->startEditing();
        startWorkflow(tr("Creating operation layer\u2026"),
                      [this](WorkflowTask&) {
                          // The task runs off the GUI thread, while the overlay and the item
                          // models it changes belong to the GUI thread, hence the blocking hop.
                          onGuiThread(this, [this] {
                              setBoundariesAndObstaclesVisible(true);
                              // Only this filling type put foreign shapes into the layer that have
                              // to be removed again.
                              if (m_fillingType == FillingType::ANNOTATIONS)
                                  restoreTopsGeometries();
                          });
                          return true;
                      },
                      &CreateOperationBackend::onAddLayerFinished);
    };
    if (m_fillingType != FillingType::ZONATION) {
        start();
        return;
    }
    std::shared_ptr<BusyStateHandle> busy;
    if (const auto project = currentProject())
        if (auto* busyController = qobject_cast<BusyStateController*>(project->busyStateController()))
            busy = busyController->createHandle();
    if (busy)
        busy->setBusyState(BusyStateController::BLOCKED);
    // Closes the settings of the zonation steps, which goToNextState opened when it left the
    // exclusion step.
    setZonationSettingsVisible(false);
    // This function returns long before the signal comes, so the lambda keeps its own copies of
    // the handle and of start. The interface is released before the workflow begins, which sets a
    // busy state of its own.
    connect(this, &CreateOperationBackend::calculationSucceeded, this,
            [busy, start] {
                if (busy)
                    busy->setBusyState(BusyStateController::IDLE);
                start();
            },
            Qt::SingleShotConnection);
}

void CreateOperationBackend::restoreTopsGeometries()
{
    // The spray areas moved in from annotations were only there to pre-fill the grid: the layer
    // (the selected one since its creation) keeps its own boundaries and obstacles.
    const auto project = currentProject();
    auto* layer = project ? qobject_cast<ImageLayer*>(project->selectedLayer()) : nullptr;
    LayerItemsController* controller = layer ? layer->layerItemsController() : nullptr;
    LayerItemsModel* model = controller ? controller->itemsModel() : nullptr;
    if (!model)
        return;
    // Everything is cleared and rebuilt from the captured features, rather than picking out single
    // spray areas. What was not captured at creation is therefore gone from the layer afterwards.
    model->clear();
    for (const auto& feature : std::as_const(m_capturedGeometries))
        if (LayerItem* item = VisualGeometryFactory::createLayerItem(feature, layer, geometry::VisualGeometryType::UNSET))
            model->addItem(item);
}

// Ends the mode after the closing workflow. On success the layer is kept and the project returns
// to its default state; on cancel the mode is left and the layer removed; on failure the page
// stays open with the layer still provisional.
void CreateOperationBackend::onAddLayerFinished()
{
    const auto result = m_workflow ? m_workflow->report().result() : application::Result::FAILED;
    // Built before the result is looked at, so it exists for every outcome. The summary points to
    // m_zonationParameters instead of copying it, so that member has to stay valid while the
    // summary is used.
    m_analytics = std::make_unique<MixpanelEventGenerator>(
        m_operationBackend.data(), CreationSummary{static_cast<int>(m_fillingType), m_annotationsModel->numberOfCheckedItems(),
                                                   m_gridSetupSeconds, &m_zonationParameters});
    if (result == application::Result::CANCELLED) {
        exitMode();
        return;
    }
    if (result != application::Result::SUCCESS)
        return;
    if (m_operationBackend) {
        // The cell size the user settled on is stored in the settings.
        if (auto* grid = m_operationBackend->gridSetupHandler())
            tops::common::TOpsSettings::instance()->setCellSize(grid->cellSize());
        if (auto* manager = m_operationBackend->zonesGridImageManager(); manager && manager->history())
            manager->history()->reset();
    }
    // Set before anything that leaves the mode: the exit signal and the change of project state
    // can lead to cleanUp, which would otherwise remove the finished layer.
    m_layerKept = true;
    if (m_operationBackend)
        m_operationBackend->finishEditing();
    emit aboutToExit();
    if (const auto project = currentProject())
        project->setProjectState(application::ProjectState::DEFAULT);
}

// Reached from the destructor, from exitMode and when the project closes, so it must bear repeated
// calls: the layer pointer is cleared on the first one, and later calls find nothing to remove.
void CreateOperationBackend::cleanUp()
{
    const auto project = currentProject();
    if (!project)
        return;
    if (!m_layerKept && m_createdLayer) {
        // The id is copied and the pointer cleared before the removal, so nothing triggered by
        // removeLayer sees a layer that is on its way out.
        const QUuid id = m_createdLayer->id();
        m_createdLayer.clear();
        project->removeLayer(id);
    }
    for (const char* key : kPreviewProperties)
        project->removeCustomProperty(QString::fromLatin1(key));
}

// Builds one filtered view per geometry group over the combined model and publishes each as a
// project property for the map overlay.
void CreateOperationBackend::initCreateGeometriesModels()
{
    // The static variable makes the registration happen once, however many backends are created.
    static const int registered = qRegisterMetaType<QGeometryTypeFilterModel*>("QGeometryTypeFilterModel*");
    (void)registered;
    // The first source of the combined model; the annotation model of the new layer joins it
    // during creation.
    m_combinedModel->addModel(m_annotationCopies);
    // The visibility flags are not model data, so a change of them goes unnoticed by the filters.
    // The layout signal makes them evaluate isPreviewed again.
    const auto refilter = [this] { emit m_combinedModel->layoutChanged(); };
    connect(this, &CreateOperationBackend::sprayAreaVisibleChanged, this, refilter);
    connect(this, &CreateOperationBackend::boundariesAndObstaclesVisibleChanged, this, refilter);

    using Filter = GeometryTypeFilterModel<AnnotationCombinedModel>;
    // The order must match kPreviewProperties, since the same index picks the geometry group and
    // the property name: 0 areas, 1 points, 2 multipoints.
    const std::initializer_list<application::GeometryType> kinds[] = {
        {application::GeometryType::POLYGON, application::GeometryType::MULTIPOLYGON},
        {application::GeometryType::POINT},
        {application::GeometryType::MULTIPOINT}};
    const auto project = currentProject();
    for (int i = 0; i < 3; ++i) {
        auto* preview = new Filter(m_combinedModel);
        for (application::GeometryType type : kinds[i])
            preview->addGeometryType(type);
        // The filter calls into this object, so the preview models must be gone before it is
        // destroyed; cleanUp sees to that.
        preview->addFilter([this](LayerItem* item) { return isPreviewed(item); });
        // Without a project nobody would take ownership, so the model is deleted right away.
        if (!project) {
            delete preview;
            continue;
        }
        // The project's properties own the models from here on (cleanUp removes them).
        const QString key = QString::fromLatin1(kPreviewProperties[i]);
        // Removes a model left under this key by an earlier backend before the new one takes its
        // place.
        project->removeCustomProperty(key);
        project->setCustomProperty(key, QVariant::fromValue<QGeometryTypeFilterModel*>(preview));
    }
}

// An item is shown for one of two reasons: it is a checked annotation while spray areas are
// visible, or a boundary or obstacle of an operation while those are visible. The checked test
// comes first and needs only the id, so it does not depend on the geometry.
bool CreateOperationBackend::isPreviewed(const LayerItem* item) const
{
    if (!item)
        return false;
    if (m_sprayAreaVisible && m_checkedAnnotations.contains(item->id()))
        return true;
    if (!m_boundariesAndObstaclesVisible || !item->geometry())
        return false;
    const auto role = item->geometry()->visualType();
    return role == geometry::VisualGeometryType::BOUNDARY_TOPS || role == geometry::VisualGeometryType::OBSTACLE_TOPS;
}

void CreateOperationBackend::setSourceLayerForAnnotations(int index)
{
    // Emptied before the source is checked, so an index without a usable layer leaves an empty
    // list and not the entries of the previous source.
    m_annotationCopies->clear();
    m_checkedAnnotations.clear();
    m_annotationsModel->clear();
    LayersListFilterModel* sources = sourceLayersModel();
    ImageLayer* source = sources ? sources->imageLayerAt(index) : nullptr;
    if (!source || !source->layerItemsController()) {
        CORV_LOG(corv::log::Info) << kLog << "There is no layerItemsController on the selected layer";
        return;
    }
    auto* annotations = qobject_cast<AnnotationModel*>(source->annotationModel());
    if (!annotations) {
        CORV_LOG(corv::log::Info) << kLog << "There is no annotationModel on the selected layer";
        return;
    }
    const auto project = currentProject();
    QObject* owner = project ? project->selectedLayer() : nullptr;
    QList<CheckableItem> entries;
    for (AnnotationItem* annotation : annotations->annotationItems()) {
        // An entry without geometry has no type to test and no visual type to set (a null
        // dereference below); it is not copied.
        if (!annotation || !annotation->geometry() || annotation->geometry()->type() == application::GeometryType::LINE)
            continue;
        // The list works on copies because checked entries are later moved into the new layer; the
        // source layer keeps its own annotations.
        auto* copy = EditableAnnotationItem::copy(annotation, owner, false);
        copy->setParent(this);
        if (copy->geometry())
            copy->geometry()->setVisualType(geometry::VisualGeometryType::ANNOTATION);
        // Entered as checked before the copy joins the model, so the preview filter accepts it as
        // soon as the row appears.
        m_checkedAnnotations.insert(copy->id());
        m_annotationCopies->addItem(copy);
        // The entry shows the annotation's name but carries the id of the copy, which
        // onAnnotationCheckedChanged uses to find the item.
        entries.append(CheckableItem(annotation->displayName(), true, QVariant::fromValue(copy->id()), true));
    }
    m_annotationsModel->setItems(entries);
    connect(m_annotationsModel, &CheckableItemModel::itemCheckedChanged, this,
            &CreateOperationBackend::onAnnotationCheckedChanged);
    emit annotationsModelChanged();
}

void CreateOperationBackend::onAnnotationCheckedChanged(const QVariant& sourceObject, bool checked)
{
    // The id arrives in a QVariant, either as a QUuid or in a form toUuid can convert, such as a
    // string.
    const QUuid id = sourceObject.metaType() == QMetaType::fromType<QUuid>() ? sourceObject.value<QUuid>()
                                                                             : sourceObject.toUuid();
    if (checked)
        m_checkedAnnotations.insert(id);
    else
        m_checkedAnnotations.remove(id);
    // Announces the item as changed so the preview filters test it again; the checked set alone is
    // not visible to them.
    m_annotationCopies->itemDataChanged(id);
}

void CreateOperationBackend::moveCheckedAnnotationsIntoLayer()
{
    const auto project = currentProject();
    auto* layer = project ? qobject_cast<ImageLayer*>(project->selectedLayer()) : nullptr;
    LayerItemsController* controller = layer ? layer->layerItemsController() : nullptr;
    LayerItemsModel* model = controller ? controller->itemsModel() : nullptr;
    if (!model)
        return;
    // takeItem removes the copy from the list model and hands it over, so the clear below deals
    // only with the unchecked rest. An id without an item gives null and is skipped.
    for (const QUuid& id : std::as_const(m_checkedAnnotations))
        if (LayerItem* item = m_annotationCopies->takeItem(id))
            model->addItem(item);
    m_annotationCopies->clear();
}

void CreateOperationBackend::exitMode()
{
    // The provisional layer and the previews leave the project before the base class ends the
    // mode.
    cleanUp();
    MultiStateBackend::exitMode();
}

// Gives the layer one prescription rate per zone. A count of 0 is accepted and empties the list.
void CreateOperationBackend::setNumberOfZones(int count)
{
    auto* layer = operationLayer();
    if (!layer || count < 0)
        return;
    auto& settings = const_cast<data::storage::Layer&>(layer->record()).targetedOperationsSettings();
    // With the count unchanged, the rates already entered survive. Any other count replaces them
    // all: going from 3 zones to 5 gives zones 0 to 4, each with rate 0.0.
    if (settings.prescriptionRates().size() == count)
        return;
    QList<data::storage::PrescriptionRate> rates;
    for (int i = 0; i < count; ++i)
        rates.append({i, 0.0});
    settings.setPrescriptionRates(rates);
    // The zone table is built from the rates in the record, so it is set up again after they were
    // replaced.
    layer->initZoneDataModel();
}

// The zones are created before the statistics are switched on, so the means have rows to go into.
// The parameters are kept for the creation summary.
void CreateOperationBackend::setZonationParameters(const ZonationParameters& parameters)
{
    setNumberOfZones(parameters.numberOfZones);
    if (m_operationBackend)
        m_operationBackend->setStatisticsActive(true);
    setSlideOutBox(false, true);
    m_zonationParameters = parameters;
}

// Undoes what setZonationParameters opened: the box is collapsed and inactive, and the statistics
// stop being updated while nobody sees them.
void CreateOperationBackend::resetSlideOutBox()
{
    setSlideOutBox(true, false);
    if (m_operationBackend)
        m_operationBackend->setStatisticsActive(false);
}

void CreateOperationBackend::setSpayAreaVisible(bool visible)
{
    if (m_sprayAreaVisible == visible)
        return;
    m_sprayAreaVisible = visible;
    emit sprayAreaVisibleChanged();
}

void CreateOperationBackend::setBoundariesAndObstaclesVisible(bool visible)
{
    if (m_boundariesAndObstaclesVisible != visible) {
        m_boundariesAndObstaclesVisible = visible;
        emit boundariesAndObstaclesVisibleChanged();
    }
    // Passed on even when the flag did not change, because goToNextState switches the overlay's
    // boundaries directly and the two can differ.
    if (auto* controller = overlay())
        controller->setBoundariesVisible(visible);
}

void CreateOperationBackend::setPrescriptionUnit(int unit)
{
    // Has an effect only once an operation layer with a zone model exists; an earlier call is
    // ignored.
    if (auto* layer = operationLayer(); layer && layer->zoneDataModel())
        layer->zoneDataModel()->setPrescriptionUnit(static_cast<tops::common::PrescriptionUnit>(unit));
}

void CreateOperationBackend::showFullGrid()
{
    if (m_operationBackend)
        m_operationBackend->resetGridDefinition();
}

void CreateOperationBackend::showFinalGrid()
{
    if (!m_operationBackend)
        return;
    // Starting from the full grid each time means the final grid is not cut from one that was
    // already reduced by an earlier call.
    m_operationBackend->resetGridDefinition();
    m_operationBackend->applyFinalGrid();
}

} // namespace tops::services
