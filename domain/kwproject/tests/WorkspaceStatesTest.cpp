// The workspace of an open project: the state manager's switches and signals, what each state
// switches on and off, where finishing a state leads, and the map overlay that follows the state.
#include "kwproject/entities/Project.h"
#include "ProjectTestAccess.h"
#include "kwproject/entities/project/ProjectStates.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/MeasurementBackend.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectStateManager.h"

#include "LayerTestSupport.h"
#include "NotificationRecorder.h"
#include "OrthomosaicLayer.h"
#include "testing/SharedData.h"

#include "kwmap/MapService.h"

#include <QMetaEnum>
#include <QQmlPropertyMap>
#include <QSignalSpy>

using application::ProjectState;
namespace core::services::project {
// Reads the manager's private state for the assertions below.
struct ProjectStateManagerProbe {
    // The manager keeps ownership of the object. Fetch it again after each switch, as the tests
    // do, rather than holding on to the pointer.
    static core::entities::project::ProjectState* currentStateObject(const ProjectStateManager& manager)
    {
        return manager.state.get();
    }
    // The states in the order in which they were entered, beginning with the INVALID the project
    // starts in.
    static const QList<application::ProjectState>& history(const ProjectStateManager& manager)
    {
        return manager.installed;
    }
};
} // namespace core::services::project

// Reads the overlay controller's per-state table.
struct MapOverlayControllerProbe {
    // Taking the expected path from the controller's own table lets a test check that the overlay
    // follows the state without repeating the paths.
    static QString overlayPathFor(application::ProjectState state) { return MapOverlayController::overlayPathFor(state); }
};

using core::services::project::ProjectStateManager;
using core::services::project::ProjectStateManagerProbe;

namespace {

// Builds a square of 0.001 degrees whose southern edge lies at lat. The caller gets a raw pointer
// and hands it on to the boundary layer.
EditableLayerItem* boundaryItem(double lat)
{
    auto* item = new LayerItem;
    item->setDisplayName("Field");
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    // The four corners are listed once each, without repeating the first.
    shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(lat + 0.001, 9.5), QGeoCoordinate(lat + 0.001, 9.501),
                                                QGeoCoordinate(lat, 9.501), QGeoCoordinate(lat, 9.5)})});
    shape->setVisualType(geometry::VisualGeometryType::BOUNDARY);
    shape->updateSizeInMetric();
    item->setGeometry(shape);
    // Boundaries are added as working copies, as the boundary tools add them.
    auto* editable = new EditableLayerItem(*item);
    delete item;
    return editable;
}

using WorkspaceStatesTest = layer_testing::OpenProjectTest;

// Looks the name up in the enum's meta-object, so that event texts and failure messages are
// readable. A value without a key would give an empty string.
QString name(ProjectState state)
{
    return QMetaEnum::fromType<ProjectState>().valueToKey(static_cast<int>(state));
}

} // namespace

// Both handlers note what the project answers at the moment of the signal. Before the switch it
// must still be the old state. After it, the new one must be in place, with the state object
// already knowing its predecessor.
TEST_F(WorkspaceStatesTest, SwitchesAnnounceBeforeAndAfterInOrder)
{
    ProjectStateManager* manager = ProjectTestAccess::stateManager(*project);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(project->projectState(), ProjectState::INVALID);
    QStringList events;
    QObject::connect(project.get(), &Project::projectStateAboutToBeChanged, [&](ProjectState from, ProjectState to) {
        events << QString("about %1>%2 now %3").arg(name(from), name(to), name(project->projectState()));
    });
    QObject::connect(project.get(), &Project::projectStateChanged, [&](ProjectState from, ProjectState to) {
        events << QString("changed %1>%2 now %3 prev %4")
                      .arg(name(from), name(to), name(project->projectState()),
                           name(ProjectStateManagerProbe::currentStateObject(*manager)->previousState));
    });
    // goToNextState of the first (INVALID) state asks for DEFAULT.
    project->goToNextProjectState();
    project->setProjectState(ProjectState::DEFAULT); // the same state: nothing
    project->setProjectState(ProjectState::EXPORT);
    // Three requests give only two pairs of signals, because asking for DEFAULT while in DEFAULT
    // changes nothing.
    EXPECT_EQ(events, (QStringList{"about INVALID>DEFAULT now INVALID", "changed INVALID>DEFAULT now DEFAULT prev INVALID",
                                   "about DEFAULT>EXPORT now DEFAULT", "changed DEFAULT>EXPORT now EXPORT prev DEFAULT"}));
    // The repeated request for DEFAULT leaves no second entry here either.
    EXPECT_EQ(ProjectStateManagerProbe::history(*manager), (QList<ProjectState>{ProjectState::INVALID, ProjectState::DEFAULT, ProjectState::EXPORT}));
    // The property is the manager's value.
    EXPECT_EQ(project->property("projectState").value<ProjectState>(), ProjectState::EXPORT);
    // Writing the property must reach the manager as well, so that a switch made through the
    // property system has the same effect as setProjectState.
    EXPECT_TRUE(project->setProperty("projectState", QVariant::fromValue(ProjectState::TRIM)));
    EXPECT_EQ(manager->currentState(), ProjectState::TRIM);
}

TEST_F(WorkspaceStatesTest, EverySixteenModesInTurnWithTheirStateObjectsAndOverlay)
{
    QSignalSpy about(project.get(), &Project::projectStateAboutToBeChanged);
    QSignalSpy changed(project.get(), &Project::projectStateChanged);
    const QMetaEnum states = QMetaEnum::fromType<ProjectState>();
    ProjectState previous = ProjectState::INVALID;
    int switches = 0;
    for (int i = 0; i < states.keyCount(); ++i) {
        const auto state = static_cast<ProjectState>(states.value(i));
        // INVALID is what the project starts in, so it serves as the first previous state and is
        // not a mode to switch to.
        if (state == ProjectState::INVALID)
            continue;
        project->setProjectState(state);
        ++switches;
        // This stops the test when a switch gives no signal or more than one, as last() below
        // would then describe the wrong switch.
        ASSERT_EQ(changed.count(), switches);
        EXPECT_EQ(changed.last().at(0).value<ProjectState>(), previous);
        EXPECT_EQ(changed.last().at(1).value<ProjectState>(), state);
        // Both signals must carry the same pair of states, from and to.
        EXPECT_EQ(about.last(), changed.last());
        auto* object = ProjectStateManagerProbe::currentStateObject(*ProjectTestAccess::stateManager(*project));
        EXPECT_EQ(object->state, state);
        EXPECT_EQ(object->previousState, previous);
        // Every state starts with hover on; measuring draws with the cross cursor.
        EXPECT_TRUE(project->mapService()->hoverEnabled());
        EXPECT_EQ(project->mapService()->mapCursor(), state == ProjectState::MEASURE ? Qt::CrossCursor : Qt::ArrowCursor);
        EXPECT_EQ(project->mapOverlayController()->overlayPath(), MapOverlayControllerProbe::overlayPathFor(state)) << name(state).toStdString();
        previous = state;
    }
    // A key added to the enum makes this fail, a reminder to decide on the cursor, overlay and
    // following state of the new mode.
    EXPECT_EQ(switches, 16);
}

TEST_F(WorkspaceStatesTest, StatesInstallAndRemoveTheirBackEndsAndChooseTheNextState)
{
    // Measuring: a fresh back end each time it is entered, gone when left.
    project->setProjectState(ProjectState::MEASURE);
    // A QPointer turns null when its object is deleted, so it can be kept across the switch, where
    // a plain pointer might dangle.
    QPointer<MeasurementBackend> first = project->measurementBackend();
    ASSERT_FALSE(first.isNull());
    project->setProjectState(ProjectState::DEFAULT);
    EXPECT_EQ(project->measurementBackend(), nullptr);
    project->setProjectState(ProjectState::MEASURE);
    EXPECT_NE(project->measurementBackend(), nullptr);
    EXPECT_NE(project->measurementBackend(), first.data());
    project->goToNextProjectState();
    EXPECT_EQ(project->projectState(), ProjectState::DEFAULT);

    // Boundary editing makes the boundary layer when there is none, and lets boundaries be clicked.
    EXPECT_TRUE(project->mapOverlayController()->overlaySettings().boundariesClickEnabled);  // the default map allows it
    // There is no boundary in the project yet, so the layer checked next must have been made by
    // entering the state.
    project->setProjectState(ProjectState::BOUNDARY);
    ASSERT_NE(project->boundaryLayer(), nullptr);
    QPointer<BoundaryBackend> editor = project->boundaryBackend();
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(project->mapOverlayController()->overlaySettings().boundariesClickEnabled);
    EXPECT_TRUE(project->mapOverlayController()->highlightSelectedBoundary());
    project->goToNextProjectState();
    EXPECT_EQ(project->projectState(), ProjectState::DEFAULT);
    EXPECT_EQ(project->boundaryBackend(), nullptr);

    struct Case {
        ProjectState from;
        ProjectState next;
    };
    // Most of these modes lead back to the default map. The exceptions go on to a related page:
    // the calculator to INDEX, the scan summary to IMPORT and trimming to BOUNDARY.
    const Case cases[] = {
        {ProjectState::INDEX_CALCULATOR, ProjectState::INDEX},
        {ProjectState::SCAN_IMAGES_SUMMARY, ProjectState::IMPORT},
        {ProjectState::TRIM, ProjectState::BOUNDARY},
        {ProjectState::IMPORT, ProjectState::DEFAULT},
        {ProjectState::TARGETED_OPERATION, ProjectState::DEFAULT},
        {ProjectState::MAGIC_TOOL, ProjectState::DEFAULT},  // no boundary made meanwhile
        {ProjectState::PLANT_COUNTING, ProjectState::DEFAULT},
        {ProjectState::EXPORT, ProjectState::DEFAULT},
    };
    for (const Case& c : cases) {
        project->setProjectState(c.from);
        project->goToNextProjectState();
        EXPECT_EQ(project->projectState(), c.next) << name(c.from).toStdString();
        // Each row starts from DEFAULT again, because the state a mode was entered from can decide
        // where finishing it leads, as it does for boundaries drawn for the satellite import.
        project->setProjectState(ProjectState::DEFAULT);
    }

    // The magic tool goes on to boundary editing with the boundary made during the tool selected.
    project->setProjectState(ProjectState::MAGIC_TOOL);
    project->boundaryLayer()->addBoundaryItem(boundaryItem(55.0));
    // Adding the item has selected it, which is how its id is found. It is unselected again so
    // that the selection seen later must come from finishing the tool.
    const QUuid made = project->boundaryLayer()->selectedBoundaryItem()->id();
    project->boundaryLayer()->unselectBoundaryItem();
    project->goToNextProjectState();
    EXPECT_EQ(project->projectState(), ProjectState::BOUNDARY);
    ASSERT_NE(project->boundaryLayer()->selectedBoundaryItem(), nullptr);
    EXPECT_EQ(project->boundaryLayer()->selectedBoundaryItem()->id(), made);
    // A boundary editing left with the project: the state's destructor removes the back end.
    editor = project->boundaryBackend();
    ASSERT_FALSE(editor.isNull());
    project.reset();
    // No event loop runs here, so objects handed to deleteLater() would stay alive. Delivering the
    // deferred deletions lets the QPointer show whether the back end is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
}

// Boundary editing depends on where it was entered from. Coming from the satellite import or the
// basemap capture it starts drawing at once and finishing leads back there, while from the default
// map it leads to the default map.
TEST_F(WorkspaceStatesTest, BoundaryDrawnForTheSatelliteImportReturnsThere)
{
    project->setProjectState(ProjectState::SATELLITE_IMPORT);
    EXPECT_NE(project->boundaryBackend(), nullptr);
    project->setProjectState(ProjectState::BOUNDARY);
    BoundaryBackend* editor = project->boundaryBackend();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->addingBoundary());
    // While a new outline is being drawn, clicks on the map belong to the drawing, so existing
    // boundaries must not take them.
    EXPECT_FALSE(project->mapOverlayController()->overlaySettings().boundariesClickEnabled);
    // The test emits the signal in place of a user who finishes the outline.
    emit editor->editingFinished();
    EXPECT_EQ(project->projectState(), ProjectState::SATELLITE_IMPORT);

    // From the basemap capture, the pending visual type is drawn and finishing returns there.
    project->setProjectState(ProjectState::BASEMAP_LAYER);
    EXPECT_TRUE(project->mapOverlayController()->boundariesVisible());
    // The property has to be set before the switch, because drawing begins on entering the state.
    project->setCustomProperty("basemapPendingVisualType", static_cast<int>(geometry::VisualGeometryType::OBSTACLE));
    project->setProjectState(ProjectState::BOUNDARY);
    ASSERT_NE(project->boundaryBackend(), nullptr);
    EXPECT_TRUE(project->boundaryBackend()->addingBoundary());
    // Finishing while drawing leaves the drawing first; the basemap capture follows.
    project->goToNextProjectState();
    // The first request may end only the drawing and leave the state at BOUNDARY. A second one is
    // then needed, and both courses are accepted.
    if (project->projectState() == ProjectState::BOUNDARY)
        project->goToNextProjectState();
    EXPECT_EQ(project->projectState(), ProjectState::BASEMAP_LAYER);
    // Without a drawing a single request returns.
    project->setProjectState(ProjectState::BOUNDARY);
    // Entering from the basemap capture has started a drawing again, and this ends it before the
    // state is left.
    project->boundaryBackend()->exitCurrentState();
    project->setProjectState(ProjectState::BASEMAP_LAYER);
    EXPECT_EQ(project->projectState(), ProjectState::BASEMAP_LAYER);
}

// Needs two layers, since each half of the double map shows one and the two must differ.
TEST_F(WorkspaceStatesTest, CompareShowsTwoLayersAndLeavingRestoresTheSingleMap)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* a = addOrthomosaic(ortho, "A");
    ImageLayer* b = addOrthomosaic(ortho, "B");
    project->setProjectState(ProjectState::DEFAULT);
    project->setProjectState(ProjectState::COMPARE);
    EXPECT_EQ(project->mapDisplayMode(), application::MapDisplayMode::DOUBLE);
    ASSERT_NE(project->selectedLayer(), nullptr);
    ASSERT_NE(project->rightMapSelectedLayer(), nullptr);
    EXPECT_NE(project->selectedLayer(), project->rightMapSelectedLayer());
    EXPECT_TRUE((project->rightMapSelectedLayer() == a) || (project->rightMapSelectedLayer() == b));
    // Compare is left for EXPORT rather than for the default map, so the clean-up must belong to
    // leaving the state, not to entering DEFAULT.
    project->setProjectState(ProjectState::EXPORT);
    EXPECT_EQ(project->mapDisplayMode(), application::MapDisplayMode::NORMAL);
    EXPECT_EQ(project->rightMapSelectedLayer(), nullptr);

    // The layer selected when the default map was left comes back after an export.
    project->setProjectState(ProjectState::DEFAULT);
    project->setSelectedLayer(b->id());
    project->setProjectState(ProjectState::EXPORT);
    // Another layer is selected during the export, so finding b afterwards shows that the
    // selection was remembered when the default map was left.
    project->setSelectedLayer(a->id());
    project->goToNextProjectState();
    EXPECT_EQ(project->selectedLayer(), b);
}

// The satellite page clears the main map's layer on entry; back on the plain map the selection is
// what it was left at (none, or the layer the page selected), for the basemap page too.
TEST_F(WorkspaceStatesTest, LeavingTheSatelliteAndBasemapPagesKeepsTheirSelection)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* a = addOrthomosaic(ortho, "A");
    ImageLayer* b = addOrthomosaic(ortho, "B");
    for (ProjectState page : {ProjectState::SATELLITE_IMPORT, ProjectState::BASEMAP_LAYER}) {
        project->setProjectState(ProjectState::DEFAULT);
        // First round: the page clears the selection, and going back must not bring a back. This
        // differs from the export, which restores the earlier layer.
        project->setSelectedLayer(a->id());
        project->setProjectState(page);
        EXPECT_EQ(project->selectedLayer(), nullptr);
        project->setProjectState(ProjectState::DEFAULT);
        EXPECT_EQ(project->selectedLayer(), nullptr) << static_cast<int>(page);

        project->setProjectState(page);
        // Second round: a layer chosen on the page itself survives the way back to the default
        // map.
        project->setSelectedLayer(b->id());
        project->setProjectState(ProjectState::DEFAULT);
        EXPECT_EQ(project->selectedLayer(), b) << static_cast<int>(page);
    }
}

TEST_F(WorkspaceStatesTest, AnnotateModeStartsAndEndsTheAnnotationBackEnd)
{
    // Unlike the measuring and boundary back ends, this one is there before its mode is entered.
    // Outside the mode its state is INVALID, so the pointer can be kept through the whole test.
    AnnotationBackend* annotations = project->annotationBackend();
    ASSERT_NE(annotations, nullptr);
    EXPECT_EQ(annotations->annotationState(), application::AnnotationState::INVALID);
    project->setProjectState(ProjectState::ANNOTATE);
    EXPECT_EQ(annotations->annotationState(), application::AnnotationState::DEFAULT);
    // The mode is left in the middle of a drawing, so the geometry type and the cross cursor must
    // both be reset by leaving it.
    annotations->addAnnotationStart(application::GeometryType::LINE);
    EXPECT_EQ(project->mapService()->mapCursor(), Qt::CrossCursor);
    project->setProjectState(ProjectState::DEFAULT);
    EXPECT_EQ(annotations->annotationState(), application::AnnotationState::INVALID);
    EXPECT_EQ(annotations->addedGeometryType(), application::GeometryType::INVALID);
    EXPECT_EQ(project->mapService()->mapCursor(), Qt::ArrowCursor);
}

// Back from annotation mode asks before the annotation being drawn is dropped: NO keeps the mode
// and the annotation, YES drops it and goes to the default map.
TEST_F(WorkspaceStatesTest, LeavingAnnotateModeAsksBeforeTheEditedAnnotationIsDropped)
{
    AnnotationBackend* annotations = project->annotationBackend();
    ASSERT_NE(annotations, nullptr);
    project->setProjectState(ProjectState::ANNOTATE);
    annotations->addAnnotationStart(application::GeometryType::POINT);
    // Placing the point creates the annotation being edited. Without one there would be nothing to
    // lose and no question.
    annotations->addAnnotation(QGeoCoordinate(48.1, 11.5));
    ASSERT_NE(annotations->editableAnnotation(), nullptr);

    // The recorder is made before the request so that it catches the question that follows.
    NotificationRecorder notifications;
    // The request only publishes the question. Until an answer comes, the mode and the annotation
    // stay as they are.
    project->goToNextProjectState();
    ASSERT_EQ(notifications.published.size(), 1);
    EXPECT_EQ(project->projectState(), ProjectState::ANNOTATE);
    notifications.answer(notification::NO);
    EXPECT_EQ(project->projectState(), ProjectState::ANNOTATE);
    EXPECT_NE(annotations->editableAnnotation(), nullptr);

    project->goToNextProjectState();
    // After a NO the next request must ask anew, which makes it the second notification.
    ASSERT_EQ(notifications.published.size(), 2);
    notifications.answer(notification::YES);
    EXPECT_EQ(project->projectState(), ProjectState::DEFAULT);
    EXPECT_EQ(annotations->editableAnnotation(), nullptr);

    // Nothing being edited: nothing to ask, the mode ends at once.
    project->setProjectState(ProjectState::ANNOTATE);
    project->goToNextProjectState();
    // The count stays at 2, so the mode ended without another question.
    EXPECT_EQ(notifications.published.size(), 2);
    EXPECT_EQ(project->projectState(), ProjectState::DEFAULT);
}

TEST(MapOverlayController, FollowsTheStateAndRemembersBoundariesOutsideLockedStates)
{
    // The controller works without a project here: the test calls its slot directly, in place of
    // the state manager's signal.
    MapOverlayController overlay;
    EXPECT_EQ(overlay.statusMessagePath(), "qrc:/StatusMessageWindow.qml");
    EXPECT_TRUE(overlay.mapTypeButtonEnabled());
    struct Case {
        ProjectState state;
        int items;
        bool indicator;
    };
    // Boundaries remembered hidden.
    const Case cases[] = {
        {ProjectState::DEFAULT, 5, true},        {ProjectState::INDEX, 1, true},
        {ProjectState::MAGIC_TOOL, 4, false},    {ProjectState::INDEX_CALCULATOR, 1, true},
        {ProjectState::MEASURE, 5, false},       {ProjectState::ANNOTATE, 13, false},
        {ProjectState::IMPORT, 0, false},        {ProjectState::SCAN_IMAGES_SUMMARY, 0, false},
        {ProjectState::EXPORT, 5, true},         {ProjectState::TRIM, 7, true},
        {ProjectState::BOUNDARY, 7, true},       {ProjectState::SATELLITE_IMPORT, 17, true},
        {ProjectState::TARGETED_OPERATION, 4, false}, {ProjectState::PLANT_COUNTING, 4, false},
        {ProjectState::BASEMAP_LAYER, 2, false}, {ProjectState::INVALID, 5, true},
    };
    // Nothing changes the visibility during this loop, so each row is seen with boundaries
    // remembered as hidden, whatever the rows before it did.
    for (const Case& c : cases) {
        overlay.onProjectStateChanged(ProjectState::DEFAULT, c.state);
        EXPECT_EQ(overlay.overlaySettings().overlayItems, c.items) << name(c.state).toStdString();
        EXPECT_EQ(overlay.locationIndicatorCanBePlaced(), c.indicator) << name(c.state).toStdString();
        // Only the two states that work on a boundary's outline highlight the selected one, and
        // only the satellite import hides all others.
        EXPECT_EQ(overlay.highlightSelectedBoundary(), c.state == ProjectState::TRIM || c.state == ProjectState::BOUNDARY);
        EXPECT_EQ(overlay.onlySelectedBoundaryVisible(), c.state == ProjectState::SATELLITE_IMPORT);
    }
    // Shown in the default map, hidden during the magic tool: the default map shows them again.
    overlay.onProjectStateChanged(ProjectState::INVALID, ProjectState::DEFAULT);
    // Set on the default map, this choice is remembered and carries over into annotation mode.
    overlay.setBoundariesVisible(true);
    overlay.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
    // The table above has 13 for this state with boundaries hidden. Showing them adds 2, which
    // makes 15.
    EXPECT_EQ(overlay.overlaySettings().overlayItems, 15);
    overlay.onProjectStateChanged(ProjectState::ANNOTATE, ProjectState::MAGIC_TOOL);
    // The magic tool is a state whose own choice is not remembered, so hiding boundaries here must
    // not reach the default map.
    overlay.setBoundariesVisible(false);
    overlay.onProjectStateChanged(ProjectState::MAGIC_TOOL, ProjectState::DEFAULT);
    EXPECT_TRUE(overlay.boundariesVisible());

    // Clickable only while enabled and shown.
    QSignalSpy clickable(&overlay, &MapOverlayController::boundariesClickableChanged);
    overlay.setBoundariesClickEnabled(true);
    EXPECT_TRUE(overlay.boundariesClickable());
    overlay.setBoundariesVisible(false);
    EXPECT_FALSE(overlay.boundariesClickable());
    overlay.setBoundariesVisible(true);
    EXPECT_TRUE(overlay.boundariesClickable());
    // Each of the three calls changed the combined value: enabling made boundaries clickable,
    // hiding them ended that and showing them brought it back.
    EXPECT_EQ(clickable.count(), 3);

    // Saved settings applied back: the same configuration emits nothing.
    const MapOverlaySettings saved = overlay.overlaySettings();
    // Another state changes the configuration first, so that applying the saved one has something
    // to restore.
    overlay.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::SATELLITE_IMPORT);
    overlay.applyOverlaySettings(saved);
    EXPECT_EQ(overlay.overlaySettings(), saved);
    // The spies are made after the settings were restored, so they see only the second, unchanged
    // application.
    QSignalSpy items(&overlay, &MapOverlayController::overlayItemsVisibleChanged);
    QSignalSpy path(&overlay, &MapOverlayController::overlayPathChanged);
    overlay.applyOverlaySettings(saved);
    EXPECT_EQ(items.count() + path.count(), 0);
}

TEST_F(WorkspaceStatesTest, AnnotationsAreClickableOnThePlainMapWhileAnnotatingAndBesideBoundaries)
{
    AnnotationBackend* annotations = project->annotationBackend();
    ASSERT_NE(annotations, nullptr);
    struct Case {
        ProjectState state;
        bool clickable;
    };
    // DEFAULT comes first and last: the final row shows that clicks come back after states that
    // switched them off.
    const Case cases[] = {
        {ProjectState::DEFAULT, true},   {ProjectState::ANNOTATE, true}, {ProjectState::BOUNDARY, true},
        {ProjectState::MEASURE, false},  {ProjectState::EXPORT, false},  {ProjectState::COMPARE, false},
        {ProjectState::DEFAULT, true},
    };
    for (const Case& c : cases) {
        project->setProjectState(c.state);
        EXPECT_EQ(annotations->clickEnabled(), c.clickable) << name(c.state).toStdString();
    }

    // Editing a boundary's outline takes the clicks away from annotations until it ends.
    project->setProjectState(ProjectState::BOUNDARY);
    // The layer needs a boundary before an edit can start, and adding one selects it, which gives
    // the id used below.
    project->boundaryLayer()->addBoundaryItem(boundaryItem(55.0));
    const QUuid field = project->boundaryLayer()->selectedBoundaryItem()->id();
    BoundaryBackend* editor = project->boundaryBackend();
    ASSERT_NE(editor, nullptr);
    // Two steps are needed: the edit of the boundary is opened first, then the edit of its
    // outline. Only the second takes the clicks away.
    editor->editBoundaryStart(field);
    editor->editBoundaryGeometryStart();
    ASSERT_TRUE(editor->editingBoundaryGeometry());
    EXPECT_FALSE(annotations->clickEnabled());
    editor->editGeometryFinish();
    // The project is still in BOUNDARY, so it is the end of the outline edit, not a change of
    // state, that gives the clicks back.
    EXPECT_TRUE(annotations->clickEnabled());
    project->setProjectState(ProjectState::MEASURE);
    EXPECT_FALSE(annotations->clickEnabled());
}
