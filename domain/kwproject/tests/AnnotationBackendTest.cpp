/*
 * Drives AnnotationBackend through the calls a user's clicks would make and checks what reaches
 * the layer's model, its controller and the settings. The fixture builds a layer, takes the items
 * controller and annotation model from it, and hands the controller to a back end put into
 * annotate mode. A new annotation passes from drawing to content editing and enters the model when
 * editing finishes; signal spies count the saves and state changes on the way. Where the back end
 * asks a question, a NotificationRecorder captures it and the test answers, so the effects are
 * checked after the answer. The back end holds pointers into the fixture, which is why set-up and
 * tear-down run in a fixed order.
 */
#include "kwproject/services/AnnotationBackend.h"

#include "core/ApplicationSettings.h"
#include "core/BusyStateController.h"
#include "geometryio/ShapeFileWrapper.h"
#include "kwmap/MapService.h"
#include "kwproject/helpers/LayerItemsFiles.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/services/LayerItemsController.h"

#include "LayerTestSupport.h"
#include "NotificationRecorder.h"
#include "testing/SharedData.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using application::AnnotationDisplayState;
using application::AnnotationState;
using application::GeometryType;
using geometry::VisualGeometryType;
using layer_testing::q;
using notification::Code;

namespace {

// GeoJSON writes longitude before latitude, so the point lies at latitude 55.505, longitude 9.505.
// One polygon and one point make two features, the number the import test expects in the model.
const char* kNotes = R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"name":"Wet corner"},
 "geometry":{"type":"Polygon","coordinates":[[[9.5,55.5],[9.51,55.5],[9.51,55.51],[9.5,55.5]]]}},
{"type":"Feature","properties":{"name":"Stone"},"geometry":{"type":"Point","coordinates":[9.505,55.505]}}]})";

// The ring has three distinct corners, so the shape is a triangle: for (46.1, 9.0) they are (46.1,
// 9.0), (46.1, 9.01) and (46.11, 9.01). The latitude passed in is therefore the southern edge of
// its bounding box, which the explode test uses to tell the parts apart.
QGeoPolygon square(double latitude, double longitude)
{
    // The last coordinate repeats the first to close the ring.
    return QGeoPolygon({QGeoCoordinate(latitude, longitude), QGeoCoordinate(latitude, longitude + 0.01),
                        QGeoCoordinate(latitude + 0.01, longitude + 0.01), QGeoCoordinate(latitude, longitude)});
}

// An annotation layer with its back end in annotate mode.
class AnnotationBackendTest : public layer_testing::ProjectFolderTest {
protected:
    // A fatal assertion here makes GoogleTest skip the test body but still run TearDown, so the
    // tests can use the model without checking it again.
    void SetUp() override
    {
        // The base fixture comes first because the layer and the files written later rely on the
        // project folder it prepares.
        ProjectFolderTest::SetUp();
        layer = std::make_unique<layer_testing::PlainLayer>(application::LayerType::IMAGE, QString());
        // A raw pointer taken out of the layer's smart pointer: it does not keep the controller
        // alive, so it must not be used once the layer is gone.
        controller = layer->ownLayerItemsControllerPointer().get();
        // The cast yields null if the loaded model is of another type, which the assertion below
        // turns into a failed set-up instead of a crash in a test.
        model = qobject_cast<AnnotationModel*>(controller->loadItemsModel());
        ASSERT_NE(model, nullptr);
        // The back end receives the addresses of two fixture members. They are declared before it
        // and so are destroyed after it, even if TearDown did not reset it.
        backend = std::make_unique<AnnotationBackend>(&busy, &map, nullptr);
        backend->setLayerItemsController(controller);
        // The project state change is reported by a direct call, so no state manager is needed.
        // The controller is already set at this point, so the back end has a layer to work on when
        // annotate mode is entered.
        backend->onProjectStateChanged(application::ProjectState::DEFAULT, application::ProjectState::ANNOTATE);
        backend->enterAnnotateMode();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the back end was given a controller that comes from the layer,
        // so it goes before the layer, and the project folder fixture is torn down last.
        backend.reset();
        layer.reset();
        ProjectFolderTest::TearDown();
    }

    // Adds one annotation through the user's steps and returns its stored id.
    QUuid addPoint(const QString& label, const QGeoCoordinate& at = QGeoCoordinate(55.5, 9.5))
    {
        // A point needs a single coordinate, so one addAnnotation call leads straight to an
        // editable item that can be named and finished. Lines and polygons would still be in
        // drawing at that stage.
        backend->addAnnotationStart(GeometryType::POINT);
        backend->addAnnotation(at);
        // Without an editable item there is nothing to name, and the null id tells the caller that
        // adding failed.
        if (!backend->editableAnnotation())
            return {};
        backend->editableAnnotation()->setDisplayName(label);
        backend->editAnnotationFinish();
        // The id is read from the model after finishing, since the stored item is what later calls
        // look up. Taking the last item relies on new annotations being appended.
        return model->rowCount() > 0 ? model->layerItems().last()->id() : QUuid();
    }

    // Declaration order matters: members are destroyed from the bottom up, so the back end goes
    // before the layer, the map and the busy controller.
    BusyStateController busy{0};
    MapService map;
    std::unique_ptr<layer_testing::PlainLayer> layer;
    LayerItemsController* controller = nullptr;
    AnnotationModel* model = nullptr;
    std::unique_ptr<AnnotationBackend> backend;
};

} // namespace

TEST_F(AnnotationBackendTest, AddingAPointGoesThroughGeometryToContentAndIsStoredOnFinish)
{
    EXPECT_EQ(backend->annotationState(), AnnotationState::DEFAULT);
    EXPECT_NE(backend->sortedAnnotationModel(), nullptr);
    backend->addAnnotationStart(GeometryType::POINT);
    EXPECT_EQ(backend->annotationState(), AnnotationState::ADD);
    EXPECT_EQ(map.mapCursor(), Qt::CrossCursor);

    // Created after addAnnotationStart, so the change to ADD is not counted and index 0 is the
    // first change caused by the click.
    QSignalSpy states(backend.get(), &AnnotationBackend::annotationStateChanged);
    backend->addAnnotation(QGeoCoordinate(55.5, 9.5));
    // One click on a point causes two changes: into EDIT_GEOMETRY_ADD, which the single coordinate
    // completes at once, and on to EDIT_ADD for the content.
    ASSERT_EQ(states.size(), 2);
    EXPECT_EQ(states.at(0).at(0).value<AnnotationState>(), AnnotationState::EDIT_GEOMETRY_ADD);
    EXPECT_EQ(backend->annotationState(), AnnotationState::EDIT_ADD);
    EXPECT_TRUE(backend->addingAnnotation());
    EXPECT_TRUE(backend->editingAnnotationContent());
    ASSERT_NE(backend->editableAnnotation(), nullptr);
    EXPECT_NE(backend->attachmentController(), nullptr);
    EXPECT_TRUE(model->layerItems().isEmpty()); // nothing stored before the user finishes

    backend->editableAnnotation()->setDisplayName("Stone");
    backend->editableAnnotation()->setColor(QColor(Qt::magenta));
    QSignalSpy saved(backend.get(), &AnnotationBackend::annotationAboutToBeSaved);
    QSignalSpy finished(backend.get(), &AnnotationBackend::editAnnotationFinished);
    backend->editAnnotationFinish();
    ASSERT_EQ(model->annotationItems().size(), 1);
    EXPECT_EQ(model->annotationItems().first()->displayName(), "Stone");
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(finished.size(), 1);
    // Accepts the stored name either relative to the data folder or as a path of its own.
    EXPECT_TRUE(QFile::exists(data + controller->itemsFileName()) || QFile::exists(controller->itemsFileName()));
    // Finishing also remembers the colour in the application settings, from where the next new
    // annotation takes it.
    EXPECT_EQ(ApplicationSettings::instance()->lastAnnotationColor(), QColor(Qt::magenta));
    EXPECT_EQ(controller->annotationDisplayState(), AnnotationDisplayState::VISIBLE);
    // Resting state in annotate mode: go on adding points.
    EXPECT_EQ(backend->annotationState(), AnnotationState::ADD);
    EXPECT_FALSE(busy.isBusy());
    // The release of the editable item and the attachment controller is checked after pending
    // events have run; code that needs them gone should not count on that right after
    // editAnnotationFinish returns.
    QCoreApplication::processEvents();
    EXPECT_EQ(backend->editableAnnotation(), nullptr);
    EXPECT_EQ(backend->attachmentController(), nullptr);
}

TEST_F(AnnotationBackendTest, LastLabelIsProposedUniquePerGeometryType)
{
    ASSERT_FALSE(addPoint("Stone").isNull());
    backend->addAnnotationStart(GeometryType::POINT);
    backend->addAnnotation(QGeoCoordinate(55.6, 9.6));
    ASSERT_NE(backend->editableAnnotation(), nullptr);
    const QString proposed = backend->editableAnnotation()->displayName();
    EXPECT_NE(proposed, "Stone");
    EXPECT_TRUE(proposed.startsWith("Stone")) << proposed.toStdString();
    // Finishes the second point first, so that the line below starts from the resting state and
    // not from an unsaved annotation.
    backend->editAnnotationFinish();

    // A line has its own memory: nothing remembered yet.
    backend->addAnnotationStart(GeometryType::LINE);
    backend->addAnnotation(QGeoCoordinate(55.6, 9.6));
    ASSERT_NE(backend->editableAnnotation(), nullptr);
    EXPECT_FALSE(backend->editableAnnotation()->displayName().startsWith("Stone"));
    // One coordinate does not complete a line, so unlike a point it stays in the geometry step.
    EXPECT_EQ(backend->annotationState(), AnnotationState::EDIT_GEOMETRY_ADD);
    EXPECT_EQ(map.mapCursor(), Qt::CrossCursor); // the line is still being drawn
}

// A new annotation is proposed the label last given to its kind, made unique among the layer's
// names; before any label was given that is the empty text. A name the user clears stays cleared,
// and the cleared label is what the next one of its kind starts from.
TEST_F(AnnotationBackendTest, NewAnnotationTakesTheLastLabelOfItsKindAndAClearedNameStaysCleared)
{
    QStringList proposed;
    // Label typed in each round. The last two rounds clear the proposed name, so the third shows
    // what is proposed after an empty label.
    const QStringList given{"Stone", "", ""};
    // Round 0 is proposed the empty text and stores "Stone". Round 1 is proposed "Stone 2", since
    // "Stone" is taken, and stores the empty text. Round 2 starts from the empty label, which
    // round 1 already uses, and so gets the number alone after the space.
    for (int i = 0; i < 3; ++i) {
        backend->addAnnotationStart(GeometryType::POINT);
        // The latitude moves by 0.01 a round, giving 55.5, 55.51 and 55.52, so the points do not
        // coincide.
        backend->addAnnotation(QGeoCoordinate(55.5 + 0.01 * i, 9.5));
        ASSERT_NE(backend->editableAnnotation(), nullptr);
        proposed << backend->editableAnnotation()->displayName();
        backend->editableAnnotation()->setDisplayName(given[i]);
        backend->editAnnotationFinish();
    }
    ASSERT_EQ(proposed.size(), 3);
    EXPECT_EQ(proposed[0], "");
    EXPECT_EQ(proposed[1], "Stone 2");
    EXPECT_EQ(proposed[2], " 2"); // the cleared label, already borne by the second one, numbered
    QStringList stored;
    for (const auto* item : model->annotationItems())
        stored << item->displayName();
    // Sorting makes the comparison independent of the order in the model; empty strings come
    // first.
    stored.sort();
    EXPECT_EQ(stored, QStringList({"", "", "Stone"}));
}

TEST_F(AnnotationBackendTest, FinishingAnUnchangedEditWritesNothingAndAChangedOneReplacesTheItem)
{
    const QUuid id = addPoint("Stone");
    ASSERT_FALSE(id.isNull());
    // Kept for comparison after the unchanged edit: the same file name together with no
    // annotationAboutToBeSaved signal shows that nothing was written.
    const QString fileAfterAdd = controller->itemsFileName();

    backend->editAnnotationStart(id);
    EXPECT_EQ(backend->annotationState(), AnnotationState::EDIT);
    ASSERT_NE(backend->editableAnnotation(), nullptr);
    EXPECT_EQ(backend->editableAnnotation()->id(), id);
    QSignalSpy finished(backend.get(), &AnnotationBackend::editAnnotationFinished);
    // Lives through both edits, so its count is cumulative: 0 after the unchanged one and 1 after
    // the colour change.
    QSignalSpy saved(backend.get(), &AnnotationBackend::annotationAboutToBeSaved);
    backend->editAnnotationFinish();
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(saved.size(), 0);
    EXPECT_EQ(controller->itemsFileName(), fileAfterAdd);
    EXPECT_EQ(model->itemById(id)->displayName(), "Stone");

    // The second edit can use the same id because the unchanged finish left the stored item alone.
    backend->editAnnotationStart(id);
    ASSERT_NE(backend->editableAnnotation(), nullptr);
    backend->editableAnnotation()->setColor(QColor(Qt::cyan));
    backend->editAnnotationFinish();
    EXPECT_EQ(saved.size(), 1);
    ASSERT_EQ(model->annotationItems().size(), 1);
    EXPECT_EQ(model->itemById(id), nullptr); // stored under a new id
    EXPECT_EQ(model->annotationItems().first()->color(), QColor(Qt::cyan));
    EXPECT_EQ(ApplicationSettings::instance()->lastAnnotationColor(), QColor(Qt::cyan));
}

TEST_F(AnnotationBackendTest, SwitchingAwayFromAnUnsavedAnnotationAsksFirst)
{
    // Stored before the unsaved point is begun, so there is an annotation to switch to.
    const QUuid stored = addPoint("Stone");
    backend->addAnnotationStart(GeometryType::POINT);
    backend->addAnnotation(QGeoCoordinate(55.7, 9.7));
    ASSERT_EQ(backend->annotationState(), AnnotationState::EDIT_ADD);

    NotificationRecorder recorder;
    backend->editAnnotationStart(stored);
    ASSERT_EQ(recorder.codes(), QList<Code>{Code::CONFIRM_DISCARD_UNSAVED_ANNOTATION});
    // Refusing leaves both the state and the unsaved item as they were, so the user can go on
    // editing.
    recorder.answer(notification::NO);
    EXPECT_EQ(backend->annotationState(), AnnotationState::EDIT_ADD);
    EXPECT_NE(backend->editableAnnotation(), nullptr);

    backend->editAnnotationStart(stored);
    // Agreeing discards the unsaved point and then carries out the switch that was asked for,
    // without a further call.
    recorder.answer(notification::YES);
    EXPECT_EQ(backend->annotationState(), AnnotationState::EDIT);
    ASSERT_NE(backend->editableAnnotation(), nullptr);
    EXPECT_EQ(backend->editableAnnotation()->id(), stored);
    EXPECT_EQ(model->annotationItems().size(), 1); // the unsaved one is gone

    // Unchanged edit: switching asks nothing.
    const QUuid other = model->annotationItems().first()->id();
    // Emptied so that the check below sees just what the next call publishes.
    recorder.published.clear();
    backend->editAnnotationStart(other);
    EXPECT_TRUE(recorder.published.isEmpty());
}

TEST_F(AnnotationBackendTest, CancellingTheGeometryOfANewAnnotationDropsItAndOfAStoredOneRestoresIt)
{
    backend->addAnnotationStart(GeometryType::POLYGON);
    // A single corner leaves the polygon unfinished, which keeps the back end in the drawing step
    // where cancelling the geometry applies.
    backend->addAnnotation(QGeoCoordinate(55.5, 9.5));
    ASSERT_EQ(backend->annotationState(), AnnotationState::EDIT_GEOMETRY_ADD);
    NotificationRecorder recorder;
    backend->editGeometryCancel();
    ASSERT_EQ(recorder.published.size(), 1);
    // With no stored version to return to, confirming drops the annotation altogether and goes
    // back to ADD, not to content editing.
    recorder.answer(notification::YES);
    EXPECT_EQ(backend->annotationState(), AnnotationState::ADD);
    EXPECT_EQ(backend->editableAnnotation(), nullptr);

    const QUuid id = addPoint("Stone");
    backend->editAnnotationStart(id);
    backend->editAnnotationGeometryStart();
    EXPECT_EQ(backend->annotationState(), AnnotationState::EDIT_GEOMETRY);
    // The stored item is marked while its geometry is being edited; the mark has to be gone again
    // after the cancel, as checked at the end.
    EXPECT_TRUE(model->itemById(id)->geometryIsBeingEdited());
    // Moves the point from (55.5, 9.5) to (56.0, 10.0), so that restoring it makes a visible
    // difference.
    backend->editableAnnotation()->geometry()->movePoint(0, QGeoCoordinate(56.0, 10.0));
    recorder.published.clear();
    backend->editGeometryCancel();
    ASSERT_EQ(recorder.published.size(), 1);
    recorder.answer(notification::YES);
    // Cancelling the geometry of a stored annotation ends the geometry step alone: its content is
    // still being edited.
    EXPECT_EQ(backend->annotationState(), AnnotationState::EDIT);
    ASSERT_NE(backend->editableAnnotation(), nullptr);
    // A point is held as a polygon whose perimeter has one coordinate, hence the way to reach it.
    EXPECT_EQ(backend->editableAnnotation()->geometry()->geoPolygons().first().perimeter().first(),
              QGeoCoordinate(55.5, 9.5));
    EXPECT_FALSE(model->itemById(id)->geometryIsBeingEdited());
}

TEST_F(AnnotationBackendTest, ExitCurrentStateKeepsContentEditsAndReportsWhetherThereWasOne)
{
    // In the resting state there is nothing to leave, which is what false reports.
    EXPECT_FALSE(backend->exitCurrentState());
    const QUuid id = addPoint("Stone");
    backend->editAnnotationStart(id);
    backend->editableAnnotation()->setDescription("big one");
    // Leaving an edit this way stores it, with no call to editAnnotationFinish. The single item in
    // the model shows that the changed version replaced the old one.
    EXPECT_TRUE(backend->exitCurrentState());
    ASSERT_EQ(model->annotationItems().size(), 1);
    EXPECT_EQ(model->annotationItems().first()->description(), "big one");
}

TEST_F(AnnotationBackendTest, ClickabilityFollowsClicksGeometryEditingAndVisibility)
{
    struct Case {
        bool clicks;
        AnnotationDisplayState display;
        bool editGeometry;
        bool expected;
    };
    // The first row is the one clickable combination: clicks enabled, annotations visible and no
    // geometry editing. The next two each turn off one condition, and the last shows geometry
    // editing blocking clicks although the annotations are displayed.
    const Case cases[] = {
        {true, AnnotationDisplayState::VISIBLE, false, true},
        {false, AnnotationDisplayState::VISIBLE, false, false},
        {true, AnnotationDisplayState::INVISIBLE, false, false},
        {true, AnnotationDisplayState::VISIBLE_WITHOUT_TEXT, true, false},
    };
    // One back end serves all rows, and the geometry editing begun by the last row is not ended. A
    // row added after it would inherit that state.
    for (const Case& c : cases) {
        backend->setClickEnabled(c.clicks);
        backend->setAnnotationDisplayState(c.display);
        if (c.editGeometry)
            backend->editAnnotationGeometryStart();
        EXPECT_EQ(backend->annotationsClickable(), c.expected);
    }
}

TEST_F(AnnotationBackendTest, SelectingAHiddenAnnotationShowsTheLayersAnnotations)
{
    const QUuid id = addPoint("Stone");
    // Set through the back end on the controller, so the value can be read back from either of
    // them.
    backend->setAnnotationDisplayStateOnController(AnnotationDisplayState::INVISIBLE);
    EXPECT_EQ(backend->annotationDisplayState(), AnnotationDisplayState::INVISIBLE);
    // Clearing the selection must not bring hidden annotations back; selecting one does.
    backend->deselectAnnotation();
    EXPECT_EQ(controller->annotationDisplayState(), AnnotationDisplayState::INVISIBLE);
    backend->selectAnnotation(id);
    EXPECT_EQ(controller->annotationDisplayState(), AnnotationDisplayState::VISIBLE);
    EXPECT_EQ(backend->annotationDisplayState(), AnnotationDisplayState::VISIBLE);
    EXPECT_EQ(model->selectedId(), id);
    // The id is already selected, so toggling clears the selection and leaves the null id.
    backend->toggleSelectAnnotation(id);
    EXPECT_TRUE(model->selectedId().isNull());
}

TEST_F(AnnotationBackendTest, ExplodingAMultipolygonMakesNamedSinglePolygonsNorthFirst)
{
    // Handed to the back end below and not deleted by the test.
    auto* shape = new GeometryItem(GeometryType::MULTIPOLYGON);
    // Deliberately neither north-to-south nor south-to-north: 46.1, 46.3, 46.2. The expected
    // result 46.3, 46.2, 46.1 can then come from sorting, not from keeping or reversing the input.
    shape->setGeoPolygonsSilently({square(46.1, 9.0), square(46.3, 9.0), square(46.2, 9.0)});
    backend->createAnnotationFromGeometry(shape, layer.get());
    // A ready-made shape needs no drawing, so the state goes directly to content editing.
    ASSERT_EQ(backend->annotationState(), AnnotationState::EDIT_ADD);
    backend->editableAnnotation()->setDisplayName("Field");
    backend->editableAnnotation()->setColor(QColor(Qt::yellow));
    backend->editAnnotationFinish();
    ASSERT_EQ(model->annotationItems().size(), 1);
    const QUuid original = model->annotationItems().first()->id();

    backend->editAnnotationStart(original);
    backend->explodeAnnotation(); // no description, no attachments: no question
    const QList<AnnotationItem*> items = model->annotationItems();
    // The original stays in the model next to its three parts, so exploding adds and does not
    // replace.
    ASSERT_EQ(items.size(), 4);
    EXPECT_NE(model->itemById(original), nullptr);
    // Southern edges in the expected order. "Field 0" is the part at 46.3, "Field 1" the one at
    // 46.2 and "Field 2" the one at 46.1.
    const double latitudes[] = {46.3, 46.2, 46.1};
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the original, so the parts start at 1, while the numbers in their names start
        // at 0.
        const AnnotationItem* part = items.at(i + 1);
        EXPECT_EQ(part->displayName(), QStringLiteral("Field %1").arg(i));
        EXPECT_EQ(part->geometry()->type(), GeometryType::POLYGON);
        EXPECT_NEAR(part->geometry()->geoPolygons().first().boundingGeoRectangle().bottomLeft().latitude(),
                    latitudes[i], 1e-9);
        EXPECT_EQ(part->color(), QColor(Qt::yellow));
        EXPECT_TRUE(part->description().isEmpty());
    }
    // After exploding, the selection rests on the last part, the southernmost one.
    EXPECT_EQ(model->selectedId(), items.last()->id());
}

// A shape kept as an annotation (a measurement) becomes a completed annotation shape being added,
// in the colour a drawn annotation takes, not black.
TEST_F(AnnotationBackendTest, AShapeKeptAsAnAnnotationIsACompletedAnnotationBeingAdded)
{
    // Sets a known remembered colour, so the expected value does not depend on what an earlier
    // test left in the settings.
    ApplicationSettings::instance()->setLastAnnotationColor(QColor(Qt::magenta));
    auto* shape = new GeometryItem(GeometryType::LINE);
    // A visual type other than ANNOTATION, so the check below proves that the back end changes it.
    shape->setVisualType(geometry::VisualGeometryType::BOUNDARY);
    shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(46.0, 9.0), QGeoCoordinate(46.1, 9.0)})});
    backend->createAnnotationFromGeometry(shape, layer.get());
    ASSERT_NE(backend->editableAnnotation(), nullptr);
    EXPECT_EQ(backend->editableAnnotation()->color(), QColor(Qt::magenta));
    EXPECT_EQ(backend->editableAnnotation()->geometry()->visualType(), geometry::VisualGeometryType::ANNOTATION);
    EXPECT_TRUE(backend->editableAnnotation()->geometry()->completed());
    EXPECT_EQ(backend->addedGeometryType(), GeometryType::LINE);
    EXPECT_EQ(backend->annotationState(), AnnotationState::EDIT_ADD);
}

TEST_F(AnnotationBackendTest, ExplodingAMultipointWithADescriptionWarnsFirst)
{
    auto* shape = new GeometryItem(GeometryType::MULTIPOINT);
    // Given south first, so the part named "Posts 0" at 46.5 shows that points are ordered from
    // the north too.
    shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(46.0, 9.0)}), QGeoPolygon({QGeoCoordinate(46.5, 9.0)})});
    backend->createAnnotationFromGeometry(shape, layer.get());
    backend->editableAnnotation()->setDisplayName("Posts");
    backend->editableAnnotation()->setDescription("fence posts");
    backend->editAnnotationFinish();
    backend->editAnnotationStart(model->annotationItems().first()->id());

    NotificationRecorder recorder;
    backend->explodeAnnotation();
    // The description is what brings up the question: the parts do not inherit it. The polygon
    // test has none and is exploded without asking.
    ASSERT_EQ(recorder.codes(), QList<Code>{Code::CONFIRM_MULTIPOINT_METADATA_NOT_INHERITED_BY_DESCENDANTS});
    // Nothing is split until the user has answered.
    EXPECT_EQ(model->rowCount(), 1);
    recorder.answer(notification::OK);
    ASSERT_EQ(model->annotationItems().size(), 3);
    EXPECT_EQ(model->annotationItems().at(1)->displayName(), "Posts 0");
    EXPECT_EQ(model->annotationItems().at(1)->geometry()->type(), GeometryType::POINT);
    EXPECT_EQ(model->annotationItems().at(1)->location(), QGeoCoordinate(46.5, 9.0));
}

TEST_F(AnnotationBackendTest, RemovingAskedAndConfirmedDeletesAndSaves)
{
    const QUuid stone = addPoint("Stone");
    addPoint("Tree");
    NotificationRecorder recorder;
    QSignalSpy deletions(backend.get(), &AnnotationBackend::finalizeAttachmentsDeletions);
    backend->removeAnnotation(stone);
    ASSERT_EQ(recorder.codes(), QList<Code>{Code::CONFIRM_DELETE});
    // The question names the annotation, so the user can see which one is about to go.
    EXPECT_TRUE(recorder.published.last()->message.contains("Stone"));
    recorder.answer(notification::YES);
    EXPECT_EQ(model->itemById(stone), nullptr);
    EXPECT_EQ(model->rowCount(), 1);
    // Attachment deletions are made final once, after the confirmed removal.
    EXPECT_EQ(deletions.size(), 1);

    // Removing all while a new annotation is drawn keeps the drawing.
    backend->addAnnotationStart(GeometryType::POLYGON);
    // One corner leaves the polygon in drawing, so it is not in the model and is not among the
    // annotations removed below.
    backend->addAnnotation(QGeoCoordinate(55.5, 9.5));
    backend->removeAllAnnotation();
    recorder.answer(notification::YES);
    // The controller may have no items model after everything is removed, so a null model counts
    // as zero rows.
    EXPECT_EQ(controller->itemsModel() ? controller->itemsModel()->rowCount() : 0, 0);
    EXPECT_EQ(backend->annotationState(), AnnotationState::EDIT_GEOMETRY_ADD);
    EXPECT_NE(backend->editableAnnotation(), nullptr);
}

TEST_F(AnnotationBackendTest, AnOperationLayerKeepsItsLastBoundary)
{
    // Puts a boundary straight into the model without the drawing steps, which keeps the back end
    // out of its editing states. The item gets the layer as parent and takes the shape as its
    // geometry.
    auto addBoundary = [this] {
        auto* shape = new GeometryItem(GeometryType::POLYGON);
        shape->setGeoPolygonsSilently({square(46.0, 9.0)});
        shape->setVisualType(VisualGeometryType::BOUNDARY_TOPS);
        auto* item = new AnnotationItem(layer.get());
        item->setGeometry(shape);
        model->addItem(item);
        return item;
    };
    AnnotationItem* first = addBoundary();
    GeometryItem obstacle(GeometryType::POLYGON);
    obstacle.setVisualType(VisualGeometryType::OBSTACLE_TOPS);
    // This is the sole boundary in the model, so it has to stay.
    EXPECT_FALSE(backend->isDeletable(first->geometry()));
    // The rule concerns boundaries: an obstacle may go even when it is the only one, and so may a
    // null geometry.
    EXPECT_TRUE(backend->isDeletable(&obstacle));
    EXPECT_TRUE(backend->isDeletable(nullptr));
    AnnotationItem* second = addBoundary();
    // With two boundaries, either may go, because one would remain. The answer depends on the
    // current model and not on which was added first.
    EXPECT_TRUE(backend->isDeletable(first->geometry()));
    EXPECT_TRUE(backend->isDeletable(second->geometry()));
}

TEST_F(AnnotationBackendTest, ImportsAFileAndShowsTheLayersAnnotations)
{
    const QString file = q(tempDir.writeFile("notes.geojson", kNotes));
    // Hidden beforehand, so that the visible state checked below is an effect of the import.
    backend->setAnnotationDisplayStateOnController(AnnotationDisplayState::INVISIBLE);
    QSignalSpy saved(backend.get(), &AnnotationBackend::annotationAboutToBeSaved);
    backend->importAnnotationsSync(QUrl::fromLocalFile(file));
    EXPECT_EQ(model->annotationItems().size(), 2);
    // Two annotations are imported but saved together, so the signal comes once.
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(controller->annotationDisplayState(), AnnotationDisplayState::VISIBLE);
    EXPECT_TRUE(layer_testing::waitUntil([this] { return !busy.isBusy(); }, 5000));
}

TEST_F(AnnotationBackendTest, AFileWithoutCoordinateSystemIsImportedOnlyAsWgs84WhenTheUserAgrees)
{
    TILLORA_REQUIRE_SHARED_DATA(source, "fiboa_fields/de_nrw_example.geojson");
    const std::string path = (tempDir.path() / "fields.shp").string();
    ASSERT_TRUE(corv::geometryio::writeShapeFile(path, corv::geometryio::readVectorFile(source.string())));
    // The .prj file carries the coordinate system of a shapefile. Without it the import cannot
    // know the system and has to ask.
    QFile::remove(q(tempDir.path() / "fields.prj"));
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));

    NotificationRecorder recorder;
    // The import call blocks until it has ended, so the answer must already be queued: the timer
    // fires when the event loop runs inside that call.
    QTimer::singleShot(0, [&recorder] { recorder.answer(notification::CANCEL); });
    backend->importAnnotationsSync(url); // returns after the refusal
    EXPECT_EQ(recorder.codes(), QList<Code>{Code::CONFIRM_WGS84_VECTOR_DATA_SRS});
    // Refusing WGS 84 abandons the import and leaves the model empty.
    EXPECT_EQ(model->rowCount(), 0);

    // "Use WGS84" runs the import of the file read as WGS 84; the call returns when it has ended.
    QTimer::singleShot(0, [&recorder] { recorder.answer(notification::OK); });
    backend->importAnnotationsSync(url);
    EXPECT_EQ(recorder.codes().first(), Code::CONFIRM_WGS84_VECTOR_DATA_SRS);
    EXPECT_TRUE(layer_testing::waitUntil([this] { return !busy.isBusy(); }, 5000));
    // Both fields of the file arrive, read through the virtual file that declares WGS 84.
    EXPECT_TRUE(layer_testing::waitUntil([this] { return model->rowCount() == 2; }, 5000)) << model->rowCount();
}

TEST_F(AnnotationBackendTest, GeotaggedPhotosBecomeVisiblePointAnnotationsAndMissingOnesAreReported)
{
    TILLORA_REQUIRE_SHARED_DATA(photos, "brighton_beach");
    backend->setAnnotationDisplayStateOnController(AnnotationDisplayState::INVISIBLE);
    NotificationRecorder recorder;
    // An empty list counts as a failed import, and hidden annotations stay hidden because there is
    // nothing new to show.
    backend->importGeoTaggedImagesAsPointAnnotations({});
    EXPECT_EQ(recorder.codes(), QList<Code>{Code::IMPORT_ANNOTATIONS_FROM_GEOTAGGED_IMAGES_FAILED});
    EXPECT_EQ(controller->annotationDisplayState(), AnnotationDisplayState::INVISIBLE);

    // Drops the failure of the first call, so the codes compared below come from the second.
    recorder.published.clear();
    QSignalSpy saved(backend.get(), &AnnotationBackend::annotationAboutToBeSaved);
    // One readable photo and one missing file: the missing one does not stop the other from being
    // imported, and the result is reported as partial.
    backend->importGeoTaggedImagesAsPointAnnotations(
        {QUrl::fromLocalFile(q(photos / "DJI_0019.JPG")), QUrl::fromLocalFile(q(tempDir.path() / "missing.jpg"))});
    EXPECT_EQ(recorder.codes(), QList<Code>{Code::IMPORT_ANNOTATIONS_FROM_GEOTAGGED_IMAGES_PARTIALLY_IMPORTED});
    ASSERT_EQ(model->annotationItems().size(), 1);
    // The position comes from the photo's own geotag; the tolerance allows for floating-point
    // conversion.
    EXPECT_NEAR(model->annotationItems().first()->location().latitude(), 46.8426906666667, 1e-9);
    EXPECT_NEAR(model->annotationItems().first()->location().longitude(), -91.9944272777778, 1e-9);
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(controller->annotationDisplayState(), AnnotationDisplayState::VISIBLE);
}
