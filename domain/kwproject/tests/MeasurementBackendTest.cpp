/*
 * Drives the measuring tool through its states: entering picks a geometry type, adding points
 * builds an item and starts measuring, and blocking, restarting or leaving discards the item.
 * Signal spies count the announcements, so the tests also catch signals sent without a change. The
 * cursor on the shared map service shows whether measuring is active. Two further tests cover
 * handing the item to a caller and reporting an invalid one.
 */
#include "kwproject/services/MeasurementBackend.h"

#include "NotificationRecorder.h"
#include "kwmap/MapService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using application::GeometryType;
using State = MeasurementBackend::State;

namespace {
// The spies connect to the backend as they are built, so they must be declared after it. They
// count from the moment the fixture exists.
struct Fixture {
    MapService map;
    MeasurementBackend backend{&map};
    QSignalSpy stateSpy{&backend, &MeasurementBackend::measurementStateChanged};
    QSignalSpy itemSpy{&backend, &MeasurementBackend::measurementItemChanged};
    QSignalSpy typeSpy{&backend, &MeasurementBackend::geometryTypeChanged};
};
const QGeoCoordinate kFirst(55.0, 9.0);
} // namespace

TEST(MeasurementBackendTest, MeasuringFlowSetsStatesItemsAndCursor)
{
    Fixture f;
    f.map.setMapCursor(Qt::ArrowCursor);
    f.backend.enterMeasurementMode(GeometryType::POLYGON);
    EXPECT_EQ(f.typeSpy.count(), 1);
    EXPECT_EQ(f.stateSpy.count(), 0); // already DEFAULT
    f.backend.addMeasurement(kFirst);
    f.backend.addMeasurement(kFirst.atDistanceAndAzimuth(50, 90));
    // Two points give two item signals but one state change, from DEFAULT to MEASURE.
    EXPECT_EQ(f.stateSpy.count(), 1);
    EXPECT_EQ(f.itemSpy.count(), 2);
    EXPECT_EQ(f.backend.measurementState(), State::MEASURE);
    EXPECT_EQ(f.map.mapCursor(), Qt::CrossCursor);
    ASSERT_NE(f.backend.measurementItem(), nullptr);
    EXPECT_EQ(f.backend.measurementItem()->type(), GeometryType::POLYGON);

    // Entering with the same type in DEFAULT and without an item emits nothing.
    f.backend.exitMeasurementMode();
    EXPECT_EQ(f.backend.measurementItem(), nullptr);
    EXPECT_EQ(f.backend.measurementState(), State::DEFAULT);
    // Leaving keeps the geometry type, so entering with POLYGON again has nothing to change. The
    // counts are stored because leaving itself emits signals.
    const auto states = f.stateSpy.count(), items = f.itemSpy.count(), types = f.typeSpy.count();
    f.backend.enterMeasurementMode(GeometryType::POLYGON);
    EXPECT_EQ(f.stateSpy.count(), states);
    EXPECT_EQ(f.itemSpy.count(), items);
    EXPECT_EQ(f.typeSpy.count(), types);
}

TEST(MeasurementBackendTest, BlockedMeasuringIgnoresClicksAndKeepsTheCursor)
{
    Fixture f;
    f.backend.enterMeasurementMode(GeometryType::LINE);
    f.backend.addMeasurement(kFirst);
    f.backend.blockMeasurement();
    EXPECT_EQ(f.backend.measurementState(), State::BLOCKED);
    EXPECT_EQ(f.backend.measurementItem(), nullptr);
    // The hand differs from the cross used for measuring, so a click that wrongly got through
    // would show in the cursor.
    f.map.setMapCursor(Qt::PointingHandCursor);
    f.stateSpy.clear();
    f.itemSpy.clear();
    f.backend.addMeasurement(kFirst);
    EXPECT_EQ(f.stateSpy.count(), 0);
    EXPECT_EQ(f.itemSpy.count(), 0);
    EXPECT_EQ(f.map.mapCursor(), Qt::PointingHandCursor);
    // Restarting lifts the block and returns to DEFAULT with the type chosen earlier, ready for a
    // first point.
    f.backend.restartMeasurement();
    EXPECT_EQ(f.backend.measurementState(), State::DEFAULT);
    EXPECT_EQ(f.backend.geometryType(), GeometryType::LINE);
    EXPECT_EQ(f.map.mapCursor(), Qt::CrossCursor);
}

TEST(MeasurementBackendTest, TakenMeasurementBelongsToTheCaller)
{
    Fixture f;
    EXPECT_EQ(f.backend.takeMeasurementItem(), nullptr);
    f.backend.enterMeasurementMode(GeometryType::LINE);
    f.backend.addMeasurement(kFirst);
    // The backend lets go of the item, and without a QObject parent nothing but this pointer
    // deletes it.
    std::unique_ptr<MeasurementItem> taken(f.backend.takeMeasurementItem());
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->parent(), nullptr);
    EXPECT_EQ(f.backend.measurementItem(), nullptr);
}

TEST(MeasurementBackendTest, ValidationReportsOnlyInvalidMeasurements)
{
    NotificationRecorder shown;
    Fixture f;
    // With no item the answer is false, but no message is shown.
    EXPECT_FALSE(f.backend.validateMeasurementWithNotification());
    EXPECT_TRUE(shown.published.isEmpty());

    f.backend.enterMeasurementMode(GeometryType::POLYGON);
    f.backend.addMeasurement(kFirst);
    // One vertex is no area.
    EXPECT_FALSE(f.backend.validateMeasurementWithNotification());
    EXPECT_EQ(shown.codes(), QList<notification::Code>{notification::Code::FAILED_TO_CREATE_AREA});

    MeasurementItem* item = f.backend.measurementItem();
    // Together with the first point at index 0 these form a right triangle with 100 m legs, about
    // 5000 square metres, which is a valid area.
    item->addPoint(1, kFirst.atDistanceAndAzimuth(100, 90));
    item->addPoint(2, kFirst.atDistanceAndAzimuth(100, 0));
    EXPECT_TRUE(f.backend.validateMeasurementWithNotification());
    // The count is still 1 from the earlier failure, so success adds no message.
    EXPECT_EQ(shown.published.size(), 1);
}
