// The gesture area driven over a map view through the window, as a user would: mouse drags and
// clicks, wheel notches and two-finger touches, checked on the map's camera and on the signals.

#include "geogestures/QQuickGeoMapGestureArea.h"

#include "kwmapview/MapView.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QPointer>
#include <QPointingDevice>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so all
        // three are static and outlast this call.
        static int argc = 1;
        static char name[] = "GeoGestures_tests";
        static char* argv[] = {name, nullptr};
        // Each QTest touch step is one frame's update here; a window compresses them per frame.
        qputenv("QML_NO_TOUCH_COMPRESSION", "1");
        // A process may hold only one application object, so one that already exists is kept. The
        // one made here is left alive until the process ends.
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
    }
};
// Registered during static initialisation, before main runs the tests; googletest takes ownership
// of the object and deletes it.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// Records the names of the gesture area's signals in the order they come.
struct SignalLog {
    std::vector<std::string> names;
    std::vector<QMetaObject::Connection> connections;
    explicit SignalLog(QQuickGeoMapGestureArea* area)
    {
        using A = QQuickGeoMapGestureArea;
// One token gives both the member pointer and the recorded text, so a name in the log cannot
// differ from its signal. The lambda takes no arguments, which Qt allows for a signal of any
// signature.
#define TILLORA_LOG(signal) \
    connections.push_back(QObject::connect(area, &A::signal, area, [this] { names.push_back(#signal); }))
        TILLORA_LOG(panActiveChanged);
        TILLORA_LOG(pinchActiveChanged);
        TILLORA_LOG(rotationActiveChanged);
        TILLORA_LOG(tiltActiveChanged);
        TILLORA_LOG(pinchStarted);
        TILLORA_LOG(pinchUpdated);
        TILLORA_LOG(pinchFinished);
        TILLORA_LOG(panStarted);
        TILLORA_LOG(panFinished);
        TILLORA_LOG(flickStarted);
        TILLORA_LOG(flickFinished);
        TILLORA_LOG(rotationStarted);
        TILLORA_LOG(rotationUpdated);
        TILLORA_LOG(rotationFinished);
        TILLORA_LOG(tiltStarted);
        TILLORA_LOG(tiltUpdated);
        TILLORA_LOG(tiltFinished);
        TILLORA_LOG(clicked);
        TILLORA_LOG(doubleClicked);
#undef TILLORA_LOG
    }
    bool has(const std::string& name) const { return std::find(names.begin(), names.end(), name) != names.end(); }
    int count(const std::string& name) const { return int(std::count(names.begin(), names.end(), name)); }
    // Index of the first occurrence, or -1.
    int at(const std::string& name) const
    {
        const auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1 : int(it - names.begin());
    }
    // Index of the first occurrence after `index`, or -1.
    int after(const std::string& name, int index) const
    {
        // The search begins one past `index`: in {A, B, A}, after("A", 0) gives 2. An index of -1,
        // the result of at() for an absent name, searches the whole log, and the last index gives
        // -1.
        const auto it = std::find(names.begin() + index + 1, names.end(), name);
        return it == names.end() ? -1 : int(it - names.begin());
    }
    // Drops the names but keeps the connections, so that a test can look at one phase of a gesture
    // alone.
    void clear() { names.clear(); }
};

// A window filled by a map, with the gesture area on top of it. Only the window is owned here; the
// map hangs under its content item and the area under the map, so both go with the window.
struct MapFixture {
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    MapView* map = nullptr;
    QQuickGeoMapGestureArea* area = nullptr;

    explicit MapFixture(const QGeoCoordinate& centre = QGeoCoordinate(46.84, -91.99), double zoom = 12.0,
                        QSize size = QSize(400, 400))
    {
        window->resize(size);
        map = new MapView(window->contentItem());
        // The size is set before the area is created: a map without a size is not ready, and the
        // area would not be bound to it yet.
        map->setSize(size);
        map->setCenter(centre);
        map->setZoomLevel(zoom);
        area = new QQuickGeoMapGestureArea(map, map);
        area->setSize(size);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }

    // Where a coordinate is on the screen under the present camera. Tests take a coordinate before
    // a gesture and ask here where the gesture carried it.
    QPointF at(const QGeoCoordinate& c) const { return map->fromCoordinate(c, false); }

    // Sends a wheel event through the window, so that it takes the usual route to the item under
    // `position`. The delta is an angle in eighths of a degree, 120 for one notch of a common
    // wheel; the pixel delta stays empty.
    bool wheel(QPointF position, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWheelEvent event(position, window->mapToGlobal(position.toPoint()), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        // Cleared beforehand, so that the result tells whether a receiver took the event.
        event.setAccepted(false);
        QGuiApplication::sendEvent(window.get(), &event);
        return event.isAccepted();
    }
};

QPointingDevice* touchDevice()
{
    // One device serves all tests. It is made on the first call, which comes from a test body and
    // so after the application exists.
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// Two fingers: pressed at a1, b1, then moved through the given steps (each finger moved, never
// stationary, which QTest would deliver at a wrong place).
void twoFingers(QQuickWindow* window, QPoint a, QPoint b, const std::vector<std::pair<QPoint, QPoint>>& steps,
                bool release = true)
{
    // The sequence object sends its event when it is destroyed at the end of the statement. Both
    // fingers are therefore chained into one statement; two statements would give two events of
    // one finger each.
    QTest::touchEvent(window, touchDevice()).press(0, a, window).press(1, b, window);
    for (const auto& [p, q] : steps)
        QTest::touchEvent(window, touchDevice()).move(0, p, window).move(1, q, window);
    // With `release` false the fingers stay down, and the caller goes on with further moves and
    // has to lift them itself.
    if (release) {
        // Without steps the fingers are lifted where they were pressed.
        const auto& last = steps.empty() ? std::pair(a, b) : steps.back();
        QTest::touchEvent(window, touchDevice()).release(0, last.first, window).release(1, last.second, window);
    }
}

QPoint rotated(QPointF centre, double radius, double degrees)
{
    const double r = degrees * M_PI / 180.0; // counter-clockwise on screen
    // Screen y grows downwards, so the sine is subtracted: around (200, 200) with radius 150, 0
    // degrees gives (350, 200) and 90 degrees gives (200, 50). Rounding to whole pixels shifts the
    // angle a little, which the tests on rotation have to allow for.
    return (centre + QPointF(radius * std::cos(r), -radius * std::sin(r))).toPoint();
}

} // namespace

TEST(GestureArea, DefaultsAndSettings)
{
    MapFixture f;
    QQuickGeoMapGestureArea* a = f.area;
    // 31 has the five lowest flag bits set. The value 3 used by later tests is pinch and pan.
    EXPECT_EQ(int(a->acceptedGestures()), 31);
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(a->hoverEnabled());
    EXPECT_EQ(a->acceptedMouseButtons(), Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(a->parentItem(), f.map);
    EXPECT_FALSE(a->isActive());
    EXPECT_TRUE(f.map->map()->panAccepted() && f.map->map()->tiltAccepted());

    QSignalSpy zoomChange(a, &QQuickGeoMapGestureArea::maximumZoomLevelChangeChanged);
    // 0.05 and 11.0 are refused rather than clamped, and 4.0 is the value already held, so none of
    // the three emits the signal.
    for (double bad : {0.05, 11.0, 4.0})
        a->setMaximumZoomLevelChange(bad);
    EXPECT_EQ(a->maximumZoomLevelChange(), 4.0);
    EXPECT_EQ(zoomChange.count(), 0);
    a->setMaximumZoomLevelChange(2.0);
    EXPECT_EQ(zoomChange.count(), 1);

    QSignalSpy deceleration(a, &QQuickGeoMapGestureArea::flickDecelerationChanged);
    // Unlike the zoom change, the deceleration is clamped, here to 500 and 10000. The first 100
    // becomes 500 and counts as a change, the second does not, and 20000 and 3000 bring the count
    // to three.
    const std::pair<double, double> clamps[] = {{100, 500}, {100, 500}, {20000, 10000}, {3000, 3000}};
    for (auto [in, out] : clamps) {
        a->setFlickDeceleration(in);
        EXPECT_EQ(a->flickDeceleration(), out) << in;
    }
    EXPECT_EQ(deceleration.count(), 3); // the repeated 100 changes nothing

    // A negative limit is not handed back as such: the getters then give 0 and 30.
    a->setMinimumZoomLevel(-1);
    a->setMaximumZoomLevel(-1);
    EXPECT_EQ(a->minimumZoomLevel(), 0.0);
    EXPECT_EQ(a->maximumZoomLevel(), 30.0);

    QSignalSpy hover(a, &QQuickGeoMapGestureArea::hoverEnabledChanged);
    // Hover is on by default, so this call changes nothing; only the next one emits.
    a->setHoverEnabled(true);
    a->setHoverEnabled(false);
    EXPECT_FALSE(a->acceptHoverEvents());
    EXPECT_EQ(hover.count(), 1);

    // Prevent-stealing on a disabled area stores the switch but leaves both grabs off.
    a->setEnabled(false);
    EXPECT_FALSE(f.map->map()->panAccepted() || f.map->map()->pinchAccepted());
    a->setPreventStealing(true);
    EXPECT_TRUE(a->preventStealing());
    EXPECT_FALSE(f.map->keepMouseGrab());
    EXPECT_FALSE(f.map->keepTouchGrab());
    a->setEnabled(true);
    // The switch goes off and on again so that the last call is a real change, made this time on
    // an enabled area. Now both grabs of the map follow it.
    a->setPreventStealing(false);
    a->setPreventStealing(true);
    EXPECT_TRUE(f.map->keepMouseGrab() && f.map->keepTouchGrab());
}

TEST(GestureArea, AcceptedGesturesDriveTheEngineSwitches)
{
    MapFixture f;
    QSignalSpy changed(f.area, &QQuickGeoMapGestureArea::acceptedGesturesChanged);
    f.area->setAcceptedGestures(QQuickGeoMapGestureArea::PinchGesture | QQuickGeoMapGestureArea::PanGesture);
    // 3 is the same set of flags as in the line before, so the signal count stays at one.
    f.area->setAcceptedGestures(QQuickGeoMapGestureArea::AcceptedGestures(3));
    EXPECT_EQ(changed.count(), 1);
    // The engine's own switches show what the area has passed on, which can differ from the flags
    // it stores while it is disabled.
    MapEngine* e = f.map->map();
    EXPECT_TRUE(e->panAccepted() && e->pinchAccepted());
    EXPECT_FALSE(e->flickAccepted() || e->rotateAccepted() || e->tiltAccepted());

    // Flags set while disabled wait for the area to be enabled again.
    f.area->setEnabled(false);
    f.area->setAcceptedGestures(QQuickGeoMapGestureArea::TiltGesture);
    EXPECT_FALSE(e->tiltAccepted());
    f.area->setEnabled(true);
    EXPECT_TRUE(e->tiltAccepted());
    EXPECT_FALSE(e->panAccepted());
}

TEST(GestureArea, DragPansAfterTwiceTheDragDistanceAndHoldsTheGrabbedCoordinate)
{
    MapFixture f;
    SignalLog log(f.area);
    // The drag distance comes from the platform's style hints, so the threshold is computed and
    // not written as a number. With a distance of 10 it is 20: a move of 19 pixels leaves the map
    // alone and one of 20 starts the pan.
    const int t = 2 * QGuiApplication::styleHints()->startDragDistance();
    const QPoint start(100, 200);
    const QGeoCoordinate centre = f.map->center();
    QTest::mousePress(f.window.get(), Qt::LeftButton, {}, start);
    QTest::mouseMove(f.window.get(), start + QPoint(t - 1, 0));
    EXPECT_EQ(f.map->center(), centre);
    EXPECT_FALSE(log.has("panStarted"));
    // The coordinate under the pointer when the pan starts is the one that follows it.
    const QGeoCoordinate grabbed = f.map->toCoordinate(start + QPoint(t, 0), false);
    QTest::mouseMove(f.window.get(), start + QPoint(t, 0));
    EXPECT_TRUE(f.area->isPanActive());
    EXPECT_LT(log.at("panActiveChanged"), log.at("panStarted"));
    // With a threshold of 20 the moves go to 30, 40 and so on up to 100. The grabbed coordinate,
    // at x = 120 when the pan starts, then has to be found at x = 200.
    for (int x = t + 10; x <= 100; x += 10)
        QTest::mouseMove(f.window.get(), start + QPoint(x, 0));
    const QPointF now = f.at(grabbed);
    EXPECT_NEAR(now.x(), start.x() + 100, 1e-6);
    EXPECT_NEAR(now.y(), start.y(), 1e-6);
    EXPECT_TRUE(f.map->keepMouseGrab());

    // From here the log holds only what the release brings.
    log.clear();
    QSignalSpy clicked(f.area, &QQuickGeoMapGestureArea::clicked);
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, start + QPoint(100, 0));
    // A release reports a click even at the end of a drag, at the point of the release.
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toPoint(), start + QPoint(100, 0));
    // The release is followed by the loss of the grab, which ends the pan (no flick: the moves
    // came faster than one velocity sample).
    EXPECT_FALSE(f.area->isPanActive());
    EXPECT_FALSE(log.has("flickStarted"));
    EXPECT_LT(log.at("clicked"), log.at("panFinished"));
    EXPECT_LT(log.at("panFinished"), log.at("panActiveChanged"));
    EXPECT_FALSE(f.map->keepMouseGrab());
}

TEST(GestureArea, ClicksDoubleClicksAndHover)
{
    MapFixture f;
    SignalLog log(f.area);
    QSignalSpy clicked(f.area, &QQuickGeoMapGestureArea::clicked);
    QSignalSpy doubled(f.area, &QQuickGeoMapGestureArea::doubleClicked);
    QSignalSpy hover(f.area, &QQuickGeoMapGestureArea::positionChanged);
    // Kept to show by exact comparison that clicks leave the camera where it was.
    const QGeoCoordinate centre = f.map->center();

    QTest::mouseClick(f.window.get(), Qt::RightButton, {}, QPoint(50, 60));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toPoint(), QPoint(50, 60));
    EXPECT_EQ(clicked.at(0).at(1).value<Qt::MouseButton>(), Qt::RightButton);

    QTest::mouseDClick(f.window.get(), Qt::LeftButton, {}, QPoint(70, 80));
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled.at(0).at(0).toPoint(), QPoint(70, 80));
    EXPECT_EQ(doubled.at(0).at(1).value<Qt::MouseButton>(), Qt::LeftButton);
    // One from the right click, and one for each of the two releases within the double click.
    EXPECT_EQ(clicked.count(), 3);
    EXPECT_FALSE(log.has("panStarted"));
    EXPECT_EQ(f.map->center(), centre);

    QTest::mouseMove(f.window.get(), QPoint(120, 130));
    // The number of hover events for one move is left open; only the last position counts.
    ASSERT_GE(hover.count(), 1);
    EXPECT_EQ(hover.last().at(0).toPointF(), QPointF(120, 130));
}

TEST(GestureArea, WheelZoomsAboutThePointerRotatesAndTilts)
{
    MapFixture f;
    const QPointF pointer(300, 120);
    const QGeoCoordinate under = f.map->toCoordinate(pointer, false);
    // The zoom changes by a thousandth of the delta: 120 takes it from 12 to 12.12, and -240 then
    // to 11.88. The coordinate under the pointer has to stay there.
    ASSERT_TRUE(f.wheel(pointer, 120));
    EXPECT_NEAR(f.map->zoomLevel(), 12.12, 1e-9);
    EXPECT_NEAR(f.at(under).x(), pointer.x(), 1e-6);
    EXPECT_NEAR(f.at(under).y(), pointer.y(), 1e-6);
    ASSERT_TRUE(f.wheel(pointer, -240));
    EXPECT_NEAR(f.map->zoomLevel(), 11.88, 1e-9);

    SignalLog log(f.area);
    // Rotation and tilt both take a twentieth of the delta: 120 / 20 = 6 degrees. One wheel event
    // is a complete gesture, with its start, its update and its finish.
    ASSERT_TRUE(f.wheel(pointer, 120, Qt::ShiftModifier));
    EXPECT_NEAR(f.map->bearing(), 6.0, 1e-9);
    EXPECT_NEAR(f.at(under).x(), pointer.x(), 1e-6); // turned about the pointer
    EXPECT_EQ(log.names, (std::vector<std::string>{"rotationStarted", "rotationUpdated", "rotationFinished"}));
    log.clear();
    ASSERT_TRUE(f.wheel(pointer, 120, Qt::ControlModifier));
    EXPECT_NEAR(f.map->tilt(), 6.0, 1e-9);
    EXPECT_EQ(log.names, (std::vector<std::string>{"tiltStarted", "tiltUpdated", "tiltFinished"}));

    // Shift with rotation off zooms instead.
    f.area->setAcceptedGestures(QQuickGeoMapGestureArea::PinchGesture | QQuickGeoMapGestureArea::PanGesture);
    // The zoom stood at 11.88, so the same notch now brings it to 12.0, while the bearing keeps
    // its 6 degrees.
    ASSERT_TRUE(f.wheel(pointer, 120, Qt::ShiftModifier));
    EXPECT_NEAR(f.map->bearing(), 6.0, 1e-9);
    EXPECT_NEAR(f.map->zoomLevel(), 12.0, 1e-9);

    // The area's maximum caps the zoom.
    f.area->setMaximumZoomLevel(18);
    // 17.95 + 0.12 would be 18.07. The result is the limit itself, so it is compared exactly.
    f.map->setZoomLevel(17.95);
    ASSERT_TRUE(f.wheel(pointer, 120));
    EXPECT_EQ(f.map->zoomLevel(), 18.0);
}

TEST(GestureArea, WheelWithoutAReadyMapStaysUnaccepted)
{
    MapFixture f(QGeoCoordinate(10, 10), 5, QSize(300, 300));
    // A map of no size is not ready: the area is not bound to it.
    MapView map(f.map);
    // Both objects are on the stack and have parents. Declared after the fixture, they are
    // destroyed before it, the area first and then the map, and each leaves its parent's list of
    // children on the way.
    QQuickGeoMapGestureArea area(&map, &map);
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    event.setAccepted(false);
    // The handler is called directly, because the window does not find an item without a size
    // under the pointer.
    area.handleWheelEvent(&event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_EQ(map.zoomLevel(), 0.0);
    // Once the map gets a size it is ready and the area binds.
    map.setSize(QSizeF(100, 100));
    // The same event is used again; the first call left it unaccepted, so the flag tells about
    // this call alone.
    area.handleWheelEvent(&event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_NEAR(map.zoomLevel(), 0.12, 1e-9);
}

TEST(GestureArea, EngineHookTakesEventsFirst)
{
    MapFixture f;
    int hooked = 0;
    // Returning true claims the event. The wheel below is therefore reported as accepted although
    // the zoom does not move.
    f.map->map()->setEventHook([&](QEvent*) {
        ++hooked;
        return true;
    });
    ASSERT_TRUE(f.wheel(QPointF(100, 100), 120));
    EXPECT_EQ(f.map->zoomLevel(), 12.0);
    QTest::mousePress(f.window.get(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(f.window.get(), QPoint(200, 100));
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_FALSE(f.area->isPanActive());
    // At least the wheel, the press, the move and the release pass through the hook; further
    // events are allowed.
    EXPECT_GE(hooked, 4);
    // The hook refers to the local `hooked`, which goes out of scope before the fixture does, so
    // it is taken off while both still exist.
    f.map->map()->setEventHook({});
}

TEST(GestureArea, PinchStartsAfterMoreThanFortyPixels)
{
    // The fingers start 100 pixels apart and reach 120 and then 140 or 141. A growth of exactly 40
    // is not enough, and 41 is.
    for (const int change : {40, 41}) {
        MapFixture f;
        SignalLog log(f.area);
        const QPoint a(100, 200), b(200, 200);
        twoFingers(f.window.get(), a, b, {{a, b + QPoint(change / 2, 0)}, {a, b + QPoint(change, 0)}}, false);
        EXPECT_EQ(f.area->isPinchActive(), change > 40) << change;
        EXPECT_EQ(log.count("pinchStarted"), change > 40 ? 1 : 0);
        EXPECT_FALSE(log.has("pinchUpdated"));
        // The distance has now grown by 60. For 41 the pinch is already running and this is its
        // first update. For 40 this is the first move past the limit, and the event that starts a
        // pinch sends no update.
        QTest::touchEvent(f.window.get(), touchDevice()).move(0, a, f.window.get()).move(1, b + QPoint(60, 0), f.window.get());
        EXPECT_EQ(log.count("pinchUpdated"), change > 40 ? 1 : 0);
        if (change > 40) {
            // Armed on the first two-point update, then started, active, updated.
            const int active = log.after("pinchActiveChanged", log.at("pinchStarted"));
            // Only a pinchActiveChanged that follows pinchStarted counts here, so an earlier one
            // cannot satisfy the check.
            EXPECT_GT(active, 0);
            EXPECT_LT(active, log.at("pinchUpdated"));
        }
        EXPECT_EQ(f.map->zoomLevel(), 12.0); // the owner zooms on pinchUpdated
        QTest::touchEvent(f.window.get(), touchDevice()).release(0, a, f.window.get()).release(1, b + QPoint(60, 0), f.window.get());
        EXPECT_FALSE(f.area->isPinchActive());
        if (change > 40) {
            // The end keeps the order of the start: first the named signal, then the change of the
            // active state.
            const int finished = log.at("pinchFinished");
            EXPECT_GT(finished, 0);
            EXPECT_GT(log.after("pinchActiveChanged", finished), finished);
        }
    }
}

TEST(GestureArea, AVetoedPinchStaysArmedAndAsksAgain)
{
    MapFixture f;
    int asked = 0;
    // The handler refuses the pinch through the event it is given, and the area reads the answer
    // once the signal returns.
    QObject::connect(f.area, &QQuickGeoMapGestureArea::pinchStarted, [&](QGeoMapPinchEvent* e) {
        ++asked;
        e->setAccepted(false);
    });
    const QPoint a(100, 200), b(200, 200);
    // Growths of 50, 60 and 70 pixels are all past the limit, so each of the three moves asks
    // again. A pinch given up after the first refusal would have asked once.
    twoFingers(f.window.get(), a, b, {{a, b + QPoint(50, 0)}, {a, b + QPoint(60, 0)}, {a, b + QPoint(70, 0)}}, false);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(f.area->isPinchActive());
    QTest::touchEvent(f.window.get(), touchDevice()).release(0, a, f.window.get()).release(1, b, f.window.get());
}

TEST(GestureArea, RotationStartsAtFifteenDegreesAndTurnsTheBearing)
{
    for (const double degrees : {14.0, 15.0}) {
        MapFixture f;
        SignalLog log(f.area);
        const QPointF centre(200, 200);
        // The fingers sit opposite each other on a circle. Turning them keeps their distance and
        // their centre, apart from rounding, so that neither a pinch nor a pan gets in the way.
        const auto pair = [&](double turn) { return std::pair(rotated(centre, 150, 180 + turn), rotated(centre, 150, turn)); };
        // In whole pixels, 15 degrees puts each finger 145 across and 39 up or down from the
        // centre, which is 15.05 degrees and reaches the limit. For 14 degrees the offsets are 146
        // and 36, or 13.85 degrees.
        twoFingers(f.window.get(), pair(0).first, pair(0).second, {pair(degrees / 2), pair(degrees)}, false);
        EXPECT_EQ(f.area->isRotationActive(), degrees >= 15.0) << degrees;
        EXPECT_EQ(log.has("rotationStarted"), degrees >= 15.0) << degrees;
        // Starting the rotation does not turn the map: the degrees spent on reaching the limit are
        // not applied afterwards either.
        EXPECT_EQ(f.map->bearing(), 0.0);
        if (degrees >= 15.0) {
            QTest::touchEvent(f.window.get(), touchDevice())
                .move(0, pair(degrees + 5).first, f.window.get())
                .move(1, pair(degrees + 5).second, f.window.get());
            // Fingers turned counter-clockwise turn the map with them: the bearing grows.
            EXPECT_NEAR(f.map->bearing(), 5.0, 0.5);
            EXPECT_EQ(log.count("rotationUpdated"), 1);
            const double bearing = f.map->bearing();
            QTest::touchEvent(f.window.get(), touchDevice())
                .move(0, pair(degrees + 5).first, f.window.get())
                .move(1, pair(degrees + 5).second, f.window.get());
            EXPECT_EQ(log.count("rotationUpdated"), 1); // no step: no signal
            EXPECT_EQ(f.map->bearing(), bearing);
        }
        QTest::touchEvent(f.window.get(), touchDevice())
            .release(0, pair(0).first, f.window.get())
            .release(1, pair(0).second, f.window.get());
        EXPECT_FALSE(f.area->isRotationActive());
        EXPECT_EQ(log.has("rotationFinished"), degrees >= 15.0);
    }
}

TEST(GestureArea, TiltNeedsALevelPairSlidingUpMoreThanEightyPixels)
{
    // Two fingers starting at a and b both slide up by `travel` pixels; `tilts` is the expected
    // outcome.
    struct Case {
        const char* name;
        QPoint a, b;
        int travel;
        bool tilts;
    };
    // The first two cases sit on either side of the limit of 80 pixels. The third travels far
    // enough, but the line between its fingers is vertical, an angle that
    // validateTouchAngleForTilting turns down.
    const Case cases[] = {
        {"level pair, 81 up", {150, 300}, {250, 300}, 81, true},
        {"level pair, 80 up", {150, 300}, {250, 300}, 80, false},
        {"upright pair, 120 up", {200, 250}, {200, 350}, 120, false},
    };
    for (const Case& c : cases) {
        MapFixture f;
        SignalLog log(f.area);
        std::vector<std::pair<QPoint, QPoint>> steps;
        // Steps of 20 pixels, then the exact travel: 81 gives 20, 40, 60, 80, 81. The pair thus
        // stops at the limit once before it passes it with the last step.
        for (int y = 20; y < c.travel; y += 20)
            steps.push_back({c.a - QPoint(0, y), c.b - QPoint(0, y)});
        steps.push_back({c.a - QPoint(0, c.travel), c.b - QPoint(0, c.travel)});
        twoFingers(f.window.get(), c.a, c.b, steps, false);
        EXPECT_EQ(f.area->isTiltActive(), c.tilts) << c.name;
        if (c.tilts) {
            // The pan that the sliding fingers started ends before the tilt becomes active.
            EXPECT_TRUE(log.has("panStarted")) << c.name;
            EXPECT_LT(log.at("tiltStarted"), log.at("panFinished"));
            EXPECT_GT(log.after("tiltActiveChanged", log.at("panFinished")), 0);
            EXPECT_FALSE(f.area->isPanActive());
            // Twenty pixels further up than the point where the tilt began. They give 2 degrees, a
            // tenth of a degree for each pixel; the travel before the start is not counted.
            const QPoint up(0, c.travel + 20);
            QTest::touchEvent(f.window.get(), touchDevice()).move(0, c.a - up, f.window.get()).move(1, c.b - up, f.window.get());
            EXPECT_NEAR(f.map->tilt(), 2.0, 1e-9) << c.name;
            EXPECT_EQ(log.count("tiltUpdated"), 1);
        } else {
            EXPECT_EQ(f.map->tilt(), 0.0) << c.name;
        }
        // The fingers are lifted far from where they last were, and the tilt ends all the same.
        QTest::touchEvent(f.window.get(), touchDevice()).release(0, QPoint(1, 1), f.window.get()).release(1, QPoint(2, 2), f.window.get());
        EXPECT_FALSE(f.area->isTiltActive());
    }
}

TEST(GestureArea, TouchEventsWithTwoPointsAreAccepted)
{
    MapFixture f;
    const QPointF p(100, 100);
    // The events are built by hand and given to the handler directly, so that the number of points
    // is the only thing that decides.
    QList<QEventPoint> one{QEventPoint(0, QEventPoint::Pressed, p, p)};
    QTouchEvent single(QEvent::TouchBegin, touchDevice(), Qt::NoModifier, one);
    f.area->handleTouchEvent(&single);
    EXPECT_FALSE(single.isAccepted());
    // Two points are enough even when one of them is just being released.
    QList<QEventPoint> two{QEventPoint(0, QEventPoint::Updated, p, p), QEventPoint(1, QEventPoint::Released, p, p)};
    QTouchEvent pair(QEvent::TouchUpdate, touchDevice(), Qt::NoModifier, two);
    f.area->handleTouchEvent(&pair);
    EXPECT_TRUE(pair.isAccepted());
    // No release follows these hand-made events, so the ungrab call is what ends the touch.
    f.area->handleTouchUngrabEvent();
}

TEST(GestureArea, FreeFunctions)
{
    // The limit of 40 degrees is exclusive, and a pair is level from either side: -140.1 is 39.9
    // degrees away from 180 and passes, while an upright pair at -90 does not.
    EXPECT_TRUE(validateTouchAngleForTilting(39.9));
    EXPECT_FALSE(validateTouchAngleForTilting(40.0));
    EXPECT_FALSE(validateTouchAngleForTilting(-90.0));
    EXPECT_TRUE(validateTouchAngleForTilting(-140.1));
    // The local, scene and global positions all differ, so taking one for another would show in
    // the checks below.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 2), QPointF(3, 4), QPointF(5, 6), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    const QEventPoint point = createTouchPointFromMouseEvent(&press, QEventPoint::Pressed);
    EXPECT_EQ(point.id(), 0);
    EXPECT_EQ(point.state(), QEventPoint::Pressed);
    EXPECT_EQ(point.scenePosition(), QPointF(3, 4));
    EXPECT_EQ(point.globalPosition(), QPointF(5, 6));
}

namespace {

QObject* flickAnimation(QQuickGeoMapGestureArea* area)
{
    // The animation is found by a part of its class name among all descendants, which spares the
    // test its type. The result is null if there is none; the tests then read its settings as
    // plain properties.
    for (QObject* child : area->findChildren<QObject*>())
        if (QByteArray(child->metaObject()->className()).contains("CoordinateAnimation"))
            return child;
    return nullptr;
}

// A drag of `steps` moves of `step` pixels, one velocity sample apart, released at once.
void fastDrag(QQuickWindow* window, QPoint start, QPoint step, int steps, int pauseBeforeReleaseMs = 0)
{
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QPoint p = start;
    for (int i = 0; i < steps; ++i) {
        p += step;
        // The wait gives each move a velocity sample of its own. Moves sent without it come faster
        // than the sampling and leave no speed for a flick.
        QTest::qWait(40);
        QTest::mouseMove(window, p);
    }
    // Holding still before letting go is what makes the same drag end without a flick.
    if (pauseBeforeReleaseMs > 0)
        QTest::qWait(pauseBeforeReleaseMs);
    // The release comes at the position of the last move, so it adds no travel.
    QTest::mouseRelease(window, Qt::LeftButton, {}, p);
}

} // namespace

TEST(GestureAreaFlick, AFastReleaseFlicksWithTheDecelerationRule)
{
    MapFixture f(QGeoCoordinate(20, 10), 10);
    SignalLog log(f.area);
    QObject* animation = flickAnimation(f.area);
    ASSERT_NE(animation, nullptr);
    // OutQuad slows down evenly from the first speed to zero, so the distance covered is half of
    // speed times duration. The expected travel below rests on this.
    EXPECT_EQ(animation->property("easing").value<QEasingCurve>().type(), QEasingCurve::OutQuad);
    fastDrag(f.window.get(), QPoint(60, 200), QPoint(40, 0), 5);
    // The flick depends on real time. On a loaded machine the waits may stretch until the speed is
    // too low, and the message says so.
    ASSERT_TRUE(log.has("flickStarted")) << "moves came too slowly on this machine";
    // The flick starts directly after panFinished with no signal between them, yet the pan stays
    // active until the flick is over.
    EXPECT_EQ(log.after("flickStarted", log.at("panFinished")), log.at("panFinished") + 1);
    EXPECT_TRUE(f.area->isPanActive());
    const QGeoCoordinate released = f.map->center();
    // Read while the flick is running; the speed of the release is worked out from it below.
    const int duration = animation->property("duration").toInt();
    EXPECT_GT(duration, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.has("flickFinished"); }, 5000));
    EXPECT_EQ(log.names.back(), "panActiveChanged");
    EXPECT_FALSE(f.area->isPanActive());
    // speed = 2.5 px/ms^2 x duration; travel = duration x speed / 2000 pixels, to the left of the
    // drag, and a pixel is 1 / 2^zoom degrees.
    const double travel = (f.map->center().longitude() - released.longitude()) * std::pow(2.0, f.map->zoomLevel());
    // A duration of 400 ms means a speed of 1000 pixels per second, and 400 * 1000 / 2000 = 200
    // pixels of travel.
    const double expected = duration * (duration * 2.5) / 2000.0;
    // The duration is in whole milliseconds. One millisecond more or less changes the travel by
    // 0.0025 * duration pixels, 1 pixel at 400 ms; another 1.5 pixels are left for the rest.
    EXPECT_NEAR(-travel, expected, 0.0025 * duration + 1.5) << duration;
    EXPECT_NEAR(f.map->center().latitude(), released.latitude(), 1e-12);
}

TEST(GestureAreaFlick, SlowReleaseGivesNoFlick)
{
    MapFixture f;
    SignalLog log(f.area);
    // The last 80 ms pass with the button down and the pointer still.
    fastDrag(f.window.get(), QPoint(60, 200), QPoint(40, 0), 4, 80);
    EXPECT_TRUE(log.has("panFinished"));
    EXPECT_FALSE(log.has("flickStarted"));
    EXPECT_FALSE(f.area->isPanActive());
}

TEST(GestureAreaFlick, AcrossTheAntimeridianTheShortWay)
{
    MapFixture f(QGeoCoordinate(0, 171.0), 5); // the drag brings it near 179
    std::vector<double> longitudes;
    QObject::connect(f.map, &MapView::centerChanged, [&](const QGeoCoordinate& c) { longitudes.push_back(c.longitude()); });
    SignalLog log(f.area);
    // Dragging left moves the centre east, towards 180 degrees.
    fastDrag(f.window.get(), QPoint(340, 200), QPoint(-40, 0), 5);
    ASSERT_TRUE(log.has("flickStarted")) << "moves came too slowly on this machine";
    QObject* animation = flickAnimation(f.area);
    EXPECT_GT(animation->property("from").value<QGeoCoordinate>().longitude(), 175.0);
    // The target is kept in the usual range of longitudes: a glide of 10 degrees from 179 would
    // end at -171, not at 189.
    EXPECT_LT(animation->property("to").value<QGeoCoordinate>().longitude(), -150.0); // wrapped
    // The centres of the drag are dropped, so that only those of the flick are checked.
    longitudes.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.has("flickFinished"); }, 5000));
    const double end = f.map->center().longitude();
    EXPECT_GT(end, -180.0);
    EXPECT_LT(end, -150.0);
    ASSERT_FALSE(longitudes.empty());
    // On the short way the longitude jumps from 180 to -180 and its absolute value stays large.
    // The long way would lead through 0.
    for (double lon : longitudes)
        EXPECT_GT(std::abs(lon), 150.0) << "the flick went the long way round";
}

// A throw to the right moves the centre west, straight there: every centre on the way lies
// between the release and the end.
TEST(GestureAreaFlick, ARightwardThrowGlidesWestTheShortWay)
{
    MapFixture f(QGeoCoordinate(20, 10), 10);
    std::vector<double> longitudes;
    QObject::connect(f.map, &MapView::centerChanged, [&](const QGeoCoordinate& c) { longitudes.push_back(c.longitude()); });
    SignalLog log(f.area);
    fastDrag(f.window.get(), QPoint(60, 200), QPoint(40, 0), 5);
    ASSERT_TRUE(log.has("flickStarted")) << "moves came too slowly on this machine";
    const double released = f.map->center().longitude();
    // The drag has already reported centres east of the release point; they would fail the upper
    // bound below.
    longitudes.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.has("flickFinished"); }, 5000));
    const double end = f.map->center().longitude();
    EXPECT_LT(end, released);
    ASSERT_FALSE(longitudes.empty());
    for (double lon : longitudes) {
        // Both bounds allow a billionth of a degree for rounding in the interpolation.
        EXPECT_LE(lon, released + 1e-9) << "the flick went the long way round";
        EXPECT_GE(lon, end - 1e-9);
    }
}

// A diagonal throw away from the equator glides as many degrees of longitude west as of latitude
// north: each pixel of the throw is 1 / 2^zoom degrees on either axis.
TEST(GestureAreaFlick, ADiagonalThrowGlidesEqualDegreesOnBothAxes)
{
    // At 45 degrees north the Mercator projection draws a degree of latitude about 1.41 times as
    // long as one of longitude. Equal degrees on both axes thus come from the flick's own rule and
    // not from the projection.
    MapFixture f(QGeoCoordinate(45, 10), 10);
    SignalLog log(f.area);
    fastDrag(f.window.get(), QPoint(60, 60), QPoint(40, 40), 5);
    ASSERT_TRUE(log.has("flickStarted")) << "moves came too slowly on this machine";
    QObject* animation = flickAnimation(f.area);
    const QGeoCoordinate from = animation->property("from").value<QGeoCoordinate>();
    const QGeoCoordinate to = animation->property("to").value<QGeoCoordinate>();
    const double z = std::pow(2.0, f.map->zoomLevel());
    // At least 20 pixels on each axis are asked for first, because the comparison that follows
    // would also hold for a flick that goes nowhere.
    EXPECT_LT((to.longitude() - from.longitude()) * z, -20.0);
    EXPECT_GT((to.latitude() - from.latitude()) * z, 20.0);
    EXPECT_NEAR((from.longitude() - to.longitude()) * z, (to.latitude() - from.latitude()) * z, 1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.has("flickFinished"); }, 5000));
    // The flick has to end at the target it announced when it started.
    EXPECT_NEAR(f.map->center().longitude(), to.longitude(), 1e-6);
    EXPECT_NEAR(f.map->center().latitude(), to.latitude(), 1e-6);
}

TEST(GestureAreaFlick, TowardThePoleStopsAtTheMercatorLimit)
{
    MapFixture f(QGeoCoordinate(84, 0), 3);
    SignalLog log(f.area);
    // Dragging down moves the centre north, from 84 degrees towards the edge of the projection.
    fastDrag(f.window.get(), QPoint(200, 60), QPoint(0, 40), 5);
    ASSERT_TRUE(log.has("flickStarted")) << "moves came too slowly on this machine";
    QObject* animation = flickAnimation(f.area);
    // The Web Mercator map ends at about 85.0511 degrees; the bound is that latitude rounded up.
    EXPECT_LE(animation->property("to").value<QGeoCoordinate>().latitude(), 85.05113);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.has("flickFinished"); }, 5000));
    // The flick has to reach the edge and not stop somewhere short of it.
    EXPECT_GT(f.map->center().latitude(), 85.0);
    EXPECT_LE(f.map->center().latitude(), 85.05113);
}

TEST(GestureAreaFlick, APressStopsTheFlickAndPansAgain)
{
    MapFixture f;
    SignalLog log(f.area);
    fastDrag(f.window.get(), QPoint(60, 200), QPoint(40, 0), 5);
    ASSERT_TRUE(log.has("flickStarted")) << "moves came too slowly on this machine";
    log.clear();
    QTest::mousePress(f.window.get(), Qt::LeftButton, {}, QPoint(200, 200));
    // The press ends the flick, which turns the pan off, and then turns it on again at once. No
    // drag distance is needed to catch a moving map.
    EXPECT_EQ(log.names, (std::vector<std::string>{"flickFinished", "panActiveChanged", "panActiveChanged", "panStarted"}));
    const QGeoCoordinate held = f.map->center();
    // Gives an animation that was still running the time to move the centre.
    QTest::qWait(100);
    EXPECT_EQ(f.map->center(), held); // the animation is stopped
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_FALSE(f.area->isPanActive());
}

TEST(GestureAreaFlick, SwitchingFlickOffStopsARunningFlick)
{
    MapFixture f;
    SignalLog log(f.area);
    fastDrag(f.window.get(), QPoint(60, 200), QPoint(40, 0), 5);
    ASSERT_TRUE(log.has("flickStarted")) << "moves came too slowly on this machine";
    // The new flags lack the flick, and the running one ends within this call: the checks below do
    // not wait for the event loop.
    f.area->setAcceptedGestures(QQuickGeoMapGestureArea::PinchGesture | QQuickGeoMapGestureArea::PanGesture);
    EXPECT_TRUE(log.has("flickFinished"));
    EXPECT_FALSE(flickAnimation(f.area)->property("running").toBool());
    EXPECT_TRUE(f.area->isPanActive()); // left panning until the next input ends it
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(f.area->isPanActive());
}

TEST(GestureArea, LiftingOneOfTwoFingersKeepsTheMapStill)
{
    MapFixture f;
    const QPoint a(150, 200), b(250, 200);
    // Both fingers drag 40 pixels down: the map pans with their centroid.
    twoFingers(f.window.get(), a, b, {{a + QPoint(0, 20), b + QPoint(0, 20)}, {a + QPoint(0, 40), b + QPoint(0, 40)}}, false);
    ASSERT_TRUE(f.area->isPanActive());
    // Taken before the finger is lifted, to follow the one that stays down.
    const QGeoCoordinate underB = f.map->toCoordinate(b + QPoint(0, 40), false);
    const QGeoCoordinate centre = f.map->center();
    // Lifting the first finger moves the centroid from (200, 240) to (250, 240). A pan that kept
    // its old anchor would shift the map by 50 pixels, so the pan has to take a new one here.
    QTest::touchEvent(f.window.get(), touchDevice()).release(0, a + QPoint(0, 40), f.window.get()).move(1, b + QPoint(0, 40), f.window.get());
    EXPECT_NEAR(f.map->center().latitude(), centre.latitude(), 1e-9);
    EXPECT_NEAR(f.map->center().longitude(), centre.longitude(), 1e-9);
    // The remaining finger carries on with the coordinate under it.
    QTest::touchEvent(f.window.get(), touchDevice()).move(1, b + QPoint(0, 60), f.window.get());
    const QPointF now = f.at(underB);
    EXPECT_NEAR(now.x(), b.x(), 1e-6);
    EXPECT_NEAR(now.y(), b.y() + 60, 1e-6);
    QTest::touchEvent(f.window.get(), touchDevice()).release(1, b + QPoint(0, 60), f.window.get());
}

namespace {

// The program's map component: a map that creates its gesture area as its own child, filling
// it, with pinch and pan only, and forwards pan start and end, double clicks and hover.
class ProgramMap : public MapView {
public:
    // The base class is built first, so `this` is already a usable map and item when the area is
    // created. The area belongs to the map and is never deleted by hand.
    explicit ProgramMap(QQuickItem* parent) : MapView(parent), gestures(new QQuickGeoMapGestureArea(this, this))
    {
        // The anchors of an item are not part of its public C++ interface, so they are set by name
        // as a QML property. From then on the area follows the size of the map.
        QQmlProperty(gestures, QStringLiteral("anchors.fill")).write(QVariant::fromValue<QQuickItem*>(this));
        gestures->setAcceptedGestures(QQuickGeoMapGestureArea::AcceptedGestures(3));
        gestures->setEnabled(true);
        QObject::connect(gestures, &QQuickGeoMapGestureArea::panStarted, this, [this] { log.push_back("panStarted"); });
        QObject::connect(gestures, &QQuickGeoMapGestureArea::panFinished, this, [this] { log.push_back("panFinished"); });
        QObject::connect(gestures, &QQuickGeoMapGestureArea::doubleClicked, this,
                         [this](QPoint p, Qt::MouseButton) { doubleClickAt = QPointF(p); });
        QObject::connect(gestures, &QQuickGeoMapGestureArea::positionChanged, this, [this](QPointF p) { hover = p; });
        QObject::connect(gestures, &QQuickGeoMapGestureArea::hoverEnabledChanged, this, [this] { ++hoverSwitches; });
    }
    QQuickGeoMapGestureArea* gestures;
    std::vector<std::string> log;
    QPointF doubleClickAt, hover;
    int hoverSwitches = 0;
};

} // namespace

TEST(GestureArea, AsTheProgramsMapComponentUsesIt)
{
    QQuickWindow window;
    window.resize(400, 300);
    // Made on the heap so that the test can delete it at the end, while the window still exists.
    auto* map = new ProgramMap(window.contentItem());
    map->setCenter(QGeoCoordinate(46.84, -91.99));
    map->setZoomLevel(14);
    // The fixture sizes its map before it creates the area; here the area exists first. Camera,
    // flags and the enabled state are all set before binding and have to hold after it.
    map->setSize(QSizeF(400, 300)); // becomes ready: the area binds now
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(map->gestures->size(), QSizeF(400, 300)); // anchored to fill the map
    EXPECT_TRUE(map->map()->panAccepted() && map->map()->pinchAccepted());
    EXPECT_FALSE(map->map()->flickAccepted() || map->map()->rotateAccepted() || map->map()->tiltAccepted());

    // A fast drag pans and ends without a flick.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(100, 100));
    // 50 pixels every 40 ms is faster than the drags that flick in the tests above. The accepted
    // gestures are all that keeps the flick away.
    for (int i = 1; i <= 4; ++i) {
        QTest::qWait(40);
        QTest::mouseMove(&window, QPoint(100 + 50 * i, 100));
        // After the second move the pointer is 100 pixels from the press, well past the drag
        // distance.
        if (i == 2) {
            EXPECT_TRUE(map->gestures->isPanActive());
        }
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_EQ(map->log, (std::vector<std::string>{"panStarted", "panFinished"}));
    EXPECT_FALSE(map->gestures->isPanActive());

    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_EQ(map->doubleClickAt, QPointF(30, 40));
    QTest::mouseMove(&window, QPoint(60, 70));
    EXPECT_EQ(map->hover, QPointF(60, 70));
    EXPECT_TRUE(map->gestures->hoverEnabled());
    map->gestures->setHoverEnabled(false);
    EXPECT_EQ(map->hoverSwitches, 1);

    // The wheel still zooms with flick, rotation and tilt off.
    QWheelEvent event(QPointF(200, 150), window.mapToGlobal(QPoint(200, 150)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(&window, &event);
    // One notch on top of the 14 set at the start, which also shows that the double click was only
    // reported and did not zoom.
    EXPECT_NEAR(map->zoomLevel(), 14.12, 1e-9);

    // The area goes with its map.
    QPointer<QQuickGeoMapGestureArea> area = map->gestures;
    delete map;
    EXPECT_TRUE(area.isNull());
}
