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
        joined.service.widenedForMargins(away, {}, QSize(800, 600)));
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
