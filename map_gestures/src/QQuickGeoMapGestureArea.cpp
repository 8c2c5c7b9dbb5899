#include "geogestures/QQuickGeoMapGestureArea.h"

#include "kwmapview/MapCamera.h"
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

constexpr qreal kPinchStartDistance = 40.0;
constexpr qreal kRotationStartAngle = 15.0;
constexpr qreal kRotationMinimumStep = 0.2;
constexpr qreal kTiltMaximumLineTurn = 4.0;
constexpr qreal kTiltStartTravel = 80.0;
constexpr qreal kTiltPixelsPerDegree = 10.0;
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
    static const int distance = QGuiApplication::styleHints()->startDragDistance();
    return distance;
}

bool movedBeyondDragDistance(const QPointF& oldPos, const QPointF& newPos)
{
    const int d = startDragDistance();
    return std::abs(newPos.x() - oldPos.x()) > d || std::abs(newPos.y() - oldPos.y()) > d;
}

// Angle of the line p1 -> p2 in (-180, 180], counter-clockwise on screen.
qreal lineAngle(const QPointF& p1, const QPointF& p2)
{
    qreal angle = QLineF(p1, p2).angle();
    if (angle > 180.0)
        angle -= 360.0;
    return angle;
}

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
    coordinate.setLongitude(coordinate.longitude() + to.longitude() - from.longitude());
    coordinate.setLatitude(coordinate.latitude() + to.latitude() - from.latitude());
}

} // namespace

QEventPoint createTouchPointFromMouseEvent(QMouseEvent* event, QEventPoint::State state)
{
    return QEventPoint(0, state, event->scenePosition(), event->globalPosition());
}

bool validateTouchAngleForTilting(qreal angle)
{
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
    : QQuickItem(parent), m_declarativeMap(map)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
    if (!map)
        return;
    if (map->mapReady())
        setMap(map->map());
    else
        connect(map, &MapView::mapReadyChanged, this, [this](bool ready) {
            if (ready)
                setMap(m_declarativeMap->map());
        });
}

QQuickGeoMapGestureArea::~QQuickGeoMapGestureArea()
{
    // The animation goes before the QML engine that made it.
    delete m_flick.m_animation;
    m_flick.m_animation = nullptr;
}

void QQuickGeoMapGestureArea::setMap(MapEngine* map)
{
    if (m_map || !map)
        return;
    m_map = map;

    QQmlEngine* engine = m_declarativeMap ? qmlEngine(m_declarativeMap) : nullptr;
    if (!engine) {
        m_ownQmlEngine = new QQmlEngine(this);
        engine = m_ownQmlEngine;
    }
    QQmlComponent component(engine);
    component.setData("import QtPositioning\nCoordinateAnimation {}\n", QUrl());
    if (QObject* animation = component.create()) {
        QQmlEngine::setObjectOwnership(animation, QQmlEngine::CppOwnership);
        animation->setParent(this);
        animation->setProperty("target", QVariant::fromValue<QObject*>(m_declarativeMap));
        animation->setProperty("property", QStringLiteral("center"));
        animation->setProperty("easing", QEasingCurve(QEasingCurve::OutQuad));
        connect(animation, SIGNAL(stopped()), this, SLOT(handleFlickAnimationStopped()));
        m_flick.m_animation = animation;
    } else {
        qWarning("GeoGestures: no flick animation: %s", qPrintable(component.errorString()));
    }
    notifyEngine();
}

void QQuickGeoMapGestureArea::notifyEngine()
{
    if (m_map)
        m_map->setAcceptedGestures(panEnabled(), flickEnabled(), pinchEnabled(), rotationEnabled(),
                                   tiltEnabled());
}

// ---- switches and settings ----

bool QQuickGeoMapGestureArea::enabled() const { return m_enabled; }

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
    if (m_enabled)
        applySwitches();
    notifyEngine();
    emit acceptedGesturesChanged();
}

void QQuickGeoMapGestureArea::applySwitches()
{
    const bool on = m_enabled;
    setPanEnabled(on && m_acceptedGestures.testFlag(PanGesture));
    setFlickEnabled(on && m_acceptedGestures.testFlag(FlickGesture));
    setPinchEnabled(on && m_acceptedGestures.testFlag(PinchGesture));
    setRotationEnabled(on && m_acceptedGestures.testFlag(RotationGesture));
    setTiltEnabled(on && m_acceptedGestures.testFlag(TiltGesture));
}

bool QQuickGeoMapGestureArea::isPinchActive() const { return m_pinchState == pinchActive; }
bool QQuickGeoMapGestureArea::isRotationActive() const { return m_rotationState == rotationActive; }
bool QQuickGeoMapGestureArea::isTiltActive() const { return m_tiltState == tiltActive; }
bool QQuickGeoMapGestureArea::isPanActive() const { return isPanOrFlickActive(); }

bool QQuickGeoMapGestureArea::isActive() const
{
    return isPinchActive() || isRotationActive() || isTiltActive() || isPanActive();
}

qreal QQuickGeoMapGestureArea::maximumZoomLevelChange() const { return m_pinch.m_zoom.maximumChange; }

void QQuickGeoMapGestureArea::setMaximumZoomLevelChange(qreal maxChange)
{
    if (maxChange == m_pinch.m_zoom.maximumChange || maxChange < 0.1 || maxChange > 10.0)
        return;
    m_pinch.m_zoom.maximumChange = maxChange;
    emit maximumZoomLevelChangeChanged();
}

qreal QQuickGeoMapGestureArea::flickDeceleration() const { return m_flick.m_deceleration; }

void QQuickGeoMapGestureArea::setFlickDeceleration(qreal deceleration)
{
    deceleration = std::clamp(deceleration, 500.0, 10000.0);
    if (deceleration == m_flick.m_deceleration)
        return;
    m_flick.m_deceleration = deceleration;
    emit flickDecelerationChanged();
}

qreal QQuickGeoMapGestureArea::minimumZoomLevel() const { return m_pinch.m_zoom.m_minimum; }

void QQuickGeoMapGestureArea::setMinimumZoomLevel(qreal min)
{
    if (min >= 0)
        m_pinch.m_zoom.m_minimum = min;
}

qreal QQuickGeoMapGestureArea::maximumZoomLevel() const { return m_pinch.m_zoom.m_maximum; }

void QQuickGeoMapGestureArea::setMaximumZoomLevel(qreal max)
{
    if (max >= 0)
        m_pinch.m_zoom.m_maximum = max;
}

bool QQuickGeoMapGestureArea::preventStealing() const { return m_preventStealing; }

void QQuickGeoMapGestureArea::setPreventStealing(bool prevent)
{
    if (prevent == m_preventStealing)
        return;
    m_preventStealing = prevent;
    if (m_declarativeMap) {
        m_declarativeMap->setKeepMouseGrab(m_preventStealing && m_enabled);
        m_declarativeMap->setKeepTouchGrab(m_preventStealing && m_enabled);
    }
    emit preventStealingChanged();
}

bool QQuickGeoMapGestureArea::hoverEnabled() const { return acceptHoverEvents(); }

void QQuickGeoMapGestureArea::setHoverEnabled(bool enabled)
{
    if (enabled == acceptHoverEvents())
        return;
    setAcceptHoverEvents(enabled);
    emit hoverEnabledChanged();
}

bool QQuickGeoMapGestureArea::pinchEnabled() const { return m_pinch.m_pinchEnabled; }
void QQuickGeoMapGestureArea::setPinchEnabled(bool enabled) { m_pinch.m_pinchEnabled = enabled; }
bool QQuickGeoMapGestureArea::rotationEnabled() const { return m_pinch.m_rotationEnabled; }
void QQuickGeoMapGestureArea::setRotationEnabled(bool enabled) { m_pinch.m_rotationEnabled = enabled; }
bool QQuickGeoMapGestureArea::tiltEnabled() const { return m_pinch.m_tiltEnabled; }
void QQuickGeoMapGestureArea::setTiltEnabled(bool enabled) { m_pinch.m_tiltEnabled = enabled; }
bool QQuickGeoMapGestureArea::panEnabled() const { return m_flick.m_panEnabled; }

void QQuickGeoMapGestureArea::setPanEnabled(bool enabled)
{
    if (enabled == m_flick.m_panEnabled)
        return;
    m_flick.m_panEnabled = enabled;
    if (!enabled) {
        stopPan();
        setFlickState(flickInactive);
    }
}

bool QQuickGeoMapGestureArea::flickEnabled() const { return m_flick.m_flickEnabled; }

void QQuickGeoMapGestureArea::setFlickEnabled(bool enabled)
{
    if (enabled == m_flick.m_flickEnabled)
        return;
    m_flick.m_flickEnabled = enabled;
    if (!enabled) {
        const FlickState before = m_flickState;
        stopFlick();
        if (before != flickInactive)
            setFlickState(m_flick.m_panEnabled ? panActive : flickInactive);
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
    handleMouseReleaseEvent(event);
    emit clicked(event->position().toPoint(), event->button());
}

void QQuickGeoMapGestureArea::mouseDoubleClickEvent(QMouseEvent* event)
{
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
    if (!m_map || !m_map->eventHook() || !m_map->eventHook()(event))
        return false;
    event->accept();
    return true;
}

void QQuickGeoMapGestureArea::trackMousePoint(QMouseEvent* event, QEventPoint::State state)
{
    m_mousePoint = std::make_unique<QEventPoint>(createTouchPointFromMouseEvent(event, state));
    if (m_touchPoints.isEmpty())
        update();
}

void QQuickGeoMapGestureArea::handleMousePressEvent(QMouseEvent* event)
{
    if (engineTakes(event))
        return;
    trackMousePoint(event, QEventPoint::Pressed);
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
    if (m_mousePoint)
        trackMousePoint(event, QEventPoint::Released);
    event->accept();
}

void QQuickGeoMapGestureArea::handleMouseUngrabEvent()
{
    if (m_touchPoints.isEmpty() && m_mousePoint) {
        m_mousePoint.reset();
        update();
    } else {
        m_mousePoint.reset();
    }
}

void QQuickGeoMapGestureArea::handleTouchEvent(QTouchEvent* event)
{
    if (engineTakes(event))
        return;
    m_touchPoints.clear();
    m_mousePoint.reset();
    for (const QEventPoint& point : event->points())
        if (point.state() != QEventPoint::Released)
            m_touchPoints << point;
    if (event->points().size() >= 2)
        event->accept();
    else
        event->ignore();
    update();
}

void QQuickGeoMapGestureArea::handleTouchUngrabEvent()
{
    m_touchPoints.clear();
    m_mousePoint.reset();
    update();
}

void QQuickGeoMapGestureArea::handleWheelEvent(QWheelEvent* event)
{
    if (!m_map)
        return;
    if (engineTakes(event))
        return;
    const QPointF position = event->position();
    const QGeoCoordinate coordinate = m_declarativeMap->toCoordinate(position, false);
    const qreal delta = event->angleDelta().y();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    QGeoMapPinchEvent* pinch = &m_pinch.m_event;
    if (modifiers.testFlag(Qt::ShiftModifier) && rotationEnabled()) {
        emit rotationStarted(pinch);
        m_declarativeMap->setBearing(m_declarativeMap->bearing() + kWheelDegreesPerUnit * delta, coordinate);
        emit rotationUpdated(pinch);
        emit rotationFinished(pinch);
    } else if (modifiers.testFlag(Qt::ControlModifier) && tiltEnabled()) {
        emit tiltStarted(pinch);
        m_declarativeMap->setTilt(m_declarativeMap->tilt() + kWheelDegreesPerUnit * delta);
        emit tiltUpdated(pinch);
        emit tiltFinished(pinch);
    } else if (pinchEnabled()) {
        const qreal zoom = m_declarativeMap->zoomLevel() + kWheelZoomPerUnit * delta;
        m_declarativeMap->setZoomLevel(std::min(zoom, maximumZoomLevel()));
        const QPointF now = m_declarativeMap->fromCoordinate(coordinate, false);
        if (now != position) // QPointF compares fuzzily
            m_declarativeMap->alignCoordinateToPoint(coordinate, position);
    }
    event->accept();
}

// ---- points ----

QPointF QQuickGeoMapGestureArea::pointPosition(int index) const
{
    return mapFromScene(m_allPoints.at(index).scenePosition());
}

void QQuickGeoMapGestureArea::update()
{
    if (!m_map)
        return;
    m_allPoints.clear();
    m_allPoints << m_touchPoints;
    if (m_allPoints.isEmpty() && m_mousePoint)
        m_allPoints << *m_mousePoint;
    std::sort(m_allPoints.begin(), m_allPoints.end(),
              [](const QEventPoint& a, const QEventPoint& b) { return a.id() < b.id(); });

    touchPointStateMachine();
    if (m_tiltState == tiltActive || tiltEnabled())
        tiltStateMachine();
    if (m_pinchState == pinchActive || pinchEnabled())
        pinchStateMachine();
    if (m_rotationState == rotationActive || rotationEnabled())
        rotationStateMachine();
    if (isPanOrFlickActive() || flickEnabled() || panEnabled())
        panStateMachine();
}

void QQuickGeoMapGestureArea::touchPointStateMachine()
{
    const int n = pointCount();
    switch (m_touchPointState) {
    case touchPoints0:
        if (n == 1) {
            clearTouchData();
            startOneTouchPoint();
            setTouchPointState(touchPoints1);
        } else if (n >= 2) {
            clearTouchData();
            startTwoTouchPoints();
            setTouchPointState(touchPoints2);
        }
        break;
    case touchPoints1:
        if (n == 0) {
            setTouchPointState(touchPoints0);
        } else if (n == 2) {
            m_touchCenterCoord = m_declarativeMap->toCoordinate(m_touchCentroid, false);
            startTwoTouchPoints();
            setTouchPointState(touchPoints2);
        }
        break;
    case touchPoints2:
        if (n == 0) {
            setTouchPointState(touchPoints0);
        } else if (n == 1) {
            m_touchCenterCoord = m_declarativeMap->toCoordinate(m_touchCentroid, false);
            startOneTouchPoint();
            setTouchPointState(touchPoints1);
        }
        break;
    }
    if (m_touchPointState == touchPoints1)
        updateOneTouchPoint();
    else if (m_touchPointState == touchPoints2)
        updateTwoTouchPoints();
}

void QQuickGeoMapGestureArea::clearTouchData()
{
    m_flickVector = QVector2D();
    m_touchCentroid = QPointF();
    m_touchCenterCoord = QGeoCoordinate(0.0, 0.0);
    m_startCoord = QGeoCoordinate(0.0, 0.0);
}

void QQuickGeoMapGestureArea::startOneTouchPoint()
{
    m_startPoint1 = pointPosition(0);
    m_lastPosition = m_startPoint1;
    m_lastPositionTime.start();
    shiftCoordinate(m_startCoord, m_touchCenterCoord, m_declarativeMap->toCoordinate(m_startPoint1, false));
}

void QQuickGeoMapGestureArea::updateOneTouchPoint()
{
    m_touchCentroid = pointPosition(0);
    updateFlickParameters(m_touchCentroid);
}

void QQuickGeoMapGestureArea::startTwoTouchPoints()
{
    m_startPoint1 = pointPosition(0);
    m_startPoint2 = pointPosition(1);
    const QPointF start = midpoint(m_startPoint1, m_startPoint2);
    m_lastPosition = start;
    m_lastPositionTime.start();
    shiftCoordinate(m_startCoord, m_touchCenterCoord, m_declarativeMap->toCoordinate(start, false));
    m_twoTouchAngleStart = lineAngle(m_startPoint1, m_startPoint2);
    m_distanceBetweenTouchPointsStart = QLineF(m_startPoint1, m_startPoint2).length();
    m_touchCentroidStart = start;
}

void QQuickGeoMapGestureArea::updateTwoTouchPoints()
{
    const QPointF p1 = pointPosition(0);
    const QPointF p2 = pointPosition(1);
    m_distanceBetweenTouchPoints = QLineF(p1, p2).length();
    m_touchCentroid = midpoint(p1, p2);
    updateFlickParameters(m_touchCentroid);
    m_twoTouchAngle = lineAngle(p1, p2);
}

void QQuickGeoMapGestureArea::updateFlickParameters(const QPointF& pos)
{
    const qint64 elapsed = m_lastPositionTime.elapsed();
    if (elapsed < kVelocitySamplePeriodMs)
        return;
    const qreal velocity = QLineF(m_lastPosition, pos).length() / (qreal(elapsed) / 1000.0);
    m_flickVector = QVector2D(QPointF(pos - m_lastPosition)).normalized();
    m_flickVector *= float(std::clamp(velocity, -m_flick.m_maxVelocity, m_flick.m_maxVelocity));
    m_lastPosition = pos;
    m_lastPositionTime.restart();
}

// ---- two-point machines ----

void QQuickGeoMapGestureArea::takeGrabs()
{
    m_declarativeMap->setKeepMouseGrab(true);
    m_declarativeMap->setKeepTouchGrab(true);
}

void QQuickGeoMapGestureArea::releaseGrabs()
{
    m_declarativeMap->setKeepMouseGrab(m_preventStealing);
    m_declarativeMap->setKeepTouchGrab(m_preventStealing);
}

void QQuickGeoMapGestureArea::fillEvent()
{
    QGeoMapPinchEvent& e = m_pinch.m_event;
    e.setCenter(m_touchCentroid);
    e.setAngle(m_twoTouchAngle);
    e.setPoint1(pointCount() > 0 ? pointPosition(0) : QPointF());
    e.setPoint2(pointCount() > 1 ? pointPosition(1) : QPointF());
    e.setPointCount(pointCount());
    e.setAccepted(true);
}

void QQuickGeoMapGestureArea::fillEndEvent()
{
    QGeoMapPinchEvent& e = m_pinch.m_event;
    e.setPoint1(m_pinch.m_lastPoint1);
    e.setPoint2(m_pinch.m_lastPoint2);
    e.setCenter(midpoint(m_pinch.m_lastPoint1, m_pinch.m_lastPoint2));
    e.setAngle(m_pinch.m_lastAngle);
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
        if (condition && (this->*canStart)()) {
            takeGrabs();
            (this->*start)();
            return 2;
        }
        return otherwise;
    };
    switch (state) {
    case 0:
        return n >= 2 ? tryStart(1) : 0;
    case 1:
        return n <= 1 ? 0 : tryStart(1);
    default:
        if (n <= 1) {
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
    setPinchState(PinchState(gestureStep(before, m_tiltState != tiltActive, &QQuickGeoMapGestureArea::canStartPinch,
                                         &QQuickGeoMapGestureArea::startPinch, &QQuickGeoMapGestureArea::endPinch)));
    if (m_pinchState != before)
        emit pinchActiveChanged();
    else if (m_pinchState == pinchActive)
        updatePinch();
}

bool QQuickGeoMapGestureArea::canStartPinch()
{
    if (pointCount() >= 2 &&
        std::abs(m_distanceBetweenTouchPoints - m_distanceBetweenTouchPointsStart) > kPinchStartDistance) {
        fillEvent();
        emit pinchStarted(&m_pinch.m_event);
        return m_pinch.m_event.accepted();
    }
    return false;
}

void QQuickGeoMapGestureArea::startPinch()
{
    m_pinch.m_startDist = m_distanceBetweenTouchPoints;
    m_pinch.m_zoom.m_previous = m_declarativeMap->zoomLevel();
    m_pinch.m_zoom.m_start = m_pinch.m_zoom.m_previous;
    m_pinch.m_lastAngle = m_twoTouchAngle;
    m_pinch.m_lastPoint1 = pointPosition(0);
    m_pinch.m_lastPoint2 = pointPosition(1);
}

void QQuickGeoMapGestureArea::updatePinch()
{
    // The zoom itself is left to the map's owner, which listens to pinchUpdated.
    m_pinch.m_lastPoint1 = pointPosition(0);
    m_pinch.m_lastPoint2 = pointPosition(1);
    fillEvent();
    m_pinch.m_lastAngle = m_twoTouchAngle;
    emit pinchUpdated(&m_pinch.m_event);
}

void QQuickGeoMapGestureArea::endPinch()
{
    fillEndEvent();
    emit pinchFinished(&m_pinch.m_event);
    m_pinch.m_startDist = 0;
}

void QQuickGeoMapGestureArea::rotationStateMachine()
{
    const RotationState before = m_rotationState;
    setRotationState(RotationState(gestureStep(before, m_tiltState != tiltActive,
                                               &QQuickGeoMapGestureArea::canStartRotation,
                                               &QQuickGeoMapGestureArea::startRotation,
                                               &QQuickGeoMapGestureArea::endRotation)));
    if (m_rotationState != before)
        emit rotationActiveChanged();
    else if (m_rotationState == rotationActive)
        updateRotation();
}

bool QQuickGeoMapGestureArea::canStartRotation()
{
    if (pointCount() < 2)
        return false;
    if (!movedBeyondDragDistance(m_startPoint1, pointPosition(0)) &&
        !movedBeyondDragDistance(m_startPoint2, pointPosition(1)))
        return false;
    if (std::abs(wrapAngle(m_twoTouchAngleStart - m_twoTouchAngle)) < kRotationStartAngle)
        return false;
    fillEvent();
    emit rotationStarted(&m_pinch.m_event);
    return m_pinch.m_event.accepted();
}

void QQuickGeoMapGestureArea::startRotation()
{
    m_pinch.m_rotation.m_startBearing = m_declarativeMap->bearing();
    m_pinch.m_rotation.m_previousTouchAngle = m_twoTouchAngle;
    m_pinch.m_rotation.m_totalAngle = 0.0;
}

void QQuickGeoMapGestureArea::updateRotation()
{
    const qreal step = wrapAngle(m_pinch.m_rotation.m_previousTouchAngle - m_twoTouchAngle);
    if (std::abs(step) < kRotationMinimumStep)
        return;
    m_pinch.m_rotation.m_previousTouchAngle = m_twoTouchAngle;
    m_pinch.m_rotation.m_totalAngle += step;
    m_declarativeMap->setBearing(m_pinch.m_rotation.m_startBearing - m_pinch.m_rotation.m_totalAngle);
    m_pinch.m_lastPoint1 = pointPosition(0);
    m_pinch.m_lastPoint2 = pointPosition(1);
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
    setTiltState(TiltState(gestureStep(before, m_rotationState != rotationActive && m_pinchState != pinchActive,
                                       &QQuickGeoMapGestureArea::canStartTilt, &QQuickGeoMapGestureArea::startTilt,
                                       &QQuickGeoMapGestureArea::endTilt)));
    if (m_tiltState != before)
        emit tiltActiveChanged();
    else if (m_tiltState == tiltActive)
        updateTilt();
}

bool QQuickGeoMapGestureArea::canStartTilt()
{
    if (pointCount() < 2 || !validateTouchAngleForTilting(m_twoTouchAngle))
        return false;
    const QPointF p1 = pointPosition(0);
    const QPointF p2 = pointPosition(1);
    if (!movedBeyondDragDistance(m_startPoint1, p1) || !movedBeyondDragDistance(m_startPoint2, p2))
        return false;
    const QVector2D d1(p1 - m_startPoint1);
    const QVector2D d2(p2 - m_startPoint2);
    const float sum = (d1 + d2).length();
    if (sum < d1.length() || sum < d2.length())
        return false; // the points do not travel the same way
    const auto angle = [](const QPointF& a, const QPointF& b) {
        qreal value = QLineF(a, b).angle();
        return value > 270.0 ? value - 360.0 : value;
    };
    if (std::abs(wrapAngle(angle(p1, p2) - angle(m_startPoint1, m_startPoint2))) > kTiltMaximumLineTurn)
        return false;
    if (std::abs(m_touchCentroidStart.y() - m_touchCentroid.y()) <= kTiltStartTravel)
        return false;
    fillEvent();
    emit tiltStarted(&m_pinch.m_event);
    return true;
}

void QQuickGeoMapGestureArea::startTilt()
{
    if (isPanOrFlickActive()) {
        stopPan();
        setFlickState(flickInactive);
    }
    m_pinch.m_tilt.m_startTouchCentroid = m_touchCentroid;
    m_pinch.m_tilt.m_startTilt = m_declarativeMap->tilt();
}

void QQuickGeoMapGestureArea::updateTilt()
{
    const qreal travel = m_touchCentroid.y() - m_pinch.m_tilt.m_startTouchCentroid.y();
    m_declarativeMap->setTilt(m_pinch.m_tilt.m_startTilt - travel / kTiltPixelsPerDegree);
    m_pinch.m_lastPoint1 = pointPosition(0);
    m_pinch.m_lastPoint2 = pointPosition(1);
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
    case flickInactive:
        if (m_tiltState != tiltActive && canStartPan()) {
            m_startCoord = m_declarativeMap->toCoordinate(m_touchCentroid, false);
            m_declarativeMap->setKeepMouseGrab(true);
            setFlickState(panActive);
        }
        break;
    case panActive:
        if (n == 0) {
            if (tryStartFlick()) {
                setFlickState(flickActive);
                emit panFinished();
                emit flickStarted();
            } else {
                setFlickState(flickInactive);
                if (m_pinchState == pinchInactive && m_rotationState == rotationInactive &&
                    m_tiltState == tiltInactive) {
                    m_declarativeMap->setKeepMouseGrab(m_preventStealing);
                    m_map->prefetchData();
                }
                emit panFinished();
            }
        }
        break;
    case flickActive:
        if (n > 0) {
            stopFlick();
            m_declarativeMap->setKeepMouseGrab(true);
            setFlickState(panActive);
        }
        break;
    }
    if (m_flickState != before)
        emit panActiveChanged();
    if (m_flickState == panActive) {
        updatePan();
        if (before != panActive)
            emit panStarted();
    }
}

bool QQuickGeoMapGestureArea::canStartPan()
{
    if (pointCount() == 0 || !m_acceptedGestures.testFlag(PanGesture))
        return false;
    if (m_mousePoint && m_mousePoint->state() == QEventPoint::Released)
        return false;
    const int threshold = 2 * startDragDistance();
    const QPointF p1 = pointPosition(0);
    const int dx = int(p1.x() - m_startPoint1.x());
    const int dy = int(p1.y() - m_startPoint1.y());
    return std::abs(dx) >= threshold || std::abs(dy) >= threshold;
}

void QQuickGeoMapGestureArea::updatePan()
{
    m_declarativeMap->alignCoordinateToPoint(m_startCoord, m_touchCentroid);
}

bool QQuickGeoMapGestureArea::tryStartFlick()
{
    if (!m_acceptedGestures.testFlag(FlickGesture))
        return false;
    const qreal speed =
        m_lastPositionTime.isValid() && m_lastPositionTime.elapsed() < kVelocitySamplePeriodMs ? m_flickVector.length() : 0.0;
    if (!(std::abs(speed) > kMinimumFlickSpeed && QLineF(m_touchCentroid, m_startPoint1).length() > kMinimumFlickDistance))
        return false;
    qreal acceleration = m_flick.m_deceleration;
    if ((acceleration > 0) == (speed > 0))
        acceleration = -acceleration;
    const int timeMs = int(-1000.0 * speed / acceleration);
    const int pixels = int(timeMs * speed / 2000.0);
    const QVector2D vector = m_flickVector.normalized() * float(pixels);
    if (timeMs > 0) {
        startFlick(int(vector.x()), int(vector.y()), timeMs);
        return true;
    }
    return false;
}

void QQuickGeoMapGestureArea::startFlick(int dx, int dy, int timeMs)
{
    QObject* animation = m_flick.m_animation;
    if (!animation || timeMs < 0)
        return;
    const QGeoCoordinate from = m_declarativeMap->center();
    if (animation->property("running").toBool())
        QMetaObject::invokeMethod(animation, "stop");
    QGeoCoordinate to = m_declarativeMap->center();
    animation->setProperty("duration", timeMs);

    QMatrix4x4 rotation;
    rotation.rotate(float(m_map->cameraBearing()), 0.0f, 0.0f, 1.0f);
    const QPointF delta = rotation.map(QPointF(dx, dy));
    // The map content travels by delta pixels, so the centre moves the opposite way, measured in
    // Web-Mercator pixels at the current zoom.
    const double world = m_declarativeMap->camera().worldSize();
    const QPointF m = MapCamera::mercator(from);
    double longitude = from.longitude() - delta.x() * 360.0 / world;
    const double y = std::clamp(m.y() - delta.y() / world, 0.0, 1.0);
    const double latitude = MapCamera::fromMercator({m.x(), y}).latitude();

    // The centre moves west when the content is pulled east.
    animation->setProperty("direction", delta.x() > 0 ? kDirectionWest : kDirectionEast);
    if (longitude > 180.0)
        longitude -= 360.0;
    else if (longitude < -180.0)
        longitude += 360.0;
    to.setLongitude(longitude);
    to.setLatitude(std::clamp(latitude, -kMaximumLatitude, kMaximumLatitude));
    animation->setProperty("from", QVariant::fromValue(from));
    animation->setProperty("to", QVariant::fromValue(to));
    QMetaObject::invokeMethod(animation, "start");
}

void QQuickGeoMapGestureArea::stopFlick()
{
    if (!m_flick.m_animation)
        return;
    m_flickVector = QVector2D();
    if (m_flick.m_animation->property("running").toBool())
        QMetaObject::invokeMethod(m_flick.m_animation, "stop");
    else
        handleFlickAnimationStopped();
}

void QQuickGeoMapGestureArea::handleFlickAnimationStopped()
{
    m_declarativeMap->setKeepMouseGrab(m_preventStealing);
    if (m_flickState == flickActive) {
        setFlickState(flickInactive);
        emit flickFinished();
        emit panActiveChanged();
        m_map->prefetchData();
    }
}

void QQuickGeoMapGestureArea::stopPan()
{
    if (m_flickState == flickActive) {
        stopFlick();
    } else if (m_flickState == panActive) {
        m_flickVector = QVector2D();
        setFlickState(flickInactive);
        m_declarativeMap->setKeepMouseGrab(m_preventStealing);
        emit panFinished();
        emit panActiveChanged();
        m_map->prefetchData();
    }
}
