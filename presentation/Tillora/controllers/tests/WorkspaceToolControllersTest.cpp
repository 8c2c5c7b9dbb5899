// The boundary and obstacle ticks of the tool pages and the step-by-step tools' sidebar
// controllers over an open project holding the real orthophoto.
#include "MultiStateControllerTestAccess.h"
#include "tellan/controllers/BoundariesObstaclesController.h"
#include "tellan/controllers/MultiStateControllers.h"

#include "BoundaryItemsFixture.h"
#include "MultiStateBackendTestAccess.h"
#include "ProjectFixture.h"
#include "RenderTestSupport.h"

#include "kwmap/MapService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/services/MapOverlayController.h"
#include "plant_counting/PlantCountingBackend.h"
#include "targeted_operations/services/CreateOperationBackend.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "core/VectorFiles.h"
#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <boost/geometry.hpp>

#include <QSignalSpy>

#include <sstream>
#include <QTest>

#include <gtest/gtest.h>

using geometry::VisualGeometryType;
using tellan::controllers::BoundariesObstaclesController;
using tellan::controllers::CreateOperationController;
using tellan::controllers::MultiModeBoundariesZoomHandler;
using tellan::controllers::MultiStateController;
using tellan::controllers::PlantCountingController;

namespace {
// How many of the plant counting tool's offered boundaries are chosen.
// The boundaries the back end was handed, each with its outline.
int chosenBoundaries(const plant_counting::PlantCountingBackend& backend)
{
    // Counts the handed-over boundaries that carry at least one outline, and returns that count
    // only when it equals the number of selected items; any mismatch gives -1. Two selected items
    // with a single outline thus give -1, which cannot be taken for a real count, so a
    // half-finished hand-over fails the comparison with 1.
    int chosen = 0;
    for (const MultiStateBackend::BoundaryGeometry& boundary : MultiStateBackendTestAccess::selectedBoundaryGeometries(backend))
        chosen += boundary.geometries.empty() ? 0 : 1;
    return MultiStateBackendTestAccess::selectedBoundaryItems(backend).size() == chosen ? chosen : -1;
}


// Gives each test a project of its own with the orthophoto as a layer. `items` is borrowed from
// that project's boundary layer and is valid as long as `open` is. Controllers are locals of the
// test bodies, so they are gone before TearDown closes the project they point into.
class WorkspaceToolControllersTest : public ::testing::Test {
protected:
    // A skip or a failed assertion here returns from SetUp, and GoogleTest then leaves out the
    // test body, so the bodies may use `open` and `items` without testing them.
    void SetUp() override
    {
        tillora::testing::guiApplication();
        const auto ortho = rendertest::orthophoto();
        if (!ortho)
            GTEST_SKIP() << "shared data (orthophoto) is not present";
        open = std::make_unique<rendertest::OpenProject>(*ortho);
        items = qobject_cast<LayerItemsModel*>(open->project->boundaryLayer()->layerItemsModel());
        ASSERT_NE(items, nullptr);
        centre = open->region.center();
    }
    // Runs after a skipped SetUp as well; `open` is then still null and the reset does nothing.
    void TearDown() override { open.reset(); }

    // A square item of the boundary layer, `half` metres either side of the point `metres` from the
    // layer's centre towards `azimuth`.
    LayerItem* addItem(const QString& name, VisualGeometryType type, double metres, double azimuth, double half)
    {
        // The fixture helper is given the full side, hence the doubling: a `half` of 20 makes a
        // square of 40 m, a `half` of 3 one of 6 m.
        return boundarytest::addSquare(items, centre, name, type, metres, azimuth, 2 * half);
    }
    // Builds the controller over the items present at the moment of the call. A test that adds
    // items first checks what the constructor does with them; one that adds items afterwards
    // checks the handling of insertions.
    std::unique_ptr<BoundariesObstaclesController> make(BoundariesObstaclesController::BoundaryFilter filter = {})
    {
        return std::make_unique<BoundariesObstaclesController>(items, open->project->mapService(),
                                                               open->project->mapItemPicker(), std::move(filter));
    }
    QStringList names(const CheckableItemModel* model) const
    {
        // Keeps the model's row order, so comparing the result with a list checks the sorting as
        // well as the content, and tells which row number belongs to which name.
        QStringList result;
        for (const CheckableItem& entry : model->items())
            result << entry.name;
        return result;
    }

    std::unique_ptr<rendertest::OpenProject> open;
    LayerItemsModel* items = nullptr;
    QGeoCoordinate centre;
};

// The result is in the square of the coordinates' own unit, so it is of use only for comparison
// with other results of this function or of the same conversion. Boost gives a negative area to
// rings of the opposite direction, hence the absolute value; a failed conversion gives -1, which
// no area can be.
double areaOf(const corv::geometry::Geometry<>& geometry)
{
    core::helpers::BoostMultiPolygon polygons;
    if (!core::helpers::convertToBoostGeometry(geometry, polygons))
        return -1;
    return std::fabs(boost::geometry::area(polygons));
}

double areaOf(LayerItem* item) { return areaOf(item->geometry()->toGeometry(true, true)); }

} // namespace

// With exactly one boundary in the layer the constructor ticks it, and that tick has to reach four
// places: the list, the item's check on the layer, the layer's selection and the map view. The
// viewport spy is made before the controller, since the move happens during construction and a
// later spy would count nothing.
TEST_F(WorkspaceToolControllersTest, SingleBoundaryIsTickedCheckedAndSelectedAtOnce)
{
    LayerItem* field = addItem("Field 1", VisualGeometryType::BOUNDARY, 0, 0, 20);
    QSignalSpy moves(open->project->mapService(), &MapService::requestViewport);
    auto controller = make();
    EXPECT_EQ(controller->boundariesModel()->numberOfCheckedItems(), 1);
    EXPECT_TRUE(items->isItemChecked(field->id()));
    EXPECT_EQ(items->selectedId(), field->id());
    EXPECT_GE(moves.count(), 1) << "the map moves to the ticked boundary";
    EXPECT_TRUE(controller->areBoundariesOnLayer());
    EXPECT_TRUE(controller->isSelectionValid()) << "the boundary lies on the orthophoto";
}

// The order is numeric and ignores case: a plain comparison of characters would put "Field 10"
// before "field 2", both because of the capital letter and because 1 sorts before 2. The two kinds
// ending in _TOPS appear in neither list, so they also do not count towards the number of
// boundaries that decides on the automatic tick.
TEST_F(WorkspaceToolControllersTest, ListsSortNumericallyAndSkipOtherKinds)
{
    addItem("Field 10", VisualGeometryType::BOUNDARY, 0, 0, 10);
    addItem("field 2", VisualGeometryType::BOUNDARY, 30, 90, 10);
    addItem("Pond", VisualGeometryType::OBSTACLE, 0, 0, 3);
    addItem("Op boundary", VisualGeometryType::BOUNDARY_TOPS, 0, 0, 5);
    addItem("Op obstacle", VisualGeometryType::OBSTACLE_TOPS, 0, 0, 5);
    QSignalSpy moves(open->project->mapService(), &MapService::requestViewport);
    auto controller = make();
    EXPECT_EQ(names(controller->boundariesModel()), QStringList({"field 2", "Field 10"}));
    EXPECT_EQ(names(controller->obstaclesModel()), QStringList({"Pond"}));
    EXPECT_EQ(controller->boundariesModel()->numberOfCheckedItems(), 0) << "two boundaries: nothing ticked";
    // With nothing ticked there is no boundary off the layer, so this one is true while the
    // selection as a whole is still invalid. The two answers must not be merged into one.
    EXPECT_TRUE(controller->areBoundariesOnLayer());
    EXPECT_FALSE(controller->isSelectionValid());
    EXPECT_EQ(moves.count(), 0);
}

// One ticked boundary over the layer is enough: the far one alone is refused, the far and the near
// one together are accepted. Names sort, so row 0 is "A far" and row 1 is "B near".
TEST_F(WorkspaceToolControllersTest, OverlapWithTheSelectedLayerDecidesValidity)
{
    // The orthophoto covers a few hundred metres: 5 km away lies outside.
    addItem("A far", VisualGeometryType::BOUNDARY, 5000, 90, 20);
    addItem("B near", VisualGeometryType::BOUNDARY, 0, 0, 20);
    auto controller = make();
    // Made after the controller so that only changes caused by ticks are counted. The first tick
    // leaves the validity at false and must send nothing; the second turns it to true and sends
    // the one signal expected below.
    QSignalSpy valid(controller.get(), &BoundariesObstaclesController::isSelectionValidChanged);
    controller->boundariesModel()->setItemChecked(0, true);
    EXPECT_FALSE(controller->areBoundariesOnLayer());
    EXPECT_FALSE(controller->isSelectionValid());
    controller->boundariesModel()->setItemChecked(1, true);
    EXPECT_TRUE(controller->areBoundariesOnLayer());
    EXPECT_TRUE(controller->isSelectionValid());
    EXPECT_EQ(valid.count(), 1);
    // Unticking the last ticked item clears the layer's selection.
    controller->boundariesModel()->setItemChecked(1, false);
    // The near boundary went first, so this removes the last tick. Being on the layer becomes true
    // again, as with any empty selection, while validity stays false.
    controller->boundariesModel()->setItemChecked(0, false);
    EXPECT_TRUE(items->selectedId().isNull());
    EXPECT_TRUE(controller->areBoundariesOnLayer());
    EXPECT_FALSE(controller->isSelectionValid());
}

// Items added after construction take another path than those listed by the constructor: a new
// obstacle is ticked at once. The filter is asked about late boundaries too, so "Too large" never
// gets a row, and the two fields keep theirs.
TEST_F(WorkspaceToolControllersTest, InsertedItemsAreAppendedTickedAndFilteredBoundariesNeverListed)
{
    addItem("Field 1", VisualGeometryType::BOUNDARY, 0, 0, 20);
    addItem("Field 2", VisualGeometryType::BOUNDARY, 60, 0, 20);
    auto controller = make([](LayerItem* item) { return item->displayName() != "Too large"; });
    LayerItem* pond = addItem("A pond", VisualGeometryType::OBSTACLE, 0, 0, 3);
    addItem("Too large", VisualGeometryType::BOUNDARY, 0, 0, 50);
    EXPECT_EQ(names(controller->obstaclesModel()), QStringList({"A pond"}));
    EXPECT_EQ(controller->obstaclesModel()->numberOfCheckedItems(), 1);
    EXPECT_TRUE(items->isItemChecked(pond->id()));
    EXPECT_EQ(names(controller->boundariesModel()), QStringList({"Field 1", "Field 2"}));
}

// Emitting the picker's own signal does what a click on the map would cause, and so checks that
// the controller is connected to it. The same toggling is then called directly: a random id
// matches no row and leaves the count at 1, and a second click on the same field takes its tick
// away.
TEST_F(WorkspaceToolControllersTest, MapClicksToggleTicksAndUnknownIdsChangeNothing)
{
    addItem("Field 1", VisualGeometryType::BOUNDARY, 0, 0, 20);
    LayerItem* second = addItem("Field 2", VisualGeometryType::BOUNDARY, 60, 0, 20);
    auto controller = make();
    emit open->project->mapItemPicker()->clickBoundary(second->id(), Qt::LeftButton);
    EXPECT_TRUE(items->isItemChecked(second->id()));
    EXPECT_EQ(controller->boundariesModel()->numberOfCheckedItems(), 1);
    controller->checkItemByClick(QUuid::createUuid());
    EXPECT_EQ(controller->boundariesModel()->numberOfCheckedItems(), 1);
    controller->checkItemByClick(second->id());
    EXPECT_FALSE(items->isItemChecked(second->id()));
    EXPECT_EQ(controller->boundariesModel()->numberOfCheckedItems(), 0);
}

// In metres: two squares of 1600 square metres with centres 20 m apart share 20 by 40, so the
// union is 2400, and less the pond's 36 it is 2364. The pond reaches from 7 to 13 m east and so
// lies inside both squares; the shed is unticked and must not count.
TEST_F(WorkspaceToolControllersTest, AreaIsUnionOfBoundariesMinusObstacles)
{
    // Two overlapping squares of 40 m and a 6 m obstacle inside both; an unticked obstacle elsewhere.
    LayerItem* a = addItem("Field 1", VisualGeometryType::BOUNDARY, 0, 0, 20);
    LayerItem* b = addItem("Field 2", VisualGeometryType::BOUNDARY, 20, 90, 20);
    LayerItem* pond = addItem("Pond", VisualGeometryType::OBSTACLE, 10, 90, 3);
    addItem("Shed", VisualGeometryType::OBSTACLE, 100, 180, 3);
    auto controller = make();
    controller->boundariesModel()->checkAll();
    // Row 0 is "Pond", as the obstacles are sorted by name and "Shed" follows it.
    controller->obstaclesModel()->setItemChecked(0, true);
    ASSERT_EQ(controller->checkedItems("Test").size(), 3);
    const auto area = controller->checkedAreaGeometries();
    ASSERT_EQ(area.size(), 1u);
    // The overlap of the two squares: the same union and difference by plain boost geometry.
    core::helpers::BoostMultiPolygon pa, pb, pp, united, expected;
    ASSERT_TRUE(core::helpers::convertToBoostGeometry(a->geometry()->toGeometry(true, true), pa));
    ASSERT_TRUE(core::helpers::convertToBoostGeometry(b->geometry()->toGeometry(true, true), pb));
    ASSERT_TRUE(core::helpers::convertToBoostGeometry(pond->geometry()->toGeometry(true, true), pp));
    boost::geometry::union_(pa, pb, united);
    boost::geometry::difference(united, pp, expected);
    const double want = std::fabs(boost::geometry::area(expected));
    // The tolerance is a fraction of the wanted area, not a fixed number, because the size of the
    // area depends on the unit of the coordinates.
    EXPECT_NEAR(areaOf(area.front()), want, want * 1e-9);
    // Shows that the overlap was counted once: simply adding the areas would give 1600 + 1600 - 36
    // = 3164 against the 2364 of the union.
    EXPECT_LT(areaOf(area.front()), areaOf(a) + areaOf(b) - areaOf(pond));
    EXPECT_EQ(controller->checkedObstacleGeometries().size(), 1u);
    // Nothing ticked: one empty geometry.
    controller->boundariesModel()->uncheckAll();
    controller->obstaclesModel()->uncheckAll();
    // The list is never empty even here: it holds one geometry without parts, so its first element
    // can be read without a check of the size.
    const auto none = controller->checkedAreaGeometries();
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none.front().parts.empty());
}

// A row refers to its item without keeping it alive. When the item is deleted the row stays, still
// ticked, and everything that walks the ticked rows has to pass over it: two rows remain but one
// checked item is returned.
TEST_F(WorkspaceToolControllersTest, GoneItemsAreSkippedWithTheirRowsKept)
{
    addItem("Field 1", VisualGeometryType::BOUNDARY, 0, 0, 20);
    LayerItem* second = addItem("Field 2", VisualGeometryType::BOUNDARY, 60, 0, 20);
    auto controller = make();
    controller->boundariesModel()->checkAll();
    QPointer<LayerItem> gone = second;
    items->removeItem(second->id());
    // The removed item is deleted through a deferred delete event, and no event loop runs here to
    // deliver it. Asking for that event type by name makes the deletion happen now; without it
    // `gone` would still point to a living item and the rest would prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(gone.isNull());
    EXPECT_EQ(controller->boundariesModel()->rowCount(), 2);
    EXPECT_EQ(controller->checkedItems("Test").size(), 1);
    // Has to get past the row whose item no longer exists and still clear the layer's selection.
    controller->clearSourceLayerChecks();
    EXPECT_TRUE(items->selectedId().isNull());
}

namespace {
// The bounds every zoom of the controller was asked to show the ticked items within.
struct RecordingZoomHandler : tellan::controllers::IBoundariesZoomHandler {
    // Notes the bounds in place of moving a map; the items and the number are of no interest here.
    void zoomToBoundaries(const QList<LayerItem*>&, const QGeoRectangle& layerBounds, int) override
    {
        bounds << layerBounds;
    }
    QList<QGeoRectangle> bounds;
};
} // namespace

// A zoom region set by the owner is where the ticked boundaries are placed, in the selected
// layer's place; clearing the selection takes back the ticks it made on the layer's items.
TEST_F(WorkspaceToolControllersTest, ZoomRegionPlacesTicksAndClearSelectionTakesBackHighlighting)
{
    LayerItem* first = addItem("Field 1", VisualGeometryType::BOUNDARY, 0, 0, 20);
    LayerItem* second = addItem("Field 2", VisualGeometryType::BOUNDARY, 60, 0, 20);
    auto controller = make();
    // Shared with the controller, so the test can still read the recorded bounds through its own
    // reference.
    auto recorder = std::make_shared<RecordingZoomHandler>();
    controller->setZoomHandler(recorder);
    // The corners are the top left and the bottom right, hence plus then minus for the latitude
    // and the reverse for the longitude. The region is 0.02 degrees high, over two kilometres,
    // while the orthophoto covers a few hundred metres, so finding it again below can only come
    // from setZoomRegion.
    const QGeoRectangle region(QGeoCoordinate(centre.latitude() + 0.01, centre.longitude() - 0.01),
                               QGeoCoordinate(centre.latitude() - 0.01, centre.longitude() + 0.01));
    controller->setZoomRegion(region);
    controller->boundariesModel()->setItemChecked(0, true);
    ASSERT_FALSE(recorder->bounds.isEmpty());
    // Compares the latest request alone, so it does not matter whether setting the region or the
    // handler asked for a zoom of its own.
    EXPECT_EQ(recorder->bounds.last(), region);
    controller->boundariesModel()->setItemChecked(1, true);
    ASSERT_TRUE(items->isItemChecked(first->id()));
    ASSERT_TRUE(items->isItemChecked(second->id()));
    controller->clearSelection();
    EXPECT_FALSE(items->isItemChecked(first->id()));
    EXPECT_FALSE(items->isItemChecked(second->id()));
    EXPECT_TRUE(items->selectedId().isNull());
}

// Mode 1 zooms to the first tick and then turns itself into mode 2, which holds the map still.
// Entering mode 1 again with ticks present zooms at once, and so does entering mode 0. The move
// count therefore goes 1, 1, 2, 2, 3 through the steps below.
TEST_F(WorkspaceToolControllersTest, MultiModeZoomMovesOncePerStepEntry)
{
    addItem("Field 1", VisualGeometryType::BOUNDARY, 0, 0, 20);
    addItem("Field 2", VisualGeometryType::BOUNDARY, 60, 0, 20);
    auto controller = make();
    auto zoom = std::make_shared<MultiModeBoundariesZoomHandler>(open->project->mapService());
    zoom->setMode(1);
    controller->setZoomHandler(zoom);
    QSignalSpy moves(open->project->mapService(), &MapService::requestViewport);
    controller->boundariesModel()->setItemChecked(0, true);
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(zoom->mode(), 2);
    controller->boundariesModel()->setItemChecked(1, true);
    EXPECT_EQ(moves.count(), 1) << "later ticks wait for the next step";
    zoom->setMode(1);
    EXPECT_EQ(moves.count(), 2);
    zoom->setMode(2);
    // A change of layer is announced while the handler is in mode 2, where it must not move the
    // map.
    controller->onSelectedLayerChanged(open->layer);
    EXPECT_EQ(moves.count(), 2);
    zoom->setMode(0);
    EXPECT_EQ(moves.count(), 3) << "mode 0 follows the layer";
}

// Each tool maps its own states to the three sidebar steps 0 to 2; the base class answers 2 for
// every state tried here. State 1, for example, is step 0 for creating an operation but step 1 for
// the other two tools. The tables differ in length (8, 9 and 6 states), so the loop guards the two
// shorter ones against reading past their end.
TEST(ModeControllerSteps, StepIndexTables)
{
    tillora::testing::guiApplication();
    MultiStateController base;
    CreateOperationController create;
    tellan::controllers::DidarAdarController magic;
    PlantCountingController plants;
    const int createTable[] = {2, 0, 1, 1, 1, 2, 2, 2};
    const int magicTable[] = {0, 1, 2, 2, 2, 2, 2, 2, 2};
    const int plantTable[] = {0, 1, 2, 2, 2, 2};
    for (int state = 0; state < 9; ++state) {
        EXPECT_EQ(base.stepIndexForState(state), 2) << state;
        if (state < 8) {
            EXPECT_EQ(create.stepIndexForState(state), createTable[state]) << state;
        }
        EXPECT_EQ(magic.stepIndexForState(state), magicTable[state]) << state;
        if (state < 6) {
            EXPECT_EQ(plants.stepIndexForState(state), plantTable[state]) << state;
        }
    }
    // Without back end nothing happens and the reads are null.
    EXPECT_EQ(create.sourceLayersModel(), nullptr);
    EXPECT_EQ(create.annotationsModel(), nullptr);
    EXPECT_FALSE(create.layerHasSprayAreas());
    // The setters and the exit are called with no back end set, and have to return without effect.
    create.setSelectedLayer(0);
    create.exitMode();
    create.setLayerName("x");
    EXPECT_EQ(plants.cropSelection(), nullptr);
}

// Follows one controller from getting its back end to the end of the tool. It makes its own
// boundary and obstacle controller on setBackend, passes each tick on to the back end, moves the
// zoom mode along with the state, and puts the map overlay back when the tool ends.
TEST_F(WorkspaceToolControllersTest, CreationControllerFollowsTheBackEndAndRestoresTheOverlay)
{
    addItem("Field 1", VisualGeometryType::BOUNDARY, 0, 0, 20);
    addItem("Field 2", VisualGeometryType::BOUNDARY, 60, 0, 20);
    MapOverlayController* overlay = open->project->mapOverlayController();
    // A copy taken before the controller touches the overlay, to compare the overlay path with
    // after the tool has ended.
    const MapOverlaySettings before = overlay->overlaySettings();
    CreateOperationController controller;
    tops::services::CreateOperationBackend backend;
    QSignalSpy boundariesChanged(&controller, &MultiStateController::boundariesObstaclesControllerChanged);
    QSignalSpy layersChanged(&controller, &MultiStateController::sourceLayersModelChanged);
    controller.setBackend(&backend);
    ASSERT_NE(controller.boundariesObstaclesController(), nullptr);
    EXPECT_EQ(boundariesChanged.count(), 1);
    EXPECT_GE(layersChanged.count(), 1);
    EXPECT_NE(controller.sourceLayersModel(), nullptr);
    ASSERT_NE(tellan::controllers::MultiStateControllerTestAccess::zoomHandler(controller), nullptr);
    EXPECT_EQ(tellan::controllers::MultiStateControllerTestAccess::zoomHandler(controller)->mode(), 2) << "operate-option step";

    // Ticks reach the back end with the area at once.
    QSignalSpy next(&backend, &StateControllerBase::canGoToNextStateChanged);
    // A single tick has to arrive as three things without any event processing in between: the
    // item, its outline and the combined area. The signal about the next state follows from them,
    // since the page's button depends on it.
    controller.boundariesObstaclesController()->boundariesModel()->setItemChecked(1, true);
    EXPECT_EQ(MultiStateBackendTestAccess::selectedBoundaryItems(backend).size(), 1);
    EXPECT_EQ(MultiStateBackendTestAccess::selectedBoundaryGeometries(backend).size(), 1);
    ASSERT_EQ(MultiStateBackendTestAccess::areaGeometries(backend).size(), 1u);
    EXPECT_FALSE(MultiStateBackendTestAccess::areaGeometries(backend).front().parts.empty());
    EXPECT_GE(next.count(), 1);

    // The layer step follows the layer.
    controller.setFillingType(tops::common::OperationFillingType::MANUAL);
    backend.goToNextState();
    EXPECT_EQ(backend.currentState(), int(tops::common::CreateOperationPageState::LAYER_BOUNDARY_SELECTION));
    EXPECT_EQ(tellan::controllers::MultiStateControllerTestAccess::zoomHandler(controller)->mode(), 0);

    // Changing the overlay while the tool runs; ending the tool puts it back once.
    overlay->setBoundariesClickEnabled(true);
    overlay->setAnnotationsVisible(false);
    // Sending the signal directly ends the tool from the middle of its steps, without a layer
    // being made. The controller must then restore the overlay and clear the boundary layer's
    // selection.
    emit backend.aboutToExit();
    EXPECT_TRUE(tellan::controllers::MultiStateControllerTestAccess::exitHandled(controller));
    EXPECT_FALSE(overlay->overlaySettings().boundariesClickEnabled);
    EXPECT_TRUE(overlay->annotationsVisible());
    EXPECT_FALSE(overlay->onlyCheckedBoundariesVisible());
    EXPECT_EQ(overlay->overlayPath(), before.overlayPath);
    EXPECT_TRUE(items->selectedId().isNull());
    // Hides the annotations again so that a second restore would be noticed. Closing the project
    // is announced after the tool has already ended, and must leave the overlay as it is now.
    overlay->setAnnotationsVisible(false);
    emit open->project->projectAboutToBeClosed();
    EXPECT_FALSE(overlay->annotationsVisible()) << "restored only once";
}

// A crop selection belongs to one back end. Setting the next back end deletes the old selection
// during the call itself, which the QPointer shows, and makes a new one, so no choice is carried
// from one run of the tool to the next.
TEST_F(WorkspaceToolControllersTest, PlantCountingGetsAFreshCropSelectionPerBackEnd)
{
    addItem("Field 1", VisualGeometryType::BOUNDARY, 0, 0, 20);
    PlantCountingController controller;
    plant_counting::PlantCountingBackend first, second;
    controller.setBackend(&first);
    QPointer<QObject> selection = controller.cropSelection();
    ASSERT_NE(selection, nullptr);
    // The tick is made by the constructor of the boundary list and not by a user, so this checks
    // that it is handed over along with the back end and not lost for want of a later change.
    EXPECT_EQ(chosenBoundaries(first), 1) << "the only boundary is ticked and handed over";
    controller.setBackend(&second);
    EXPECT_TRUE(selection.isNull()) << "the previous crop selection is deleted";
    ASSERT_NE(controller.cropSelection(), nullptr);
    EXPECT_EQ(tellan::controllers::MultiStateControllerTestAccess::zoomHandler(controller)->mode(), 0);
    // The crop texts reach the back end at once.
    controller.cropSelection()->setProperty("cropTypeIndex", 1);
    EXPECT_FALSE(second.cropData().cropTypeEnglish.isEmpty());
}

namespace {

// Writes longitude before latitude, the order the measuring script expects, with 15 significant
// digits, so that rounding cannot be seen in the area. Each part becomes its outer ring followed
// by its holes in one pair of brackets. Points are written as they come, with no closing point
// added. A geometry without parts would give "MULTIPOLYGON()", which the caller rules out first.
std::string wkt(const corv::geometry::Geometry<>& geometry)
{
    std::ostringstream out;
    out.precision(15);
    const auto ring = [&out](const std::vector<corv::coordinates::LatLng>& points) {
        out << "(";
        for (std::size_t i = 0; i < points.size(); ++i)
            out << (i ? "," : "") << points[i].longitude << " " << points[i].latitude;
        out << ")";
    };
    out << "MULTIPOLYGON(";
    for (std::size_t p = 0; p < geometry.parts.size(); ++p) {
        out << (p ? "," : "") << "(";
        ring(geometry.parts[p].outer);
        for (const auto& hole : geometry.parts[p].holes) {
            out << ",";
            ring(hole);
        }
        out << ")";
    }
    out << ")";
    return out.str();
}

} // namespace

// The union of ticked register fields (those with holes and ten more) minus ticked obstacles,
// against the same union and difference by SpatiaLite SQL in ETRS89 / UTM 32N.
TEST_F(WorkspaceToolControllersTest, AreaOfRegisterFieldsMatchesSpatialiteUnionAndDifference)
{
    TILLORA_REQUIRE_SHARED_DATA(fields, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    // The probe prints 1 only if Python starts and finds the GDAL module; any other output, an
    // empty one included, skips the test.
    if (!tillora::testing::hasCommand("ogrinfo") ||
        tillora::testing::runCommand("/usr/bin/python3 -c 'import osgeo.ogr; print(1)' 2>/dev/null") != "1\n")
        GTEST_SKIP() << "GDAL tools or python3-gdal missing";
    tillora::testing::TempDir dir;
    // The script writes the same shapes twice: untouched in UTM metres into ref.gpkg for the SQL
    // reference, and turned into WGS 84 shapefiles for the program. Three obstacle squares are
    // centred on field centroids and the fourth on a corner of a field's outline, so it cuts the
    // edge. Setting the data sources to None closes the files before the counts are printed.
    const std::string prepare = dir.writeFile("prepare.py", R"(
import sys
from osgeo import ogr, osr
ogr.UseExceptions()
src = ogr.Open(sys.argv[1]); out = sys.argv[2]
layer = src.GetLayer(0)
utm = osr.SpatialReference(); utm.ImportFromEPSG(25832); utm.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
wgs = osr.SpatialReference(); wgs.ImportFromEPSG(4326); wgs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
chosen = []
holes = 0
for f in layer:
    g = f.GetGeometryRef()
    inner = g.GetGeometryCount() - 1
    if inner > 0 or f.GetFID() < 10:
        chosen.append(f.GetFID()); holes += max(inner, 0)
# Obstacles: a 40 m square on the centroid of three chosen fields and one across the edge of a fourth.
obstacles = []
for fid in chosen[:3]:
    feature = layer.GetFeature(fid)
    c = feature.GetGeometryRef().Centroid()
    obstacles.append((c.GetX(), c.GetY()))
edge = layer.GetFeature(chosen[3])
ring = edge.GetGeometryRef().GetGeometryRef(0)
obstacles.append((ring.GetX(0), ring.GetY(0)))
def square(x, y, h=20.0):
    r = ogr.Geometry(ogr.wkbLinearRing)
    for px, py in ((x-h, y-h), (x-h, y+h), (x+h, y+h), (x+h, y-h), (x-h, y-h)):
        r.AddPoint_2D(px, py)
    p = ogr.Geometry(ogr.wkbPolygon); p.AddGeometry(r); return p
ref = ogr.GetDriverByName('GPKG').CreateDataSource(out + '/ref.gpkg')
fl = ref.CreateLayer('fields', utm, ogr.wkbPolygon)
ol = ref.CreateLayer('obstacles', utm, ogr.wkbPolygon)
shp = ogr.GetDriverByName('ESRI Shapefile')
fds = shp.CreateDataSource(out + '/fields_wgs.shp')
fw = fds.CreateLayer('fields_wgs', wgs, ogr.wkbPolygon)
fw.CreateField(ogr.FieldDefn('Marknr', ogr.OFTString))
ods = shp.CreateDataSource(out + '/obstacles_wgs.shp')
ow = ods.CreateLayer('obstacles_wgs', wgs, ogr.wkbPolygon)
to_wgs = osr.CoordinateTransformation(utm, wgs)
for fid in chosen:
    src_f = layer.GetFeature(fid)
    g = src_f.GetGeometryRef().Clone(); g.AssignSpatialReference(utm)
    f = ogr.Feature(fl.GetLayerDefn()); f.SetGeometry(g); fl.CreateFeature(f)
    w = g.Clone(); w.Transform(to_wgs)
    f = ogr.Feature(fw.GetLayerDefn()); f.SetGeometry(w); f.SetField('Marknr', src_f.GetField('Marknr')); fw.CreateFeature(f)
for x, y in obstacles:
    g = square(x, y)
    f = ogr.Feature(ol.GetLayerDefn()); f.SetGeometry(g); ol.CreateFeature(f)
    w = g.Clone(); w.AssignSpatialReference(utm); w.Transform(to_wgs)
    f = ogr.Feature(ow.GetLayerDefn()); f.SetGeometry(w); ow.CreateFeature(f)
ref = None; fds = None; ods = None
print(len(chosen), holes)
)");
    const std::string out = dir.path().string();
    // The script's error output is read along with its normal output. If it fails, the first word
    // is no number, `chosen` stays 0 and the assertion below stops the test.
    std::istringstream prepared(tillora::testing::runCommand("/usr/bin/python3 " + prepare + " " + fields.string() +
                                                             " " + out + " 2>&1"));
    int chosen = 0, holes = 0;
    prepared >> chosen >> holes;
    ASSERT_GT(chosen, 10);
    EXPECT_EQ(holes, 8) << "the register's 8 interior rings are all among the chosen fields";

    ASSERT_EQ(boundarytest::importShapefile(items, out + "/fields_wgs.shp", VisualGeometryType::BOUNDARY), chosen);
    ASSERT_EQ(boundarytest::importShapefile(items, out + "/obstacles_wgs.shp", VisualGeometryType::OBSTACLE), 4);
    auto controller = make();
    controller->boundariesModel()->checkAll();
    // Touching fields unite: fewer parts than fields.
    const auto fieldsOnly = controller->checkedAreaGeometries();
    // Measured before the obstacles are ticked, because cutting them out could split a field and
    // blur the comparison.
    EXPECT_LT(int(fieldsOnly.front().parts.size()), chosen);
    controller->obstaclesModel()->checkAll();
    const auto area = controller->checkedAreaGeometries();
    ASSERT_EQ(area.size(), 1u);
    ASSERT_FALSE(area.front().parts.empty());
    int ourHoles = 0;
    for (const auto& part : area.front().parts)
        ourHoles += int(part.holes.size());
    // The fourth obstacle crosses an edge and leaves a notch, not a hole, so it is not counted.
    // More holes than 11 are allowed, as fields that unite can enclose a gap between them.
    EXPECT_GE(ourHoles, 8 + 3) << "field holes and the three obstacles inside fields";

    // The reference: SpatiaLite's union and difference, areas by ogrinfo, all in EPSG:25832.
    const std::string reference = tillora::testing::runCommand(
        "ogrinfo -ro -q " + out + "/ref.gpkg -dialect SQLite -sql "
        "\"SELECT ST_Area(ST_Difference(ST_Union(f.geom), (SELECT ST_Union(geom) FROM obstacles))) AS a FROM fields f\""
        " 2>&1 | sed -n 's/.*a (Real) = //p'");
    // An empty answer becomes "nan", for which the next assertion fails with a message, where
    // converting an empty text would throw.
    const double expected = std::stod(reference.empty() ? "nan" : reference);
    ASSERT_GT(expected, 1e5) << reference;
    // The program's result is in degrees; it is turned back to the UTM zone of the reference so
    // that both areas are in square metres.
    const std::string measure = dir.writeFile("measure.py", R"(
import sys
from osgeo import ogr, osr
ogr.UseExceptions()
g = ogr.CreateGeometryFromWkt(open(sys.argv[1]).read())
wgs = osr.SpatialReference(); wgs.ImportFromEPSG(4326); wgs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
utm = osr.SpatialReference(); utm.ImportFromEPSG(25832); utm.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
g.AssignSpatialReference(wgs); g.Transform(osr.CoordinateTransformation(wgs, utm))
print('%.6f' % g.GetArea())
)");
    const std::string ours = dir.writeFile("ours.wkt", wkt(area.front()));
    const double measured = std::stod(tillora::testing::runCommand("/usr/bin/python3 " + measure + " " + ours));
    // Compares the ratio, so the tolerance is one part in a million whatever the total: 1 square
    // metre on 100 hectares.
    EXPECT_NEAR(measured / expected, 1.0, 1e-6) << measured << " vs " << expected;
}

// Boundaries drawn over, across and beside two real rasters (the orthophoto and a Landsat scene),
// placed from the rasters' extents as gdalinfo reports them in WGS 84.
TEST_F(WorkspaceToolControllersTest, OverlapFollowsTheRastersGdalExtents)
{
    const auto landsat = tillora::testing::sharedData("satellite/L7_ETMs.tif");
    const auto ortho = rendertest::orthophoto();
    if (!landsat || !ortho || !tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "shared data or gdalinfo missing";
    ImageLayer* scene = open->addImageLayer(*landsat, "Landsat", application::ImageLayerType::ORTHOMOSAIC);
    ASSERT_NE(scene, nullptr);
    // Pairs the file gdalinfo reads with the project layer made from it, so both rasters run
    // through the same checks.
    struct Raster {
        std::string path;
        ImageLayer* layer;
    };
    for (const Raster& raster : {Raster{ortho->string(), open->layer}, Raster{landsat->string(), scene}}) {
        // The east edge's midpoint and the extent's centre and size, from gdalinfo.
        std::istringstream extent(tillora::testing::runCommand(
            "gdalinfo -json " + raster.path +
            " | /usr/bin/python3 -c \"import json,sys; c=json.load(sys.stdin)['wgs84Extent']['coordinates'][0][:4];"
            " xs=[p[0] for p in c]; ys=[p[1] for p in c]; e=sorted(c, key=lambda p: -p[0])[:2];"
            " print((e[0][0]+e[1][0])/2, (e[0][1]+e[1][1])/2, sum(xs)/4, sum(ys)/4, max(xs)-min(xs), max(ys)-min(ys))\""));
        // If gdalinfo or Python prints nothing usable, the width stays 0 and the assertion stops
        // the test before squares of no size are built.
        double eastLng = 0, eastLat = 0, centreLng = 0, centreLat = 0, width = 0, height = 0;
        extent >> eastLng >> eastLat >> centreLng >> centreLat >> width >> height;
        ASSERT_GT(width, 0) << raster.path;
        // The overlap is judged against the selected layer, so each raster has to be selected
        // before the controller is made.
        open->project->setSelectedLayer(raster.layer->id());
        // A tenth of the shorter side. For an extent of 0.010 by 0.006 degrees this is 0.0006: the
        // square across the edge reaches that far over it, and the one beside it, with its centre
        // 3 halves out, begins 0.0012 degrees beyond the edge.
        const double half = std::min(width, height) / 10;
        // Builds the item from degrees, since the extent is in degrees, where addItem works in
        // metres from the orthophoto's centre.
        const auto square = [&](const QString& name, double lng, double lat) {
            auto* item = new LayerItem;
            auto* shape = new GeometryItem(application::GeometryType::POLYGON);
            shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(lat + half, lng - half),
                                                        QGeoCoordinate(lat + half, lng + half),
                                                        QGeoCoordinate(lat - half, lng + half),
                                                        QGeoCoordinate(lat - half, lng - half)})});
            shape->setVisualType(VisualGeometryType::BOUNDARY);
            item->setGeometry(shape);
            item->setDisplayName(name);
            items->addItem(item);
        };
        // Removes the squares of the raster before; its controller ended with the previous round
        // of the loop.
        items->clear();
        // The names begin with digits so that the sorted rows follow the order of the `expected`
        // table.
        square("1 over", centreLng, centreLat);
        square("2 across", eastLng, eastLat);
        square("3 beside", eastLng + 3 * half, eastLat);
        auto controller = make();
        const bool expected[] = {true, true, false};
        // The ticks are cleared first in each round, as one overlapping boundary left ticked would
        // make the others pass too.
        for (int row = 0; row < 3; ++row) {
            controller->boundariesModel()->uncheckAll();
            controller->boundariesModel()->setItemChecked(row, true);
            EXPECT_EQ(controller->areBoundariesOnLayer(), expected[row]) << raster.path << " row " << row;
            EXPECT_EQ(controller->isSelectionValid(), expected[row]) << raster.path << " row " << row;
        }
    }
}
