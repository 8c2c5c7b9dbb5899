// A map view joined to the map service: the service's requests move the view at once or glide
// there, and whoever waits for an area to come into view hears when the move is over.
#include "kwmap/MapService.h"
#include "kwmap/MapViewConnector.h"
#include "kwmapview/MapView.h"

#include <QGeoRectangle>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using application::MapPosition;

struct MapServiceTestAccess {
    static QGeoRectangle widenedForMargins(const QGeoRectangle& rectangle, const QMargins& margins, QSize viewport)
    {
        return MapService::widenedForMargins(rectangle, margins, viewport);
    }
};

namespace {

struct Joined {
    MapService service;
    MapView view;
    MapViewConnector connector{&service, &view, MapPosition::LEFT};

    Joined()
    {
        view.setSize(QSizeF(800, 600));
        view.setZoomLevel(12);
        view.setCenter(QGeoCoordinate(47.05, 8.10));
    }
};

const QGeoRectangle away(QGeoCoordinate(48.00, 9.00), QGeoCoordinate(47.90, 9.10));

} // namespace

// Without animation the view jumps and the area is announced visible at once: an edit panel that
// waits for its object to come into view then opens.
TEST(MapViewConnector, AJumpIsAnnouncedOverAtOnce)
{
    Joined joined;
    QSignalSpy visible(&joined.service, &MapService::animatedBoundsVisible);
    joined.service.animateMapUntilBoundsVisible(away, {0, 0}, {0, 0});
    EXPECT_TRUE(away.contains(joined.view.center()));
    EXPECT_TRUE(joined.view.visibleRegion().boundingGeoRectangle().contains(away.center()));
    EXPECT_EQ(visible.count(), 1);

    // A single point far away: centred near it, announced too.
    const QGeoCoordinate point(46.0, 7.0);
    joined.service.animateMapUntilBoundsVisible(point, point, {0, 0}, {0, 0});
    EXPECT_LT(joined.view.center().distanceTo(point), 20000.0);
    EXPECT_EQ(visible.count(), 2);
}

// Animated, the view glides over 400 ms and the announcement waits for the end of the glide.
TEST(MapViewConnector, AGlideEndsWhereItWasSentAndIsThenAnnounced)
{
    Joined joined;
    joined.connector.setAnimated(true);
    QSignalSpy visible(&joined.service, &MapService::animatedBoundsVisible);
    const QGeoCoordinate start = joined.view.center();
    const double startZoom = joined.view.zoomLevel();
    const auto [target, targetZoom] = joined.view.cameraFitting(
        MapServiceTestAccess::widenedForMargins(away, {}, QSize(800, 600)));
    joined.service.animateMapUntilBoundsVisible(away, {0, 0}, {0, 0});
    EXPECT_EQ(visible.count(), 0);
    EXPECT_LT(joined.view.center().distanceTo(start), 1.0); // nothing moved yet

    QTest::qWait(200);
    const QGeoCoordinate midway = joined.view.center();
    EXPECT_GT(midway.distanceTo(start), 1.0);
    EXPECT_GT(midway.distanceTo(target), 1.0);
    EXPECT_EQ(visible.count(), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return visible.count() == 1; }, 2000));
    EXPECT_LT(joined.view.center().distanceTo(target), 1.0);
    EXPECT_NEAR(joined.view.zoomLevel(), targetZoom, 1e-9);
    EXPECT_NE(joined.view.zoomLevel(), startZoom);
    EXPECT_TRUE(joined.view.visibleRegion().boundingGeoRectangle().contains(away.center()));
}

// Leaving the animated state mid-glide puts the view where it was headed.
TEST(MapViewConnector, StoppingTheAnimationFinishesTheMove)
{
    Joined joined;
    joined.connector.setAnimated(true);
    const QGeoCoordinate point(47.60, 8.60);
    emit joined.service.requestCenterMap(MapPosition::LEFT, point);
    emit joined.service.requestZoomMap(MapPosition::LEFT, 15.0f);
    joined.connector.setAnimated(false);
    EXPECT_LT(joined.view.center().distanceTo(point), 1.0);
    EXPECT_DOUBLE_EQ(joined.view.zoomLevel(), 15.0);
    // Requests for the other map leave this one alone.
    emit joined.service.requestCenterMap(MapPosition::RIGHT, QGeoCoordinate(40.0, 2.0));
    EXPECT_LT(joined.view.center().distanceTo(point), 1.0);
}

// The page's map can go before its join does (a closing project): leaving the animated state
// mid-glide then touches no view.
TEST(MapViewConnector, AGlideOutlivingItsViewEndsQuietly)
{
    MapService service;
    auto view = std::make_unique<MapView>();
    view->setSize(QSizeF(800, 600));
    view->setZoomLevel(12);
    view->setCenter(QGeoCoordinate(47.05, 8.10));
    MapViewConnector connector(&service, view.get(), MapPosition::LEFT);
    connector.setAnimated(true);
    emit service.requestCenterMap(MapPosition::LEFT, QGeoCoordinate(47.60, 8.60));
    emit service.requestZoomMap(MapPosition::LEFT, 15.0f);
    view.reset();
    connector.setAnimated(false);
    QTest::qWait(500); // the glides run out without a view
    SUCCEED();
}

namespace {

// The service with the number of receivers of its signals readable.
struct WatchedService : MapService {
    std::vector<int> receiverCounts() const
    {
        return {receivers(SIGNAL(requestViewport(application::MapPosition))),
                receivers(SIGNAL(requestMoveMap(application::MapPosition, QGeoRectangle))),
                receivers(SIGNAL(requestCenterMap(application::MapPosition, QGeoCoordinate))),
                receivers(SIGNAL(requestZoomMap(application::MapPosition, float))), receivers(SIGNAL(mapTypeChanged()))};
    }
};

} // namespace

// A join replaced on the same view (the right map's page joins its view first at the default
// position, then at its own) leaves none of its answers behind: the service's requests for the
// old position go unanswered, move nothing, and the requests for the new position are answered
// once, by the new join.
TEST(MapViewConnector, AJoinReplacedOnTheSameViewLeavesNoAnswerBehind)
{
    WatchedService service;
    MapView view;
    view.setSize(QSizeF(800, 600));
    view.setZoomLevel(12);
    view.setCenter(QGeoCoordinate(47.05, 8.10));
    const std::vector<int> unjoined = service.receiverCounts();
    ASSERT_EQ(unjoined[0], 0);
    auto join = std::make_unique<MapViewConnector>(&service, &view, MapPosition::LEFT);
    ASSERT_EQ(service.receiverCounts()[0], 1);
    join.reset();
    EXPECT_EQ(service.receiverCounts(), unjoined);

    join = std::make_unique<MapViewConnector>(&service, &view, MapPosition::RIGHT);
    QSignalSpy viewports(&service, &MapService::sendViewport);
    const QGeoCoordinate start = view.center();
    emit service.requestViewport(MapPosition::LEFT);
    emit service.requestMoveMap(MapPosition::LEFT, away);
    emit service.requestCenterMap(MapPosition::LEFT, QGeoCoordinate(40.0, 2.0));
    emit service.requestZoomMap(MapPosition::LEFT, 3.0f);
    EXPECT_EQ(viewports.count(), 0);
    EXPECT_LT(view.center().distanceTo(start), 1.0);
    EXPECT_DOUBLE_EQ(view.zoomLevel(), 12.0);

    emit service.requestViewport(MapPosition::RIGHT);
    ASSERT_EQ(viewports.count(), 1);
    EXPECT_EQ(viewports.at(0).at(0).value<MapPosition>(), MapPosition::RIGHT);
}

// The view can go before its join: the service's requests then reach no view and get no answer.
TEST(MapViewConnector, RequestsAfterTheViewWentAreLeftUnanswered)
{
    MapService service;
    auto view = std::make_unique<MapView>();
    view->setSize(QSizeF(800, 600));
    MapViewConnector connector(&service, view.get(), MapPosition::LEFT);
    view.reset();
    QSignalSpy viewports(&service, &MapService::sendViewport);
    emit service.requestViewport(MapPosition::LEFT);
    emit service.requestMoveMap(MapPosition::LEFT, away);
    emit service.requestCenterMap(MapPosition::LEFT, QGeoCoordinate(40.0, 2.0));
    emit service.requestZoomMap(MapPosition::LEFT, 3.0f);
    emit service.mapTypeChanged();
    EXPECT_EQ(viewports.count(), 0);
}
