#include "kwproject/models/MultiPointGeometryItem.h"

#include "kwmap/MapService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

using application::GeometryType;
using application::MapPosition;

struct MultiPointGeometryItemTestAccess {
    static void waitForBuild(const MultiPointGeometryItem& item) { item.waitForBuild(); }
    static void transfer(MultiPointGeometryItem& item, EditableGeometryItem* target, std::function<void()> callback)
    {
        item.asyncTransferOfGeometry(target, std::move(callback));
    }
};

namespace {
constexpr double kZoom = 18.0;
const QGeoCoordinate kOrigin(46.8, -91.99);

// Points 100 m apart going east; `gap` adds one polygon of two vertices at that position.
std::unique_ptr<GeometryItem> points(int count, int gap = -1)
{
    auto item = std::make_unique<GeometryItem>(GeometryType::MULTIPOINT);
    QList<QGeoPolygon> polygons;
    for (int i = 0; i < count; ++i) {
        const QGeoCoordinate p = kOrigin.atDistanceAndAzimuth(100.0 * i, 90);
        if (i == gap) {
            polygons.append(QGeoPolygon(QList<QGeoCoordinate>{p, p.atDistanceAndAzimuth(5, 0)}));
        } else {
            polygons.append(QGeoPolygon(QList<QGeoCoordinate>{p}));
        }
    }
    item->setGeoPolygonsSilently(polygons);
    return item;
}

void settle(MultiPointGeometryItem& item)
{
    MultiPointGeometryItemTestAccess::waitForBuild(item);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

double pixels(double n) { return n * helpers::geometry::metersPerPixel(float(kOrigin.latitude()), float(kZoom)); }
} // namespace

TEST(MultiPointGeometryItemTest, IndexIsBuiltFromSingleVertexPolygonsKeepingTheirPositions)
{
    const auto source = points(5, 2);
    MultiPointGeometryItem item;
    QSignalSpy treeChanges(&item, &MultiPointGeometryItem::multiPointTreeChanged);
    item.setGeometry(source.get());
    settle(item);
    EXPECT_EQ(treeChanges.count(), 1);
    EXPECT_EQ(item.pointsCount(), 4);
    EXPECT_EQ(item.polygonsCount(), 4);
    EXPECT_FALSE(item.modified());
    QList<int> ids;
    for (const auto& object : item.multiPointTree()->allObjects()) {
        ids.append(object.second);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{0, 1, 3, 4}));
    // The next point added gets the id after the polygon count.
    EXPECT_EQ(item.addTreePoint(kOrigin.atDistanceAndAzimuth(1000, 0)), 6);
    EXPECT_TRUE(item.modified());
    EXPECT_TRUE(item.containsTreePoint(kOrigin));
    item.removeTreePoint(kOrigin, 0);
    EXPECT_FALSE(item.containsTreePoint(kOrigin));
}

TEST(MultiPointGeometryItemTest, GeometryChangeRebuildsOnlyWhenAskedTo)
{
    const auto first = points(3);
    const auto second = points(7);
    MultiPointGeometryItem item;
    item.setResetOnGeometryChange(false);
    item.setGeometry(first.get()); // empty index: built
    settle(item);
    EXPECT_EQ(item.pointsCount(), 3);
    const auto tree = item.multiPointTree();
    item.addTreePoint(kOrigin.atDistanceAndAzimuth(50, 0));
    EXPECT_TRUE(item.modified());
    item.setGeometry(second.get());
    settle(item);
    EXPECT_EQ(item.multiPointTree(), tree);
    EXPECT_EQ(item.pointsCount(), 4);
    EXPECT_FALSE(item.modified()); // the watch was re-armed

    item.setResetOnGeometryChange(true);
    item.setGeometry(first.get());
    settle(item);
    EXPECT_NE(item.multiPointTree(), tree);
    EXPECT_EQ(item.pointsCount(), 3);

    item.setGeometry(nullptr);
    settle(item);
    EXPECT_EQ(item.multiPointTree(), nullptr);
    EXPECT_EQ(item.pointsCount(), 0);
    EXPECT_FALSE(item.geoBoundingBox().isValid());
}

TEST(MultiPointGeometryItemTest, PicksWithinRadiusPlusThreePixels)
{
    const auto source = points(3);
    MapService map;
    MapItemPicker picker(&map);
    auto item = std::make_unique<MultiPointGeometryItem>();
    item->setMapItemPicker(&picker);
    item->setRadiusInPixels(5);
    item->setGeometry(source.get());
    settle(*item);
    QSignalSpy selected(item.get(), &MultiPointGeometryItem::pointSelected);
    QSignalSpy mapClicks(&picker, &MapItemPicker::clickMap);
    QSignalSpy hovered(item.get(), &MultiPointGeometryItem::hoveredChanged);

    const QGeoCoordinate target = kOrigin.atDistanceAndAzimuth(100, 90);
    const QGeoCoordinate inside = target.atDistanceAndAzimuth(pixels(7), 0);
    const QGeoCoordinate outside = target.atDistanceAndAzimuth(pixels(9), 0);
    picker.processClick(MapPosition::LEFT, kZoom, inside, 1);
    ASSERT_EQ(selected.count(), 1);
    using Picked = std::pair<QGeoCoordinate, int>;
    EXPECT_EQ(selected.first().at(0).value<Picked>().second, 1);
    picker.processClick(MapPosition::LEFT, kZoom, inside, 2); // right button: not consumed
    picker.processClick(MapPosition::LEFT, kZoom, outside, 1);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(mapClicks.count(), 2);

    picker.setDefaultMapCursor(Qt::ArrowCursor);
    picker.processPositionChanged(kZoom, inside);
    EXPECT_TRUE(item->hovered());
    EXPECT_EQ(map.mapCursor(), Qt::PointingHandCursor);
    picker.processPositionChanged(kZoom, outside);
    EXPECT_FALSE(item->hovered());
    EXPECT_EQ(map.mapCursor(), Qt::ArrowCursor);
    EXPECT_EQ(hovered.count(), 2);

    // A destroyed item has left the picker.
    item.reset();
    picker.processClick(MapPosition::LEFT, kZoom, inside, 1);
    EXPECT_EQ(mapClicks.count(), 3);
}

TEST(MultiPointGeometryItemTest, BoxMarginMovesAndTransferBack)
{
    const auto source = points(3);
    MultiPointGeometryItem item;
    item.setGeometry(source.get());
    settle(item);
    const QGeoRectangle plain = item.geoBoundingBox();
    QSignalSpy pointsChanges(&item, &GeometryItem::pointsChanged);
    item.setBoundingBoxMargin(10);
    EXPECT_EQ(pointsChanges.count(), 1);
    const QGeoRectangle grown = item.geoBoundingBox();
    EXPECT_NEAR(plain.topLeft().distanceTo(QGeoCoordinate(grown.topLeft().latitude(), plain.topLeft().longitude())),
                10.0, 0.01);

    EditableGeometryItem target(GeometryType::MULTIPOINT);
    int calls = 0;
    MultiPointGeometryItemTestAccess::transfer(item, &target, [&] { ++calls; });
    EXPECT_EQ(calls, 1); // not modified: nothing copied
    EXPECT_EQ(target.polygonsCount(), 0);

    item.movePoints(0.001, 0.0);
    EXPECT_TRUE(item.modified());
    MultiPointGeometryItemTestAccess::transfer(item, &target, [&] { ++calls; });
    QElapsedTimer waited;
    waited.start();
    while (calls < 2 && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    ASSERT_EQ(calls, 2);
    ASSERT_EQ(target.polygonsCount(), 3);
    QList<double> latitudes;
    for (const auto& polygon : target.geoPolygons()) {
        latitudes.append(polygon.perimeter().first().latitude());
    }
    for (double latitude : latitudes) {
        EXPECT_NEAR(latitude, kOrigin.latitude() + 0.001, 1e-6);
    }
}
