/*
 * Implements the modes of a project as state objects that prepare the map, the back ends and click
 * handling for one mode. create() builds the object for a mode, enter() does most of the set-up,
 * and several destructors undo it. goToNextState() chooses the mode that follows and hands it to
 * request(), which has the project switch state. The objects work on one shared project, so what a
 * mode leaves enabled there carries over to the next. previousState lets boundary editing return
 * to the mode that opened it.
 */
#include "kwproject/entities/project/ProjectStates.h"

#include "common/Product.h"
#include "kwmap/MapService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/MeasurementBackend.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"

#include <QMetaEnum>
#include <QQmlPropertyMap>

using application::ProjectState;

namespace core::entities::project {

// --- base ---

ProjectState::ProjectState(Project* owner, application::ProjectState previousState, application::ProjectState state)
    : project(owner), previousState(previousState), state(state)
{
    // Runs before the body of a derived constructor, so a mode starts with hovering on and the
    // arrow cursor, and may then set its own cursor as MeasureState does.
    if (project && project->mapService()) {
        project->mapService()->setHoverEnabled(true);
        project->mapService()->setMapCursor(Qt::ArrowCursor);
    }
}

ProjectState::~ProjectState() = default;

// The way out for modes that do not name another successor.
void ProjectState::goToNextState()
{
    request(application::ProjectState::DEFAULT);
}

void ProjectState::request(application::ProjectState next)
{
    // Destroys this object when the state changes: nothing may follow the call.
    if (project)
        project->setProjectState(next);
}

std::unique_ptr<ProjectState> ProjectState::create(Project* project, application::ProjectState previousState,
                                                   application::ProjectState state)
{
    using S = application::ProjectState;
    // A mode that needs its own behaviour must have a case here, or its class is never built by
    // this function.
    switch (state) {
    case S::DEFAULT:
        return std::make_unique<DefaultState>(project, previousState);
    case S::MAGIC_TOOL:
        return std::make_unique<MagicToolState>(project, previousState);
    case S::INDEX_CALCULATOR:
        return std::make_unique<IndexCalculatorState>(project, previousState);
    case S::COMPARE:
        return std::make_unique<CompareState>(project, previousState);
    case S::MEASURE:
        return std::make_unique<MeasureState>(project, previousState);
    case S::ANNOTATE:
        return std::make_unique<AnnotationState>(project, previousState);
    case S::SCAN_IMAGES_SUMMARY:
        return std::make_unique<ScanImageSummaryState>(project, previousState);
    case S::EXPORT:
        return std::make_unique<ExportState>(project, previousState);
    case S::TRIM:
        return std::make_unique<TrimState>(project, previousState);
    case S::BOUNDARY:
        return std::make_unique<BoundaryState>(project, previousState);
    case S::SATELLITE_IMPORT:
        return std::make_unique<SatelliteImportState>(project, previousState);
    case S::TARGETED_OPERATION:
        return std::make_unique<TOperationState>(project, previousState);
    case S::PLANT_COUNTING:
        return std::make_unique<PlantCountingState>(project, previousState);
    case S::BASEMAP_LAYER:
        return std::make_unique<BasemapLayerState>(project, previousState);
    default:
        // INDEX and IMPORT, requested by the index calculator and the scan summary, end up here: a
        // plain base object that carries the mode value and goes on to DEFAULT.
        return std::make_unique<ProjectState>(project, previousState, state);
    }
}

// --- default map ---

DefaultState::DefaultState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::DEFAULT)
{
}

DefaultState::~DefaultState()
{
    if (!project)
        return;
    // Leaves the id for ExportState, which has the project restore the remembered layer. With
    // nothing selected, the id remembered earlier is not replaced.
    if (AbstractLayer* selected = project->selectedLayer())
        project->rememberLayerId(selected->id());
    // Undoes what enter() switched on, so that clicks in the next mode do not select annotations
    // or boundaries unless that mode enables them.
    if (AnnotationBackend* annotations = project->annotationBackend())
        annotations->setClickEnabled(false);
    if (MapOverlayController* overlay = project->mapOverlayController())
        overlay->setBoundariesClickEnabled(false);
}

// On the plain map a click on an annotation or a boundary selects it.
void DefaultState::enter()
{
    if (!project)
        return;
    if (AnnotationBackend* annotations = project->annotationBackend())
        annotations->setClickEnabled(true);
    if (MapOverlayController* overlay = project->mapOverlayController())
        overlay->setBoundariesClickEnabled(true);
}

// --- magic tool and plant counting ---

namespace {
// Follows the boundary layer while the tool runs: the boundary selected after each change of the
// boundary count is the one the tool created.
void followCreatedBoundary(Project* project, QObject* state, QUuid& createdBoundaryId)
{
    // A null id means that no boundary has been created, which nextAfterTool() relies on.
    createdBoundaryId = QUuid();
    BoundaryLayer* boundary = project ? project->boundaryLayer() : nullptr;
    if (!boundary)
        return;
    // The handler writes through a reference to a member of the state. Making the state the
    // context object ends the connection with it, so the reference is not used afterwards. If no
    // boundary is selected at a change, the id noted before stays.
    QObject::connect(boundary, &BoundaryLayer::numBoundariesChanged, state,
                     [&createdBoundaryId, layer = QPointer<BoundaryLayer>(boundary)] {
                         if (layer)
                             if (LayerItem* item = layer->selectedBoundaryItem())
                                 createdBoundaryId = item->id();
                     });
}

// The state that follows the tool; selects and centres the created boundary first.
application::ProjectState nextAfterTool(Project* project, const QUuid& createdBoundaryId)
{
    // Without a created boundary the tool was left with no result, so the plain map follows;
    // otherwise boundary editing opens on the new boundary.
    if (createdBoundaryId.isNull())
        return application::ProjectState::DEFAULT;
    if (project)
        project->selectAndCenterBoundary(createdBoundaryId);
    return application::ProjectState::BOUNDARY;
}
} // namespace

MagicToolState::MagicToolState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::MAGIC_TOOL)
{
}

void MagicToolState::enter() { followCreatedBoundary(project, this, createdBoundaryId); }

// The argument is evaluated first, so the boundary is selected and centred before the switch
// destroys this object and its createdBoundaryId.
void MagicToolState::goToNextState() { request(nextAfterTool(project, createdBoundaryId)); }

PlantCountingState::PlantCountingState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::PLANT_COUNTING)
{
}

// Shares both helpers with the magic tool but tracks its own id, so a boundary made by one tool is
// not taken for the other's.
void PlantCountingState::enter() { followCreatedBoundary(project, this, createdBoundaryId); }

void PlantCountingState::goToNextState() { request(nextAfterTool(project, createdBoundaryId)); }

// --- index calculator ---

IndexCalculatorState::IndexCalculatorState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::INDEX_CALCULATOR)
{
}

void IndexCalculatorState::goToNextState()
{
    request(application::ProjectState::INDEX);
}

// --- comparison ---

CompareState::CompareState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::COMPARE)
{
}

CompareState::~CompareState()
{
    if (!project)
        return;
    // Ends the two-map view and clears the right-hand layer, so that the layer compared there is
    // not left selected. The left-hand selection is not touched.
    project->setMapDisplayMode(application::MapDisplayMode::NORMAL);
    project->setSelectedLayer(QUuid(), application::MapPosition::RIGHT);
}

void CompareState::enter()
{
    if (!project)
        return;
    project->setMapDisplayMode(application::MapDisplayMode::DOUBLE);
    project->selectLayersForComparison();
    // Each display mode used while comparing is listed once in the project's usage event.
    connect(project, &Project::mapDisplayModeChanged, this, [](application::MapDisplayMode mode) {
        // valueToKey() turns the mode into its enumerator name, so renaming an enumerator changes
        // the reported text.
        MixpanelEventsHelper::setEventProperty(
            application::mixpanel::MixpanelEventType::PROJECT_CLOSED, application::mixpanel::MixpanelProperty::COMPARISON,
            QString::fromLatin1(QMetaEnum::fromType<application::MapDisplayMode>().valueToKey(static_cast<int>(mode))),
            MixpanelEventsHelper::PropertyUpdateMode::AppendUnique);
    });
}

// --- measuring ---

MeasureState::MeasureState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::MEASURE)
{
    // Has to follow the base constructor, which sets the arrow cursor.
    if (project && project->mapService())
        project->mapService()->setMapCursor(Qt::CrossCursor);
}

MeasureState::~MeasureState()
{
    // Takes the back end created in enter() away from the project, so measuring does not outlast
    // the mode.
    if (project)
        project->setMeasurementBackend(nullptr);
}

void MeasureState::enter()
{
    if (!project)
        return;
    project->createMeasurementBackend();
    // A measurement kept as an annotation blocks measuring until the annotation edit ends.
    if (AnnotationBackend* annotations = project->annotationBackend())
        connect(annotations, &AnnotationBackend::annotationStateChanged, this, &MeasureState::onAnnotationStateChanged);
}

void MeasureState::onAnnotationStateChanged(application::AnnotationState state)
{
    // Looked up at each signal rather than captured, because the project's back end can be
    // replaced or cleared while the connection exists.
    MeasurementBackend* backend = project ? project->measurementBackend() : nullptr;
    if (!backend)
        return;
    // INVALID stands for no annotation being edited. Any other state, whichever step of the edit
    // it is, blocks measuring.
    if (state == application::AnnotationState::INVALID)
        backend->resumeMeasurement();
    else
        backend->blockMeasurement();
}

// --- annotating ---

AnnotationState::AnnotationState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::ANNOTATE)
{
    if (project)
        connect(project, &Project::selectedLayerChanged, this, &AnnotationState::onSelectedLayerChanged);
}

// Choosing another layer leaves annotating at once, without the question goToNextState() asks. The
// request destroys this object, so it has to stay the last step.
void AnnotationState::onSelectedLayerChanged()
{
    if (project && project->annotationBackend())
        request(application::ProjectState::DEFAULT);
}

AnnotationState::~AnnotationState()
{
    if (!project || !project->annotationBackend())
        return;
    // Ends the mode started in enter() and then switches clicks off, the reverse of the order used
    // there.
    project->annotationBackend()->finishAnnotationMode();
    project->annotationBackend()->setClickEnabled(false);
}

void AnnotationState::enter()
{
    if (!project || !project->annotationBackend())
        return;
    project->annotationBackend()->setClickEnabled(true);
    project->annotationBackend()->startAnnotationMode();
}

// Only asks; the mode stays active until the user answers yes. Without a back end nothing happens
// and the state remains.
void AnnotationState::goToNextState()
{
    AnnotationBackend* backend = project ? project->annotationBackend() : nullptr;
    if (!backend)
        return;
    // The answer may come after this state is gone.
    QPointer<AnnotationState> self(this);
    backend->askForCancel([self](notification::Option option) {
        // The qualified call runs the base version, which requests DEFAULT. An unqualified call
        // would come back to this override and ask again.
        if (self && option == notification::YES)
            self->ProjectState::goToNextState();
    });
}

// --- image scan summary, export, trimming ---

ScanImageSummaryState::ScanImageSummaryState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::SCAN_IMAGES_SUMMARY)
{
}

void ScanImageSummaryState::goToNextState()
{
    request(application::ProjectState::IMPORT);
}

ExportState::ExportState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::EXPORT)
{
}

void ExportState::goToNextState()
{
    // Brings back the layer DefaultState noted when the plain map was left. This has to come
    // before the request, which destroys this object.
    if (project && !Product::isDornal())
        project->restoreRememberedLayer();
    request(application::ProjectState::DEFAULT);
}

TrimState::TrimState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::TRIM)
{
}

void TrimState::goToNextState()
{
    // Trimming is a step of boundary editing, so it goes back there and not to the plain map.
    request(application::ProjectState::BOUNDARY);
}

// --- boundary editing ---

BoundaryState::BoundaryState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::BOUNDARY)
{
}

BoundaryState::~BoundaryState()
{
    if (!project)
        return;
    // Drops the back end before the clicks and the cursor are reset, so its edit signals can no
    // longer be what decides them in the usual course.
    project->setBoundaryBackend(nullptr);
    if (AnnotationBackend* annotations = project->annotationBackend())
        annotations->setClickEnabled(false);
    if (MapOverlayController* overlay = project->mapOverlayController())
        overlay->setBoundariesClickEnabled(false);
    if (MapItemPicker* picker = project->mapItemPicker())
        picker->setDefaultMapCursor(Qt::ArrowCursor);
}

void BoundaryState::enter()
{
    if (!project)
        return;
    // The back end has to exist before the connections below, and it is fetched again because
    // creation returns nothing here.
    project->createBoundaryBackend();
    BoundaryBackend* backend = project->boundaryBackend();
    MapOverlayController* overlay = project->mapOverlayController();
    if (backend) {
        // Keeps the cursor in step with the edit: a cross while a boundary is being added, an
        // arrow otherwise. It is connected ahead of the branches so that it also serves drawings
        // begun for another mode.
        connect(backend, &BoundaryBackend::editStatesChanged, this, [this, backend] {
            if (MapItemPicker* picker = project ? project->mapItemPicker() : nullptr)
                picker->setDefaultMapCursor(backend->addingBoundary() ? Qt::CrossCursor : Qt::ArrowCursor);
        });
    }
    // Opened from the satellite import only to draw an area: drawing starts at once, and finishing
    // it leads back to the import. Boundary clicks are off so that a click on the map does not
    // select an existing boundary.
    if (previousState == application::ProjectState::SATELLITE_IMPORT) {
        if (overlay)
            overlay->setBoundariesClickEnabled(false);
        if (!backend)
            return;
        // Holes and trimming are not offered for this drawing; the handler below allows both again
        // when it ends.
        backend->setAddingHolesDisabled(true);
        backend->setTrimEnabled(false);
        backend->addBoundaryStart(geometry::VisualGeometryType::BOUNDARY);
        connect(backend, &BoundaryBackend::editingFinished, this, [this, backend] {
            backend->setAddingHolesDisabled(false);
            backend->setTrimEnabled(true);
            // Must come last, since it destroys this state and with it the handler's context.
            request(application::ProjectState::SATELLITE_IMPORT);
        });
        return;
    }
    if (previousState == application::ProjectState::BASEMAP_LAYER) {
        if (overlay)
            overlay->setBoundariesClickEnabled(false);
        if (!backend)
            return;
        // Drawing starts as a plain boundary unless the project's custom properties name another
        // geometry type. A missing or null entry keeps BOUNDARY; a set one is read as the number
        // of the enumerator.
        auto visualType = geometry::VisualGeometryType::BOUNDARY;
        if (QQmlPropertyMap* properties = project->customProperties()) {
            const QVariant pending = properties->value(QStringLiteral("basemapPendingVisualType"));
            if (pending.isValid() && !pending.isNull())
                visualType = static_cast<geometry::VisualGeometryType>(pending.toInt());
        }
        backend->setTrimEnabled(false);
        backend->addBoundaryStart(visualType);
        // Single-shot, so a second finish signal cannot request the switch twice.
        connect(backend, &BoundaryBackend::editingFinished, this, [this, backend] {
            backend->setTrimEnabled(true);
            request(application::ProjectState::BASEMAP_LAYER);
        }, Qt::SingleShotConnection);
        return;
    }
    // Reached only in ordinary boundary editing, as both drawing detours return above.
    if (overlay)
        overlay->setBoundariesClickEnabled(true);
    AnnotationBackend* annotations = project->annotationBackend();
    if (!annotations)
        return;
    // Annotations cannot be clicked while a boundary's outline is being edited.
    annotations->setClickEnabled(true);
    // A second handler on the same signal, this one for annotation clicks. The annotation back end
    // is held by a guarded pointer because it may go away first; the boundary back end is the
    // sender and so exists whenever the handler runs.
    if (backend)
        connect(backend, &BoundaryBackend::editStatesChanged, this, [annotations = QPointer<AnnotationBackend>(annotations), backend] {
            if (annotations)
                annotations->setClickEnabled(!backend->editingBoundaryGeometry());
        });
}

void BoundaryState::goToNextState()
{
    // Returns to the import directly, without closing the edit first.
    if (previousState == application::ProjectState::SATELLITE_IMPORT) {
        request(application::ProjectState::SATELLITE_IMPORT);
        return;
    }
    if (previousState == application::ProjectState::BASEMAP_LAYER) {
        BoundaryBackend* backend = project ? project->boundaryBackend() : nullptr;
        // While a boundary that can be edited is open, the first call only ends that edit and
        // stays in this mode. A further call, with no edit open, leaves for the basemap mode.
        if (backend && (backend->editingBoundaryGeometry() || backend->editingBoundary()) && backend->editableBoundary()) {
            backend->exitCurrentState();
            return;
        }
        // Leaving the back end's state may finish the drawing, whose handler already switches
        // state and so destroys this object.
        QPointer<BoundaryState> self(this);
        if (backend)
            backend->exitCurrentState();
        // If the finish handler has already switched, the guarded pointer is null and a second
        // request through a deleted object is avoided.
        if (self)
            request(application::ProjectState::BASEMAP_LAYER);
        return;
    }
    request(application::ProjectState::DEFAULT);
}

// --- satellite import, targeted operations, basemap capture ---

SatelliteImportState::SatelliteImportState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::SATELLITE_IMPORT)
{
}

SatelliteImportState::~SatelliteImportState()
{
    // Clears the back end that enter() created for the import.
    if (project)
        project->setBoundaryBackend(nullptr);
}

void SatelliteImportState::enter()
{
    if (!project)
        return;
    // Empties the left-hand selection, so the import does not start with a project layer selected
    // there.
    project->setSelectedLayer(QUuid(), application::MapPosition::LEFT);
    project->createBoundaryBackend();
}

TOperationState::TOperationState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::TARGETED_OPERATION)
{
}

BasemapLayerState::BasemapLayerState(Project* owner, application::ProjectState previousState)
    : ProjectState(owner, previousState, application::ProjectState::BASEMAP_LAYER)
{
}

void BasemapLayerState::enter()
{
    if (!project)
        return;
    // Keeps a back end that is already there instead of replacing it, so its present state is not
    // lost on entry.
    if (!project->boundaryBackend())
        project->createBoundaryBackend();
    if (MapOverlayController* overlay = project->mapOverlayController()) {
        // Boundaries are made visible as well as clickable, because a hidden one could not be
        // picked on the map. The layer selection is cleared only when the overlay exists.
        overlay->setBoundariesVisible(true);
        overlay->setBoundariesClickEnabled(true);
        project->selectAndCenterLayer(QUuid());
    }
}

} // namespace core::entities::project
