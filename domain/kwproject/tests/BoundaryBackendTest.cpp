/*
 * Drives a BoundaryBackend through drawing, editing, removal, centring and import, with a layer, a
 * map service and a busy controller of the fixture behind it. The backend works on an editable
 * copy and the layer holds the stored boundaries, so the tests compare the two to see when a
 * change goes over. Questions to the user end up in the recorder, and a test plays the user by
 * calling answer() on it. Imports read their file on a worker, so those tests have to run the
 * event loop before they look at the result.
 */
#include "kwproject/services/BoundaryBackend.h"

#include "NotificationRecorder.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/BusyStateController.h"
#include "core/NotificationService.h"
#include "kwmap/MapService.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/LayerItemsController.h"

#include "geometryio/ShapeFileWrapper.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using geometry::VisualGeometryType;

namespace {

// Member order matters here: the backend is given pointers to busy, layer and map, so these three
// are declared before it. They are then constructed earlier and destroyed later than the backend
// that uses them.
class BoundaryBackendTest : public ::testing::Test {
protected:
    BoundaryBackendTest() : backend(&busy, &layer, &map)
    {
        // The body runs after the member initialisers, so saves is already 0 when the first signal
        // can arrive. The count lets a test tell a real save from a finish that wrote nothing.
        QObject::connect(layer.layerItemsController(), &LayerItemsController::itemsSaved, [this] { ++saves; });
    }

    // Draws a square of about 1.1 km by 0.6 km and finishes it.
    QUuid drawBoundary(VisualGeometryType type = VisualGeometryType::BOUNDARY)
    {
        // The order of calls is fixed: the start sets the kind, the first coordinate creates the
        // working copy, and only then is there a shape to add points to.
        backend.addBoundaryStart(type);
        backend.addBoundaryGeometry(QGeoCoordinate(55.51, 9.5));
        EditableGeometryItem* shape = backend.editableBoundary()->geometry();
        // The first coordinate already is point 0, so the corners go on from index 1. They run
        // north-west, north-east, south-east, south-west, which is clockwise.
        shape->addPoint(1, QGeoCoordinate(55.51, 9.51));
        shape->addPoint(2, QGeoCoordinate(55.5, 9.51));
        shape->addPoint(3, QGeoCoordinate(55.5, 9.5));
        // Ends the drawing of the shape only; the working copy stays open for its name and other
        // content until the next call stores it. After that call the shape pointer must no longer
        // be used.
        backend.editGeometryFinish();
        backend.editBoundaryFinish();
        // A null id tells the caller that nothing was stored; otherwise the last item of the layer
        // is taken as the one just drawn.
        return layer.boundaryItems().isEmpty() ? QUuid() : layer.boundaryItems().last()->id();
    }

    BusyStateController busy{0};
    // Nothing holds the busy indicator once the debounce timer has had its turn.
    bool busyStateReleased()
    {
        // qWait runs the event loop while it waits, so a pending timer can fire; a plain sleep
        // would leave it pending.
        QTest::qWait(20);
        return !busy.isBusy() && !busy.isBlocked();
    }
    BoundaryLayer layer{QUuid::createUuid()};
    MapService map;
    BoundaryBackend backend;
    NotificationRecorder notifications;
    // A GeoJSON file (always WGS 84) in a temporary folder.
    QString writePointFile()
    {
        const QString path = QString::fromStdString((temp.path() / "points.geojson").string());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // GeoJSON puts longitude first, so [9.5,55.5] is latitude 55.5, the reverse of the
        // QGeoCoordinate arguments used elsewhere.
        file.write(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
                   R"("geometry":{"type":"Point","coordinates":[9.5,55.5]}}]})");
        // The destructor of the file closes it on return, so the contents are on disk before a
        // caller hands the path to the import.
        return path;
    }
    // Two unnamed squares next to each other.
    QString writeFieldsFile()
    {
        const QString path = QString::fromStdString((temp.path() / "fields.geojson").string());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The ring repeats its first corner at the end, as GeoJSON demands. A west edge of 9.5
        // gives 9.5 to 9.51 and one of 9.52 gives 9.52 to 9.53, so the two squares leave a gap and
        // cannot be taken for one area. arg() writes six significant digits by default, which
        // keeps rounding noise of the sum out of the file.
        const auto square = [](double west) {
            return QStringLiteral(R"({"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":)"
                                  R"([[[%1,55.5],[%2,55.5],[%2,55.51],[%1,55.51],[%1,55.5]]]}})")
                .arg(west)
                .arg(west + 0.01);
        };
        file.write(QStringLiteral(R"({"type":"FeatureCollection","features":[%1,%2]})")
                       .arg(square(9.5), square(9.52))
                       .toUtf8());
        return path;
    }

    tillora::testing::TempDir temp;
    int saves = 0;
};
// The edit-state bits as QML reads them through the four properties.
int editStates(const BoundaryBackend& backend)
{
    // The tests compare the whole value, so a match on Adding | Geometry also proves that Editing
    // and Content are off.
    int bits = 0;
    // Adding is looked at first and hides Editing, so the result never holds both.
    if (backend.addingBoundary())
        bits |= BoundaryBackend::Adding;
    else if (backend.editingBoundary())
        bits |= BoundaryBackend::Editing;
    if (backend.editingBoundaryContent())
        bits |= BoundaryBackend::Content;
    if (backend.editingBoundaryGeometry())
        bits |= BoundaryBackend::Geometry;
    return bits;
}
} // namespace

// Follows one boundary from the first click to the layer, then begins a second one without a new
// start call.
TEST_F(BoundaryBackendTest, DrawingGoesThroughTheEditStatesAndStoresTheBaseKind)
{
    QSignalSpy created(&backend, &BoundaryBackend::boundaryCreated);
    QSignalSpy finished(&backend, &BoundaryBackend::editingFinished);
    backend.addBoundaryStart(VisualGeometryType::BOUNDARY_SAM);
    // Adding alone means that the tool waits for a first point: there is no working copy yet, and
    // the map shows the cross cursor.
    EXPECT_EQ(editStates(backend), BoundaryBackend::Adding);
    EXPECT_EQ(map.mapCursor(), Qt::CrossCursor);

    backend.addBoundaryGeometry(QGeoCoordinate(55.51, 9.5));
    EXPECT_EQ(editStates(backend), BoundaryBackend::Adding | BoundaryBackend::Geometry);
    ASSERT_TRUE(backend.editableBoundary());
    EXPECT_EQ(backend.editableBoundary()->displayName(), QStringLiteral("Boundary"));
    // While it is being drawn the shape keeps the kind that was asked for; the change to the base
    // kind is seen on the stored item only.
    EXPECT_EQ(backend.editableBoundary()->geometry()->visualType(), VisualGeometryType::BOUNDARY_SAM);
    EditableGeometryItem* shape = backend.editableBoundary()->geometry();
    shape->addPoint(1, QGeoCoordinate(55.5, 9.5));
    shape->addPoint(2, QGeoCoordinate(55.5, 9.51));
    shape->addPoint(3, QGeoCoordinate(55.51, 9.51)); // counter-clockwise: normalised on finish
    backend.editGeometryFinish();
    EXPECT_EQ(editStates(backend), BoundaryBackend::Adding | BoundaryBackend::Content);
    EXPECT_EQ(map.mapCursor(), Qt::ArrowCursor);
    // The shape pointer is still good here, because finishing the geometry keeps the same working
    // copy.
    EXPECT_TRUE(helpers::geometry::isClockwise(shape->polygon(0).perimeter()));

    backend.editBoundaryFinish();
    // The state falls back to Adding and not to nothing, which is why the next boundary below can
    // begin with a coordinate straight away.
    EXPECT_EQ(editStates(backend), BoundaryBackend::Adding);
    EXPECT_EQ(backend.editableBoundary(), nullptr);
    ASSERT_EQ(layer.numBoundaries(), 1);
    LayerItem* stored = layer.boundaryItems().first();
    EXPECT_EQ(stored->geometry()->visualType(), VisualGeometryType::BOUNDARY);
    EXPECT_EQ(layer.selectedBoundaryItem(), stored);
    // A hundredth of a degree is about 1112 m northwards but only some 630 m eastwards at this
    // latitude, which makes about 701,200 square metres. The tolerance of 3000 is under half a
    // percent of that.
    EXPECT_NEAR(stored->geometry()->sizeInMetric(), 1112.0 * 630.6, 3000.0); // 0.01 degrees each way
    EXPECT_EQ(created.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    // The whole drawing costs a single save; the steps before the last one write nothing.
    EXPECT_EQ(saves, 1);

    // The next one is named apart from the first.
    backend.addBoundaryGeometry(QGeoCoordinate(55.6, 9.5));
    // The name of the stored boundary is taken, so the new copy keeps the same beginning but must
    // differ from it.
    EXPECT_NE(backend.editableBoundary()->displayName(), QStringLiteral("Boundary"));
    EXPECT_TRUE(backend.editableBoundary()->displayName().startsWith(QStringLiteral("Boundary")));
}

// A working copy that is replaced or dropped is deleted later, once the events are processed, not
// while the signal that replaced it may still be running on it.
TEST_F(BoundaryBackendTest, ReplacedWorkingCopyIsDeletedLater)
{
    backend.addBoundaryStart(VisualGeometryType::BOUNDARY);
    backend.addBoundaryGeometry(QGeoCoordinate(55.51, 9.5));
    // A QPointer turns null when its object is destroyed, so the test can ask whether the copy
    // still lives without touching freed memory.
    QPointer<EditableLayerItem> first = backend.editableBoundary();
    ASSERT_TRUE(first);
    // A second first point, with no finish in between, replaces the working copy.
    backend.addBoundaryGeometry(QGeoCoordinate(55.52, 9.5));
    EXPECT_NE(backend.editableBoundary(), first.data());
    EXPECT_TRUE(first) << "the replaced copy is gone at once";
    QPointer<EditableLayerItem> second = backend.editableBoundary();
    backend.editBoundaryCancel();
    ASSERT_FALSE(notifications.published.isEmpty()); // a drawn boundary is given up only after asking
    notifications.answer(notification::YES);
    EXPECT_EQ(backend.editableBoundary(), nullptr);
    EXPECT_TRUE(second);
    // No event loop runs in this test, so the deferred deletions are delivered by hand. Up to here
    // both copies are still alive, and after it both pointers must be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(BoundaryBackendTest, ExitCurrentState)
{
    // With nothing started there is no state to leave, and the call says so with false.
    EXPECT_FALSE(backend.exitCurrentState());
    backend.addBoundaryStart();
    // Adding without a drawn point loses no work, so it is left without a question.
    EXPECT_TRUE(backend.exitCurrentState());
    EXPECT_TRUE(notifications.published.isEmpty());

    backend.addBoundaryGeometry(QGeoCoordinate(55.51, 9.5));
    // True means that there was a state to leave, not that it has been left: the working copy is
    // still there while the question is open.
    EXPECT_TRUE(backend.exitCurrentState());
    ASSERT_EQ(notifications.published.size(), 1);
    EXPECT_EQ(notifications.published.last()->code, notification::Code::CONFIRM_DISCARD_UNSAVED_BOUNDARY);
    // NO keeps the working copy; only the YES further down drops it.
    notifications.answer(notification::NO);
    EXPECT_TRUE(backend.editableBoundary());
    notifications.answer(notification::YES);
    EXPECT_FALSE(backend.editableBoundary());
    EXPECT_EQ(editStates(backend), BoundaryBackend::Adding);
}

TEST_F(BoundaryBackendTest, UnchangedEditNeitherAsksNorSaves)
{
    const QUuid id = drawBoundary();
    // Drawing the boundary has saved already, so the later check is made against this count and
    // not against 0.
    const int savesBefore = saves;
    QSignalSpy modified(&backend, &BoundaryBackend::boundaryModified);
    backend.editBoundaryStart(id);
    // Editing opens on the content; the shape is changed only after a separate call to
    // editBoundaryGeometryStart().
    EXPECT_EQ(editStates(backend), BoundaryBackend::Editing | BoundaryBackend::Content);
    ASSERT_TRUE(backend.editableBoundary());
    // The working copy carries the id of the stored boundary, which ties the two together.
    EXPECT_EQ(backend.editableBoundary()->id(), id);
    backend.editBoundaryFinish();
    EXPECT_EQ(saves, savesBefore);
    EXPECT_EQ(modified.count(), 0);
    EXPECT_EQ(editStates(backend), BoundaryBackend::Adding);

    // The same unchanged edit once more, now ended by cancelling: with nothing to lose there is no
    // question either.
    backend.editBoundaryStart(id);
    backend.editBoundaryCancel();
    EXPECT_TRUE(notifications.published.isEmpty());
    EXPECT_EQ(editStates(backend), BoundaryBackend::Adding);
}

TEST_F(BoundaryBackendTest, RenamingSavesAndReportsAFailedSave)
{
    // An obstacle keeps its kind when stored, and the kind also decides which error code a failed
    // save reports.
    const QUuid id = drawBoundary(VisualGeometryType::OBSTACLE);
    QSignalSpy modified(&backend, &BoundaryBackend::boundaryModified);
    backend.editBoundaryStart(id);
    backend.editableBoundary()->setDisplayName(QStringLiteral("Pond"));
    // The save fails where the data folder cannot be made: below a plain file.
    const QString blocker = QString::fromStdString((temp.path() / "blocker").string());
    // The temporary QFile creates an empty file and closes it at once. A folder cannot be made
    // below a plain file, so the save has to fail.
    QFile(blocker).open(QIODevice::WriteOnly);
    // The settings object is shared by the whole process. The old location is put back right after
    // the finish and before the checks, since a failing ASSERT would leave the test and keep the
    // broken path for the tests that follow.
    const QString projects = ApplicationSettings::instance()->projectsLocation();
    ApplicationSettings::instance()->setProjectsLocation(blocker + "/projects");
    backend.editBoundaryFinish();
    ApplicationSettings::instance()->setProjectsLocation(projects);
    // The failed save does not undo the edit: the layer in memory has the new name, and
    // boundaryModified is still sent once.
    EXPECT_EQ(layer.findBoundaryItem(id)->displayName(), QStringLiteral("Pond"));
    EXPECT_EQ(layer.findBoundaryItem(id)->geometry()->visualType(), VisualGeometryType::OBSTACLE);
    ASSERT_EQ(modified.count(), 1);
    ASSERT_FALSE(notifications.published.isEmpty());
    EXPECT_EQ(notifications.published.last()->code, notification::Code::FAILED_SAVE_OBSTACLE);
    EXPECT_EQ(notifications.published.last()->type, notification::Type::ERROR);
}

TEST_F(BoundaryBackendTest, ShapeChangesAskBeforeTheyAreReverted)
{
    const QUuid id = drawBoundary();
    // Taken from the stored item before the edit, as the measure for both the reverted copy and
    // the untouched original.
    const double area = layer.findBoundaryItem(id)->geometry()->sizeInMetric();
    backend.editBoundaryStart(id);
    backend.editBoundaryGeometryStart();
    EXPECT_EQ(editStates(backend), BoundaryBackend::Editing | BoundaryBackend::Geometry);
    // Pulls the north-west corner from 55.51 up to 55.52, so the area grows and cancelling has
    // something to revert.
    backend.editableBoundary()->geometry()->movePoint(0, QGeoCoordinate(55.52, 9.5));
    backend.editGeometryCancel();
    ASSERT_EQ(notifications.published.size(), 1);
    EXPECT_EQ(notifications.published.last()->code, notification::Code::REVERT_CHANGE_OF_AREA);
    notifications.answer(notification::YES);
    // Reverting the shape ends only the geometry step; the edit itself goes on with the content.
    EXPECT_EQ(editStates(backend), BoundaryBackend::Editing | BoundaryBackend::Content);
    EXPECT_NEAR(backend.editableBoundary()->geometry()->sizeInMetric(), area, 1.0);
    // The stored item is compared exactly because the edit never reached it, while the restored
    // copy is allowed one square metre.
    EXPECT_EQ(layer.findBoundaryItem(id)->geometry()->sizeInMetric(), area);
}

TEST_F(BoundaryBackendTest, RemovalAsksAndSelectionToggles)
{
    const QUuid id = drawBoundary();
    // A boundary is selected when it has been drawn, so the first toggle clears the selection and
    // the second brings it back.
    backend.toggleSelectBoundary(id);
    EXPECT_EQ(layer.selectedBoundaryItem(), nullptr);
    backend.toggleSelectBoundary(id);
    EXPECT_EQ(layer.selectedBoundaryItem()->id(), id);

    QSignalSpy removed(&backend, &BoundaryBackend::boundaryRemoved);
    // An id that the layer does not hold raises no question.
    backend.askRemoveBoundary(QUuid::createUuid());
    EXPECT_TRUE(notifications.published.isEmpty());
    // Asking removes nothing yet; the boundary goes only once the question is answered with YES.
    backend.askRemoveBoundary(id);
    ASSERT_EQ(notifications.published.size(), 1);
    EXPECT_EQ(notifications.published.last()->code, notification::Code::CONFIRM_DELETE);
    EXPECT_TRUE(notifications.published.last()->message.contains(QStringLiteral("Boundary")));
    notifications.answer(notification::YES);
    EXPECT_EQ(layer.numBoundaries(), 0);
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(BoundaryBackendTest, CentringMovesTheLeftMap)
{
    const QUuid id = drawBoundary();
    // The left map shows the whole boundary: the fit needs no move.
    const QGeoRectangle view(QGeoCoordinate(55.55, 9.40), QGeoCoordinate(55.45, 9.60));
    // Stands in for the map view: the service asks for the viewport by signal and gets the reply
    // through sendViewport. The view reaches from 55.45 to 55.55 and from 9.40 to 9.60, well
    // around the boundary.
    QObject::connect(&map, &MapService::requestViewport, &map, [&](application::MapPosition position) {
        if (position == application::MapPosition::LEFT)
            emit map.sendViewport(position, view, QSize(800, 600), view.center(), 12.0);
    });
    QSignalSpy centre(&map, &MapService::requestCenterMap);
    QSignalSpy visible(&map, &MapService::animatedBoundsVisible);
    backend.centerOnBoundary(id);
    ASSERT_EQ(centre.count(), 1);
    EXPECT_EQ(centre.at(0).at(0).value<application::MapPosition>(), application::MapPosition::LEFT);
    // Halfway between the south edge at 55.50 and the north edge at 55.51.
    EXPECT_NEAR(centre.at(0).at(1).value<QGeoCoordinate>().latitude(), 55.505, 1e-6);
    // Centring is no request of the editing dropdown, which opens on that signal.
    EXPECT_EQ(visible.count(), 0);
}

TEST_F(BoundaryBackendTest, ImportBlocksTheApplicationAndReportsNewItems)
{
    QSignalSpy created(&backend, &BoundaryBackend::boundaryCreated);
    QSignalSpy imported(&backend, &BoundaryBackend::boundaryImported);
    // Watches from before the failed import, so the single signal expected at the end also shows
    // that the failure changed no count.
    QSignalSpy counted(&layer, &BoundaryLayer::numBoundariesChanged);

    // Points are no areas: nothing is imported and the failure is reported.
    backend.importBoundaries(QUrl::fromLocalFile(writePointFile()));
    EXPECT_TRUE(notifications.published.isEmpty()); // the file is read on a worker
    // Runs the event loop until the worker has reported back, for at most ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(notifications.published.size(), 1, 10000);
    EXPECT_EQ(created.count(), 0);
    EXPECT_EQ(layer.numBoundaries(), 0);
    // A failed import must release the busy state as well, or the application would stay blocked.
    EXPECT_TRUE(busyStateReleased());

    const int savesBefore = saves;
    backend.importBoundaries(QUrl::fromLocalFile(writeFieldsFile()));
    QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, 10000);
    // boundaryCreated comes once per import and carries the number of new items, whereas
    // boundaryImported comes once for each item and carries its id.
    EXPECT_EQ(created.at(0).at(0).toInt(), 2);
    EXPECT_EQ(layer.numBoundaries(), 2);
    ASSERT_EQ(imported.count(), 2);
    for (const auto& args : imported)
        EXPECT_NE(layer.findBoundaryItem(args.at(0).toUuid()), nullptr);
    // The count goes from 0 to 2 in one step, with one signal and not one per item.
    EXPECT_EQ(counted.count(), 1);
    EXPECT_GT(saves, savesBefore);
    // Unnamed features are named after the file.
    EXPECT_TRUE(layer.boundaryItems().first()->displayName().startsWith(QStringLiteral("fields")));
    EXPECT_TRUE(busyStateReleased());
    EXPECT_FALSE(busy.isBlocked());
}

TEST_F(BoundaryBackendTest, FilesWithoutCoordinateSystemAreReadAsWgs84OnlyWhenTheUserAgrees)
{
    TILLORA_REQUIRE_SHARED_DATA(source, "fiboa_fields/de_nrw_example.geojson");
    // An ampersand must be escaped in XML, the format of a .vrt file, so this name also tests how
    // the path is written there.
    const std::string shapefile = (temp.path() / "Fields & Crops.shp").string();
    ASSERT_TRUE(corv::geometryio::writeShapeFile(shapefile, corv::geometryio::readVectorFile(source.string())));
    // The .prj file next to a shapefile holds its coordinate system; without it the import cannot
    // know one and has to ask.
    QFile::remove(QString::fromStdString((temp.path() / "Fields & Crops.prj").string()));
    const QString virtualFile = ApplicationPaths::tempPath() + QStringLiteral("Fields & Crops.vrt");

    QSignalSpy created(&backend, &BoundaryBackend::boundaryCreated);
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(shapefile));
    backend.importBoundaries(url);
    // The question is there as soon as the call returns, unlike the results of the worker, so no
    // waiting is needed.
    ASSERT_EQ(notifications.published.size(), 1);
    EXPECT_EQ(notifications.published.last()->code, notification::Code::CONFIRM_WGS84_VECTOR_DATA_SRS);
    EXPECT_EQ(layer.numBoundaries(), 0);
    // The application is not blocked while the question is open, otherwise the user could not
    // answer it.
    EXPECT_TRUE(busyStateReleased());

    notifications.answer(notification::OK);
    // The import reads the virtual WGS 84 file in the temporary folder.
    EXPECT_TRUE(QFile::exists(virtualFile)) << virtualFile.toStdString();
    QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, 10000);
    EXPECT_GT(layer.numBoundaries(), 0);
    // The virtual file goes with the finished import and the answered question.
    notifications.published.clear();
    // Both the recorder and the service have to let go of the question, since the file lives as
    // long as the question does.
    NotificationService::clear();
    EXPECT_FALSE(QFile::exists(virtualFile));
}
