#include "kwfwidgets/KwfMap.h"

#include "geogestures/QQuickGeoMapGestureArea.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QtQml/qqmlextensionplugin.h>

// The controls import the native half of the library ("com.kwarel.Widgets"); whoever links
// this library gets that module with it.
Q_IMPORT_QML_PLUGIN(com_kwarel_WidgetsPlugin)

namespace {
// The controls place their nodes and shapes with the map view's item types ("Tillora.MapView").
void registerMapItemTypes()
{
    registerMapViewTypes();
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(registerMapItemTypes)

bool MapMouseKeyPressFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->modifiers().testFlag(Qt::ControlModifier)) {
            // The gesture area never sees this press, so no pan starts from it.
            mouse->accept();
            emit clickedCtrlPressed(mouse->position(), mouse->button());
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Whatever the button and the modifiers: the map decides whether it was a click.
        auto* mouse = static_cast<QMouseEvent*>(event);
        mouse->accept();
        emit clicked(mouse->position(), mouse->button());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

KwfMap::KwfMap(QQuickItem* parent)
    : MapView(parent)
{
    m_gestureArea = new QQuickGeoMapGestureArea(this, this);
    if (auto* anchors = qvariant_cast<QObject*>(m_gestureArea->property("anchors")))
        anchors->setProperty("fill", QVariant::fromValue<QQuickItem*>(this));
    m_gestureArea->setAcceptedGestures(QQuickGeoMapGestureArea::PinchGesture | QQuickGeoMapGestureArea::PanGesture);
    m_gestureArea->setEnabled(true);

    using Area = QQuickGeoMapGestureArea;
    connect(m_gestureArea, &Area::panStarted, this, &KwfMap::panStarted);
    connect(m_gestureArea, &Area::panFinished, this, &KwfMap::panFinished);
    connect(m_gestureArea, &Area::doubleClicked, this,
            [this](QPoint position, Qt::MouseButton button) { emit doubleClicked(QPointF(position), int(button)); });
    connect(m_gestureArea, &Area::positionChanged, this, &KwfMap::updatePosition);
    connect(m_gestureArea, &Area::hoverEnabledChanged, this, &KwfMap::hoverEnabledChanged);

    m_filter = new MapMouseKeyPressFilter(this);
    m_gestureArea->installEventFilter(m_filter);
    connect(m_filter, &MapMouseKeyPressFilter::clickedCtrlPressed, this,
            [this](QPointF position, Qt::MouseButton button) { emit clickedCtrlPressed(position, int(button)); });
    connect(m_filter, &MapMouseKeyPressFilter::clicked, this, &KwfMap::handleRelease);
}

KwfMap::~KwfMap() = default;

bool KwfMap::hoverEnabled() const
{
    return m_gestureArea->hoverEnabled();
}

void KwfMap::setHoverEnabled(bool enabled)
{
    // The gesture area signals only a change; that signal is forwarded.
    m_gestureArea->setHoverEnabled(enabled);
}

Qt::CursorShape KwfMap::cursorShape() const
{
    return m_gestureArea->cursor().shape();
}

void KwfMap::setCursorShape(Qt::CursorShape shape)
{
    if (shape == cursorShape())
        return;
    QCursor cursor = m_gestureArea->cursor();
    cursor.setShape(shape);
    m_gestureArea->setCursor(cursor);
    emit cursorShapeChanged();
}

void KwfMap::handleRelease(QPointF position, Qt::MouseButton button)
{
    if (m_gestureArea->isPanActive()) {
        // The end of a drag, not a click.
        updatePosition(position);
        return;
    }
    emit clicked(position, int(button));
}

void KwfMap::updatePosition(QPointF position)
{
    if (position == m_position) // fuzzy comparison
        return;
    m_position = position;
    emit positionChanged();
    emit mouseXChanged();
    emit mouseYChanged();
}
