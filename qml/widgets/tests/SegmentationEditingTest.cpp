// The segmentation editing strategy: prompts become the item's polygons through the subsets
// manager, cancel and delete act on the subsets, the tool bar follows the results, and the
// implementation is published to QML through the open project.

#include "geometrywidgets/EditableSAMController.h"
#include "ControllerAccess.h"

#include "LayerTestSupport.h"
#include "testing/QmlTestSupport.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwsam/MixpanelEventGenerator.h"
#include "kwsam/SAMPipeline.h"
#include "kwsam/SegmentationSubsetsManager.h"
#include "kwsam/UserInputHandler.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/helpers/MixpanelEventsTestAccess.h"
#include "spatial/RTree.h"

#include <QQmlPropertyMap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The height of a controller's subset stack, read for the checks (the manager keeps it to itself).
struct SubsetHeight : kwsam::SegmentationSubsetsManager {
  // Forming the member pointer through SubsetHeight gives a derived class's access to `subsets`,
  // while the pointer's type still belongs to the base. It can therefore be applied to a plain
  // manager without a cast. The manager must not be null.
  static int of(const kwsam::SegmentationSubsetsManager* manager)
  {
    return static_cast<int>((manager->*(&SubsetHeight::subsets)).size());
  }
};

using editingToolEnums::ButtonId;
using geometry::VisualGeometryType;

namespace {

// `half` is half a side in degrees. The ring starts at the north-west corner and runs clockwise:
// square(30, 30, 0.002) begins at (30.002, 29.998), and tests rely on that first vertex.
QGeoPolygon square(double lat, double lon, double half)
{
    return QGeoPolygon({{lat + half, lon - half}, {lat + half, lon + half}, {lat - half, lon + half}, {lat - half, lon - half}});
}

// Answers a square of 0.001 degrees around the last positive prompt.
class FakePipeline : public kwsam::SAMPipeline {
public:
    FakePipeline() : SAMPipeline("") {}
    bool isReady() const override { return ready; }
    // Walks from the newest prompt to the oldest and skips those with label 0, so there is at most
    // one polygon however many prompts there are. Without a positive prompt the answer is an empty
    // list.
    QList<QGeoPolygon> segment(const QList<kwsam::MapPrompt>& prompts) override
    {
        for (auto it = prompts.crbegin(); it != prompts.crend(); ++it)
            if (it->label)
                return {square(it->coordinate.latitude(), it->coordinate.longitude(), 0.001)};
        return {};
    }
    void setReady(bool value)
    {
        // Stored before the signal goes out, so that a slot calling isReady() already sees the new
        // value.
        ready = value;
        emit isReadyChanged();
    }
    // Public so that a test can also change the state without emitting isReadyChanged().
    bool ready = true;
};

// Holds what a controller implementation needs around it. The implementation itself is made by
// start() and not in SetUp(), so a test can first give the item polygons or leave the item out.
class SegmentationEditingTest : public layer_testing::ProjectFolderTest {
protected:
    void SetUp() override
    {
        tillora::testing::guiApplication();
        layer_testing::ProjectFolderTest::SetUp();
        // The project has to be current before a controller is created: create() is handed only
        // the pipeline, yet the controller turns up in this project's custom properties.
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Field", {}));
        project = ProjectService::instance()->currentProject();
        pipeline = std::make_shared<FakePipeline>();
        item = std::make_unique<EditableGeometryItem>(application::GeometryType::POLYGON);
        item->setVisualType(VisualGeometryType::ANNOTATION_SAM);
    }
    void TearDown() override
    {
        // The implementation goes first, while the item it was given by plain pointer, the
        // pipeline and the project still exist. The fixture's own reference to the project is
        // dropped before the service unloads it.
        impl.reset();
        item.reset();
        pipeline.reset();
        project.reset();
        ProjectService::instance()->unloadCurrentProject();
        layer_testing::ProjectFolderTest::TearDown();
    }

    // The returned reference lasts until `impl` is reset or start() is called again. With
    // `withItem` false only the picker is set, and the test attaches the item itself.
    EditableSAMControllerImpl& start(bool withItem = true)
    {
        impl = EditableSAMControllerImplTestAccess::create(pipeline);
        impl->setMapItemPicker(project->mapItemPicker());
        if (withItem)
            impl->setEditableGeometryItem(item.get());
        return *impl;
    }
    void prompt(double lat, double lon, bool positive = true)
    {
        // Goes straight to the subsets manager, past the input handler, so no map click is needed.
        // Label 1 is a positive prompt, 0 a negative one.
        EditableSAMControllerImplTestAccess::subsetsManager(*impl)->addPrompt(kwsam::MapPrompt{QGeoCoordinate(lat, lon), positive ? 1 : 0});
    }
    QObject* published() const
    {
        // Null both when the entry is absent and when it holds no QObject, so a test that needs to
        // know the entry is gone has to ask the variant itself.
        return project->customProperties()->value("editableSAMController").value<QObject*>();
    }

    std::shared_ptr<Project> project;
    std::shared_ptr<FakePipeline> pipeline;
    std::unique_ptr<EditableGeometryItem> item;
    std::unique_ptr<EditableSAMControllerImpl> impl;
};

} // namespace

TEST(SegmentationEditing, ChosenForSegmentationPolygonsOnly)
{
    tillora::testing::guiApplication();
    struct Case {
        application::GeometryType type;
        VisualGeometryType visual;
        bool segmentation;
    };
    using G = application::GeometryType;
    // Both types decide together: a SAM visual type counts only on a polygon or multipolygon, and
    // a polygon without a SAM visual type gets another implementation. The false rows break one of
    // the two conditions each.
    const Case cases[] = {
        {G::POLYGON, VisualGeometryType::ANNOTATION_SAM, true},  {G::MULTIPOLYGON, VisualGeometryType::BOUNDARY_SAM, true},
        {G::POLYGON, VisualGeometryType::OBSTACLE_SAM, true},    {G::POLYGON, VisualGeometryType::BOUNDARY, false},
        {G::MULTIPOLYGON, VisualGeometryType::ANNOTATION, false}, {G::MULTIPOINT, VisualGeometryType::ANNOTATION_SAM, false},
        {G::LINE, VisualGeometryType::ANNOTATION_SAM, false},
    };
    for (const Case& c : cases) {
        EditableGeometryItem item(c.type);
        item.setVisualType(c.visual);
        const auto impl = EditableGeometryItemControllerTestAccess::createImplementation(&item);
        // The cast gives null for any other implementation. Both enums are printed as numbers so
        // that a failure points to its row.
        EXPECT_EQ(qobject_cast<EditableSAMControllerImpl*>(impl.get()) != nullptr, c.segmentation)
            << int(c.type) << " " << int(c.visual);
    }
}

TEST_F(SegmentationEditingTest, PromptsBecomeTheItemsPolygonsAndShowTheToolBar)
{
    EditableSAMControllerImpl& e = start();
    EditableGeometryEditingToolsSettings* settings = e.settings();
    EXPECT_FALSE(settings->isVisible()) << "hidden until segmentation has produced something";
    EXPECT_TRUE(e.isPositivePromptsNull());
    EXPECT_TRUE(e.isNegativePromptsNull());
    ASSERT_TRUE(e.userInputHandler());

    // The spies are attached after start(), so they count only what the prompt causes. The checks
    // ask for at least one signal and leave open how many updates a prompt takes.
    QSignalSpy polygons(&e, &EditableSAMControllerImpl::polygonsChanged);
    QSignalSpy box(&e, &EditableSAMControllerImpl::customBoundingBoxChanged);
    prompt(10, 10);
    EXPECT_GE(polygons.count(), 1);
    EXPECT_GE(box.count(), 1);
    ASSERT_EQ(item->geoPolygons().size(), 1);
    EXPECT_TRUE(item->geoPolygons().first().contains(QGeoCoordinate(10, 10)));
    EXPECT_EQ(e.processingPolygons().size(), 1);
    EXPECT_TRUE(e.completedPolygons().isEmpty());
    // The pipeline's square reaches from 9.999 to 10.001, so a point at 10.0009 lies just inside
    // its north-east corner. A box around the prompt alone would not contain it.
    EXPECT_TRUE(e.customBoundingBox().contains(QGeoCoordinate(10.0009, 10.0009)));
    // Both trees come with the subset, also while it holds positive prompts only.
    EXPECT_FALSE(e.isPositivePromptsNull());
    EXPECT_FALSE(e.isNegativePromptsNull());
    EXPECT_EQ(e.positivePrompts()->numberOfObjects(), 1);
    EXPECT_EQ(e.negativePrompts()->numberOfObjects(), 0);

    EXPECT_TRUE(settings->isVisible());
    // Brings the button flags up to date before they are read. Holes and sub-polygons are off
    // while removing is on, since the outline comes from prompts and not from dragged vertices.
    e.updateEditingTool();
    EXPECT_FALSE(settings->dragableArrowVisible());
    EXPECT_FALSE(settings->addingHoleEnabled());
    EXPECT_FALSE(settings->addingHoleVisible());
    EXPECT_FALSE(settings->addingSubPolygonEnabled());
    EXPECT_FALSE(settings->measurementsVisible());
    EXPECT_TRUE(settings->removingSelectedEnabled());
    EXPECT_TRUE(settings->removingSelectedVisible());
    EXPECT_FALSE(e.addingSubGeometry());
    // Compared exactly, without a tolerance: 10 + 0.001 is the latitude square() gives its two
    // northern vertices.
    EXPECT_EQ(e.anchorCoordinate().latitude(), 10.001) << "the highest vertex of the selected polygon";

    // A model that stops being ready hides the tool bar again.
    pipeline->setReady(false);
    EXPECT_FALSE(settings->isVisible());
}

TEST_F(SegmentationEditingTest, CancelDropsEverySubsetAndEndsOnce)
{
    EditableSAMControllerImpl& e = start();
    prompt(10, 10);
    // Tab finishes the object being outlined, so the next prompt starts a new one instead of
    // extending it. After two rounds there are two completed polygons.
    e.userInputHandler()->onTabKeyClicked();
    prompt(20, 20);
    e.userInputHandler()->onTabKeyClicked();
    ASSERT_EQ(e.completedPolygons().size(), 2);

    QSignalSpy canceled(&e, &EditableGeometryItemControllerBaseImpl::editGeometryCanceled);
    e.cancelEditing();
    EXPECT_EQ(canceled.count(), 1);
    // The flag is already down when cancelEditing() returns, so the cancel has run to its end
    // within the call.
    EXPECT_FALSE(EditableSAMControllerImplTestAccess::cancelRequested(e));
    // Finished objects go as well, not only the one being outlined.
    EXPECT_EQ(SubsetHeight::of(EditableSAMControllerImplTestAccess::subsetsManager(e)), 0);
    EXPECT_EQ(e.polygonIndex(), 0);
    EXPECT_TRUE(e.isPositivePromptsNull());

    // Without an item there is no update to end in: the cancel still ends the editing once.
    const auto bareOwner = EditableSAMControllerImplTestAccess::create(pipeline);
    // Shares the pipeline with the first implementation but has neither item nor picker.
    EditableSAMControllerImpl& bare = *bareOwner;
    QSignalSpy bareCanceled(&bare, &EditableGeometryItemControllerBaseImpl::editGeometryCanceled);
    bare.cancelEditing();
    EXPECT_EQ(bareCanceled.count(), 1);
    EXPECT_FALSE(EditableSAMControllerImplTestAccess::cancelRequested(bare));
}

TEST_F(SegmentationEditingTest, DeleteRemovesTheObjectBeingOutlinedOrTheLastFinishedOne)
{
    EditableSAMControllerImpl& e = start();
    prompt(10, 10);
    e.userInputHandler()->onTabKeyClicked();
    prompt(20, 20);
    // One finished subset and the one being outlined. The two deletes below start from the same
    // height of 2 but end at 1 and at 0, depending on whether anything is being processed.
    ASSERT_EQ(SubsetHeight::of(EditableSAMControllerImplTestAccess::subsetsManager(e)), 2);
    ASSERT_FALSE(e.processingPolygons().isEmpty());

    // Something is being processed: only that subset goes.
    e.removeSelected();
    EXPECT_EQ(SubsetHeight::of(EditableSAMControllerImplTestAccess::subsetsManager(e)), 1);
    ASSERT_EQ(item->geoPolygons().size(), 1);
    EXPECT_TRUE(item->geoPolygons().first().contains(QGeoCoordinate(10, 10)));

    // After Tab nothing is being processed: the empty subset and the finished object go.
    e.userInputHandler()->onTabKeyClicked();
    // The finished object plus the empty subset that Tab put on top. Removing just the top one
    // would change nothing the user can see, which is why this delete takes both.
    ASSERT_EQ(SubsetHeight::of(EditableSAMControllerImplTestAccess::subsetsManager(e)), 2);
    ASSERT_TRUE(e.processingPolygons().isEmpty());
    QSignalSpy box(&e, &EditableSAMControllerImpl::customBoundingBoxChanged);
    e.removeSelected();
    EXPECT_EQ(SubsetHeight::of(EditableSAMControllerImplTestAccess::subsetsManager(e)), 0);
    // The empty update outside a cancel leaves one empty polygon and still updates the box.
    ASSERT_EQ(item->geoPolygons().size(), 1);
    // The list itself is not empty here, so code looking for an empty shape has to look at the
    // perimeter and not at the number of polygons.
    EXPECT_TRUE(item->geoPolygons().first().perimeter().isEmpty());
    EXPECT_GE(box.count(), 1);
    // The box was updated to an invalid rectangle, so no bounds of the deleted object stay behind.
    EXPECT_FALSE(e.customBoundingBox().isValid());
    e.updateEditingTool();
    // With nothing to remove the button is hidden but not disabled, so the two flags have to be
    // read separately.
    EXPECT_FALSE(e.settings()->removingSelectedVisible());
    EXPECT_TRUE(e.settings()->removingSelectedEnabled());

    // Nothing left: a further delete reports nothing and changes nothing.
    QSignalSpy polygons(&e, &EditableSAMControllerImpl::polygonsChanged);
    e.removeSelected();
    EXPECT_EQ(polygons.count(), 0);
}

TEST_F(SegmentationEditingTest, EditingAnExistingShapeStartsFromAPromptOnIt)
{
    // The polygon must be there before start(), because attaching the item is what turns an
    // existing shape into its first prompt.
    item->setGeoPolygons({square(30, 30, 0.002)});
    EditableSAMControllerImpl& e = start();
    ASSERT_FALSE(e.isPositivePromptsNull());
    EXPECT_EQ(e.positivePrompts()->numberOfObjects(), 1);
    ASSERT_EQ(item->geoPolygons().size(), 1);
    // The pipeline's answer around the first vertex replaced the item's polygon.
    EXPECT_TRUE(item->geoPolygons().first().contains(QGeoCoordinate(30.002, 29.998)));

    // A model that is not ready yet takes no prompt.
    pipeline->ready = false;
    // Declared before its controller, so it is destroyed after it. The readiness was changed
    // without a signal, so the controller can learn of it only by asking the pipeline.
    EditableGeometryItem other(application::GeometryType::POLYGON);
    other.setVisualType(VisualGeometryType::BOUNDARY_SAM);
    other.setGeoPolygons({square(40, 40, 0.002)});
    const auto notReadyOwner = EditableSAMControllerImplTestAccess::create(pipeline);
    EditableSAMControllerImpl& notReady = *notReadyOwner;
    notReady.setEditableGeometryItem(&other);
    EXPECT_TRUE(notReady.isPositivePromptsNull());
    // The original first vertex is still in place, so attaching the item did not overwrite its
    // shape with an empty result.
    EXPECT_EQ(other.geoPolygons().first().perimeter().first(), QGeoCoordinate(40.002, 39.998));
}

TEST_F(SegmentationEditingTest, WithoutPipelineNothingIsTakenAndTheToolBarKeepsItsDefault)
{
    const auto owner = EditableSAMControllerImplTestAccess::create(std::shared_ptr<kwsam::SAMPipeline>());
    EditableSAMControllerImpl& e = *owner;
    e.setEditableGeometryItem(item.get());
    // The opposite of the case with a pipeline, where the tool bar is hidden until there is a
    // result.
    EXPECT_TRUE(e.settings()->isVisible());
    EditableSAMControllerImplTestAccess::subsetsManager(e)->addPrompt(kwsam::MapPrompt{QGeoCoordinate(10, 10), 1});
    // The prompt is dropped before a subset is made for it, so the stack stays empty and the item
    // keeps its empty list.
    EXPECT_EQ(SubsetHeight::of(EditableSAMControllerImplTestAccess::subsetsManager(e)), 0);
    EXPECT_TRUE(item->geoPolygons().isEmpty());
    ASSERT_TRUE(e.userInputHandler());
}

TEST_F(SegmentationEditingTest, PublishedThroughTheProjectWhileItNamesItself)
{
    EditableSAMControllerImpl& first = start();
    EXPECT_EQ(published(), &first);
    // The controller creates the next implementation before the old one goes.
    auto second = EditableSAMControllerImplTestAccess::create(pipeline);
    // The newer implementation replaces the entry although the older one is still alive.
    EXPECT_EQ(published(), second.get());
    impl.reset();
    // Removing the entry without comparing it first would leave QML with no controller after each
    // exchange.
    EXPECT_EQ(published(), second.get()) << "the old one leaves the new entry alone";
    second.reset();
    // Asks the variant and not published(), since a stored null pointer would look the same as a
    // removed entry there.
    EXPECT_FALSE(project->customProperties()->value("editableSAMController").isValid());
}

TEST_F(SegmentationEditingTest, HandlersFollowThePickerAndTheItemAndTheUsageEventTheController)
{
    EditableSAMControllerImpl& e = start(false);
    QSignalSpy handlers(&e, &EditableSAMControllerImpl::userInputHandlerChanged);
    // A QPointer turns null when its object is destroyed, so the old handler can be checked later
    // without touching freed memory.
    QPointer<kwsam::UserInputHandler> before = e.userInputHandler();
    e.setEditableGeometryItem(item.get());
    EXPECT_GE(handlers.count(), 1);
    // If the old handler is already gone, data() is null, and this then says that there is a new
    // handler at all.
    EXPECT_NE(e.userInputHandler(), before.data());
    EXPECT_TRUE(before.isNull()) << "the old handler is released";
    ASSERT_TRUE(pipeline->mixpanelEventGenerator());
    EXPECT_TRUE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::SAM_MODEL_USED));

    e.setEditableGeometryItem(nullptr);
    // Taking the item away takes the handler with it, even though the picker is still set.
    EXPECT_FALSE(e.userInputHandler());
    impl.reset();
    // The usage event stays pending no longer than the implementation lives, so a later session
    // does not inherit it.
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::SAM_MODEL_USED));
}

TEST_F(SegmentationEditingTest, UndoOfANewObjectsOnlyClickLeavesTheShapeEmptyUntilTheNextClick)
{
    EditableSAMControllerImpl& e = start();
    prompt(10, 10);
    e.userInputHandler()->onTabKeyClicked();
    prompt(20, 20);
    ASSERT_EQ(item->geoPolygons().size(), 2);
    // Takes back the second object's only click, and its subset goes with it, leaving the first
    // object's subset alone on the stack.
    e.userInputHandler()->onCtrlZKeyClicked();
    // The stack reports nothing with one subset left: the shape is one empty polygon, while the
    // finished object is what is being processed again.
    ASSERT_EQ(item->geoPolygons().size(), 1);
    EXPECT_TRUE(item->geoPolygons().first().perimeter().isEmpty());
    EXPECT_EQ(e.processingPolygons().size(), 1);
    // While the item's shape is empty it cannot be accepted, although the list of processed
    // polygons has an entry.
    EXPECT_FALSE(e.canAccept());
    // The next click extends the finished object and the shape holds it again.
    prompt(10.0005, 10.0005);
    ASSERT_EQ(item->geoPolygons().size(), 1);
    // The square around the new click reaches from 9.9995 to 10.0015 and so still covers (10, 10).
    // A click more than 0.001 degrees away would not.
    EXPECT_TRUE(item->geoPolygons().first().contains(QGeoCoordinate(10, 10)));
}

TEST_F(SegmentationEditingTest, TheControllerRelaysTheStrategysCancelOnce)
{
    // This controller makes its own strategy, so start() is not used and `impl` stays empty. Being
    // local, the controller is gone before TearDown() releases the item and the project.
    EditableGeometryItemController controller;
    controller.setMapItemPicker(project->mapItemPicker());
    controller.setEditableGeometryItem(item.get());
    auto* strategy = qobject_cast<EditableSAMControllerImpl*>(EditableGeometryItemControllerTestAccess::implementation(controller));
    ASSERT_TRUE(strategy);
    EXPECT_EQ(published(), strategy);
    QSignalSpy canceled(&controller, &EditableGeometryItemController::editGeometryCanceled);
    controller.buttonClicked(ButtonId::CANCEL);
    // The strategy's signal and the controller's own handling of the button must not add up to
    // two.
    EXPECT_EQ(canceled.count(), 1);
    // DELETE, ADD_HOLE and ADD_SUB_POLYGON with nothing outlined change nothing.
    for (ButtonId button : {ButtonId::DELETE, ButtonId::ADD_HOLE, ButtonId::ADD_SUB_POLYGON})
        controller.buttonClicked(button);
    EXPECT_FALSE(controller.addingSubGeometry());
    EXPECT_EQ(SubsetHeight::of(EditableSAMControllerImplTestAccess::subsetsManager(*strategy)), 0);
}
