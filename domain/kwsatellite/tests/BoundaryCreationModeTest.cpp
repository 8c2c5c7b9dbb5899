/*
 * Drives the satellite service's boundary drawing through real project state changes: a test
 * starts the mode, draws points on the project's boundary back end and checks the status code, the
 * screen returned to and whether a boundary counts as entered. Two further tests leave the service
 * out and work directly on the listener that relays edits and on the handler that validates sizes.
 * The service is a shared instance, so the fixture resets its mode after each test. Results that
 * arrive through the event loop are checked only after settle().
 */
#include "SatelliteProjectFixture.h"

#include "kwsatellite/api/Records.h"
#include "kwsatellite/helpers/BoundaryCreationMessageHandler.h"
#include "kwsatellite/services/BoundaryChangeListener.h"
#include "kwsatellite/services/BoundaryCreationModeBackend.h"
#include "kwsatellite/services/SatelliteService.h"

#include "core/StatusMessageService.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/services/BoundaryBackend.h"

#include <QSignalSpy>

namespace kwsatellite::services {
// The boundary creation mode the service holds.
struct SatelliteServiceProbe {
    static BoundaryCreationModeBackend* boundaryCreationMode(const SatelliteService& service)
    {
        // Ownership stays with the service, and the result is null while it holds no mode, so
        // tests start a mode before passing this pointer on.
        return service.m_boundaryCreationMode.get();
    }
};
// The mode's last status and whether its drawing is under way.
struct BoundaryCreationModeProbe {
    static statusMessage::Code statusMessageCode(const BoundaryCreationModeBackend* mode) { return mode->statusMessageCode; }
    // Active means that a message handler exists, not merely that the mode does: after drawing has
    // finished the service can still hold a mode for which this is false. The pointer is
    // dereferenced, so it must not be null.
    static bool isActive(const BoundaryCreationModeBackend* mode) { return mode->m_messageHandler != nullptr; }
};
} // namespace kwsatellite::services

using application::ProjectState;
using kwsatellite::Resolution;
using kwsatellite::services::SatelliteService;
using statusMessage::Code;

// Reads the item's own verdict on its size, which the tests check alongside the status code so
// that the two cannot drift apart.
struct EditableGeometryItemTestAccess {
    static bool areaSizeValid(const EditableGeometryItem& item) { return item.areaSizeValid(); }
};

namespace {

class BoundaryCreationModeTest : public SatelliteProjectTest {
protected:
    void SetUp() override
    {
        SatelliteProjectTest::SetUp();
        kwsatellite::api::setCurrentSettings({});
        // The receiver member is the connection's context object, so the connection ends with the
        // fixture and the longer-lived message service cannot call into a destroyed test. A null
        // message is recorded as NONE, which lets tests read a cleared message as an ordinary list
        // entry.
        QObject::connect(StatusMessageService::instance(), &StatusMessageService::statusMessageChanged, &receiver,
                         [this](StatusMessageDataPtr message) { shown.append(message ? message->code : Code::NONE); });
    }
    void TearDown() override
    {
        // Must come before the base teardown: the mode works on the project, and the shared
        // service would otherwise carry it into the next test.
        SatelliteService::instance()->resetBoundaryCreationMode();
        SatelliteProjectTest::TearDown();
    }

    void settle()
    {
        // One pass may run a queued call that posts another, so several passes are made to let
        // such chains finish.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // Starts drawing a square of about `side` metres at 55.5 N and returns its geometry.
    EditableGeometryItem* drawSquare(double side)
    {
        BoundaryBackend* backend = project()->boundaryBackend();
        // Converts metres to degrees with about 111320 m per degree; a degree of longitude shrinks
        // with the cosine of the latitude, about 0.566 here. A side of 400 m gives roughly 0.00359
        // degrees of latitude and 0.00634 of longitude.
        const double dLat = side / 111320.0;
        const double dLon = side / (111320.0 * std::cos(55.5 * M_PI / 180.0));
        // This call places the first corner as point 0, which is why the additions below start at
        // index 1. The corners run clockwise from the north-west.
        backend->addBoundaryGeometry(QGeoCoordinate(55.5 + dLat, 9.5));
        EditableGeometryItem* shape = backend->editableBoundary()->geometry();
        shape->addPoint(1, QGeoCoordinate(55.5 + dLat, 9.5 + dLon));
        shape->addPoint(2, QGeoCoordinate(55.5, 9.5 + dLon));
        shape->addPoint(3, QGeoCoordinate(55.5, 9.5));
        return shape;
    }

    QObject receiver;
    QList<Code> shown;
};

} // namespace

TEST_F(BoundaryCreationModeTest, DrawingFromTheSatelliteScreenReturnsToItWithTheBoundary)
{
    project()->setProjectState(ProjectState::SATELLITE_IMPORT);
    SatelliteService* service = SatelliteService::instance();
    EXPECT_FALSE(service->hasBoundaryCreationMode());
    EXPECT_EQ(service->boundaryCreationResolution(), Resolution::STANDARD);

    service->startBoundaryCreation(Resolution::HIGH_RESOLUTION);
    ASSERT_TRUE(service->hasBoundaryCreationMode());
    EXPECT_EQ(service->boundaryCreationResolution(), Resolution::HIGH_RESOLUTION);
    EXPECT_EQ(project()->projectState(), ProjectState::BOUNDARY);
    BoundaryBackend* backend = project()->boundaryBackend();
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(backend->addingBoundary());
    EXPECT_TRUE(kwsatellite::services::BoundaryCreationModeProbe::isActive(kwsatellite::services::SatelliteServiceProbe::boundaryCreationMode(*service)));
    // Starting the mode is not enough for this flag; it turns true only once the boundary has been
    // finished, as checked below.
    EXPECT_FALSE(service->boundaryCreationEntered());

    // About 400 m square: within the high-resolution limits.
    EditableGeometryItem* shape = drawSquare(400.0);
    EXPECT_TRUE(EditableGeometryItemTestAccess::areaSizeValid(*shape));
    EXPECT_EQ(kwsatellite::services::BoundaryCreationModeProbe::statusMessageCode(kwsatellite::services::SatelliteServiceProbe::boundaryCreationMode(*service)), Code::NONE);
    backend->editGeometryFinish();
    backend->editBoundaryFinish();
    settle();
    EXPECT_EQ(project()->projectState(), ProjectState::SATELLITE_IMPORT);
    EXPECT_TRUE(service->boundaryCreationEntered());
    EXPECT_FALSE(kwsatellite::services::BoundaryCreationModeProbe::isActive(kwsatellite::services::SatelliteServiceProbe::boundaryCreationMode(*service)));

    service->resetBoundaryCreationMode();
    EXPECT_FALSE(service->hasBoundaryCreationMode());
    EXPECT_FALSE(service->boundaryCreationEntered());
}

TEST_F(BoundaryCreationModeTest, TooLargeBoundaryShowsItsMessageOnceAndFinishingClearsIt)
{
    project()->setProjectState(ProjectState::SATELLITE_IMPORT);
    SatelliteService* service = SatelliteService::instance();
    service->startBoundaryCreation(Resolution::HIGH_RESOLUTION);
    auto* mode = kwsatellite::services::SatelliteServiceProbe::boundaryCreationMode(*service);
    // Attached after the mode has started, so the count covers only changes caused by the drawing
    // and what follows.
    QSignalSpy codes(mode, &kwsatellite::services::BoundaryCreationModeBackend::statusMessageCodeChanged);
    BoundaryBackend* backend = project()->boundaryBackend();
    ASSERT_NE(backend, nullptr);

    // About 3 km square: 9 km², over the 800 ha limit.
    EditableGeometryItem* shape = drawSquare(3000.0);
    EXPECT_FALSE(EditableGeometryItemTestAccess::areaSizeValid(*shape));
    EXPECT_EQ(kwsatellite::services::BoundaryCreationModeProbe::statusMessageCode(mode), Code::BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD);
    // Validation runs as points are added, so the exact number of changes is left open and kept as
    // a baseline instead.
    const int changesAfterDrawing = codes.count();
    EXPECT_GE(changesAfterDrawing, 1);
    // A further point keeps the same code: no repeated change.
    shape->movePoint(1, shape->polygon(0).perimeter().at(1));
    // Point 1 was moved to the coordinate it already had, so the shape was touched while its
    // verdict stayed the same.
    EXPECT_EQ(codes.count(), changesAfterDrawing);
    settle();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.contains(Code::BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD));

    // Editing is ended by emitting the signal alone, without the two finishing calls of the
    // previous test. The mode still returns to the satellite screen, but no boundary counts as
    // entered.
    emit backend->editingFinished();
    settle();
    EXPECT_EQ(kwsatellite::services::BoundaryCreationModeProbe::statusMessageCode(mode), Code::NONE);
    EXPECT_EQ(shown.last(), Code::NONE);
    EXPECT_EQ(project()->projectState(), ProjectState::SATELLITE_IMPORT);
    EXPECT_FALSE(service->boundaryCreationEntered());

    // The mode is left once: a later end of editing changes nothing.
    const int before = codes.count();
    project()->setProjectState(ProjectState::DEFAULT);
    // The default state may have no boundary back end; in that case only the unchanged state and
    // count are checked.
    if (BoundaryBackend* later = project()->boundaryBackend())
        emit later->editingFinished();
    settle();
    EXPECT_EQ(codes.count(), before);
    EXPECT_EQ(project()->projectState(), ProjectState::DEFAULT);
}

TEST_F(BoundaryCreationModeTest, MissingBoundaryBackendReturnsToTheSatelliteScreen)
{
    project()->setProjectState(ProjectState::SATELLITE_IMPORT);
    // The back end disappears before the mode sees the state change.
    QObject::connect(project().get(), &Project::projectStateChanged, &receiver,
                     [this](ProjectState, ProjectState now) {
                         // Reacts to the boundary state alone, so the later return to the
                         // satellite screen passes through untouched.
                         if (now == ProjectState::BOUNDARY)
                             project()->setBoundaryBackend(nullptr);
                     });
    // Called after the connection above because Qt runs directly connected slots in the order they
    // were connected; the back end is therefore gone by the time the new mode looks for it.
    SatelliteService::instance()->startBoundaryCreation(Resolution::STANDARD);
    settle();
    EXPECT_EQ(project()->projectState(), ProjectState::SATELLITE_IMPORT);
    EXPECT_FALSE(kwsatellite::services::BoundaryCreationModeProbe::isActive(kwsatellite::services::SatelliteServiceProbe::boundaryCreationMode(*SatelliteService::instance())));
}

// What decides is the state from which the boundary state was entered: coming from the satellite
// import an edit is swallowed, coming from the default state it is relayed with its id.
TEST_F(BoundaryCreationModeTest, ListenerRelaysEditsOnlyOutsideTheSatelliteScreens)
{
    kwsatellite::services::BoundaryChangeListener listener(project());
    QSignalSpy modified(&listener, &kwsatellite::services::BoundaryChangeListener::boundaryModified);

    project()->setProjectState(ProjectState::SATELLITE_IMPORT);
    project()->setProjectState(ProjectState::BOUNDARY);
    ASSERT_NE(project()->boundaryBackend(), nullptr);
    emit project()->boundaryBackend()->boundaryModified(QUuid::createUuid());
    EXPECT_EQ(modified.count(), 0);

    project()->setProjectState(ProjectState::DEFAULT);
    project()->setProjectState(ProjectState::BOUNDARY);
    ASSERT_NE(project()->boundaryBackend(), nullptr);
    const QUuid id = QUuid::createUuid();
    emit project()->boundaryBackend()->boundaryModified(id);
    ASSERT_EQ(modified.count(), 1);
    EXPECT_EQ(modified.first().first().toUuid(), id);

    // Leaving the boundary state may replace or drop the back end. The old pointer is therefore
    // only compared, and used for emitting only if the project still holds that same object.
    BoundaryBackend* left = project()->boundaryBackend();
    project()->setProjectState(ProjectState::DEFAULT);
    if (project()->boundaryBackend() == left && left)
        emit left->boundaryModified(id);
    EXPECT_EQ(modified.count(), 1);
}

TEST_F(BoundaryCreationModeTest, AreaCheckAnswersNoneForABoxRejectedBeforeTheShapeHasAnArea)
{
    project()->setProjectState(ProjectState::BOUNDARY);
    BoundaryBackend* backend = project()->boundaryBackend();
    ASSERT_NE(backend, nullptr);
    kwsatellite::helpers::BoundaryCreationMessageHandler handler(backend, Resolution::STANDARD);
    QList<Code> codes;
    QObject::connect(&handler, &kwsatellite::helpers::BoundaryCreationMessageHandler::validationStatusChanged,
                     &receiver, [&](Code code) { codes.append(code); });
    // Connected before the drawing starts, so that the handler sees the shape from its first
    // point.
    handler.connectToBoundaryBackend();
    backend->addBoundaryStart();
    // Two points 5 m apart: a box side of 10 m or less and no area yet.
    backend->addBoundaryGeometry(QGeoCoordinate(55.5, 9.5));
    EditableGeometryItem* shape = backend->editableBoundary()->geometry();
    shape->addPoint(1, QGeoCoordinate(55.5, 9.50008));
    // Guards the call to last() below, which needs a non-empty list, and proves that a status was
    // announced even though it is NONE.
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.last(), Code::NONE);
    EXPECT_TRUE(EditableGeometryItemTestAccess::areaSizeValid(*shape));
    // A thin sliver with an area: the box check now fails.
    shape->addPoint(2, QGeoCoordinate(55.50001, 9.50004));
    // Despite its name, this code also covers a box that is too small: the triangle is about 5 m
    // wide and 1 m high.
    EXPECT_EQ(codes.last(), Code::BOUNDARY_BOUNDING_BOX_TOO_LARGE_FOR_SATELLITE_DOWNLOAD);
    EXPECT_FALSE(EditableGeometryItemTestAccess::areaSizeValid(*shape));

    handler.disconnectFromBoundaryBackend();
    const int before = codes.size();
    // Changes the shape again, to about 2 m high, so a handler that was still connected would have
    // something to validate.
    shape->addPoint(3, QGeoCoordinate(55.50002, 9.5));
    EXPECT_EQ(codes.size(), before);
}
