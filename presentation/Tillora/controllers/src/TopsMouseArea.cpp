/*
 * Turns pointer and key input over the map into grid cell edits, passing the hovered cell to the
 * toolbar service when a brush drag or a click calls for it. Pointer handlers funnel into one
 * position routine that keeps the hovered cell and the Ctrl state current, while key handlers
 * switch temporary modes on and off. Painting and panning share the left button, so the map's
 * gesture property, the Ctrl flag and the space panning flag together decide which of them a drag
 * does. With no tool chosen the item hides itself.
 */
#include "tellan/controllers/TopsMouseArea.h"

#include "targeted_operations/services/TOpsGridRenderBackend.h"
#include "shell/UIApplication.h"
#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/services/TOperationToolbarService.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QQuickWindow>
#include <QTransform>

#include <cmath>

namespace tellan::entities {

namespace {
using tops::common::ToolbarAction;

QCursor makeFillCursor()
{
    QPixmap image(QStringLiteral(":/images/targeted_operation/fill_color.svg"));
    // Without its image (resources not loaded) the cursor would be an empty pixmap, and the
    // pointer would vanish over the grid; a cross stands in.
    if (image.isNull())
        return QCursor(Qt::CrossCursor);
    // The negative x factor flips the picture left to right, so the hot spot below is counted in
    // pixels of the flipped picture.
    const QPixmap mirrored = image.transformed(QTransform::fromScale(-1.01, 1.01), Qt::SmoothTransformation);
    return QCursor(mirrored, 4, 23);
}
} // namespace

// Must match the property name on the map exactly: QObject::setProperty takes an unknown name as a
// new dynamic property, so a mismatch raises no error.
const char* const TopsMouseArea::kGestureProperty = "gestureEnabled";

TopsMouseArea::TopsMouseArea(QQuickItem* parent) : QQuickItem(parent), m_fillCursor(makeFillCursor())
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFlag(QQuickItem::ItemIsFocusScope, false);
    // Setting a service does not fire its actionChanged, so this handler brings visibility and
    // hover in line with the tool already chosen. The old connection is dropped first, or the
    // previous service would go on driving this item.
    connect(this, &TopsMouseArea::toolbarServiceChanged, this, [this] {
        disconnect(m_actionConnection);
        if (m_toolbarService)
            m_actionConnection = connect(m_toolbarService, &tops::services::TOperationToolbarService::actionChanged, this,
                                         &TopsMouseArea::onActionChanged);
        forceActiveFocus();
        if (m_toolbarService) {
            const bool editing = action() != int(ToolbarAction::NONE);
            setAcceptHoverEvents(editing);
            setVisible(editing);
        }
    });
    // Keys are taken from the application's signals, not from this item's own key events, so the
    // handlers have to check for text focus themselves.
    if (auto* application = qobject_cast<UIApplication*>(QCoreApplication::instance())) {
        connect(application, &UIApplication::keyPressed, this, &TopsMouseArea::onKeyPressed);
        connect(application, &UIApplication::keyReleased, this, &TopsMouseArea::onKeyReleased);
    }
}

TopsMouseArea::~TopsMouseArea()
{
    if (m_map)
        m_map->removeEventFilter(this);
}

// A missing service reads as NONE, so a comparison with BRUSH or FILL that succeeds also proves
// the service pointer is set.
int TopsMouseArea::action() const { return m_toolbarService ? int(m_toolbarService->action()) : int(ToolbarAction::NONE); }

void TopsMouseArea::setToolbarService(tops::services::TOperationToolbarService* service)
{
    if (service == m_toolbarService)
        return;
    // Stored before the signal, because the handler connected in the constructor reads the new
    // pointer.
    m_toolbarService = service;
    emit toolbarServiceChanged();
}

void TopsMouseArea::setGridRenderBackend(tops::services::TOpsGridRenderBackend* backend)
{
    if (backend == m_gridRenderBackend)
        return;
    m_gridRenderBackend = backend;
    emit gridRenderBackendChanged();
}

void TopsMouseArea::setMap(QQuickItem* map)
{
    if (map == m_map)
        return;
    if (m_map)
        m_map->removeEventFilter(this);
    m_map = map;
    if (m_map) {
        // Without hover enabled the map would receive no HoverLeave, which eventFilter relies on
        // to reset the held key states.
        m_map->setAcceptHoverEvents(true);
        m_map->installEventFilter(this);
    }
    emit mapChanged();
}

void TopsMouseArea::setHotkeysEnabled(bool value)
{
    if (value == m_hotkeysEnabled)
        return;
    m_hotkeysEnabled = value;
    // Modes held by a key end here at once. The later key release then finds their flags cleared
    // and does not toggle anything a second time.
    if (!value) {
        leaveSpacePanning();
        setCtrlPressed(false);
        untoggleEmptyZone();
    }
    emit hotkeysEnabledChanged();
}

void TopsMouseArea::setCtrlPressed(bool value)
{
    if (value == m_ctrlPressed)
        return;
    m_ctrlPressed = value;
    emit ctrlPressedChanged();
}

// Pointer events carry the real modifier state, so a Ctrl release that never arrived as a key
// event is corrected by the next move, press or release.
void TopsMouseArea::updateCtrl(Qt::KeyboardModifiers modifiers, bool hasEvent)
{
    setCtrlPressed(hasEvent && modifiers.testFlag(Qt::ControlModifier));
}

void TopsMouseArea::setGesture(bool enabled)
{
    if (m_map)
        m_map->setProperty(kGestureProperty, enabled);
}

bool TopsMouseArea::gestureEnabled() const { return m_map && m_map->property(kGestureProperty).toBool(); }

bool TopsMouseArea::textHasFocus() const
{
    QObject* focus = QGuiApplication::focusObject();
    // A window that is not the active one still knows its own focused item.
    if (!focus && window())
        focus = window()->activeFocusItem();
    // The interface id is matched by string, which needs no private Qt header; the class names are
    // a second way to recognise the text items.
    return focus && (focus->qt_metacast("org.qt-project.Qt.QQuickTextInterface") || focus->inherits("QQuickTextInput") ||
                     focus->inherits("QQuickTextEdit"));
}

// Does nothing unless space panning is on, so it can be called from both the key release and the
// hotkey switch. Taking the left button back lets this item receive presses again.
void TopsMouseArea::leaveSpacePanning()
{
    if (!m_spacePanning)
        return;
    m_spacePanning = false;
    if (m_toolbarService)
        m_toolbarService->setGridAndFillingVisible(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

// The service only offers a toggle, not a set, so the flag records that this item made the switch
// and lets it be undone just once.
void TopsMouseArea::untoggleEmptyZone()
{
    if (!m_emptyZoneToggle)
        return;
    if (m_toolbarService)
        m_toolbarService->toggleEmptyZoneSelection();
    m_emptyZoneToggle = false;
}

void TopsMouseArea::onPositionChanged(const QPointF& position, Qt::MouseButtons buttons,
                                      Qt::KeyboardModifiers modifiers)
{
    if (!m_gridRenderBackend)
        return;
    updateCtrl(modifiers);
    const QSizeF cell = m_gridRenderBackend->cellSizeInPixels();
    // Before the grid is laid out its cells have no size: dividing by it would give an infinite
    // cell index, cast to an undefined integer and painted.
    if (cell.width() <= 0 || cell.height() <= 0)
        return;
    // floor, not a plain cast, keeps positions left of or above the origin out of cell 0. With
    // cells of 20 by 10, position (45, 9) gives cell (2, 0), and x = -5 gives column -1 where
    // truncation would give 0.
    const QPoint hovered(int(std::floor(position.x() / cell.width())), int(std::floor(position.y() / cell.height())));
    if (hovered != m_hoveredGridCell) {
        m_hoveredGridCell = hovered;
        emit hoveredGridCellChanged();
    }
    // Hover handlers pass NoButton and so never paint. A drag paints only once the press has
    // switched the map gesture off.
    if (action() == int(ToolbarAction::BRUSH) && !m_spacePanning && !gestureEnabled() && !m_ctrlPressed &&
        buttons.testFlag(Qt::LeftButton))
        m_toolbarService->applyAction(m_hoveredGridCell);
}

void TopsMouseArea::mousePressEvent(QMouseEvent* event)
{
    pressedHandler(event);
}

void TopsMouseArea::pressedHandler(QMouseEvent* event)
{
    forceActiveFocus();
    event->accept();
    m_pressed = true;
    // A press without a move before it (a touch, a click right after the tool was chosen) would
    // otherwise paint the cell last hovered, not the one under the finger.
    onPositionChanged(event->position(), Qt::NoButton, event->modifiers());
    if (!m_toolbarService || !m_hotkeysEnabled || m_spacePanning)
        return;
    updateCtrl(event->modifiers());
    const int current = action();
    if (current == int(ToolbarAction::BRUSH) && !m_ctrlPressed) {
        // The drag paints; the map stays where it is.
        setGesture(false);
    } else if ((current == int(ToolbarAction::BRUSH) || current == int(ToolbarAction::FILL)) && m_ctrlPressed) {
        // The press goes on to the map, which pans.
        event->ignore();
        // Clearing the flag keeps a release that still arrives here from counting as a click.
        m_pressed = false;
    }
}

void TopsMouseArea::mouseMoveEvent(QMouseEvent* event)
{
    onPositionChanged(event->position(), event->buttons(), event->modifiers());
}

void TopsMouseArea::hoverMoveEvent(QHoverEvent* event)
{
    m_hovered = true;
    onPositionChanged(event->position(), Qt::NoButton, event->modifiers());
}

void TopsMouseArea::hoverEnterEvent(QHoverEvent* event)
{
    m_hovered = true;
    onPositionChanged(event->position(), Qt::NoButton, event->modifiers());
}

void TopsMouseArea::hoverLeaveEvent(QHoverEvent*)
{
    m_hovered = false;
}

void TopsMouseArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Saved before the reset, since the click test further down needs to know whether this release
    // ends a press accepted here.
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // Released.
    updateCtrl(event->modifiers());
    if (m_toolbarService) {
        const int current = action();
        if (current == int(ToolbarAction::BRUSH) && m_map && !m_ctrlPressed)
            setGesture(true);
        else if (current == int(ToolbarAction::FILL))
            setCursor(m_fillCursor);
    }
    // Clicked.
    if (!wasPressed || !contains(event->position()))
        return;
    updateCtrl(event->modifiers());
    if (m_spacePanning || !m_toolbarService)
        return;
    // A single brush click paints here: the press only stored the cell, say (2, 0), and the
    // release applies it. The second branch serves input without hover, such as touch, and is
    // limited to the brush.
    if (m_hovered || isUnderMouse())
        m_toolbarService->applyAction(m_hoveredGridCell);
    else if (action() == int(ToolbarAction::BRUSH) && !m_ctrlPressed)
        m_toolbarService->applyAction(m_hoveredGridCell);
}

void TopsMouseArea::onActionChanged()
{
    setCursor(action() == int(ToolbarAction::FILL) ? m_fillCursor : QCursor(Qt::ArrowCursor));
    forceActiveFocus();
    if (m_toolbarService) {
        const bool editing = action() != int(ToolbarAction::NONE);
        setAcceptHoverEvents(editing);
        setVisible(editing);
    }
}

void TopsMouseArea::onKeyPressed(QKeyEvent* event)
{
    if (!event || !m_toolbarService || !m_hotkeysEnabled)
        return;
    if (event->key() == Qt::Key_Control)
        setCtrlPressed(true);
    // Undo also while a text field has the focus.
    if (event->key() == Qt::Key_Z && event->modifiers().testFlag(Qt::ControlModifier))
        m_toolbarService->undo();
    const bool textFocus = textHasFocus();
    // Holding the key repeats the press, and the panning flag lets only the first one through.
    // Accepting no buttons makes presses fall through to the items below, so the map can pan.
    if (event->key() == Qt::Key_Space && !textFocus && !m_spacePanning) {
        forceActiveFocus();
        setGesture(true);
        m_spacePanning = true;
        m_toolbarService->setGridAndFillingVisible(false);
        setAcceptedMouseButtons(Qt::NoButton);
    }
    if (event->key() == Qt::Key_Shift && !textFocus && !m_emptyZoneToggle) {
        m_toolbarService->toggleEmptyZoneSelection();
        m_emptyZoneToggle = true;
    }
}

void TopsMouseArea::onKeyReleased(QKeyEvent* event)
{
    if (!event || !m_toolbarService)
        return;
    if (event->key() == Qt::Key_Control && m_ctrlPressed)
        setCtrlPressed(false);
    const bool textFocus = textHasFocus();
    // Auto-repeat also produces releases while the key is still down; acting on them would end
    // panning in the middle of a hold.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && !textFocus)
        leaveSpacePanning(); // the map keeps panning by gesture until the next brush press
    if (event->key() == Qt::Key_Shift && !textFocus && m_emptyZoneToggle) {
        m_toolbarService->toggleEmptyZoneSelection();
        m_emptyZoneToggle = false;
    }
}

// Once the pointer has left the map, held Ctrl and Shift states are dropped without waiting for
// their key releases. The event is passed on to the base class, so the map still handles it.
bool TopsMouseArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_map && (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave)) {
        setCtrlPressed(false);
        if (m_toolbarService)
            untoggleEmptyZone();
        else
            m_emptyZoneToggle = false;
    }
    return QQuickItem::eventFilter(watched, event);
}

} // namespace tellan::entities
