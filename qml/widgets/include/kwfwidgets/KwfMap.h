#pragma once

#include "kwmapview/MapView.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>

class QQuickGeoMapGestureArea;

// Sits in front of the map's gesture area: swallows every mouse-button release and every press
// made with Ctrl held, and reports them. Everything else reaches the gesture area untouched.
class MapMouseKeyPressFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void clicked(QPointF position, Qt::MouseButton mouseButton);
    void clickedCtrlPressed(QPointF position, Qt::MouseButton mouseButton);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The program's map view: the map with one gesture area (pinch and pan) and mouse signals in
// item coordinates. A release is a click unless it ends a drag; the gesture area's own click
// logic is not used. MapView stands in for the Qt Location map, which Qt 6.4 does not have.
class KwfMap : public MapView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF position READ position NOTIFY positionChanged)
    Q_PROPERTY(bool hoverEnabled READ hoverEnabled WRITE setHoverEnabled NOTIFY hoverEnabledChanged)
    Q_PROPERTY(Qt::CursorShape cursorShape READ cursorShape WRITE setCursorShape NOTIFY cursorShapeChanged)
    Q_PROPERTY(double mouseX READ mouseX NOTIFY mouseXChanged)
    Q_PROPERTY(double mouseY READ mouseY NOTIFY mouseYChanged)
public:
    explicit KwfMap(QQuickItem* parent = nullptr);
    ~KwfMap() override;

    QPointF position() const { return m_position; }
    bool hoverEnabled() const;
    void setHoverEnabled(bool enabled);
    Qt::CursorShape cursorShape() const;
    void setCursorShape(Qt::CursorShape shape);
    double mouseX() const { return m_position.x(); }
    double mouseY() const { return m_position.y(); }

signals:
    void clicked(QPointF position, int mouseButton);
    void clickedCtrlPressed(QPointF position, int mouseButton);
    void doubleClicked(QPointF position, int mouseButton);
    void panStarted();
    void panFinished();
    void positionChanged();
    void hoverEnabledChanged();
    void cursorShapeChanged();
    void mouseXChanged();
    void mouseYChanged();

private:
    void updatePosition(QPointF position);
    void handleRelease(QPointF position, Qt::MouseButton button);

    QQuickGeoMapGestureArea* m_gestureArea = nullptr;
    QPointF m_position;
    MapMouseKeyPressFilter* m_filter = nullptr;
};
