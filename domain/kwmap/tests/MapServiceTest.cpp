/*
 * Checks the service that passes requests to the map views and reports back from them. It holds no
 * view: it emits request signals and learns a view's region and size from the sendViewport signal
 * sent in answer. The tests spy on the requests and, where an answer is needed, connect a FakeView
 * first. Map type and custom basemap address live in the shared MapSettings, so the test that
 * changes them puts the type back.
 */
#include "kwmap/MapService.h"
#include "kwmap/MapSettings.h"

#include <QGeoRectangle>
#include <QMetaClassInfo>
#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using application::MapPosition;
using application::MapType;

namespace {

// Answers viewport requests for one map position as a view does: at once.
struct FakeView {
    FakeView(MapService& service, MapPosition position, QGeoRectangle region, QSize size, double zoom)
    {
        // The values are captured by copy and the service is the connection's context, so the
        // answer works as long as the service lives and does not depend on the FakeView object.
        // Requests for the other position are ignored.
        QObject::connect(&service, &MapService::requestViewport, &service, [=, &service](MapPosition map) {
            if (map == position)
                emit service.sendViewport(position, region, size, region.center(), zoom);
        });
    }
};

} // namespace

TEST(MapService, ZoomIsRelativeToTheLastReport)
{
    MapService service;
    QSignalSpy zoom(&service, &MapService::requestZoomMap);
    // Nothing has been reported yet, so the step counts from 0 and asks for level 1. After the
    // report of 15.5 the same step asks for 16.5, even though the report came from the right map
    // and the request is for the left.
    service.zoomMap(MapPosition::LEFT, 1);
    emit service.mapZoomLevelChanged(MapPosition::RIGHT, QGeoRectangle(), QGeoCoordinate(), 15.5);
    service.zoomMap(MapPosition::LEFT, 1);
    ASSERT_EQ(zoom.count(), 2);
    EXPECT_FLOAT_EQ(zoom.at(0).at(1).toFloat(), 1.0f);
    EXPECT_FLOAT_EQ(zoom.at(1).at(1).toFloat(), 16.5f);
}

TEST(MapService, MapTypeIsPersistedOnChange)
{
    // Set before the service is made, so that the first setMapType below repeats the current type
    // and must neither announce nor store anything.
    MapSettings::instance()->setMapType(MapType::SATELLITE);
    MapService service;
    QSignalSpy type(&service, &MapService::mapTypeChanged);
    QSignalSpy custom(&service, &MapService::customBasemapActiveChanged);
    QSignalSpy stored(MapSettings::instance(), &MapSettings::mapTypeChanged);
    service.setMapType(MapType::SATELLITE);
    EXPECT_EQ(type.count(), 0);
    EXPECT_EQ(stored.count(), 0);
    service.setMapType(MapType::CUSTOM);
    EXPECT_EQ(type.count(), 1);
    EXPECT_EQ(custom.count(), 1);
    EXPECT_EQ(MapSettings::instance()->mapType(), MapType::CUSTOM);
    // The custom basemap is active only while the type is CUSTOM and an address is set; clearing
    // the address ends it without a change of type.
    MapSettings::instance()->setCustomBasemapUrl("http://127.0.0.1:1/{z}/{x}/{y}.png");
    EXPECT_TRUE(service.customBasemapActive());
    MapSettings::instance()->setCustomBasemapUrl("");
    EXPECT_FALSE(service.customBasemapActive());
    MapSettings::instance()->setMapType(MapType::SATELLITE);
}

TEST(MapService, MarginsAreAlwaysAnnounced)
{
    MapService service;
    QSignalSpy margins(&service, &MapService::visibleMapMarginsChanged);
    // Equal margins are announced again, unlike an equal map type.
    service.setVisibleMapMargins(1, 2, 3, 4);
    service.setVisibleMapMargins(1, 2, 3, 4);
    EXPECT_EQ(margins.count(), 2);
}

TEST(MapService, ViewportCallbackRunsOnce)
{
    MapService service;
    const QGeoRectangle region(QGeoCoordinate(47.0, 8.0), QGeoCoordinate(46.9, 8.2));
    FakeView left(service, MapPosition::LEFT, region, {800, 600}, 12);
    FakeView right(service, MapPosition::RIGHT, region, {400, 600}, 12);
    int calls = 0;
    QSize seen;
    // The view answers during this call, so the callback has run when it returns and may capture
    // locals by reference. The two views differ in width, so the size shows which one answered.
    service.withViewport(MapPosition::LEFT, &service, [&](const QGeoShape&, QSize size, const QGeoCoordinate&, double) {
        ++calls;
        seen = size;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, QSize(800, 600));
    // The right view answers this request as well, but the finished callback must not run again.
    emit service.requestViewport(MapPosition::RIGHT);
    EXPECT_EQ(calls, 1);
}

TEST(MapService, BoundsVisibility)
{
    MapService service;
    const QGeoRectangle view(QGeoCoordinate(47.10, 8.00), QGeoCoordinate(47.00, 8.20));
    FakeView left(service, MapPosition::LEFT, view, {800, 600}, 12);
    QSignalSpy visible(&service, &MapService::animatedBoundsVisible);
    QSignalSpy centre(&service, &MapService::requestCenterMap);
    QSignalSpy move(&service, &MapService::requestMoveMap);

    // Inside and clear of the margins: announced at once, no request.
    service.animateMapUntilBoundsVisible(QGeoRectangle(QGeoCoordinate(47.06, 8.08), QGeoCoordinate(47.04, 8.12)),
                                         {0, 0}, {0, 0});
    EXPECT_EQ(visible.count(), 1);
    EXPECT_EQ(centre.count() + move.count(), 0);

    // A single point outside: centred a sixth of the view height south of it.
    const QGeoCoordinate point(47.5, 8.5);
    // The view is 0.1 degrees high, about 11.1 km, so the target lies about 1.85 km south of the
    // point. The point then appears a third of the way down the view instead of in its middle.
    service.animateMapUntilBoundsVisible(point, point, {0, 0}, {0, 0});
    ASSERT_EQ(centre.count(), 1);
    EXPECT_EQ(move.count(), 0);
    const auto target = centre.at(0).at(1).value<QGeoCoordinate>();
    const double sixth = view.topLeft().distanceTo(view.bottomLeft()) / 6;
    EXPECT_NEAR(point.distanceTo(target), sixth, 0.01);
    EXPECT_LT(target.latitude(), point.latitude());
    EXPECT_EQ(visible.count(), 1);
    // A request that moves the map is announced as visible only once the animation ends. The
    // announcement is used up by that, so a second end without a new request stays silent.
    service.animationIsOver();
    EXPECT_EQ(visible.count(), 2);
    service.animationIsOver();
    EXPECT_EQ(visible.count(), 2);

    // A rectangle outside: a widened move request.
    const QGeoRectangle away(QGeoCoordinate(48.0, 9.0), QGeoCoordinate(47.9, 9.1));
    // Must be set before the request, which widens its rectangle by the margins known at that
    // moment.
    service.setVisibleMapMargins(100, 0, 0, 0);
    service.animateMapUntilBoundsVisible(away, {0, 0}, {0, 0}, false);
    ASSERT_EQ(move.count(), 1);
    const auto widened = move.at(0).at(1).value<QGeoRectangle>();
    EXPECT_TRUE(widened.contains(away));
    EXPECT_LT(widened.topLeft().longitude(), away.topLeft().longitude()); // room for the left panel
}

TEST(MapService, MoveWithZoom)
{
    MapService service;
    QSignalSpy move(&service, &MapService::requestMoveMap);
    QSignalSpy zoom(&service, &MapService::requestZoomMap);
    QSignalSpy centre(&service, &MapService::requestCenterMap);
    // No view is connected yet, so this request cannot depend on a viewport answer.
    service.moveMapToBounds(MapPosition::LEFT, QGeoRectangle(QGeoCoordinate(1, 1), QGeoCoordinate(0, 2)), false);
    EXPECT_EQ(move.count(), 1); // no viewport needed

    const QGeoRectangle view(QGeoCoordinate(47.10, 8.00), QGeoCoordinate(47.00, 8.20));
    FakeView left(service, MapPosition::LEFT, view, {800, 600}, 12);
    // With an invalid coordinate the service asks for zoom and centre separately and for no move,
    // so the next move request is the second one.
    service.moveMapToCoordinateWithZoom(MapPosition::LEFT, QGeoCoordinate(), 14);
    EXPECT_EQ(zoom.count(), 1);
    EXPECT_EQ(centre.count(), 1);
    const QGeoCoordinate c(47.05, 8.1);
    service.moveMapToCoordinateWithZoom(MapPosition::LEFT, c, 13);
    ASSERT_EQ(move.count(), 2);
    const auto target = move.at(1).at(1).value<QGeoRectangle>();
    // One zoom level in: half the width and height around the coordinate.
    EXPECT_NEAR(target.center().distanceTo(c), 0.0, 5.0);
    // From level 12 to 13 the scale doubles, so a view about 15.1 km wide shrinks to about 7.6 km.
    // The two top edges lie on different latitudes, where a degree of longitude differs by a few
    // metres over this width; the tolerance covers that.
    EXPECT_NEAR(target.topLeft().distanceTo(target.topRight()), view.topLeft().distanceTo(view.topRight()) / 2, 20);
}

TEST(MapService, MetaObjectIsAnAnonymousElementWithItsPropertiesInOrder)
{
    const QMetaObject& meta = MapService::staticMetaObject;
    const int info = meta.indexOfClassInfo("QML.Element");
    ASSERT_GE(info, 0);
    EXPECT_STREQ(meta.classInfo(info).value(), "anonymous");
    const std::vector<const char*> names = {"animationEnabled", "hoverEnabled", "zoomLevel", "mapCursor", "mapType"};
    // Pins the names and order of the first five properties; further ones may follow.
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_STREQ(meta.property(meta.propertyOffset() + static_cast<int>(i)).name(), names[i]) << i;
}
