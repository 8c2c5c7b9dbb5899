/*
 * Drives the satellite screen from choosing a boundary to ordering images. Once a provider and a
 * monitor are set, the project's boundaries are filtered by the validator, sorted and offered for
 * selection. A selected boundary passes a session check, loses its holes, gets a hull or buffer
 * when needed, and becomes the preview model that searches and orders. The purchase back end is
 * fed by signals from that model and from the controller. Much of the flow runs through this
 * object's own change signals, so the order of assignments and emits matters.
 */
#include "SatelliteController.h"

#include "ScreenActions.h"

#include "kwsatellite/helpers/SatelliteGeometryValidator.h"
#include "kwsatellite/models/HDPreviewModel.h"
#include "kwsatellite/models/SDPreviewModel.h"
#include "kwsatellite/services/MixpanelEventGenerator.h"
#include "kwsatellite/services/SatelliteService.h"

#include "DataPurchaseController.h"
#include "OpenablePage.h"

#include "cloud/entities/Organization.h"
#include "common/Product.h"
#include "localization/Language.h"
#include "core/NotificationService.h"
#include "kwmap/MapService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/helpers/geometry/GeometryHelpers.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/VisualGeometryFactory.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/OverlayController.h"
#include "kwproject/services/project/ProjectService.h"
#include "login/LoginManager.h"
#include "login/SessionValidationService.h"
#include "utils/Log.h"

#include <memory>

namespace tellan::controllers {

using kwsatellite::ImportMode;
using kwsatellite::Resolution;
using kwsatellite::api::SatelliteStatus;
using kwsatellite::services::SatelliteService;

namespace {

constexpr const char* kLog = "SatelliteController: ";
const QString kSatelliteModel = QStringLiteral("satelliteModel");
const QString kPurchaseBackend = QStringLiteral("dataPurchaseBackend");
// A bit in the same reasons mask that the validator fills in.
constexpr int kMissingGeometry = 1;

std::shared_ptr<Project> currentProject() { return ProjectService::instance()->currentProject(); }

// Gives null both when the project has no boundary layer and when its model is of another type, so
// callers test the result once.
LayerItemsModel* boundaryItems(const Project& project)
{
    BoundaryLayer* layer = project.boundaryLayer();
    return layer ? qobject_cast<LayerItemsModel*>(layer->layerItemsModel()) : nullptr;
}

std::shared_ptr<const kwsatellite::helpers::SatelliteGeometryValidator> validatorFor(Resolution resolution)
{
    return kwsatellite::helpers::createGeometryValidator(resolution);
}

OverlayController* overlayOf(const Project& project)
{
    return qobject_cast<OverlayController*>(project.dependencies().overlayController);
}

} // namespace

SatelliteController::SatelliteController(QObject* parent)
    : QObject(parent)
    , m_resolution(SatelliteService::instance()->boundaryCreationResolution())
{
    // The service may have no event generator, so it is tested at each use.
    if (auto generator = SatelliteService::instance()->eventGenerator())
        generator->startSession();
    // Provider and monitor may be set in either order: setUpPurchase returns early until both are
    // there, and the setter that comes second does the work.
    connect(this, &SatelliteController::authProviderChanged, this, &SatelliteController::setUpPurchase);
    connect(this, &SatelliteController::monitorChanged, this, &SatelliteController::setUpPurchase);
    connect(this, &SatelliteController::boundaryModelChanged, this, &SatelliteController::refreshBoundaryList);
    m_importMode = ImportMode::BOTH;
    emit importModeChanged(m_importMode);
}

SatelliteController::~SatelliteController()
{
    if (auto generator = SatelliteService::instance()->eventGenerator())
        generator->sendToolUsedEvent();
    // The project holds plain object pointers under these two keys, so they are taken off before
    // the objects are deleted; otherwise a reader of the properties could meet a deleted object.
    if (auto project = currentProject()) {
        project->removeCustomProperty(kPurchaseBackend);
        project->removeCustomProperty(kSatelliteModel);
    }
    delete m_purchaseBackend.data(); // when no project held it
    delete m_satelliteData.data();
    delete m_geometryWorkflow;
    // The sorted list was created as a child of the filter, so it goes first. Deleting the filter
    // first would already delete the list.
    delete m_sortedBoundaries;
    delete m_boundaryFilter;
}

// Setting the same provider again sends no signal, which keeps setUpPurchase from replacing a
// working back end.
void SatelliteController::setAuthProvider(cloud::interfaces::AuthenticationProviderInterface* provider)
{
    if (m_authProvider == provider)
        return;
    m_authProvider = provider;
    emit authProviderChanged();
}

// Unlike the provider and the monitor, this does not trigger the purchase set-up; the login
// controller is read when a session check is due.
void SatelliteController::setLoginController(login::LoginManager* controller)
{
    if (m_loginController == controller)
        return;
    m_loginController = controller;
    emit loginControllerChanged();
}

void SatelliteController::setMonitor(kwsatellite::services::OrdersMonitor* monitor)
{
    if (m_monitor == monitor)
        return;
    m_monitor = monitor;
    emit monitorChanged();
}

void SatelliteController::setImportMode(ImportMode mode)
{
    if (m_importMode == mode)
        return;
    m_importMode = mode;
    emit importModeChanged(mode);
}

// The signal goes to the back end and to the preview model. The model's bufferOnChanged then moves
// the map through recentreOnBoundary.
void SatelliteController::setAddBuffer(bool on)
{
    if (m_addBuffer == on)
        return;
    m_addBuffer = on;
    emit addBufferChanged(on);
}

void SatelliteController::setBoundaryState(BoundaryState state)
{
    if (m_boundaryState == state)
        return;
    m_boundaryState = state;
    emit boundaryStateChanged();
}

// Tells the back end through the signal but does not rebuild the boundary list; changeResolution
// does that itself when no selection is at stake.
void SatelliteController::setResolution(Resolution resolution)
{
    if (m_resolution == resolution)
        return;
    m_resolution = resolution;
    emit resolutionChanged(resolution);
}

void SatelliteController::setResolutionConfirmed(bool confirmed)
{
    if (m_resolutionConfirmed == confirmed)
        return;
    m_resolutionConfirmed = confirmed;
    emit resolutionConfirmedChanged();
}

// Builds the back end, wires it, publishes it on the project and then fills the boundary list. The
// wiring comes before the list because filling it can lead to a preview model that connects to the
// back end.
void SatelliteController::setUpPurchase()
{
    auto project = currentProject();
    if (!project || !m_authProvider || !m_monitor)
        return;
    // A second set-up (another provider or monitor) replaces the back end: the earlier one would
    // otherwise go on polling the balance unseen.
    if (m_purchaseBackend) {
        project->removeCustomProperty(kPurchaseBackend);
        delete m_purchaseBackend.data();
    }
    m_purchaseBackend = new kwsatellite::services::DataPurchaseBackend(m_authProvider);
    connectPurchaseBackend();
    project->setCustomProperty(kPurchaseBackend, QVariant::fromValue(static_cast<QObject*>(m_purchaseBackend.data())));
    // A null id stands for no boundary, so the screen starts without a selection.
    if (BoundaryLayer* layer = project->boundaryLayer())
        layer->selectBoundaryItem(QUuid());
    updateSatelliteBoundaryModel();
    // updateSatelliteBoundaryModel can return before it sends its signal, for instance when the
    // project has no boundary layer. The state is then set here, as refreshBoundaryList has not
    // run.
    if (!m_boundaryFilter)
        setBoundaryState(BoundaryState::MODEL_EMPTY);
}

// These connections end with the back end, so replacing it in setUpPurchase does not leave the old
// one listening or double the calls.
void SatelliteController::connectPurchaseBackend()
{
    auto* backend = m_purchaseBackend.data();
    using Backend = kwsatellite::services::DataPurchaseBackend;
    connect(this, &SatelliteController::resolutionChanged, backend, &Backend::setResolution);
    connect(this, &SatelliteController::importModeChanged, backend, &Backend::setImportMode);
    connect(this, &SatelliteController::addBufferChanged, backend, &Backend::setBufferOn);
    connect(backend, &Backend::userNotAuthorized, this, &SatelliteController::notifyInsufficientPermissions);
    connect(backend, &Backend::purchaseSatelliteData, this, &SatelliteController::purchaseSelectedItems);
}

// Rebuilds the filter for the current resolution and keeps the project's selection when that
// boundary is still usable. The closing signal runs refreshBoundaryList, which builds the sorted
// list on top.
void SatelliteController::updateSatelliteBoundaryModel()
{
    auto project = currentProject();
    if (!project)
        return;
    LayerItemsModel* items = boundaryItems(*project);
    if (!items)
        return;
    // The validator belongs to the resolution of this moment and is captured by the filter below,
    // so a change of resolution needs a new filter.
    std::shared_ptr<const kwsatellite::helpers::SatelliteGeometryValidator> validator = validatorFor(m_resolution);
    LayerItem* selected = items->selectedItem();
    const QUuid selectedId = selected ? selected->id() : QUuid();
    if (items->rowCount() > 0) {
        // Shared, because the filter takes its own copy of the lambda below and both copies have
        // to write to one valid counter after this method has returned.
        auto reasons = std::make_shared<int>(0);
        auto usable = [validator, reasons](LayerItem* item) {
            if (!item || !item->geometry()) {
                *reasons |= kMissingGeometry;
                CORV_LOG(corv::log::Error) << kLog << "Boundary has missing geometry: "
                                           << (item ? item->id().toString().toStdString() : std::string());
                return false;
            }
            // A null validator makes every boundary unusable.
            return validator && validator->validate(*item->geometry(), *reasons);
        };
        bool anyUnusable = false;
        bool keepSelection = false;
        // The loop does not stop at the first unusable row: it also has to find the selected
        // boundary and collect the reasons from the others. With rows fit, too large, fit and the
        // third one selected, the selection stays and the warning can still be raised.
        for (int row = 0; row < items->rowCount(); ++row) {
            LayerItem* item = items->itemAt(row);
            const bool ok = usable(item);
            anyUnusable = anyUnusable || !ok;
            if (ok && item && item->id() == selectedId)
                keepSelection = true;
        }
        // Clears the selection when the selected boundary is not usable at this resolution, so
        // that the screen does not go on with a boundary it does not list.
        items->selectItemById(keepSelection ? selectedId : QUuid());
        using Validator = kwsatellite::helpers::SatelliteGeometryValidator;
        // Must come before the signal below, since refreshBoundaryList resets the creation mode.
        // While that mode is set the warning is held back.
        if (anyUnusable && !SatelliteService::instance()->hasBoundaryCreationMode() &&
            (*reasons & (Validator::kBoundingBoxInvalid | Validator::kAreaTooLarge)) != 0)
            publishNotification(notification::Type::WARNING, notification::Code::SATELLITE_INVALID_BOUNDARY_TOO_LARGE);
        // Deleted later: the sorted list (the filter's child) and the views bound to it still read
        // the old filter until the list refresh below has handed them the new list.
        if (m_boundaryFilter)
            m_boundaryFilter->deleteLater();
        m_boundaryFilter = new BoundaryFilterModel(items);
        m_boundaryFilter->addVisualGeometryType(geometry::VisualGeometryType::BOUNDARY);
        m_boundaryFilter->addFilter([usable](LayerItem* item) mutable { return usable(item); });
    }
    // Sent even when there are no rows, so that refreshBoundaryList still ends the creation mode
    // and brings the state up to date.
    emit boundaryModelChanged();
}

// Replaces the sorted list, settles which boundary is selected and only then announces the list,
// so that views reading it find the selection in place.
void SatelliteController::refreshBoundaryList()
{
    SatelliteService* service = SatelliteService::instance();
    // Both flags are read before the reset, which ends the mode they describe.
    const bool hadMode = service->hasBoundaryCreationMode();
    const bool entered = service->boundaryCreationEntered();
    if (hadMode)
        service->resetBoundaryCreationMode();
    // No filter means that no list with rows has been built yet. The creation mode has already
    // been reset by then.
    if (!m_boundaryFilter) {
        setBoundaryState(BoundaryState::MODEL_EMPTY);
        return;
    }
    SortedDisplayNamesModel* old = m_sortedBoundaries;
    m_sortedBoundaries = new SortedDisplayNamesModel(m_boundaryFilter);
    m_sortedBoundaries->setSourceModel(m_boundaryFilter);
    // After drawing a boundary the user expects it to be selected. Otherwise the first list opens
    // with nothing selected, and a later one keeps the selection the filter reports.
    if (entered)
        selectNewestBoundary();
    else if (m_boundaryState == BoundaryState::MODEL_NOT_INITIALIZED)
        m_sortedBoundaries->setSelectedProxyIndex(-1);
    setSelectedBoundary(m_sortedBoundaries->selectedProxyIndex());
    emit satelliteBoundaryModelChanged();
    // The old list is deleted only after the signal: a view that still shows it must not read a
    // deleted model before it has taken the new one. (When its parent filter goes first, it goes
    // with it and this pending deletion is dropped.)
    if (old)
        old->deleteLater();
}

// Selects by creation date, not by list position, since the sorted order says nothing about age.
// The strict comparison keeps the first of equal dates: with days 3, 5 and 5 the second item wins.
void SatelliteController::selectNewestBoundary()
{
    if (!m_boundaryFilter) {
        CORV_LOG(corv::log::Error) << kLog << "No boundary model available.";
        return;
    }
    LayerItem* newest = nullptr;
    for (LayerItem* item : m_boundaryFilter->items())
        if (item && (!newest || item->creationDate() > newest->creationDate()))
            newest = item;
    if (newest)
        m_boundaryFilter->selectItemById(newest->id());
}

// Takes a row of the sorted list, or -1 for none. Choosing the row that is already selected is not
// skipped: it centres the map and starts the preview again.
void SatelliteController::setSelectedBoundary(int proxyIndex)
{
    auto project = currentProject();
    if (!project)
        return;
    // An empty list comes before the index: index 0 with no rows still gives MODEL_EMPTY. With
    // rows, 0 gives BOUNDARY_SELECTED and -1 gives BOUNDARY_NOT_SELECTED.
    if (!m_sortedBoundaries || m_sortedBoundaries->rowCount() == 0)
        setBoundaryState(BoundaryState::MODEL_EMPTY);
    else
        setBoundaryState(proxyIndex >= 0 ? BoundaryState::BOUNDARY_SELECTED : BoundaryState::BOUNDARY_NOT_SELECTED);
    // The index is applied before the filter is asked for its selected item, because the project
    // and the preview below follow that item and not the index.
    if (m_sortedBoundaries)
        m_sortedBoundaries->setSelectedProxyIndex(proxyIndex);
    if (m_boundaryFilter)
        if (LayerItem* selected = m_boundaryFilter->selectedItem()) {
            project->selectAndCenterBoundary(selected->id());
            resetSatelliteModel();
        }
}

// The preview is rebuilt from the callback, once the session check lets it through. Without a
// provider or a login controller nothing happens and the earlier data stay.
void SatelliteController::resetSatelliteModel()
{
    if (!m_authProvider || !m_loginController)
        return;
    // The session check may answer after the screen has closed.
    QPointer<SatelliteController> self(this);
    login::services::SessionValidationService::ensureValidSession(this, m_authProvider, m_loginController, [self] {
        if (self)
            self->doResetSatelliteModel();
    });
}

// Removes the preview between two signals: the first lets views let go of the data while they
// still exist, the second makes them read the now null pointer.
void SatelliteController::dropSatelliteData()
{
    emit dataAboutToBeReset();
    // The project gives up its pointer before the model is deleted.
    if (auto project = currentProject(); project && m_satelliteData)
        project->removeCustomProperty(kSatelliteModel);
    delete m_satelliteData.data();
    m_satelliteData = nullptr;
    // The estimate was made for the data just removed and would otherwise stay on show for the
    // next boundary.
    if (m_purchaseBackend)
        m_purchaseBackend->resetEstimate();
    emit satelliteDataChanged();
}

// Starts over for the selected boundary. A plain one goes straight to createSatelliteModel; one
// that needs a hull or a buffer goes through a workflow first and arrives there when that
// finishes.
void SatelliteController::doResetSatelliteModel()
{
    dropSatelliteData();
    // Assigned and sent directly because setAddBuffer would keep quiet when the value is already
    // false, and the back end has to hear of the reset in any case.
    m_addBuffer = false;
    emit addBufferChanged(false);
    LayerItem* item = m_boundaryFilter ? m_boundaryFilter->selectedItem() : nullptr;
    if (!item)
        return;
    corv::geometry::Geometry<> geometry = item->toFeature(false);
    // Holes are removed from the geometry in place, so the area, the hull, the buffer and the
    // displayed boundary below are all taken from the outline without holes.
    if (helpers::geometry::removeHoles(geometry))
        publishNotification(notification::Type::WARNING, notification::Code::SATELLITE_BOUNDARY_WITH_HOLES);
    std::shared_ptr<const kwsatellite::helpers::SatelliteGeometryValidator> validator = validatorFor(m_resolution);
    if (!validator)
        return;
    const double area = helpers::geometry::geometryArea(geometry);
    // Measured before any hull, so it picks the path and the message but does not settle the
    // buffer. Parts with a total of 20 against a minimum of 25 count as too small here, yet
    // processGeometry makes no buffer if their hull measures 40.
    const bool needsBuffer = validator->isAreaTooSmall(area);
    if (m_minimumArea != validator->minimumArea()) {
        m_minimumArea = validator->minimumArea();
        emit minimumAreaChanged();
    }
    // Id and name are copied now because the item may be gone when the workflow finishes.
    const QUuid id = item->id();
    const QString name = item->displayName();
    const bool needsHull = item->type() == application::GeometryType::MULTIPOLYGON && m_resolution == Resolution::HIGH_RESOLUTION;
    // Nothing to compute: an outline of 30 is passed on with 30 as both areas, and without a
    // buffer or a hull.
    if (!needsHull && !needsBuffer) {
        createSatelliteModel(geometry, name, id, ProcessedGeometry{std::nullopt, area, area, std::nullopt});
        return;
    }
    WorkflowSettings settings;
    settings.progressMessage = needsHull && needsBuffer ? tr("Compute convex hull and buffer…")
                               : needsHull            ? tr("Compute convex hull…")
                                                      : tr("Generate buffer…");
    settings.cancelNotificationCode = 0;
    settings.cancelable = true;
    settings.cancelButtonText = QString();
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    // Deleting the earlier workflow also cuts its finish signal, so a result for a boundary chosen
    // before cannot replace the new one.
    delete m_geometryWorkflow;
    m_geometryWorkflow = new Workflow(settings);
    Workflow* workflow = m_geometryWorkflow;
    // Connected before the start, so that a quick finish is not missed. The values are captured by
    // copy because this method has long returned by then.
    connect(workflow, &Workflow::uiProcessFinished, this, [this, workflow, geometry, name, id] {
        const std::vector<ProcessedGeometry> results = workflow->report().results<ProcessedGeometry>();
        // On failure or cancellation no preview is made. The old one was dropped at the start, so
        // the screen stays without data until the next reset.
        if (workflow->report().result() != application::Result::SUCCESS || results.empty()) {
            CORV_LOG(corv::log::Error) << kLog << "Geometry processing failed";
            return;
        }
        createSatelliteModel(geometry, name, id, results.front());
    });
    // The task captures values and the shared validator but not the controller, so it does not
    // depend on the controller's state while it runs.
    workflow->addTask(WorkflowTaskOptions{}, [geometry, validator, needsHull](WorkflowTask& task) {
        // The result is stored before the task reports its end, since the finish handler reads it
        // from the report.
        task.setResult(processGeometry(geometry, validator, needsHull));
        task.finish(true);
    });
    workflow->start();
}

// Expects the earlier preview to have been dropped, as doResetSatelliteModel does: m_satelliteData
// is overwritten here without a delete.
void SatelliteController::createSatelliteModel(const corv::geometry::Geometry<>& geometry, const QString& name,
                                               const QUuid& id, const ProcessedGeometry& processed)
{
    auto project = currentProject();
    if (!project)
        return;
    // The buffer option is offered when a buffer was really computed, so an outline that is large
    // enough cannot have one switched on.
    const bool enabled = processed.bufferedGeometry.has_value();
    if (m_bufferOptionEnabled != enabled) {
        m_bufferOptionEnabled = enabled;
        emit bufferOptionEnabledChanged();
    }
    using geometry::VisualGeometryType;
    // Boundary, buffer and hull share one name and id, so they can be traced back to the same
    // project boundary. The last two stay null when they were not computed.
    kwsatellite::models::PreviewBoundaries boundaries;
    boundaries.boundary.reset(VisualGeometryFactory::createLayerItem(geometry, nullptr, VisualGeometryType::BOUNDARY, name, id));
    if (processed.bufferedGeometry)
        boundaries.bufferedBoundary.reset(VisualGeometryFactory::createLayerItem(
            *processed.bufferedGeometry, nullptr, VisualGeometryType::BOUNDARY, name, id));
    if (processed.convexHull)
        boundaries.convexHullBoundary.reset(
            VisualGeometryFactory::createLayerItem(*processed.convexHull, nullptr, VisualGeometryType::BOUNDARY, name, id));
    // Read now because the boundaries are moved into the model below and are empty afterwards.
    const bool multipolygon = boundaries.boundary && boundaries.boundary->type() == application::GeometryType::MULTIPOLYGON;
    auto manager = SatelliteService::instance()->dataManager();
    if (m_resolution == Resolution::HIGH_RESOLUTION)
        m_satelliteData = new kwsatellite::models::HDPreviewModel(manager, project->imageManager(), std::move(boundaries),
                                                                  m_importMode);
    else
        m_satelliteData = new kwsatellite::models::SDPreviewModel(manager, project->imageManager(), std::move(boundaries),
                                                                  m_importMode);
    // The connections are made before fillModel, so that signals sent while the model fills reach
    // the controller and the back end.
    connectSatelliteModel();
    if (m_purchaseBackend) {
        auto* model = m_satelliteData.data();
        auto* backend = m_purchaseBackend.data();
        using Backend = kwsatellite::services::DataPurchaseBackend;
        using Model = kwsatellite::models::PreviewModel;
        connect(model, &Model::costEstimationChanged, backend, &Backend::setCost);
        connect(model, &Model::numberOfLayersChanged, backend, &Backend::setNumberOfLayers);
        connect(model, &Model::orderCreated, backend, &Backend::requestUserBalance);
        connect(model, &Model::gsdRangeChanged, backend, &Backend::setGsdRange);
        // These values have no signal from the model to the back end, so they are handed over
        // directly.
        backend->setArea(processed.area);
        backend->setBufferedArea(processed.bufferedArea);
        // Passed here as well because the resolution taken in the constructor was set without a
        // signal.
        backend->setResolution(m_resolution);
        backend->setIsMultipolygon(multipolygon);
    }
    m_satelliteData->fillModel();
    project->setCustomProperty(kSatelliteModel, QVariant::fromValue(static_cast<QObject*>(m_satelliteData.data())));
    // Sent although the mode has not changed: the constructor's signal went out before the back
    // end was connected, so this is how it learns the mode.
    emit importModeChanged(m_importMode);
}

// Forwards the model's resets as the controller's own signals, so views bound to the controller
// need not know the model. The connections end with the model, and a new preview has to be wired
// again.
void SatelliteController::connectSatelliteModel()
{
    using Model = kwsatellite::models::PreviewModel;
    auto* model = m_satelliteData.data();
    connect(model, &Model::modelAboutToBeReset, this, &SatelliteController::dataAboutToBeReset);
    connect(model, &Model::modelReset, this, &SatelliteController::satelliteDataChanged);
    connect(model, &Model::orderCreated, this, &SatelliteController::returnToDefaultState);
    connect(model, &Model::orderFailed, this, &SatelliteController::notifyOrderFailed);
    connect(model, &Model::importFinished, this, &SatelliteController::onImportFinished);
    connect(model, &Model::searchFinished, this, &SatelliteController::onSearchFinished);
    connect(this, &SatelliteController::addBufferChanged, model, &Model::setBufferOn);
    connect(this, &SatelliteController::importModeChanged, model, &Model::setImportMode);
    connect(model, &Model::bufferOnChanged, this, &SatelliteController::recentreOnBoundary);
}

// A rate limit gets its own notice without a retry, since asking again at once would meet the same
// limit. Statuses not named here are ignored.
void SatelliteController::onImportFinished(SatelliteStatus status)
{
    if (status == SatelliteStatus::SUCCESS)
        returnToDefaultState();
    else if (status == SatelliteStatus::TOO_MANY_REQUESTS)
        notifyRateLimitExceeded();
    else if (status == SatelliteStatus::FAILED)
        askToGoBackOrRetry();
}

void SatelliteController::onSearchFinished(SatelliteStatus status)
{
    if (status == SatelliteStatus::CANCELED) {
        // A cancelled first search leaves nothing to show, so the boundary is deselected in the
        // list and in the project. If an earlier search succeeded, its results and the selection
        // stay.
        if (m_satelliteData && m_satelliteData->searchNeverSucceeded()) {
            setSelectedBoundary(-1);
            if (auto project = currentProject())
                if (BoundaryLayer* layer = project->boundaryLayer())
                    layer->selectBoundaryItem(QUuid());
        }
    } else if (status == SatelliteStatus::TOO_MANY_REQUESTS) {
        notifyRateLimitExceeded();
    } else if (status == SatelliteStatus::FAILED) {
        askToCancelOrRetry();
    }
}

void SatelliteController::recentreOnBoundary()
{
    auto project = currentProject();
    if (!project || !m_satelliteData || !project->mapService())
        return;
    // Prefers the buffered outline when the model has one, so that the larger area fits in the
    // view.
    const LayerItem* item = m_satelliteData->bufferedBoundary() ? m_satelliteData->bufferedBoundary()
                                                                  : m_satelliteData->boundary();
    if (item && item->geometry())
        project->mapService()->moveMapToBounds(application::MapPosition::LEFT, item->boundingRectangle(), true);
}

void SatelliteController::returnToDefaultState() { returnToDefaultWorkspace(); }

// The new resolution takes effect and is announced at once, but the list is rebuilt only when no
// dates are selected. Otherwise the user decides first: with a date chosen in high resolution, the
// old value is kept for Cancel and the confirmed flag drops to false until the answer.
void SatelliteController::changeResolution(Resolution resolution)
{
    if (resolution == m_resolution)
        return;
    const bool hasSelection = m_satelliteData && !m_satelliteData->selectedDates().isEmpty();
    if (hasSelection && m_resolutionConfirmed)
        setResolutionConfirmed(false);
    // Has to be stored before the next line overwrites it, as Cancel returns to it.
    m_previousResolution = m_resolution;
    m_resolution = resolution;
    emit resolutionChanged(resolution);
    if (hasSelection)
        notifyDiscardSelection();
    else
        updateSatelliteBoundaryModel();
}

void SatelliteController::notifyDiscardSelection()
{
    QPointer<SatelliteController> self(this);
    publishNotification(notification::Type::WARNING, notification::Code::CONFIRM_DISCARD_SATELLITE_SELECTION,
            {{notification::CANCEL,
              [self] {
                  if (!self)
                      return;
                  // Going back needs no new list: neither the list nor the preview was touched
                  // while the question was open.
                  self->setResolution(self->m_previousResolution);
                  self->setResolutionConfirmed(true);
              }},
             {notification::OK, [self] {
                  if (!self)
                      return;
                  // The old preview goes first, so that the list is rebuilt for the new resolution
                  // without data from the previous one.
                  self->dropSatelliteData();
                  self->setResolutionConfirmed(true);
                  self->updateSatelliteBoundaryModel();
              }}});
}

// High resolution goes through the usage terms, and the dialog opens from their callback. Without
// an overlay neither appears. Other resolutions go straight to the dialog.
void SatelliteController::showTermsAndPurchase()
{
    auto project = currentProject();
    if (!project)
        return;
    if (m_resolution == Resolution::HIGH_RESOLUTION) {
        if (OverlayController* overlay = overlayOf(*project)) {
            QPointer<SatelliteController> self(this);
            overlay->showUsageTerms([self] {
                if (self)
                    self->showDataPurchaseDialog();
            });
        }
        return;
    }
    showDataPurchaseDialog();
}

void SatelliteController::showDataPurchaseDialog()
{
    auto project = currentProject();
    if (!project)
        return;
    if (OverlayController* overlay = overlayOf(*project))
        overlay->showDialog(application::OverlayControllerDialog::SATELLITE_DATA_PURCHASE, QVariantMap());
}

// Runs on the back end's purchase signal. The order waits for the session check, and orderAction
// tests the data again because they may be dropped in the meantime.
void SatelliteController::purchaseSelectedItems()
{
    if (!m_authProvider || !m_loginController || !m_satelliteData)
        return;
    QPointer<SatelliteController> self(this);
    login::services::SessionValidationService::ensureValidSession(this, m_authProvider, m_loginController, [self] {
        if (self)
            self->orderAction();
    });
}

void SatelliteController::orderAction()
{
    if (m_satelliteData)
        m_satelliteData->orderSelectedItems();
}

void SatelliteController::importBoundary(const QUrl& fileUrl)
{
    auto project = currentProject();
    if (!project || !project->boundaryBackend())
        return;
    BoundaryBackend* backend = project->boundaryBackend();
    // The handler has to disconnect itself, but the handle is known only after connect returns.
    // The shared holder is captured first and filled afterwards.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(backend, &BoundaryBackend::boundaryCreated, this, [this, connection](int) {
        // Disconnecting first makes this a single reaction, so a boundary created later by other
        // means does not drop the preview through this handler.
        disconnect(*connection);
        dropSatelliteData();
        updateSatelliteBoundaryModel();
    });
    backend->importBoundaries(fileUrl, geometry::VisualGeometryType::BOUNDARY, false);
}

// The service holds the creation mode, so it does not depend on this object. The constructor asks
// the service for its resolution, and refreshBoundaryList ends the mode.
void SatelliteController::createNewBoundary() { SatelliteService::instance()->startBoundaryCreation(m_resolution); }

// Empty without a product or when openablePage rejects the configured address.
QUrl SatelliteController::hdLearnMoreUrl() const
{
    const Product* product = Product::instance();
    return product ? openablePage(product->satelliteHDLearnMoreUrl().toString()) : QUrl();
}

// The number must be a value of localization::Language, as it is cast without a check.
QUrl SatelliteController::orderNewImageUrl(int language) const
{
    const Product* product = Product::instance();
    return product ? openablePage(product->satelliteOrderNewImageUrl(static_cast<localization::Language>(language)).toString())
                   : QUrl();
}

void SatelliteController::newImageRequested()
{
    if (auto generator = SatelliteService::instance()->eventGenerator())
        generator->sendNewImageRequestedEvent();
}

// Cancel leads back to the purchase dialog, where the order can be changed; OK sends the same
// selection again.
void SatelliteController::notifyOrderFailed()
{
    QPointer<SatelliteController> self(this);
    publishNotification(notification::Type::ERROR, notification::Code::SATELLITE_ORDER_FAILED,
            {{notification::CANCEL,
              [self] {
                  if (self)
                      self->showDataPurchaseDialog();
              }},
             {notification::OK, [self] {
                  if (self)
                      self->orderAction();
              }}});
}

// The action captures nothing and looks up the project when pressed, so it works even after this
// controller is gone.
void SatelliteController::notifyRateLimitExceeded()
{
    publishNotification(notification::Type::ERROR, notification::Code::SATELLITE_RATE_LIMIT_EXCEEDED,
            {{notification::OK, [] {
                  if (auto project = currentProject())
                      project->setProjectState(application::ProjectState::IMPORT);
              }}});
}

void SatelliteController::notifyInsufficientPermissions()
{
    // The flag lets the notice through once; further userNotAuthorized signals are then ignored.
    if (!m_permissionNoticePending)
        return;
    m_permissionNoticePending = false;
    // The name comes from the cloud; the window may render the message as rich text.
    NotificationService::publish(NotificationService::notificationWithArgument(
        notification::Type::ERROR, notification::Code::SATELLITE_INSUFFICIENT_PERMISSIONS,
        cloud::entities::Organization::fromSettings().companyName()));
}

// OK fills the existing model again, which repeats the search. The model is tested because another
// boundary may have replaced or dropped it while the notice was open.
void SatelliteController::askToCancelOrRetry()
{
    QPointer<SatelliteController> self(this);
    publishNotification(notification::Type::ERROR, notification::Code::FAILED_TO_RETRIEVE_SATELLITE_DATA,
            {{notification::OK, [self] {
                  if (self && self->m_satelliteData)
                      self->m_satelliteData->fillModel();
              }}});
}

// Here the search had worked and the import failed, so OK orders the selected items again instead
// of refilling the model.
void SatelliteController::askToGoBackOrRetry()
{
    QPointer<SatelliteController> self(this);
    publishNotification(notification::Type::ERROR, notification::Code::FAILED_TO_CREATE_SATELLITE_LAYERS,
            {{notification::OK, [self] {
                  if (self && self->m_satelliteData)
                      self->m_satelliteData->orderSelectedItems();
              }}});
}

} // namespace tellan::controllers
