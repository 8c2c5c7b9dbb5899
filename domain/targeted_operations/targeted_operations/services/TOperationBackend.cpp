/*
 * Ties together what a targeted-operation layer needs while it is shown and edited: grid setup,
 * grid rendering, the zone image manager, the toolbar service, statistics and usage events. The
 * constructor only wires signals; initialize then publishes the first grid definition, which sets
 * off a chain that creates the render back end, the image manager, the statistics calculator and
 * the toolbar service in turn. Afterwards the setup handler supplies new definitions, the image
 * manager applies them, and the render back end follows the manager. Editing is bracketed by
 * startEditing and either finishEditing or cancelEditing.
 */
#include "targeted_operations/services/TOperationBackend.h"

#include "targeted_operations/GridSetupHandler.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/helpers/ZonesStatisticsCalculator.h"
#include "targeted_operations/services/MixpanelEventGenerator.h"
#include "targeted_operations/services/TOperationToolbarService.h"
#include "targeted_operations/services/TOpsGridRenderBackend.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "core/BusyStateController.h"
#include "kwmap/MapService.h"
#include "kwproject/entities/Project.h"

namespace tops::services {

// A layer of another type leaves m_layer null, and initialize then does nothing. The map side is
// settled here once, by comparing the layer with the project's right-hand selection.
TOperationBackend::TOperationBackend(std::weak_ptr<Project> project, AbstractLayer* layer,
                                     corv::image::ShaderTextureImageProvider& provider, QObject* parent)
    : QObject(parent), m_project(std::move(project)), m_layer(qobject_cast<OperationLayer*>(layer)),
      m_provider(provider)
{
    const auto locked = m_project.lock();
    if (locked) {
        m_rightMap = layer && locked->rightMapSelectedLayer() == layer;
        m_mapService = locked->mapService();
    }
    connect(this, &TOperationBackend::gridRenderBackendChanged, this, &TOperationBackend::afterGridRenderBackend);
    if (locked)
        connect(locked.get(), &Project::projectStateChanged, this,
                [this](application::ProjectState, application::ProjectState newState) {
                    // Only the default and compare states keep the active tool; a change to any
                    // other state switches it off.
                    if (newState != application::ProjectState::DEFAULT && newState != application::ProjectState::COMPARE &&
                        m_toolbarService)
                        m_toolbarService->setAction(tops::common::ToolbarAction::NONE);
                });
    // These connections must stand before initialize, which relies on them to build the remaining
    // parts when it emits the first grid definition.
    connect(this, &TOperationBackend::gridDefinitionChanged, this, &TOperationBackend::createGridRenderBackend);
    connect(this, &TOperationBackend::statisticsActiveChanged, this, [this] {
        if (m_statisticsCalculator)
            m_statisticsCalculator->setActive(m_statisticsActive);
    });
}

// Tears the parts down explicitly, users before what they use. The event generator goes first and
// sends its edit event on the way out; the statistics calculator holds a plain pointer to the
// image manager and so must go before it.
TOperationBackend::~TOperationBackend()
{
    m_eventGenerator.reset();
    m_statisticsCalculator.reset();
    m_zonesGridImageManager.reset();
    m_toolbarService.reset();
    m_gridRenderBackend.reset();
    m_gridDefinition.reset();
    m_gridSetupHandler.reset();
}

corv::image::GridSetupHandler* TOperationBackend::gridSetupHandler() const
{
    return m_gridSetupHandler.get();
}

OperationLayer* TOperationBackend::layer() const
{
    return m_layer.data();
}

// Call once the object is constructed; the parts created along the signal chain do not exist
// before that.
void TOperationBackend::initialize()
{
    if (!m_layer)
        return;
    m_gridSetupHandler = std::make_unique<tops::controllers::GridSetupHandler>(m_layer->geoImageTransform());
    const auto& stored = m_layer->record().targetedOperationsSettings().gridSettings();
    // A stored cell size of 0 means no grid was saved, so the rotation and offsets are ignored too
    // and the handler keeps its own starting values.
    if (stored.cellSize() > 0.0) {
        m_gridSetupHandler->setCellSize(stored.cellSize());
        m_gridSetupHandler->setRotation(stored.rotation());
        m_gridSetupHandler->setOffsetH(stored.offsetH());
        m_gridSetupHandler->setOffsetV(stored.offsetV());
    }
    // Publishes the restored grid in one go. The handler's signal is connected only afterwards, so
    // the intermediate definitions from the four setters above do not reach this object.
    setGridDefinition(m_gridSetupHandler->gridDefinition());
    connect(m_gridSetupHandler.get(), &corv::image::GridSetupHandler::gridDefinitionChanged, this,
            &TOperationBackend::setGridDefinition);
    // Comes last because the generator connects to the toolbar service, which the call to
    // setGridDefinition has just created through the signals.
    m_eventGenerator = std::make_unique<MixpanelEventGenerator>(this);
}

// Compares pointers, not contents: a new definition object with the same numbers still counts as a
// change and is announced.
void TOperationBackend::setGridDefinition(std::shared_ptr<const corv::image::GridDefinition> gridDefinition)
{
    if (gridDefinition == m_gridDefinition)
        return;
    m_gridDefinition = std::move(gridDefinition);
    emit gridDefinitionChanged();
}

// Runs on every change of the grid definition but does its work only the first time. Later
// definitions reach the render back end through the image manager's signal instead.
void TOperationBackend::createGridRenderBackend()
{
    if (m_gridRenderBackend)
        return;
    m_gridRenderBackend = std::make_unique<TOpsGridRenderBackend>(
        m_mapService, m_rightMap ? application::MapPosition::RIGHT : application::MapPosition::LEFT, m_gridDefinition);
    emit gridRenderBackendChanged();
}

void TOperationBackend::afterGridRenderBackend()
{
    // The manager has to come first, as the toolbar service receives it in its constructor.
    updateZonesGridImageManager();
    if (m_gridDefinition) {
        const auto project = m_project.lock();
        m_toolbarService = std::make_unique<TOperationToolbarService>(
            m_layer, m_zonesGridImageManager, project ? project->annotationBackend() : nullptr);
    }
    if (m_zonesGridImageManager) {
        // Drops the link to a previous manager, so that m_managerGridConnection refers to the
        // current one only.
        disconnect(m_managerGridConnection);
        m_managerGridConnection =
            connect(m_zonesGridImageManager.get(), &ZonesGridImageManager::gridDefinitionChanged, this, [this] {
                if (m_gridRenderBackend && m_zonesGridImageManager && m_zonesGridImageManager->gridDefinition())
                    m_gridRenderBackend->setGridDefinition(m_zonesGridImageManager->gridDefinition());
            });
    }
}

// Needs a grid definition and a living project; without either the members stay as they are.
void TOperationBackend::updateZonesGridImageManager()
{
    const auto project = m_project.lock();
    if (!m_gridDefinition || !project)
        return;
    m_zonesGridImageManager = std::make_shared<ZonesGridImageManager>(project->annotationBackend(), m_layer,
                                                                      m_gridDefinition, m_provider);
    m_zonesGridImageManager->updateZoneImageSource();
    if (auto* busy = qobject_cast<BusyStateController*>(project->busyStateController())) {
        // The two slots share ownership of the handle through their captures. It therefore lives
        // as long as the manager's connections and disappears with the manager, with no member
        // needed to hold it. A project without a matching busy controller simply shows no busy
        // state.
        std::shared_ptr<BusyStateHandle> handle = busy->createHandle();
        connect(m_zonesGridImageManager.get(), &ZonesGridImageManager::applyingNewGridDefinitionStarted, handle.get(),
                [handle] { handle->setBusyState(BusyStateController::BLOCKED); });
        connect(m_zonesGridImageManager.get(), &ZonesGridImageManager::applyingNewGridDefinitionFinished, handle.get(),
                [handle] { handle->setBusyState(BusyStateController::IDLE); });
    }
    emit zonesGridImageManagerChanged();
    m_statisticsCalculator =
        std::make_unique<helpers::ZonesStatisticsCalculator>(m_zonesGridImageManager.get(), m_layer);
}

void TOperationBackend::setStatisticsActive(bool value)
{
    if (m_statisticsActive == value)
        return;
    m_statisticsActive = value;
    emit statisticsActiveChanged();
}

// Null until the image manager exists.
std::shared_ptr<QImage> TOperationBackend::zonesGridImage() const
{
    return m_zonesGridImageManager ? m_zonesGridImageManager->zoneGridImage() : nullptr;
}

void TOperationBackend::applyFinalGrid()
{
    if (m_zonesGridImageManager)
        m_zonesGridImageManager->apply({}, ZonesGridImageManager::allGeometries);
}

// Hands the manager the latest definition received from the setup handler. setGridDefinition
// merely stores and announces it, so this is the step that carries it over to the zones.
void TOperationBackend::resetGridDefinition()
{
    if (m_gridDefinition && m_zonesGridImageManager)
        m_zonesGridImageManager->setGridDefinition(m_gridDefinition);
}

// Remembers only the rotation, because cancelEditing can read the cell size back from the
// manager's grid. Without a manager no edit starts and the flag stays false.
void TOperationBackend::startEditing()
{
    if (!m_zonesGridImageManager)
        return;
    m_zonesGridImageManager->startEditing();
    if (m_gridSetupHandler)
        m_rotationAtEditStart = m_gridSetupHandler->rotation();
    m_editStarted = true;
}

// Closes the edit in the manager, then stores the handler's four grid values in the layer, the
// same four that initialize reads back. The flag is cleared even if there is nothing to store, so
// a later cancel will not restore an old rotation.
void TOperationBackend::finishEditing()
{
    if (m_zonesGridImageManager)
        m_zonesGridImageManager->finishEditing();
    m_editStarted = false;
    if (!m_gridSetupHandler || !m_layer)
        return;
    data::storage::GridSettings settings;
    settings.setCellSize(m_gridSetupHandler->cellSize());
    settings.setRotation(m_gridSetupHandler->rotation());
    settings.setOffsetH(m_gridSetupHandler->offsetH());
    settings.setOffsetV(m_gridSetupHandler->offsetV());
    m_layer->setGridSettings(settings);
}

void TOperationBackend::cancelEditing()
{
    if (!m_zonesGridImageManager)
        return;
    // The manager cancels first, since its grid is read below as the state to return to.
    m_zonesGridImageManager->cancelEditing();
    // Pages that cancel on destruction may never have started editing here: only an edit of this
    // back end has a rotation to go back to.
    const bool started = std::exchange(m_editStarted, false);
    const auto grid = m_zonesGridImageManager->gridDefinition();
    if (!grid || !m_gridSetupHandler)
        return;
    // Brings the handler back in line with the manager. If an edit began at cell size 5 and
    // rotation 10, the handler now says 8 and 30, and the manager's grid holds 5, the handler ends
    // at 5 and 10. Equal values are not set again, which avoids needless grid updates.
    if (grid->cellSize() != m_gridSetupHandler->cellSize())
        m_gridSetupHandler->setCellSize(grid->cellSize());
    if (started && m_gridSetupHandler->rotation() != m_rotationAtEditStart)
        m_gridSetupHandler->setRotation(m_rotationAtEditStart);
}

} // namespace tops::services
