#pragma once

#include <QCursor>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;
namespace tops::services {
class TOperationToolbarService;
class TOpsGridRenderBackend;
}

namespace tellan::entities {

// The mouse area over an operation layer's zone grid on the map: the pointer position becomes a
// grid cell, brush strokes and fill clicks go to the toolbar service, and the editing keys work:
// Ctrl pans with the mouse while held, Ctrl+Z undoes, Space hides the grid and pans while held,
// Shift paints with the empty zone while held. A QQuickItem that takes the mouse itself: Qt's
// mouse area class has no public header to derive from, and the map item is the program's own.
class TopsMouseArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("targeted_operations/services/TOperationToolbarService.h")
    Q_MOC_INCLUDE("targeted_operations/services/TOpsGridRenderBackend.h")
    Q_PROPERTY(tops::services::TOperationToolbarService* toolbarService READ toolbarService WRITE setToolbarService
                   NOTIFY toolbarServiceChanged REQUIRED)
    Q_PROPERTY(tops::services::TOpsGridRenderBackend* gridRenderBackend READ gridRenderBackend WRITE setGridRenderBackend
                   NOTIFY gridRenderBackendChanged REQUIRED)
    Q_PROPERTY(QQuickItem* map READ map WRITE setMap NOTIFY mapChanged REQUIRED)
    Q_PROPERTY(bool hotkeysEnabled READ hotkeysEnabled WRITE setHotkeysEnabled NOTIFY hotkeysEnabledChanged)
    Q_PROPERTY(bool ctrlPressed READ ctrlPressed NOTIFY ctrlPressedChanged)
    Q_PROPERTY(QPoint hoveredGridCell READ hoveredGridCell NOTIFY hoveredGridCellChanged)
public:
    explicit TopsMouseArea(QQuickItem* parent = nullptr);
    ~TopsMouseArea() override;

    tops::services::TOperationToolbarService* toolbarService() const { return m_toolbarService; }
    void setToolbarService(tops::services::TOperationToolbarService* service);
    tops::services::TOpsGridRenderBackend* gridRenderBackend() const { return m_gridRenderBackend; }
    void setGridRenderBackend(tops::services::TOpsGridRenderBackend* backend);
    QQuickItem* map() const { return m_map; }
    void setMap(QQuickItem* map);
    bool hotkeysEnabled() const { return m_hotkeysEnabled; }
    void setHotkeysEnabled(bool value);
    bool ctrlPressed() const { return m_ctrlPressed; }
    QPoint hoveredGridCell() const { return m_hoveredGridCell; }

signals:
    void toolbarServiceChanged();
    void gridRenderBackendChanged();
    void mapChanged();
    void hotkeysEnabledChanged();
    void ctrlPressedChanged();
    void hoveredGridCellChanged();

public slots:
    // A press: focus, the cell under it, and whether the drag paints or pans the map.
    void pressedHandler(QMouseEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    friend struct TopsMouseAreaTestAccess; // tests send keys and read the panning and empty-zone states

    // The flag on the map that lets it pan (see setGesture).
    static const char* const kGestureProperty;

    // The application's key events (the application forwards every key it sees).
    void onKeyPressed(QKeyEvent* event);
    void onKeyReleased(QKeyEvent* event);
    void updateCtrl(Qt::KeyboardModifiers modifiers, bool hasEvent = true);
    void setCtrlPressed(bool value);
    void onPositionChanged(const QPointF& position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void onActionChanged();
    void setGesture(bool enabled);
    bool gestureEnabled() const;
    bool textHasFocus() const;
    void leaveSpacePanning();
    void untoggleEmptyZone();
    int action() const;

    QPointer<tops::services::TOperationToolbarService> m_toolbarService;
    QPointer<tops::services::TOpsGridRenderBackend> m_gridRenderBackend;
    QPointer<QQuickItem> m_map;
    QCursor m_fillCursor;
    QPoint m_hoveredGridCell{0, 0};
    bool m_hotkeysEnabled = false;
    bool m_ctrlPressed = false;
    bool m_spacePanning = false;
    bool m_emptyZoneToggle = false;
    bool m_hovered = false;
    bool m_pressed = false;
    QMetaObject::Connection m_actionConnection;
};

} // namespace tellan::entities
