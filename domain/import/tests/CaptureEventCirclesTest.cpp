/*
 * Drives the circle backend through reports built in memory, so no map widget or image file is
 * needed. A report is handed over by address, recompute places the circles for a zoom level, and
 * selection and highlighting then answer in terms of the captures' indices and file paths. Reports
 * are declared before the backend that is given their address, so they outlive it. The last test
 * also plays the map's side of the service by answering viewport requests itself.
 */
#include "import/CaptureEventCircleRenderBackend.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwmap/MapService.h"

#include "ReportRecords.h"

#include <QGeoRectangle>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

corv::pipeline::DatasetReport::CaptureData capture(double latitude, double longitude, double altitude, QStringList paths)
{
    return reportRecords::capture(latitude, longitude, altitude, paths);
}

// The coordinate `dx` pixels east of `c` at the zoom level.
QGeoCoordinate east(const QGeoCoordinate& c, double dx, double zoom)
{
    // The Web Mercator world is 256 * 2^zoom pixels wide, hence the exponent zoom + 8. At zoom 19
    // one pixel is 360 / 2^27, about 0.0000027 degrees, whatever the latitude, so 8 pixels are
    // about 0.0000215 degrees.
    return QGeoCoordinate(c.latitude(), c.longitude() + dx * 360.0 / std::pow(2.0, zoom + 8.0));
}

} // namespace

TEST(CaptureEventCircles, StatesOriginAndSelectionRadius)
{
    corv::pipeline::DatasetReport report;
    report.captures.push_back(capture(45.0, 8.0, 300.0, {"/f/a.JPG"}));
    // This event lies 0.0001 degrees, about 37 pixels at zoom 19, east of the first, so the probes
    // 8 and 9 pixels out cannot pick it by mistake. If it counted towards the origin, the latitude
    // there would move far beyond the 1e-9 tolerance.
    report.captures.push_back(capture(45.0001, 8.0001, qQNaN(), {"/f/b.JPG", "/f/b2.TIF"}));
    report.captures.push_back(capture(0.0, 0.0, 100.0, {"/f/c.JPG"}));
    CaptureEventCircleRenderBackend circles(nullptr);
    circles.setDatasetReport(&report);
    circles.recompute(19.0); // as the map reports its zoom level
    using State = CaptureEventCircleRenderBackend::CircleState;
    ASSERT_EQ(circles.circleStates().size(), 3u);
    EXPECT_EQ(circles.circleStates()[0], State::NONE);
    EXPECT_EQ(circles.circleStates()[1], State::ALTITUDE_NAN);
    EXPECT_EQ(circles.circleStates()[2], State::INVALID_LOCATION);
    // Only the usable event makes the origin.
    EXPECT_NEAR(circles.origin().latitude(), 45.0, 1e-9);
    EXPECT_EQ(circles.circleCentres()[0], QPoint(0, 0));

    const QGeoCoordinate first(45.0, 8.0);
    // An invalid position selects nothing.
    EXPECT_FALSE(circles.selectEvent(QGeoCoordinate()));
    EXPECT_EQ(circles.selectedEvent().index, -1);
    EXPECT_TRUE(circles.selectEvent(east(first, 8.0, 19.0)));
    EXPECT_EQ(circles.selectedEvent().index, 0);
    // The radius is inclusive at 8 pixels and ends before 9. A miss also drops the earlier
    // selection, which is why the index must return to -1.
    EXPECT_FALSE(circles.selectEvent(east(first, 9.0, 19.0)));
    EXPECT_EQ(circles.selectedEvent().index, -1);

    // The event at (0, 0) lies far away; select it through its own position.
    EXPECT_TRUE(circles.selectEvent(QGeoCoordinate(0.0, 0.0)));
    EXPECT_EQ(circles.selectedEvent().errorReason, "Invalid location");
    EXPECT_EQ(circles.selectedEvent().coordinate, QGeoCoordinate(0.0, 0.0, 100.0));
    EXPECT_EQ(circles.selectedCaptureEventPaths(), QStringList{"/f/c.JPG"});
}

TEST(CaptureEventCircles, HighlightPolygonFollowsTheMouseAndCollectsEvents)
{
    corv::pipeline::DatasetReport report;
    report.captures.push_back(capture(45.0, 8.0, 300.0, {"/f/a.JPG"}));
    report.captures.push_back(capture(45.001, 8.001, 300.0, {"/f/b.JPG"}));
    CaptureEventCircleRenderBackend circles(nullptr);
    circles.setDatasetReport(&report);
    circles.recompute(18.0);
    const QGeoCoordinate p(44.9995, 7.9995), q(44.9995, 8.0005), r(45.0005, 8.0005), s(45.0005, 7.9995);
    circles.setHighlightPreview(p);
    circles.appendHighlight(q);
    circles.setHighlightPreview(r);
    circles.appendHighlight(s);
    // The preview vertex follows the mouse and stays last, while appended vertices go in before
    // it. The preview r therefore ends up behind s, and the first preview p leaves no trace. Event
    // a lies on the middle of the edge from q to s and is expected to count as inside.
    EXPECT_EQ(circles.highlightGeoPolygon().perimeter(), (QList<QGeoCoordinate>{q, s, r}));
    EXPECT_EQ(circles.highlightedCaptureEventPaths(), QStringList{"/f/a.JPG"});
    circles.clearHighlight();
    EXPECT_TRUE(circles.highlightedCaptureEventPaths().isEmpty());
}

TEST(CaptureEventCircles, NoUsablePositionDrawsNothing)
{
    corv::pipeline::DatasetReport report;
    report.captures.push_back(capture(qQNaN(), qQNaN(), 0.0, {"/f/a.JPG"}));
    CaptureEventCircleRenderBackend circles(nullptr);
    circles.setDatasetReport(&report);
    EXPECT_FALSE(circles.origin().isValid());
    EXPECT_TRUE(circles.circleCentres().empty());
    EXPECT_FALSE(circles.selectEvent(QGeoCoordinate(1.0, 1.0)));
}

TEST(CaptureEventCircles, FirstReportShowsEveryEventClearOfTheSidebars)
{
    // The left sidebar covers 400 px of a 1200 x 800 map, the right one 30 px.
    MapService maps;
    maps.setVisibleMapMargins(400, 10, 30, 10);
    const QGeoRectangle shown(QGeoCoordinate(45.01, 7.99), QGeoCoordinate(44.99, 8.01));
    // The connection is direct, so the reply arrives inside the backend's own request, before
    // setDatasetReport returns.
    QObject::connect(&maps, &MapService::requestViewport, &maps, [&](application::MapPosition map) {
        emit maps.sendViewport(map, shown, QSize(1200, 800), shown.center(), 15.0);
    });
    QSignalSpy moves(&maps, &MapService::requestMoveMap);
    corv::pipeline::DatasetReport report;
    report.captures.push_back(capture(45.0, 8.0, 300.0, {"/f/a.JPG"}));
    report.captures.push_back(capture(45.001, 8.002, 300.0, {"/f/b.JPG"}));
    CaptureEventCircleRenderBackend circles(&maps);
    circles.setDatasetReport(&report);
    ASSERT_EQ(moves.count(), 1);
    const auto target = moves.at(0).at(1).value<QGeoRectangle>();
    // Every event lies inside, and the rectangle reaches farther west (under the wide sidebar)
    // than east, so the events show in the uncovered part.
    EXPECT_TRUE(target.contains(QGeoCoordinate(45.0, 8.0)));
    EXPECT_TRUE(target.contains(QGeoCoordinate(45.001, 8.002)));
    const double west = 8.0 - target.topLeft().longitude();
    const double east = target.bottomRight().longitude() - 8.002;
    // West is measured from the westernmost event and east from the easternmost, so the two values
    // are pure margins. Sidebars of 400 and 30 pixels make the western one clearly larger, and a
    // factor of 3 leaves room for padding.
    EXPECT_GT(west, 3 * east);
    // A later report (images removed) keeps the map where it is.
    report.captures.pop_back();
    circles.setDatasetReport(&report);
    EXPECT_EQ(moves.count(), 1);
}
