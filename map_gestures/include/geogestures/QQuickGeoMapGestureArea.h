#pragma once

#include "geogestures/GeoGestures.h"

#include <QElapsedTimer>
#include <QEventPoint>
#include <QGeoCoordinate>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QVector2D>

#include <memory>

// Qt 6.4 has no Qt Location: the program's own map item (MapView) and its engine (MapEngine)
// stand in for QDeclarativeGeoMap and QGeoMap, with the operations the gesture area calls on them.
class MapEngine;
class MapView;
class QQmlEngine;

// The data that every pinch, rotation and tilt signal of the gesture area carries. Positions are
// in the gesture area's item coordinates. A receiver of a start signal may clear `accepted` to
// keep the gesture from starting.
class GEOGESTURES_EXPORT QGeoMapPinchEvent : public QObject {
    Q_OBJECT
public:
    QGeoMapPinchEvent();
    QGeoMapPinchEvent(const QPointF& center, qreal angle, const QPointF& point1, const QPointF& point2,
                      int pointCount = 0, bool accepted = true);

    QPointF center() const { return m_center; }
    void setCenter(const QPointF& center) { m_center = center; }
    qreal angle() const { return m_angle; }
    void setAngle(qreal angle) { m_angle = angle; }
    QPointF point1() const { return m_point1; }
    void setPoint1(const QPointF& p) { m_point1 = p; }
    QPointF point2() const { return m_point2; }
    void setPoint2(const QPointF& p) { m_point2 = p; }
    int pointCount() const { return m_pointCount; }
    void setPointCount(int count) { m_pointCount = count; }
    bool accepted() const { return m_accepted; }
    void setAccepted(bool accepted) { m_accepted = accepted; }

private:
    QPointF m_center;
    qreal m_angle = 0.0;
    QPointF m_point1;
    QPointF m_point2;
    int m_pointCount = 0;
    bool m_accepted = true;
};

// Sits on a map view as a child filling it and turns mouse, touch, wheel and hover input into
// camera changes of that map (pan with flick, pinch, rotation, tilt, wheel zoom), reporting
// clicks, double clicks and the hover position to its owner. Inert until the map is ready.
class GEOGESTURES_EXPORT QQuickGeoMapGestureArea : public QQuickItem {
    Q_OBJECT
public:
    enum GeoMapGesture {
        NoGesture = 0x0000,
        PinchGesture = 0x0001,
        PanGesture = 0x0002,
        FlickGesture = 0x0004,
        RotationGesture = 0x0008,
        TiltGesture = 0x0010
    };
    Q_DECLARE_FLAGS(AcceptedGestures, GeoMapGesture)
    Q_FLAG(AcceptedGestures)

    explicit QQuickGeoMapGestureArea(MapView* map, QQuickItem* parent = nullptr);
    ~QQuickGeoMapGestureArea() override;

    bool isPinchActive() const;
    bool isRotationActive() const;
    bool isTiltActive() const;
    bool isPanActive() const;
    bool isActive() const;

    bool enabled() const;
    void setEnabled(bool enabled);

    AcceptedGestures acceptedGestures() const;
    void setAcceptedGestures(AcceptedGestures acceptedGestures);

    qreal maximumZoomLevelChange() const;
    void setMaximumZoomLevelChange(qreal maxChange);
    qreal flickDeceleration() const;
    void setFlickDeceleration(qreal deceleration);
    qreal minimumZoomLevel() const;
    void setMinimumZoomLevel(qreal min);
    qreal maximumZoomLevel() const;
    void setMaximumZoomLevel(qreal max);

    bool preventStealing() const;
    void setPreventStealing(bool prevent);
    bool hoverEnabled() const;
    void setHoverEnabled(bool enabled);

    void setMap(MapEngine* map);

    Q_INVOKABLE void handleWheelEvent(QWheelEvent* event);
    Q_INVOKABLE void handleMousePressEvent(QMouseEvent* event);
    Q_INVOKABLE void handleMouseMoveEvent(QMouseEvent* event);
    Q_INVOKABLE void handleMouseReleaseEvent(QMouseEvent* event);
    Q_INVOKABLE void handleMouseUngrabEvent();
    Q_INVOKABLE void handleTouchUngrabEvent();
    void handleTouchEvent(QTouchEvent* event);

signals:
    void panActiveChanged();
    void pinchActiveChanged();
    void rotationActiveChanged();
    void tiltActiveChanged();
    void enabledChanged();
    void maximumZoomLevelChangeChanged();
    void acceptedGesturesChanged();
    void flickDecelerationChanged();
    void pinchStarted(QGeoMapPinchEvent* pinch);
    void pinchUpdated(QGeoMapPinchEvent* pinch);
    void pinchFinished(QGeoMapPinchEvent* pinch);
    void panStarted();
    void panFinished();
    void flickStarted();
    void flickFinished();
    void rotationStarted(QGeoMapPinchEvent* pinch);
    void rotationUpdated(QGeoMapPinchEvent* pinch);
    void rotationFinished(QGeoMapPinchEvent* pinch);
    void tiltStarted(QGeoMapPinchEvent* pinch);
    void tiltUpdated(QGeoMapPinchEvent* pinch);
    void tiltFinished(QGeoMapPinchEvent* pinch);
    void preventStealingChanged();
    void clicked(QPoint position, Qt::MouseButton button);
    void doubleClicked(QPoint position, Qt::MouseButton button);
    void positionChanged(QPointF position);
    void hoverEnabledChanged();

private slots:
    void handleFlickAnimationStopped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;

private:
    enum TouchPointState { NoTouchPoints, OneTouchPoint, TwoTouchPoints };
    enum PinchState { PinchIdle, PinchArmed, PinchActive };
    enum RotationState { RotationIdle, RotationArmed, RotationActive };
    enum TiltState { TiltIdle, TiltArmed, TiltActive };
    enum FlickState { PanIdle, PanActive, FlickActive };

    void update();
    // True when the map engine's event hook consumed the event (then accepted).
    bool engineTakes(QEvent* event);
    void trackMousePoint(QMouseEvent* event, QEventPoint::State state);

    // Touch-point bookkeeping.
    void touchPointStateMachine();
    void startOneTouchPoint();
    void updateOneTouchPoint();
    void startTwoTouchPoints();
    void updateTwoTouchPoints();
    void clearTouchData();
    void updateFlickParameters(const QPointF& pos);
    QPointF pointPosition(int index) const;
    int pointCount() const { return int(allPoints.size()); }

    // The two-point machines share one shape; `step` returns the state reached.
    int gestureStep(int state, bool condition, bool (QQuickGeoMapGestureArea::*canStart)(),
                    void (QQuickGeoMapGestureArea::*start)(), void (QQuickGeoMapGestureArea::*end)());
    void takeGrabs();
    void releaseGrabs();
    void fillEvent();
    void fillEndEvent();

    void pinchStateMachine();
    bool canStartPinch();
    void startPinch();
    void updatePinch();
    void endPinch();

    void rotationStateMachine();
    bool canStartRotation();
    void startRotation();
    void updateRotation();
    void endRotation();

    void tiltStateMachine();
    bool canStartTilt();
    void startTilt();
    void updateTilt();
    void endTilt();

    void panStateMachine();
    bool canStartPan();
    void updatePan();
    bool tryStartFlick();
    void startFlick(int dx, int dy, int timeMs);
    void stopFlick();
    void stopPan();

    bool panEnabled() const;
    void setPanEnabled(bool enabled);
    bool flickEnabled() const;
    void setFlickEnabled(bool enabled);
    bool pinchEnabled() const;
    void setPinchEnabled(bool enabled);
    bool rotationEnabled() const;
    void setRotationEnabled(bool enabled);
    bool tiltEnabled() const;
    void setTiltEnabled(bool enabled);
    void applySwitches();
    void notifyEngine();

    void setTouchPointState(TouchPointState state);
    void setPinchState(PinchState state);
    void setRotationState(RotationState state);
    void setTiltState(TiltState state);
    void setFlickState(FlickState state);

    bool isPanOrFlickActive() const { return m_flickState == PanActive || m_flickState == FlickActive; }

    MapEngine* mapEngine = nullptr;
    MapView* declarativeMap = nullptr;
    bool m_enabled = true;

    struct Pinch {
        QGeoMapPinchEvent m_event;
        bool pinchEnabled = true;
        bool rotationEnabled = true;
        bool tiltEnabled = true;
        struct Zoom {
            qreal minimum = 0.0;
            qreal maximum = 30.0;
            qreal start = 0.0;
            qreal previous = 0.0;
            qreal maximumChange = 4.0;
        } m_zoom;
        struct Rotation {
            qreal startBearing = 0.0;
            qreal previousTouchAngle = 0.0;
            qreal totalAngle = 0.0;
        } m_rotation;
        struct Tilt {
            QPointF startTouchCentroid;
            qreal startTilt = 0.0;
        } m_tilt;
        QPointF lastPoint1;
        QPointF lastPoint2;
        qreal startDistance = 0.0;
        qreal lastAngle = 0.0;
    } m_pinch;

    AcceptedGestures m_acceptedGestures = AcceptedGestures(PinchGesture | PanGesture | FlickGesture |
                                                           RotationGesture | TiltGesture);

    struct Pan {
        qreal maxVelocity = 2500.0;
        qreal deceleration = 2500.0;
        QObject* animation = nullptr; // Qt Positioning's QQuickGeoCoordinateAnimation, a private class
        bool flickEnabled = true;
        bool panEnabled = true;
    } m_flick;

    QVector2D flickVector;
    QElapsedTimer lastPositionTime;
    QPointF lastPosition;
    QList<QEventPoint> allPoints;
    QList<QEventPoint> touchPoints;
    std::unique_ptr<QEventPoint> mousePoint;
    QPointF startPoint1;
    QPointF startPoint2;
    QGeoCoordinate startCoordinate;
    QGeoCoordinate touchCenterCoordinate;
    qreal twoTouchAngle = 0.0;
    qreal twoTouchAngleStart = 0.0;
    qreal touchDistance = 0.0;
    qreal touchDistanceStart = 0.0;
    QPointF touchCentroidStart;
    QPointF touchCentroid;
    bool m_preventStealing = false;
    // The flick animation (Qt Positioning's CoordinateAnimation) can only be made through QML here,
    // its class being private to Qt Positioning; a map made without QML gets an engine of its own
    // so that flicks still glide.
    QQmlEngine* m_ownQmlEngine = nullptr;

    TouchPointState m_touchPointState = NoTouchPoints;
    PinchState m_pinchState = PinchIdle;
    RotationState m_rotationState = RotationIdle;
    TiltState m_tiltState = TiltIdle;
    FlickState m_flickState = PanIdle;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QQuickGeoMapGestureArea::AcceptedGestures)

// The point a mouse event makes for the gesture machines: id 0, the given state, the event's
// scene and global positions.
GEOGESTURES_EXPORT QEventPoint createTouchPointFromMouseEvent(QMouseEvent* event, QEventPoint::State state);
// True when a two-point line at `angle` degrees lies within 40 degrees of horizontal.
GEOGESTURES_EXPORT bool validateTouchAngleForTilting(qreal angle);
