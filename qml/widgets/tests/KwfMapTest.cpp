// The map view driven through a window as a user would: clicks, ctrl-clicks, double clicks,
// drags and hover moves, checked on the map's signals and its position.

#include "kwfwidgets/KwfMap.h"

#include "geogestures/QQuickGeoMapGestureArea.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { tillora::testing::guiApplication(); }
};
const auto* const registered = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// Records the map's signals in the order they come.
struct MapLog {
    std::vector<std::string> names;
    explicit MapLog(KwfMap* map)
    {
#define TILLORA_LOG(signal) QObject::connect(map, &KwfMap::signal, map, [this] { names.push_back(#signal); })
        TILLORA_LOG(clicked);
        TILLORA_LOG(clickedCtrlPressed);
        TILLORA_LOG(doubleClicked);
        TILLORA_LOG(panStarted);
        TILLORA_LOG(panFinished);
        TILLORA_LOG(positionChanged);
        TILLORA_LOG(mouseXChanged);
        TILLORA_LOG(mouseYChanged);
#undef TILLORA_LOG
    }
    int count(const std::string& name) const { return int(std::count(names.begin(), names.end(), name)); }
    int at(const std::string& name) const
    {
        const auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1 : int(it - names.begin());
    }
};

struct MapFixture {
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    KwfMap* map = nullptr;

    MapFixture()
    {
        const QSize size(400, 400);
        window->resize(size);
        map = new KwfMap(window->contentItem());
        map->setSize(size);
        map->setCenter(QGeoCoordinate(55.68, 12.57));
        map->setZoomLevel(12.0);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
};

} // namespace

TEST(KwfMap, GestureAreaFillsTheMapWithPinchAndPanOnly)
{
    MapFixture f;
    QQuickGeoMapGestureArea* area = f.map->findChild<QQuickGeoMapGestureArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->parentItem(), f.map);
    EXPECT_EQ(area->size(), f.map->size());
    f.map->setSize(QSizeF(300, 200));
    EXPECT_EQ(area->size(), QSizeF(300, 200));
    EXPECT_EQ(int(area->acceptedGestures()), 3);
    EXPECT_TRUE(area->enabled());
    EXPECT_TRUE(f.map->hoverEnabled());
    EXPECT_EQ(f.map->cursorShape(), Qt::ArrowCursor);
    EXPECT_EQ(f.map->position(), QPointF(0, 0));
}

TEST(KwfMap, ClicksCarryTheReleasePointAndButton)
{
    struct Case {
        Qt::MouseButton button;
        int expected;
    };
    for (const Case c : {Case{Qt::LeftButton, 1}, Case{Qt::RightButton, 2}}) {
        MapFixture f;
        MapLog log(f.map);
        QSignalSpy clicked(f.map, &KwfMap::clicked);
        const QGeoCoordinate centre = f.map->center();
        QTest::mouseClick(f.window.get(), c.button, {}, QPoint(120, 140));
        ASSERT_EQ(clicked.count(), 1);
        EXPECT_EQ(clicked.at(0).at(0).toPointF(), QPointF(120, 140));
        EXPECT_EQ(clicked.at(0).at(1).toInt(), c.expected);
        EXPECT_EQ(log.count("panStarted"), 0);
        EXPECT_EQ(log.count("clickedCtrlPressed"), 0);
        EXPECT_EQ(f.map->center(), centre);
    }
}

TEST(KwfMap, DragPansEndsAtTheReleasePointAndIsNoClick)
{
    MapFixture f;
    MapLog log(f.map);
    const QGeoCoordinate centre = f.map->center();
    const int threshold = QGuiApplication::styleHints()->startDragDistance();
    const QPoint start(100, 200);
    QTest::mouseMove(f.window.get(), start);
    QTest::mousePress(f.window.get(), Qt::LeftButton, {}, start);
    const int beforeDrag = log.count("positionChanged");
    for (int x = 10; x <= 100 + threshold; x += 10)
        QTest::mouseMove(f.window.get(), start + QPoint(x, 0));
    const QPoint end = start + QPoint(100 + threshold, 0);
    ASSERT_EQ(log.count("panStarted"), 1);
    // The map does not follow the pointer while a button is held: at the pan's start it holds
    // the last hover point.
    EXPECT_EQ(log.count("positionChanged"), beforeDrag);
    EXPECT_EQ(f.map->position(), QPointF(start));
    log.names.clear();
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, end);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count("panFinished") == 1; }, 2000));

    EXPECT_EQ(log.count("clicked"), 0);
    EXPECT_EQ(f.map->position(), QPointF(end));
    EXPECT_EQ(f.map->mouseX(), end.x());
    EXPECT_EQ(f.map->mouseY(), end.y());
    // Position, x, y in this order, and before the pan's end is reported.
    const int p = log.at("positionChanged");
    ASSERT_GE(p, 0);
    EXPECT_EQ(log.names.at(p + 1), "mouseXChanged");
    EXPECT_EQ(log.names.at(p + 2), "mouseYChanged");
    EXPECT_LT(p, log.at("panFinished"));
    EXPECT_NE(f.map->center(), centre);
}

TEST(KwfMap, CtrlPressIsReportedAtThePressAndStartsNoPan)
{
    MapFixture f;
    MapLog log(f.map);
    QSignalSpy ctrl(f.map, &KwfMap::clickedCtrlPressed);
    QSignalSpy clicked(f.map, &KwfMap::clicked);
    const QGeoCoordinate centre = f.map->center();
    QTest::mousePress(f.window.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(50, 60));
    ASSERT_EQ(ctrl.count(), 1);
    EXPECT_EQ(ctrl.at(0).at(0).toPointF(), QPointF(50, 60));
    EXPECT_EQ(ctrl.at(0).at(1).toInt(), 1);
    EXPECT_EQ(clicked.count(), 0);
    // A move with the button held pans nothing: the gesture area never saw the press.
    QTest::mouseMove(f.window.get(), QPoint(150, 60));
    EXPECT_EQ(log.count("panStarted"), 0);
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(150, 60));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toPointF(), QPointF(150, 60));
    EXPECT_EQ(f.map->center(), centre);
}

TEST(KwfMap, DoubleClickIsReportedBetweenItsTwoClicks)
{
    MapFixture f;
    MapLog log(f.map);
    QSignalSpy doubled(f.map, &KwfMap::doubleClicked);
    QTest::mouseDClick(f.window.get(), Qt::LeftButton, {}, QPoint(70, 80));
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled.at(0).at(0).toPointF(), QPointF(70, 80));
    EXPECT_EQ(doubled.at(0).at(1).toInt(), 1);
    std::vector<std::string> clicks;
    for (const auto& name : log.names)
        if (name == "clicked" || name == "doubleClicked")
            clicks.push_back(name);
    EXPECT_EQ(clicks, (std::vector<std::string>{"clicked", "doubleClicked", "clicked"}));
    EXPECT_EQ(log.count("panStarted"), 0);
}

TEST(KwfMap, HoverMovesUpdateThePositionOnlyWhenItChanges)
{
    MapFixture f;
    MapLog log(f.map);
    QTest::mouseMove(f.window.get(), QPoint(120, 130));
    ASSERT_EQ(f.map->position(), QPointF(120, 130));
    EXPECT_EQ(log.count("positionChanged"), 1);
    EXPECT_EQ(log.count("mouseXChanged"), 1);
    EXPECT_EQ(log.count("mouseYChanged"), 1);
    // The same point again changes nothing.
    QMouseEvent same(QEvent::MouseMove, QPointF(120, 130), f.window->mapToGlobal(QPointF(120, 130)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QGuiApplication::sendEvent(f.window.get(), &same);
    EXPECT_EQ(log.count("positionChanged"), 1);
    QTest::mouseMove(f.window.get(), QPoint(200, 30));
    EXPECT_EQ(f.map->position(), QPointF(200, 30));
    EXPECT_EQ(log.count("positionChanged"), 2);
}

TEST(KwfMap, WithoutHoverThePositionMovesOnlyAtTheEndOfADrag)
{
    MapFixture f;
    QSignalSpy hoverChanged(f.map, &KwfMap::hoverEnabledChanged);
    f.map->setHoverEnabled(false);
    EXPECT_FALSE(f.map->hoverEnabled());
    EXPECT_EQ(hoverChanged.count(), 1);
    f.map->setHoverEnabled(false);
    EXPECT_EQ(hoverChanged.count(), 1);

    QTest::mouseMove(f.window.get(), QPoint(120, 130));
    QTest::mouseMove(f.window.get(), QPoint(140, 150));
    EXPECT_EQ(f.map->position(), QPointF(0, 0));

    QSignalSpy finished(f.map, &KwfMap::panFinished);
    const QPoint start(100, 100);
    QTest::mousePress(f.window.get(), Qt::LeftButton, {}, start);
    for (int y = 10; y <= 120; y += 10)
        QTest::mouseMove(f.window.get(), start + QPoint(0, y));
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, start + QPoint(0, 120));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 2000));
    EXPECT_EQ(f.map->position(), QPointF(100, 220));
}

TEST(KwfMap, CursorShapeSignalsOnlyAChange)
{
    MapFixture f;
    QSignalSpy changed(f.map, &KwfMap::cursorShapeChanged);
    f.map->setCursorShape(Qt::ArrowCursor);
    EXPECT_EQ(changed.count(), 0);
    f.map->setCursorShape(Qt::PointingHandCursor);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(f.map->cursorShape(), Qt::PointingHandCursor);
    EXPECT_EQ(f.map->findChild<QQuickGeoMapGestureArea*>()->cursor().shape(), Qt::PointingHandCursor);
    f.map->setCursorShape(Qt::PointingHandCursor);
    EXPECT_EQ(changed.count(), 1);
}
