/*
 * Turns raw mouse, touch, wheel and hover input into camera changes on a map item. Mouse and touch
 * handlers store the current points and call update(), which first derives shared values such as
 * centroid, distance, angle and velocity, then runs the tilt, pinch, rotation and pan machines in
 * that order. The machines read each other's states, so the order decides which gesture wins. A
 * pan whose points are gone may pass into a flick, which a QML coordinate animation carries out.
 * Wheel events bypass the machines and change the camera directly. Until setMap() supplies an
 * engine, points are stored but nothing moves.
 */
#include "geogestures/QQuickGeoMapGestureArea.h"

#include "kwmapview/MapView.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QLineF>
#include <QMatrix4x4>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Distances here are in item pixels, angles in degrees and speeds in pixels per second.
constexpr qreal kPinchStartDistance = 40.0;
constexpr qreal kRotationStartAngle = 15.0;
constexpr qreal kRotationMinimumStep = 0.2;
constexpr qreal kTiltMaximumLineTurn = 4.0;
constexpr qreal kTiltStartTravel = 80.0;
constexpr qreal kTiltPixelsPerDegree = 10.0;
// Used in two ways: as the shortest time between two velocity samples, and as the greatest age at
// which the last sample still counts for a flick.
constexpr qint64 kVelocitySamplePeriodMs = 38;
constexpr qreal kMinimumFlickSpeed = 75.0;
constexpr qreal kMinimumFlickDistance = 20.0;
constexpr double kMaximumLatitude = 85.05113;
constexpr qreal kWheelZoomPerUnit = 0.001;
constexpr qreal kWheelDegreesPerUnit = 0.05;

// CoordinateAnimation's direction values.
constexpr int kDirectionWest = 1;
constexpr int kDirectionEast = 2;

int startDragDistance()
{
    // Read from the style hints on the first call and kept for the life of the process, so later
    // changes of the platform setting have no effect here.
    static const int distance = QGuiApplication::styleHints()->startDragDistance();
    return distance;
}

bool movedBeyondDragDistance(const QPointF& oldPos, const QPointF& newPos)
{
    // The axes are tested separately, not the straight distance: with a limit of 10, a move of (9,
    // 9) does not count although it is more than 12 pixels long.
    const int d = startDragDistance();
    return std::abs(newPos.x() - oldPos.x()) > d || std::abs(newPos.y() - oldPos.y()) > d;
}

// Angle of the line p1 -> p2 in (-180, 180], counter-clockwise on screen.
qreal lineAngle(const QPointF& p1, const QPointF& p2)
{
    // QLineF gives 0 up to 360 degrees, so a line at 350 becomes -10 and lines slightly above and
    // below horizontal get neighbouring values.
    qreal angle = QLineF(p1, p2).angle();
    if (angle > 180.0)
        angle -= 360.0;
    return angle;
}

// Brings the difference of two angles to the shorter way round. One correction is enough because
// both inputs come from a range of 360 degrees: 170 - (-170) = 340 becomes -20.
qreal wrapAngle(qreal angle)
{
    if (angle > 180.0)
        angle -= 360.0;
    else if (angle < -180.0)
        angle += 360.0;
    return angle;
}

QPointF midpoint(const QPointF& a, const QPointF& b) { return (a + b) / 2.0; }

// Adds `to - from` to `coordinate`, longitude and latitude separately.
void shiftCoordinate(QGeoCoordinate& coordinate, const QGeoCoordinate& from, const QGeoCoordinate& to)
{
    // With `coordinate` and `from` both at zero, as after clearTouchData(), the result is simply
    // `to`. When a finger is added or lifted, it moves the held coordinate by the jump of the
    // centroid, so the map does not jump with it.
    coordinate.setLongitude(coordinate.longitude() + to.longitude() - from.longitude());
    coordinate.setLatitude(coordinate.latitude() + to.latitude() - from.latitude());
}

} // namespace

QEventPoint createTouchPointFromMouseEvent(QMouseEvent* event, QEventPoint::State state)
{
    // Id 0 is enough since a mouse point is used only when there are no touch points, so it does
    // not compete with a finger's id in the sorted list.
    return QEventPoint(0, state, event->scenePosition(), event->globalPosition());
}

bool validateTouchAngleForTilting(qreal angle)
{
    // Expects an angle from lineAngle(). Both ends of the range are tested because the line may
    // run either way: 10 and -170 degrees describe the same slope and both pass.
    return std::abs(angle) < 40.0 || std::abs(angle) > 140.0;
}

QGeoMapPinchEvent::QGeoMapPinchEvent(const QPointF& center, qreal angle, const QPointF& point1,
                                     const QPointF& point2, int pointCount, bool accepted)
    : m_center(center), m_angle(angle), m_point1(point1), m_point2(point2), m_pointCount(pointCount),
      m_accepted(accepted)
{
}

QGeoMapPinchEvent::QGeoMapPinchEvent() = default;

QQuickGeoMapGestureArea::QQuickGeoMapGestureArea(MapView* map, QQuickItem* parent)
    : QQuickItem(parent), declarativeMap(map)
{
    // Presses of other buttons are not delivered to this item, so they neither start a pan nor
    // produce clicked().
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
    if (!map)
        return;
    // The engine may exist only later. Until then mapEngine stays null, and update() and the wheel
    // handler return early on that, which is what protects their use of the map.
    if (map->mapReady())
        setMap(map->map());
    else
        connect(map, &MapView::mapReadyChanged, this, [this](bool ready) {
            if (ready)
                setMap(declarativeMap->map());
        });
}

QQuickGeoMapGestureArea::~QQuickGeoMapGestureArea()
{
    // The animation goes before the QML engine that made it.
    delete m_flick.animation;
    m_flick.animation = nullptr;
}

void QQuickGeoMapGestureArea::setMap(MapEngine* map)
{
    // The first engine is kept for good, so a repeated ready signal cannot build a second
    // animation.
    if (mapEngine || !map)
        return;
    mapEngine = map;

    // qmlEngine() gives null for a map that was not created by QML.
    QQmlEngine* engine = declarativeMap ? qmlEngine(declarativeMap) : nullptr;
    if (!engine) {
        m_ownQmlEngine = new QQmlEngine(this);
        engine = m_ownQmlEngine;
    }
    QQmlComponent component(engine);
    // The source is in memory and has no URL. If the import fails, create() returns null and the
    // error branch below runs.
    component.setData("import QtPositioning\nCoordinateAnimation {}\n", QUrl());
    if (QObject* animation = component.create()) {
        // Keeps the JavaScript garbage collector from deleting the object while m_flick still
        // points to it; the destructor deletes it instead.
        QQmlEngine::setObjectOwnership(animation, QQmlEngine::CppOwnership);
        animation->setParent(this);
        animation->setProperty("target", QVariant::fromValue<QObject*>(declarativeMap));
        animation->setProperty("property", QStringLiteral("center"));
        // OutQuad starts fast and slows down evenly to rest, the motion of a constant
        // deceleration, from which tryStartFlick() computes duration and length.
        animation->setProperty("easing", QEasingCurve(QEasingCurve::OutQuad));
        // The class is not available at compile time, so the connection goes by name. stopped()
        // arrives both when the glide runs out and when stopFlick() ends it, which gives both
        // cases one clean-up path.
        connect(animation, SIGNAL(stopped()), this, SLOT(handleFlickAnimationStopped()));
        m_flick.animation = animation;
    } else {
        // An install without the Qt Positioning QML module would otherwise drop every flick
        // without a word; this line says why the map stops dead after a throw.
        qWarning("GeoGestures: no flick animation: %s", qPrintable(component.errorString()));
    }
    // Switches may have been changed before there was an engine to tell; this passes on their
    // present values.
    notifyEngine();
}

void QQuickGeoMapGestureArea::notifyEngine()
{
    // Passes the effective switches, which are all off while the area is disabled, rather than the
    // flags in m_acceptedGestures.
    if (mapEngine)
        mapEngine->setAcceptedGestures(panEnabled(), flickEnabled(), pinchEnabled(), rotationEnabled(),
                                   tiltEnabled());
}

// ---- switches and settings ----

bool QQuickGeoMapGestureArea::enabled() const { return m_enabled; }

// Disabling stops a pan or flick at once. A running pinch, rotation or tilt only loses its switch
// and goes on until fewer than two points remain, because update() still serves active gestures.
void QQuickGeoMapGestureArea::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    applySwitches();
    notifyEngine();
    emit enabledChanged();
}

QQuickGeoMapGestureArea::AcceptedGestures QQuickGeoMapGestureArea::acceptedGestures() const
{
    return m_acceptedGestures;
}

void QQuickGeoMapGestureArea::setAcceptedGestures(AcceptedGestures acceptedGestures)
{
    if (acceptedGestures == m_acceptedGestures)
        return;
    m_acceptedGestures = acceptedGestures;
    // While disabled, all switches are off already and must stay so; the stored flags take effect
    // when setEnabled(true) applies them.
    if (m_enabled)
        applySwitches();
    notifyEngine();
    emit acceptedGesturesChanged();
}

void QQuickGeoMapGestureArea::applySwitches()
{
    const bool on = m_enabled;
    // Pan is set before flick because setFlickEnabled() reads the pan switch to choose the state
    // it leaves behind.
    setPanEnabled(on && m_acceptedGestures.testFlag(PanGesture));
    setFlickEnabled(on && m_acceptedGestures.testFlag(FlickGesture));
    setPinchEnabled(on && m_acceptedGestures.testFlag(PinchGesture));
    setRotationEnabled(on && m_acceptedGestures.testFlag(RotationGesture));
    setTiltEnabled(on && m_acceptedGestures.testFlag(TiltGesture));
}

bool QQuickGeoMapGestureArea::isPinchActive() const { return m_pinchState == PinchActive; }
bool QQuickGeoMapGestureArea::isRotationActive() const { return m_rotationState == RotationActive; }
bool QQuickGeoMapGestureArea::isTiltActive() const { return m_tiltState == TiltActive; }
bool QQuickGeoMapGestureArea::isPanActive() const { return isPanOrFlickActive(); }

bool QQuickGeoMapGestureArea::isActive() const
{
    return isPinchActive() || isRotationActive() || isTiltActive() || isPanActive();
}

qreal QQuickGeoMapGestureArea::maximumZoomLevelChange() const { return m_pinch.m_zoom.maximumChange; }

void QQuickGeoMapGestureArea::setMaximumZoomLevelChange(qreal maxChange)
{
    // A value outside 0.1 to 10 is dropped and the old one kept, without a signal.
    if (maxChange == m_pinch.m_zoom.maximumChange || maxChange < 0.1 || maxChange > 10.0)
        return;
    m_pinch.m_zoom.maximumChange = maxChange;
    emit maximumZoomLevelChangeChanged();
}

qreal QQuickGeoMapGestureArea::flickDeceleration() const { return m_flick.deceleration; }

void QQuickGeoMapGestureArea::setFlickDeceleration(qreal deceleration)
{
    // Out-of-range values are clamped here rather than refused: 20000 becomes 10000. The lower
    // bound also keeps the divisor in tryStartFlick() away from zero.
    deceleration = std::clamp(deceleration, 500.0, 10000.0);
    if (deceleration == m_flick.deceleration)
        return;
    m_flick.deceleration = deceleration;
    emit flickDecelerationChanged();
}

qreal QQuickGeoMapGestureArea::minimumZoomLevel() const { return m_pinch.m_zoom.minimum; }

void QQuickGeoMapGestureArea::setMinimumZoomLevel(qreal min)
{
    // Negative values are ignored; no signal tells of a change.
    if (min >= 0)
        m_pinch.m_zoom.minimum = min;
}

qreal QQuickGeoMapGestureArea::maximumZoomLevel() const { return m_pinch.m_zoom.maximum; }

void QQuickGeoMapGestureArea::setMaximumZoomLevel(qreal max)
{
    // The wheel zoom uses this as its upper limit; negative values are ignored.
    if (max >= 0)
        m_pinch.m_zoom.maximum = max;
}

bool QQuickGeoMapGestureArea::preventStealing() const { return m_preventStealing; }

void QQuickGeoMapGestureArea::setPreventStealing(bool prevent)
{
    if (prevent == m_preventStealing)
        return;
    m_preventStealing = prevent;
    if (declarativeMap) {
        // Passed to the map at once. Gestures raise these flags while they run and later set them
        // back from m_preventStealing.
        declarativeMap->setKeepMouseGrab(m_preventStealing && m_enabled);
        declarativeMap->setKeepTouchGrab(m_preventStealing && m_enabled);
    }
    emit preventStealingChanged();
}

// The item's own hover flag is the only store of this setting, so the two cannot disagree.
bool QQuickGeoMapGestureArea::hoverEnabled() const { return acceptHoverEvents(); }

void QQuickGeoMapGestureArea::setHoverEnabled(bool enabled)
{
    if (enabled == acceptHoverEvents())
        return;
    setAcceptHoverEvents(enabled);
    emit hoverEnabledChanged();
}

bool QQuickGeoMapGestureArea::pinchEnabled() const { return m_pinch.pinchEnabled; }
void QQuickGeoMapGestureArea::setPinchEnabled(bool enabled) { m_pinch.pinchEnabled = enabled; }
bool QQuickGeoMapGestureArea::rotationEnabled() const { return m_pinch.rotationEnabled; }
void QQuickGeoMapGestureArea::setRotationEnabled(bool enabled) { m_pinch.rotationEnabled = enabled; }
bool QQuickGeoMapGestureArea::tiltEnabled() const { return m_pinch.tiltEnabled; }
void QQuickGeoMapGestureArea::setTiltEnabled(bool enabled) { m_pinch.tiltEnabled = enabled; }
bool QQuickGeoMapGestureArea::panEnabled() const { return m_flick.panEnabled; }

void QQuickGeoMapGestureArea::setPanEnabled(bool enabled)
{
    if (enabled == m_flick.panEnabled)
        return;
    m_flick.panEnabled = enabled;
    if (!enabled) {
        // A pan in progress ends here with its finished signals, not at the next input event.
        stopPan();
        // stopFlick() returns early when there is no animation object and then leaves FlickActive
        // standing; this clears the state in that case too.
        setFlickState(PanIdle);
    }
}

bool QQuickGeoMapGestureArea::flickEnabled() const { return m_flick.flickEnabled; }

void QQuickGeoMapGestureArea::setFlickEnabled(bool enabled)
{
    if (enabled == m_flick.flickEnabled)
        return;
    m_flick.flickEnabled = enabled;
    if (!enabled) {
        const FlickState before = m_flickState;
        stopFlick();
        if (before != PanIdle)
            setFlickState(m_flick.panEnabled ? PanActive : PanIdle);
    }
}

void QQuickGeoMapGestureArea::setTouchPointState(TouchPointState state) { m_touchPointState = state; }
void QQuickGeoMapGestureArea::setFlickState(FlickState state) { m_flickState = state; }
void QQuickGeoMapGestureArea::setTiltState(TiltState state) { m_tiltState = state; }
void QQuickGeoMapGestureArea::setRotationState(RotationState state) { m_rotationState = state; }
void QQuickGeoMapGestureArea::setPinchState(PinchState state) { m_pinchState = state; }

// ---- input ----

void QQuickGeoMapGestureArea::mousePressEvent(QMouseEvent* event) { handleMousePressEvent(event); }
void QQuickGeoMapGestureArea::mouseMoveEvent(QMouseEvent* event) { handleMouseMoveEvent(event); }

void QQuickGeoMapGestureArea::mouseReleaseEvent(QMouseEvent* event)
{
    // The release is handled before clicked() goes out. The signal follows each release delivered
    // here, including one that ends a drag or that the engine's hook consumed.
    handleMouseReleaseEvent(event);
    emit clicked(event->position().toPoint(), event->button());
}

void QQuickGeoMapGestureArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only reports the event: no mouse point is made, so the gesture machines do not see it.
    emit doubleClicked(event->position().toPoint(), event->button());
}

void QQuickGeoMapGestureArea::mouseUngrabEvent() { handleMouseUngrabEvent(); }
void QQuickGeoMapGestureArea::touchEvent(QTouchEvent* event) { handleTouchEvent(event); }
void QQuickGeoMapGestureArea::touchUngrabEvent() { handleTouchUngrabEvent(); }
void QQuickGeoMapGestureArea::wheelEvent(QWheelEvent* event) { handleWheelEvent(event); }

void QQuickGeoMapGestureArea::hoverMoveEvent(QHoverEvent* event)
{
    emit positionChanged(event->position());
}

bool QQuickGeoMapGestureArea::engineTakes(QEvent* event)
{
    // An event is taken only if there is an engine, its hook is set and the hook returns true.
    // Callers must then leave the event alone, or it would act twice.
    if (!mapEngine || !mapEngine->eventHook() || !mapEngine->eventHook()(event))
        return false;
    event->accept();
    return true;
}

void QQuickGeoMapGestureArea::trackMousePoint(QMouseEvent* event, QEventPoint::State state)
{
    // The point is stored even during a touch, but touches take precedence: the machines run from
    // mouse input only while touchPoints is empty.
    mousePoint = std::make_unique<QEventPoint>(createTouchPointFromMouseEvent(event, state));
    if (touchPoints.isEmpty())
        update();
}

void QQuickGeoMapGestureArea::handleMousePressEvent(QMouseEvent* event)
{
    if (engineTakes(event))
        return;
    trackMousePoint(event, QEventPoint::Pressed);
    // Accepting the press makes this item the mouse grabber, so the moves and the release that
    // follow come here.
    event->accept();
}

void QQuickGeoMapGestureArea::handleMouseMoveEvent(QMouseEvent* event)
{
    if (engineTakes(event))
        return;
    trackMousePoint(event, QEventPoint::Updated);
    event->accept();
}

void QQuickGeoMapGestureArea::handleMouseReleaseEvent(QMouseEvent* event)
{
    if (engineTakes(event))
        return;
    // Without a stored point, for instance after an ungrab or a touch, there is nothing to
    // release. Otherwise the point stays, marked Released, and still counts as one point;
    // handleMouseUngrabEvent() removes it, and that is when a pan ends or turns into a flick.
    if (mousePoint)
        trackMousePoint(event, QEventPoint::Released);
    event->accept();
}

void QQuickGeoMapGestureArea::handleMouseUngrabEvent()
{
    // Dropping the last point needs a run of the machines with zero points so that active gestures
    // finish. With touches present the mouse point was not in use, so it goes quietly.
    if (touchPoints.isEmpty() && mousePoint) {
        mousePoint.reset();
        update();
    } else {
        mousePoint.reset();
    }
}

void QQuickGeoMapGestureArea::handleTouchEvent(QTouchEvent* event)
{
    if (engineTakes(event))
        return;
    // The list is rebuilt from each event. Released points are left out, so lifting one of two
    // fingers gives a count of one in the same update.
    touchPoints.clear();
    mousePoint.reset();
    for (const QEventPoint& point : event->points())
        if (point.state() != QEventPoint::Released)
            touchPoints << point;
    // The count includes released points, so the event that lifts one of two fingers is still
    // accepted. A lone touch is ignored, which lets Qt Quick offer it on as mouse input.
    if (event->points().size() >= 2)
        event->accept();
    else
        event->ignore();
    update();
}

void QQuickGeoMapGestureArea::handleTouchUngrabEvent()
{
    // Losing the grab is treated as lifting all fingers: the update sees zero points and ends
    // whatever is active.
    touchPoints.clear();
    mousePoint.reset();
    update();
}

void QQuickGeoMapGestureArea::handleWheelEvent(QWheelEvent* event)
{
    if (!mapEngine)
        return;
    if (engineTakes(event))
        return;
    const QPointF position = event->position();
    // Taken before the camera changes, this is the place under the cursor, about which the map
    // turns or to which the zoom is aligned afterwards.
    const QGeoCoordinate coordinate = declarativeMap->toCoordinate(position, false);
    const qreal delta = event->angleDelta().y();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    QGeoMapPinchEvent* pinch = &m_pinch.m_event;
    // Shift is tested before Control, and a gesture that is switched off falls through to the next
    // branch: Shift with rotation disabled ends up zooming.
    if (modifiers.testFlag(Qt::ShiftModifier) && rotationEnabled()) {
        emit rotationStarted(pinch);
        declarativeMap->setBearing(declarativeMap->bearing() + kWheelDegreesPerUnit * delta, coordinate);
        emit rotationUpdated(pinch);
        emit rotationFinished(pinch);
    } else if (modifiers.testFlag(Qt::ControlModifier) && tiltEnabled()) {
        emit tiltStarted(pinch);
        declarativeMap->setTilt(declarativeMap->tilt() + kWheelDegreesPerUnit * delta);
        emit tiltUpdated(pinch);
        emit tiltFinished(pinch);
    } else if (pinchEnabled()) {
        const qreal zoom = declarativeMap->zoomLevel() + kWheelZoomPerUnit * delta;
        declarativeMap->setZoomLevel(std::min(zoom, maximumZoomLevel()));
        // Zooming moves the place that was under the cursor, so it is put back there. The zoom
        // then appears to happen around the cursor instead of the map's centre.
        const QPointF now = declarativeMap->fromCoordinate(coordinate, false);
        if (now != position) // QPointF compares fuzzily
            declarativeMap->alignCoordinateToPoint(coordinate, position);
    }
    event->accept();
}

// ---- points ----

QPointF QQuickGeoMapGestureArea::pointPosition(int index) const
{
    // Positions are mapped from the scene at each call, since a point may have been delivered in
    // another item's coordinates.
    return mapFromScene(allPoints.at(index).scenePosition());
}

void QQuickGeoMapGestureArea::update()
{
    if (!mapEngine)
        return;
    // Touches win over the mouse: the mouse point is taken only if no finger is down.
    allPoints.clear();
    allPoints << touchPoints;
    if (allPoints.isEmpty() && mousePoint)
        allPoints << *mousePoint;
    // Sorting by id keeps each finger at the same index from event to event. If two points swapped
    // places, a line at 10 degrees would read -170 and look like a half turn.
    std::sort(allPoints.begin(), allPoints.end(),
              [](const QEventPoint& a, const QEventPoint& b) { return a.id() < b.id(); });

    // Must run first, as the machines below work on the centroid, distance and angle it computes.
    touchPointStateMachine();
    // Here and below, the test for the active state lets a gesture switched off midway still reach
    // its end signal. Tilt goes first so that it can claim the points before pinch and rotation
    // look at them.
    if (m_tiltState == TiltActive || tiltEnabled())
        tiltStateMachine();
    if (m_pinchState == PinchActive || pinchEnabled())
        pinchStateMachine();
    if (m_rotationState == RotationActive || rotationEnabled())
        rotationStateMachine();
    // Pan runs last because it depends on this round's result of the others: it may not start
    // during a tilt, and it prefetches only when they are idle.
    if (isPanOrFlickActive() || flickEnabled() || panEnabled())
        panStateMachine();
}

void QQuickGeoMapGestureArea::touchPointStateMachine()
{
    const int n = pointCount();
    switch (m_touchPointState) {
    case NoTouchPoints:
        if (n == 1) {
            // Old values are cleared at the first new touch and not at the last lift, because
            // tryStartFlick() still needs the velocity, centroid and start point after the points
            // are gone.
            clearTouchData();
            startOneTouchPoint();
            setTouchPointState(OneTouchPoint);
        } else if (n >= 2) {
            clearTouchData();
            startTwoTouchPoints();
            setTouchPointState(TwoTouchPoints);
        }
        break;
    case OneTouchPoint:
        if (n == 0) {
            setTouchPointState(NoTouchPoints);
        } else if (n == 2) {
            // touchCentroid still holds the position from the previous update. Its coordinate must
            // be saved before startTwoTouchPoints() measures the jump from one finger to the
            // midpoint of two.
            touchCenterCoordinate = declarativeMap->toCoordinate(touchCentroid, false);
            startTwoTouchPoints();
            setTouchPointState(TwoTouchPoints);
        }
        break;
    case TwoTouchPoints:
        if (n == 0) {
            setTouchPointState(NoTouchPoints);
        } else if (n == 1) {
            // The same in reverse: the old midpoint is saved before the remaining finger becomes
            // the new centroid.
            touchCenterCoordinate = declarativeMap->toCoordinate(touchCentroid, false);
            startOneTouchPoint();
            setTouchPointState(OneTouchPoint);
        }
        break;
    }
    // Runs on the state just reached, so the event that adds a finger already fills the current
    // values the machines read.
    if (m_touchPointState == OneTouchPoint)
        updateOneTouchPoint();
    else if (m_touchPointState == TwoTouchPoints)
        updateTwoTouchPoints();
}

void QQuickGeoMapGestureArea::clearTouchData()
{
    flickVector = QVector2D();
    touchCentroid = QPointF();
    // Zero, not an invalid coordinate, because shiftCoordinate() does arithmetic with both.
    touchCenterCoordinate = QGeoCoordinate(0.0, 0.0);
    startCoordinate = QGeoCoordinate(0.0, 0.0);
}

void QQuickGeoMapGestureArea::startOneTouchPoint()
{
    // The drag threshold of a pan and the minimum length of a flick are measured from here.
    startPoint1 = pointPosition(0);
    lastPosition = startPoint1;
    lastPositionTime.start();
    shiftCoordinate(startCoordinate, touchCenterCoordinate, declarativeMap->toCoordinate(startPoint1, false));
}

void QQuickGeoMapGestureArea::updateOneTouchPoint()
{
    touchCentroid = pointPosition(0);
    updateFlickParameters(touchCentroid);
}

void QQuickGeoMapGestureArea::startTwoTouchPoints()
{
    startPoint1 = pointPosition(0);
    startPoint2 = pointPosition(1);
    const QPointF start = midpoint(startPoint1, startPoint2);
    // Velocity sampling restarts at the midpoint; otherwise the jump from one finger to the middle
    // of two would count as a fast movement.
    lastPosition = start;
    lastPositionTime.start();
    shiftCoordinate(startCoordinate, touchCenterCoordinate, declarativeMap->toCoordinate(start, false));
    // Angle, distance and centroid at the start are the references against which rotation, pinch
    // and tilt measure their thresholds.
    twoTouchAngleStart = lineAngle(startPoint1, startPoint2);
    touchDistanceStart = QLineF(startPoint1, startPoint2).length();
    touchCentroidStart = start;
}

void QQuickGeoMapGestureArea::updateTwoTouchPoints()
{
    const QPointF p1 = pointPosition(0);
    const QPointF p2 = pointPosition(1);
    touchDistance = QLineF(p1, p2).length();
    touchCentroid = midpoint(p1, p2);
    updateFlickParameters(touchCentroid);
    twoTouchAngle = lineAngle(p1, p2);
}

void QQuickGeoMapGestureArea::updateFlickParameters(const QPointF& pos)
{
    // Between samples the old velocity stands. Waiting at least 38 ms smooths out jitter and rules
    // out a division by zero.
    const qint64 elapsed = lastPositionTime.elapsed();
    if (elapsed < kVelocitySamplePeriodMs)
        return;
    // Pixels per second: 50 pixels in 40 ms give 1250, while 120 pixels in 40 ms give 3000 and are
    // cut to maxVelocity, 2500 by default.
    const qreal velocity = QLineF(lastPosition, pos).length() / (qreal(elapsed) / 1000.0);
    // A point that did not move gives a zero vector, and normalizing that yields zero again, so
    // resting clears the velocity.
    flickVector = QVector2D(QPointF(pos - lastPosition)).normalized();
    flickVector *= float(std::clamp(velocity, -m_flick.maxVelocity, m_flick.maxVelocity));
    lastPosition = pos;
    lastPositionTime.restart();
}

// ---- two-point machines ----

void QQuickGeoMapGestureArea::takeGrabs()
{
    // Keeps an ancestor such as a Flickable from taking the input over in the middle of a gesture.
    declarativeMap->setKeepMouseGrab(true);
    declarativeMap->setKeepTouchGrab(true);
}

void QQuickGeoMapGestureArea::releaseGrabs()
{
    // Goes back to the owner's setting, not simply to false.
    declarativeMap->setKeepMouseGrab(m_preventStealing);
    declarativeMap->setKeepTouchGrab(m_preventStealing);
}

void QQuickGeoMapGestureArea::fillEvent()
{
    QGeoMapPinchEvent& e = m_pinch.m_event;
    e.setCenter(touchCentroid);
    e.setAngle(twoTouchAngle);
    // A point that does not exist is reported as (0, 0), so receivers should go by pointCount().
    e.setPoint1(pointCount() > 0 ? pointPosition(0) : QPointF());
    e.setPoint2(pointCount() > 1 ? pointPosition(1) : QPointF());
    e.setPointCount(pointCount());
    // One event object serves all gestures, so a refusal given to an earlier start signal must be
    // reset here.
    e.setAccepted(true);
}

void QQuickGeoMapGestureArea::fillEndEvent()
{
    QGeoMapPinchEvent& e = m_pinch.m_event;
    // At the end at most one point is left, so the two positions saved during the gesture are
    // reported, with a point count of 0.
    e.setPoint1(m_pinch.lastPoint1);
    e.setPoint2(m_pinch.lastPoint2);
    e.setCenter(midpoint(m_pinch.lastPoint1, m_pinch.lastPoint2));
    e.setAngle(m_pinch.lastAngle);
    e.setAccepted(true);
    e.setPointCount(0);
}

// States: 0 idle, 1 armed (two points, not started), 2 active.
int QQuickGeoMapGestureArea::gestureStep(int state, bool condition, bool (QQuickGeoMapGestureArea::*canStart)(),
                                         void (QQuickGeoMapGestureArea::*start)(),
                                         void (QQuickGeoMapGestureArea::*end)())
{
    const int n = pointCount();
    const auto tryStart = [&](int otherwise) {
        // The condition comes first because canStart may emit the start signal, which must not go
        // out while a rival gesture blocks this one.
        if (condition && (this->*canStart)()) {
            takeGrabs();
            (this->*start)();
            return 2;
        }
        return otherwise;
    };
    switch (state) {
    case 0:
        // An idle gesture may become active in one step if its threshold is already met; otherwise
        // it is armed.
        return n >= 2 ? tryStart(1) : 0;
    case 1:
        // An armed gesture is tried again on each update. It falls back to idle without an end
        // signal, having never started.
        return n <= 1 ? 0 : tryStart(1);
    default:
        if (n <= 1) {
            // The grabs are released before the end method emits its finished signal. The state
            // itself changes only after this function returns, so a receiver of that signal still
            // sees the gesture as active.
            releaseGrabs();
            (this->*end)();
            return 0;
        }
        return 2;
    }
}

void QQuickGeoMapGestureArea::pinchStateMachine()
{
    const PinchState before = m_pinchState;
    // The casts rely on the three state enums having the values 0 idle, 1 armed and 2 active that
    // gestureStep() uses. Pinch is held back only by an active tilt, so it can run together with
    // rotation.
    setPinchState(PinchState(gestureStep(before, m_tiltState != TiltActive, &QQuickGeoMapGestureArea::canStartPinch,
                                         &QQuickGeoMapGestureArea::startPinch, &QQuickGeoMapGestureArea::endPinch)));
    // The step that starts or ends the gesture announces only that change; updates begin with the
    // next event.
    if (m_pinchState != before)
        emit pinchActiveChanged();
    else if (m_pinchState == PinchActive)
        updatePinch();
}

bool QQuickGeoMapGestureArea::canStartPinch()
{
    // Spreading and squeezing both count: from 100 pixels apart, the pinch starts above 140 or
    // below 60. If the receiver clears `accepted`, the gesture stays armed and is offered again on
    // the next update.
    if (pointCount() >= 2 &&
        std::abs(touchDistance - touchDistanceStart) > kPinchStartDistance) {
        fillEvent();
        emit pinchStarted(&m_pinch.m_event);
        return m_pinch.m_event.accepted();
    }
    return false;
}

void QQuickGeoMapGestureArea::startPinch()
{
    m_pinch.startDistance = touchDistance;
    m_pinch.m_zoom.previous = declarativeMap->zoomLevel();
    m_pinch.m_zoom.start = m_pinch.m_zoom.previous;
    // Saved already at the start, so that endPinch() has valid values even if no update comes
    // between.
    m_pinch.lastAngle = twoTouchAngle;
    m_pinch.lastPoint1 = pointPosition(0);
    m_pinch.lastPoint2 = pointPosition(1);
}

void QQuickGeoMapGestureArea::updatePinch()
{
    // The zoom itself is left to the map's owner, which listens to pinchUpdated.
    m_pinch.lastPoint1 = pointPosition(0);
    m_pinch.lastPoint2 = pointPosition(1);
    fillEvent();
    m_pinch.lastAngle = twoTouchAngle;
    emit pinchUpdated(&m_pinch.m_event);
}

void QQuickGeoMapGestureArea::endPinch()
{
    fillEndEvent();
    emit pinchFinished(&m_pinch.m_event);
    m_pinch.startDistance = 0;
}

void QQuickGeoMapGestureArea::rotationStateMachine()
{
    const RotationState before = m_rotationState;
    setRotationState(RotationState(gestureStep(before, m_tiltState != TiltActive,
                                               &QQuickGeoMapGestureArea::canStartRotation,
                                               &QQuickGeoMapGestureArea::startRotation,
                                               &QQuickGeoMapGestureArea::endRotation)));
    if (m_rotationState != before)
        emit rotationActiveChanged();
    else if (m_rotationState == RotationActive)
        updateRotation();
}

bool QQuickGeoMapGestureArea::canStartRotation()
{
    if (pointCount() < 2)
        return false;
    // It is enough for one finger to move beyond the drag distance, so a turn around a resting
    // finger also works.
    if (!movedBeyondDragDistance(startPoint1, pointPosition(0)) &&
        !movedBeyondDragDistance(startPoint2, pointPosition(1)))
        return false;
    // Wrapping matters where the angle changes sign: from 175 to -170 degrees the raw difference
    // is 345, but the real turn is 15, which is just enough to start.
    if (std::abs(wrapAngle(twoTouchAngleStart - twoTouchAngle)) < kRotationStartAngle)
        return false;
    fillEvent();
    emit rotationStarted(&m_pinch.m_event);
    return m_pinch.m_event.accepted();
}

void QQuickGeoMapGestureArea::startRotation()
{
    m_pinch.m_rotation.startBearing = declarativeMap->bearing();
    // The turn is counted from the moment the gesture starts, not from the first touch, so the
    // bearing does not jump by the 15 degrees needed to recognise it.
    m_pinch.m_rotation.previousTouchAngle = twoTouchAngle;
    m_pinch.m_rotation.totalAngle = 0.0;
}

void QQuickGeoMapGestureArea::updateRotation()
{
    // Steps are wrapped one by one and then summed, so the total can pass 180 degrees without a
    // jump.
    const qreal step = wrapAngle(m_pinch.m_rotation.previousTouchAngle - twoTouchAngle);
    // Returning before previousTouchAngle is stored lets slow turns add up: two moves of 0.15
    // degrees are first ignored, then applied together as 0.3.
    if (std::abs(step) < kRotationMinimumStep)
        return;
    m_pinch.m_rotation.previousTouchAngle = twoTouchAngle;
    m_pinch.m_rotation.totalAngle += step;
    // The angle runs counter-clockwise: from 10 to 15 the step is -5, and the bearing ends 5
    // degrees above its starting value.
    declarativeMap->setBearing(m_pinch.m_rotation.startBearing - m_pinch.m_rotation.totalAngle);
    m_pinch.lastPoint1 = pointPosition(0);
    m_pinch.lastPoint2 = pointPosition(1);
    fillEvent();
    emit rotationUpdated(&m_pinch.m_event);
}

void QQuickGeoMapGestureArea::endRotation()
{
    fillEndEvent();
    emit rotationFinished(&m_pinch.m_event);
}

void QQuickGeoMapGestureArea::tiltStateMachine()
{
    const TiltState before = m_tiltState;
    // Tilt waits until neither rotation nor pinch is active, and both of those wait for tilt, so
    // it does not share the fingers with either.
    setTiltState(TiltState(gestureStep(before, m_rotationState != RotationActive && m_pinchState != PinchActive,
                                       &QQuickGeoMapGestureArea::canStartTilt, &QQuickGeoMapGestureArea::startTilt,
                                       &QQuickGeoMapGestureArea::endTilt)));
    if (m_tiltState != before)
        emit tiltActiveChanged();
    else if (m_tiltState == TiltActive)
        updateTilt();
}

bool QQuickGeoMapGestureArea::canStartTilt()
{
    if (pointCount() < 2 || !validateTouchAngleForTilting(twoTouchAngle))
        return false;
    const QPointF p1 = pointPosition(0);
    const QPointF p2 = pointPosition(1);
    // Both fingers must have moved, unlike rotation, where one will do.
    if (!movedBeyondDragDistance(startPoint1, p1) || !movedBeyondDragDistance(startPoint2, p2))
        return false;
    const QVector2D d1(p1 - startPoint1);
    const QVector2D d2(p2 - startPoint2);
    // Opposed moves cancel in the sum: (0, -90) and (0, -85) add up to 175 and pass, while (0,
    // -90) and (0, 85) leave 5, shorter than either, and fail.
    const float sum = (d1 + d2).length();
    if (sum < d1.length() || sum < d2.length())
        return false; // the points do not travel the same way
    // Maps angles to the range from -90 to 270, so a line turning from 1 to 359 degrees reads as 1
    // to -1, a turn of 2, within the limit of 4.
    const auto angle = [](const QPointF& a, const QPointF& b) {
        qreal value = QLineF(a, b).angle();
        return value > 270.0 ? value - 360.0 : value;
    };
    if (std::abs(wrapAngle(angle(p1, p2) - angle(startPoint1, startPoint2))) > kTiltMaximumLineTurn)
        return false;
    // Only vertical travel of the midpoint counts, and exactly 80 pixels is not yet enough.
    if (std::abs(touchCentroidStart.y() - touchCentroid.y()) <= kTiltStartTravel)
        return false;
    fillEvent();
    emit tiltStarted(&m_pinch.m_event);
    return true;
}

void QQuickGeoMapGestureArea::startTilt()
{
    // Tilt and pan exclude each other. Two fingers moving together often start a pan first, so
    // that pan is ended, with its signals, before the tilt takes over.
    if (isPanOrFlickActive()) {
        stopPan();
        setFlickState(PanIdle);
    }
    // Taken now, after the 80 pixels of travel, so that the tilt begins at its present value
    // without a jump.
    m_pinch.m_tilt.startTouchCentroid = touchCentroid;
    m_pinch.m_tilt.startTilt = declarativeMap->tilt();
}

void QQuickGeoMapGestureArea::updateTilt()
{
    const qreal travel = touchCentroid.y() - m_pinch.m_tilt.startTouchCentroid.y();
    // Screen y grows downward, so dragging down 50 pixels lowers the tilt by 5 degrees and
    // dragging up raises it. Working from the start values keeps rounding errors from adding up.
    declarativeMap->setTilt(m_pinch.m_tilt.startTilt - travel / kTiltPixelsPerDegree);
    m_pinch.lastPoint1 = pointPosition(0);
    m_pinch.lastPoint2 = pointPosition(1);
    fillEvent();
    emit tiltUpdated(&m_pinch.m_event);
}

void QQuickGeoMapGestureArea::endTilt()
{
    fillEndEvent();
    emit tiltFinished(&m_pinch.m_event);
}

// ---- pan and flick ----

void QQuickGeoMapGestureArea::panStateMachine()
{
    const FlickState before = m_flickState;
    const int n = pointCount();
    switch (m_flickState) {
    case PanIdle:
        if (m_tiltState != TiltActive && canStartPan()) {
            // The coordinate is taken where the centroid is now, not at the first touch, so the
            // map does not leap by the distance that was needed to start the pan.
            startCoordinate = declarativeMap->toCoordinate(touchCentroid, false);
            declarativeMap->setKeepMouseGrab(true);
            setFlickState(PanActive);
        }
        break;
    case PanActive:
        if (n == 0) {
            if (tryStartFlick()) {
                // The new state is set before the signals, so isPanActive() stays true throughout
                // the handover from pan to flick.
                setFlickState(FlickActive);
                emit panFinished();
                emit flickStarted();
            } else {
                setFlickState(PanIdle);
                // The two-point machines ran earlier in this update and are normally idle by now.
                // Grab and prefetch are left alone if one is still armed or active.
                if (m_pinchState == PinchIdle && m_rotationState == RotationIdle &&
                    m_tiltState == TiltIdle) {
                    declarativeMap->setKeepMouseGrab(m_preventStealing);
                    mapEngine->prefetchData();
                }
                emit panFinished();
            }
        }
        break;
    case FlickActive:
        if (n > 0) {
            // Touching a gliding map catches it: the flick ends with its own signals and a pan
            // begins at once, without the usual threshold. updatePan() then uses the coordinate
            // that the touch bookkeeping set for this finger.
            stopFlick();
            declarativeMap->setKeepMouseGrab(true);
            setFlickState(PanActive);
        }
        break;
    }
    if (m_flickState != before)
        emit panActiveChanged();
    if (m_flickState == PanActive) {
        // The map is moved before panStarted() goes out, so a receiver sees the camera already
        // following the finger.
        updatePan();
        if (before != PanActive)
            emit panStarted();
    }
}

bool QQuickGeoMapGestureArea::canStartPan()
{
    if (pointCount() == 0 || !m_acceptedGestures.testFlag(PanGesture))
        return false;
    // A released mouse point still counts as a point until the ungrab, and it must not begin a
    // pan.
    if (mousePoint && mousePoint->state() == QEventPoint::Released)
        return false;
    // Twice the drag distance on either axis: with a drag distance of 10, a move of 20 pixels
    // starts the pan. The cast drops fractions, so 19.9 does not.
    const int threshold = 2 * startDragDistance();
    const QPointF p1 = pointPosition(0);
    const int dx = int(p1.x() - startPoint1.x());
    const int dy = int(p1.y() - startPoint1.y());
    return std::abs(dx) >= threshold || std::abs(dy) >= threshold;
}

void QQuickGeoMapGestureArea::updatePan()
{
    // Holds one coordinate under the centroid, which works alike for one finger and for the
    // midpoint of two.
    declarativeMap->alignCoordinateToPoint(startCoordinate, touchCentroid);
}

bool QQuickGeoMapGestureArea::tryStartFlick()
{
    if (!m_acceptedGestures.testFlag(FlickGesture))
        return false;
    // A finger that rests before lifting sends no new samples. Once the last one is 38 ms old the
    // speed counts as zero, so the map stays where it was put.
    const qreal speed =
        lastPositionTime.isValid() && lastPositionTime.elapsed() < kVelocitySamplePeriodMs ? flickVector.length() : 0.0;
    if (!(std::abs(speed) > kMinimumFlickSpeed && QLineF(touchCentroid, startPoint1).length() > kMinimumFlickDistance))
        return false;
    qreal acceleration = m_flick.deceleration;
    // Gives the acceleration the sign opposite to the speed, which makes the time below positive.
    if ((acceleration > 0) == (speed > 0))
        acceleration = -acceleration;
    // Time to come to rest, then the way covered at half the starting speed: 1000 pixels per
    // second at a deceleration of 2500 take 400 ms and cover 200 pixels.
    const int timeMs = int(-1000.0 * speed / acceleration);
    const int pixels = int(timeMs * speed / 2000.0);
    const QVector2D vector = flickVector.normalized() * float(pixels);
    if (timeMs > 0) {
        startFlick(int(vector.x()), int(vector.y()), timeMs);
        return true;
    }
    return false;
}

void QQuickGeoMapGestureArea::startFlick(int dx, int dy, int timeMs)
{
    QObject* animation = m_flick.animation;
    if (!animation || timeMs < 0)
        return;
    const QGeoCoordinate from = declarativeMap->center();
    // A stop here also calls handleFlickAnimationStopped(), but the state is still PanActive then,
    // so no flickFinished() is emitted.
    if (animation->property("running").toBool())
        QMetaObject::invokeMethod(animation, "stop");
    QGeoCoordinate to = declarativeMap->center();
    animation->setProperty("duration", timeMs);

    // Turns the throw from screen axes to map axes. At a bearing of 90 degrees, a throw of (10, 0)
    // becomes (0, 10), a change of latitude alone.
    QMatrix4x4 rotation;
    rotation.rotate(float(mapEngine->cameraBearing()), 0.0f, 0.0f, 1.0f);
    const QPointF delta = rotation.map(QPointF(dx, dy));
    // One pixel counts as 1 / 2^zoom degrees: at zoom 10, 200 pixels move the centre by about
    // 0.195 degrees.
    const double z = std::pow(2.0, declarativeMap->zoomLevel());
    double longitude = from.longitude() - delta.x() / z;
    // Added, not subtracted, because screen y grows downward while latitude grows northward: a
    // throw downward moves the centre north.
    const double latitude = from.latitude() + delta.y() / z;

    // A throw to the right moves the centre west (its longitude falls). The animation's direction
    // is the way its longitude runs (West: decreasing), so it follows the centre; set the other
    // way round, a flick of a few pixels would spin the map once around the globe.
    animation->setProperty("direction", delta.x() > 0 ? kDirectionWest : kDirectionEast);
    // Longitude continues across the date line: 180.1 becomes -179.9, and the direction set above
    // still leads the animation the short way.
    if (longitude > 180.0)
        longitude -= 360.0;
    else if (longitude < -180.0)
        longitude += 360.0;
    to.setLongitude(longitude);
    // Latitude does not wrap, so a throw towards a pole stops at the limit.
    to.setLatitude(std::clamp(latitude, -kMaximumLatitude, kMaximumLatitude));
    animation->setProperty("from", QVariant::fromValue(from));
    animation->setProperty("to", QVariant::fromValue(to));
    QMetaObject::invokeMethod(animation, "start");
}

void QQuickGeoMapGestureArea::stopFlick()
{
    if (!m_flick.animation)
        return;
    // Cleared so that the velocity of the stopped flick cannot start another one.
    flickVector = QVector2D();
    // Both branches end in the same handler: stopping a running animation emits stopped(), while
    // an idle one would emit nothing, so the handler is called directly.
    if (m_flick.animation->property("running").toBool())
        QMetaObject::invokeMethod(m_flick.animation, "stop");
    else
        handleFlickAnimationStopped();
}

void QQuickGeoMapGestureArea::handleFlickAnimationStopped()
{
    declarativeMap->setKeepMouseGrab(m_preventStealing);
    // Signals and prefetch belong only to a flick that was really under way. The state is set to
    // idle first, so receivers find isPanActive() already false and a second call does nothing
    // more.
    if (m_flickState == FlickActive) {
        setFlickState(PanIdle);
        emit flickFinished();
        emit panActiveChanged();
        mapEngine->prefetchData();
    }
}

void QQuickGeoMapGestureArea::stopPan()
{
    if (m_flickState == FlickActive) {
        stopFlick();
    } else if (m_flickState == PanActive) {
        // Without this, the velocity of the cancelled pan would remain until the next sample or
        // first touch.
        flickVector = QVector2D();
        // Set before the signals for the same reason as in the flick handler. This path is for a
        // pan cut short by a switch or a tilt; panStateMachine() handles lifting the finger.
        setFlickState(PanIdle);
        declarativeMap->setKeepMouseGrab(m_preventStealing);
        emit panFinished();
        emit panActiveChanged();
        mapEngine->prefetchData();
    }
}
