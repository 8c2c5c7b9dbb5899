/*
 * Ties the back end of a step-by-step mode to the map, the boundary ticks and the zoom behaviour.
 * setBackend() emits backendChanged, which runs the virtual onBackendChanged(); the base part,
 * rebind(), creates the boundaries controller with its zoom handler and has the source layers
 * model built. After that, ticks flow to the back end through pushSelectionToBackend(), and state
 * changes set the zoom mode through stepIndexForState(). The constructor saves the map overlay
 * settings, and restoreWorkspace() puts them back once. The subclasses map their states to steps
 * and add their own bindings after the base ones.
 */
#include "tellan/controllers/MultiStateControllers.h"

#include "tellan/controllers/BoundariesObstaclesController.h"

#include "didar_adar/DidarAdarBackend.h"
#include "kwmap/MapService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/services/project/ProjectService.h"
#include "plant_counting/PlantCountingBackend.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/services/CreateOperationBackend.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "utils/Log.h"

namespace tellan::controllers {

namespace {
using PageState = tops::common::CreateOperationPageState;
} // namespace

MultiStateController::MultiStateController(QObject* parent) : QObject(parent)
{
    if (const auto current = ProjectService::instance()->currentProject()) {
        m_project = current;
        // Saved now, before the mode changes what the map shows; restoreWorkspace() has no other
        // source for the earlier settings.
        if (MapOverlayController* overlay = current->mapOverlayController())
            savedOverlaySettings = overlay->overlaySettings();
        // Closing the project ends the mode as well, so it leads to the same clean-up as the back
        // end's aboutToExit.
        connect(current.get(), &Project::projectAboutToBeClosed, this, &MultiStateController::restoreWorkspace);
    }
    // Virtual dispatch: a subclass runs the base rebinding first, then its own additions.
    connect(this, &MultiStateController::backendChanged, this, &MultiStateController::onBackendChanged);
}

MultiStateController::~MultiStateController()
{
    // The boundaries controller may outlive this one (the zonation settings share it): its tick
    // signals would otherwise call into a destroyed controller.
    if (m_boundaries)
        m_boundaries->disconnect();
}

void MultiStateController::setBackend(MultiStateBackend* backend)
{
    if (m_backend == backend)
        return;
    // A null back end is stored and announced too; rebind() then returns without binding anything.
    m_backend = backend;
    emit backendChanged();
}

QAbstractItemModel* MultiStateController::sourceLayersModel() const
{
    return m_backend ? m_backend->sourceLayersModel() : nullptr;
}

// Step 2 for every state, the step that leaves the map alone; subclasses override this to follow
// or zoom in their earlier steps.
int MultiStateController::stepIndexForState(int) const { return 2; }

// m_zoom does not own the handler, so the result is null once the handler is gone.
MultiModeBoundariesZoomHandler* MultiStateController::zoomHandler() const { return m_zoom.lock().get(); }

void MultiStateController::onBackendChanged() { rebind(); }

void MultiStateController::rebind()
{
    const auto current = project();
    if (!m_backend || !current)
        return;
    // Comes before the source layers model is built, so that the handler connected below already
    // finds m_boundaries when the model changes.
    if (LayerItemsModel* items = current->boundaryModel())
        createBoundariesObstaclesController(items);
    connect(m_backend, &MultiStateBackend::aboutToExit, this, &MultiStateController::restoreWorkspace);
    // The handler keeps the back end it was connected to, since m_backend may point to another one
    // by the time the signal arrives.
    MultiStateBackend* backend = m_backend;
    connect(backend, &MultiStateBackend::sourceLayersModelChanged, this, [this, backend] {
        emit sourceLayersModelChanged();
        if (m_boundaries && backend->sourceLayersModel())
            if (ImageLayer* layer = backend->sourceLayersModel()->selectedImageLayer())
                m_boundaries->onSelectedLayerChanged(layer);
    });
    // Built after the connection above, so a change signalled during the build reaches the
    // boundaries controller.
    m_backend->buildSourceLayersModel(1);
    // Emitted in any case, because sourceLayersModel() now answers from a different back end even
    // if the build signalled nothing.
    emit sourceLayersModelChanged();
}

void MultiStateController::createBoundariesObstaclesController(LayerItemsModel* items)
{
    const auto current = project();
    if (!current)
        return;
    // No QObject parent is given: the shared pointers own the controller, and a parent would
    // delete it a second time.
    auto controller = std::make_shared<BoundariesObstaclesController>(items, current->mapService(),
                                                                      current->mapItemPicker(), nullptr);
    // The old controller may live on with another holder, so its signals are cut before the
    // pointer moves to the new one.
    if (m_boundaries)
        m_boundaries->disconnect();
    m_boundaries = controller;
    MultiStateBackend* backend = m_backend;
    // Boundaries and obstacles have separate models, but a tick in either one sends the whole
    // selection again.
    for (CheckableItemModel* model : {controller->boundariesModel(), controller->obstaclesModel()})
        connect(model, &CheckableItemModel::numberOfCheckedItemsChanged, backend,
                [this] { pushSelectionToBackend(); });
    auto zoom = std::make_shared<MultiModeBoundariesZoomHandler>(current->mapService());
    // stateChanged reports later changes only, so the mode for the present state is set by hand.
    zoom->setMode(stepIndexForState(backend->currentState()));
    m_zoom = zoom;
    controller->setZoomHandler(zoom);
    connect(backend, &StateControllerBase::stateChanged, this, [this, backend] {
        // The handler may have gone together with its boundaries controller; the lock then gives
        // null and the state change is ignored.
        if (const auto handler = m_zoom.lock())
            handler->setMode(stepIndexForState(backend->currentState()));
    });
    // Items that are already ticked have to reach the back end now, since no tick signal will come
    // for them.
    pushSelectionToBackend();
    emit backend->canGoToNextStateChanged();
    emit boundariesObstaclesControllerChanged();
}

void MultiStateController::pushSelectionToBackend()
{
    if (!m_backend || !m_boundaries)
        return;
    // Both lists are filled in the same loop, so entry k of one describes the same item as entry k
    // of the other.
    QList<QObject*> items;
    QList<MultiStateBackend::BoundaryGeometry> geometries;
    for (LayerItem* item : m_boundaries->checkedItems(QStringLiteral("MultiStateController"))) {
        items << item;
        geometries << MultiStateBackend::BoundaryGeometry{static_cast<int>(item->geometry()->visualType()), item->id(),
                                                           item->toFeatureGroup(false)};
    }
    m_backend->setCheckedItems(items);
    // The back end takes the ticked items' geometries with the items: the magic tool's saved
    // result reads them, and would otherwise be written without the boundaries the user ticked.
    m_backend->setBoundaryGeometries(geometries);
    m_backend->setAreaGeometries(m_boundaries->checkedAreaGeometries());
    // Emitted after all three setters, so whoever asks again whether the next step is open sees
    // the complete selection.
    emit m_backend->canGoToNextStateChanged();
}

void MultiStateController::setSelectedLayer(int index)
{
    if (!m_backend || !m_backend->sourceLayersModel())
        return;
    m_backend->setSelectedLayer(index);
    // The back end has the index already; the lookup is for the bounds only, and an index without
    // an image layer leaves them unchanged.
    ImageLayer* layer = m_backend->sourceLayersModel()->imageLayerAt(index);
    if (!layer)
        return;
    if (m_boundaries)
        m_boundaries->setLayerBounds(layer->bounds());
}

void MultiStateController::exitMode()
{
    // The current state gets the first chance to handle the exit. Only when exitCurrentState()
    // returns false is the whole mode left.
    if (m_backend && !m_backend->exitCurrentState())
        m_backend->exitMode();
}

void MultiStateController::setLayerName(const QString& name)
{
    if (m_backend)
        m_backend->setLayerName(name);
}

void MultiStateController::restoreWorkspace()
{
    // Both the back end's exit and the closing project lead here. A second run would overwrite
    // overlay changes made after the first.
    if (exitHandled)
        return;
    exitHandled = true;
    if (const auto current = project())
        if (MapOverlayController* overlay = current->mapOverlayController()) {
            // The saved settings go first; the three calls after them set fixed values whatever
            // was saved.
            overlay->applyOverlaySettings(savedOverlaySettings);
            overlay->setOnlyCheckedBoundariesVisible(false);
            overlay->setBoundariesClickEnabled(false);
            overlay->setAnnotationsVisible(true);
        }
    if (m_boundaries) {
        // Cleared while the controller's signals are still connected; after the disconnect its
        // listeners would not hear of it.
        m_boundaries->clearSourceLayerChecks();
        m_boundaries->disconnect();
    }
}

// ---- targeted-operation creation

int CreateOperationController::stepIndexForState(int state) const
{
    // Annotation selection, prescription units and grid setup are all treated as the middle step,
    // so GRID_SETUP gives 1. A state not listed here falls to step 2.
    switch (static_cast<PageState>(state)) {
    case PageState::LAYER_BOUNDARY_SELECTION:
        return 0;
    case PageState::ANNOTATIONS_SELECTION:
    case PageState::PRESCRIPTION_UNIT_SELECTION:
    case PageState::GRID_SETUP:
        return 1;
    default:
        return 2;
    }
}

CheckableItemModel* CreateOperationController::annotationsModel() const
{
    // backend() returns the general type. The cast gives null for a missing back end or one of
    // another kind, and the methods of this class then return null or false or do nothing.
    auto* backend = qobject_cast<tops::services::CreateOperationBackend*>(this->backend());
    return backend ? backend->annotationsModel() : nullptr;
}

void CreateOperationController::onBackendChanged()
{
    // The base goes first, so the shared bindings exist before the annotation signal is added.
    MultiStateController::onBackendChanged();
    if (auto* backend = qobject_cast<tops::services::CreateOperationBackend*>(this->backend()))
        connect(backend, &tops::services::CreateOperationBackend::annotationsModelChanged, this,
                &CreateOperationController::annotationsModelChanged);
}

bool CreateOperationController::layerHasSprayAreas() const
{
    auto* backend = qobject_cast<tops::services::CreateOperationBackend*>(this->backend());
    OperationLayer* layer = backend ? backend->operationLayer() : nullptr;
    return layer && layer->hasSprayAreas();
}

void CreateOperationController::setSourceLayerForAnnotations(int index)
{
    if (auto* backend = qobject_cast<tops::services::CreateOperationBackend*>(this->backend()))
        backend->setSourceLayerForAnnotations(index);
}

void CreateOperationController::setFillingType(tops::common::OperationFillingType type)
{
    if (auto* backend = qobject_cast<tops::services::CreateOperationBackend*>(this->backend()))
        backend->setFillingType(type);
}

// ---- magic tool

DidarAdarController::~DidarAdarController()
{
    CORV_LOG(corv::log::Debug) << "DidarAdarController destroyed";
}

int DidarAdarController::stepIndexForState(int state) const
{
    // Layer selection follows the layer, grid setup zooms once, every later step leaves the map.
    return state == 0 ? 0 : state == 1 ? 1 : 2;
}

void DidarAdarController::onBackendChanged()
{
    MultiStateController::onBackendChanged();
    if (!qobject_cast<didar_adar::DidarAdarBackend*>(static_cast<QObject*>(backend())))
        return;
    const auto current = project();
    if (!current)
        return;
    if (MapOverlayController* overlay = current->mapOverlayController()) {
        // The magic tool needs the boundaries visible and clickable on the map; restoreWorkspace()
        // switches the clicks off again at the end.
        overlay->setBoundariesVisible(true);
        overlay->setBoundariesClickEnabled(true);
    }
    // The base creates this controller only if the project has a boundary model.
    if (!boundariesObstaclesController())
        return;
    boundariesObstaclesController()->onSelectedLayerChanged(current->selectedLayer());
    // Fit the map once more when the panels have taken their place; the handler holds the
    // project until it has run or this controller goes.
    connect(
        current->mapService(), &MapService::visibleMapMarginsChanged, this,
        [this, current] {
            // Looked up again when the signal fires, because a new back end may have replaced the
            // controller since.
            if (boundariesObstaclesController())
                boundariesObstaclesController()->onSelectedLayerChanged(current->selectedLayer());
        },
        Qt::SingleShotConnection);
}

// ---- plant counting

int PlantCountingController::stepIndexForState(int state) const { return state == 0 ? 0 : state == 1 ? 1 : 2; }

void PlantCountingController::onBackendChanged()
{
    MultiStateController::onBackendChanged();
    // Done before the type check, so a change to another kind of back end also removes the old
    // crop selection. Deleting null is harmless.
    delete m_cropSelection.data();
    m_cropSelection = nullptr;
    auto* backend = qobject_cast<plant_counting::PlantCountingBackend*>(this->backend());
    if (!backend)
        return;
    // The base has just built the model with 1, and this call builds it again with 2, so it has to
    // come after the base call.
    backend->buildSourceLayersModel(2);
    auto* selection = new DuzuzUvoCropSelectionController(this);
    m_cropSelection = selection;
    connect(selection, &DuzuzUvoCropSelectionController::cropSelectionStateChanged, this,
            &PlantCountingController::pushCropSelectionToBackend);
    connect(selection, &DuzuzUvoCropSelectionController::cropFieldsChanged, this,
            &PlantCountingController::pushCropSelectionToBackend);
    // The back end gets the initial crop state here; the two signals cover later changes only.
    pushCropSelectionToBackend();
}

void PlantCountingController::pushCropSelectionToBackend()
{
    auto* backend = qobject_cast<plant_counting::PlantCountingBackend*>(this->backend());
    if (!backend || !m_cropSelection)
        return;
    // The texts are sent even when the choice is unfinished; the two flags tell the back end
    // whether it is complete and whether the texts agree.
    const bool consistent = m_cropSelection->cropTextsConsistent();
    const bool complete = m_cropSelection->terminalStateReached();
    backend->setCropSelection(m_cropSelection->cropTexts(), complete, consistent);
}

} // namespace tellan::controllers
