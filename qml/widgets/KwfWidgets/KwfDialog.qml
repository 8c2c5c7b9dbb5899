import QtQuick
import QtQuick.Controls
import Theme 1.0
import KwfWidgets 1.0

// The dialog base: centred over the window, dimming it without being modal (notifications stay
// usable), never closing by itself.
Popup {
    id: root

    readonly property real backgroundWidth: parent ? parent.width : 0
    readonly property real backgroundHeight: parent ? parent.height : 0

    signal backgroundClicked()
    signal popupClosed(var popup)

    parent: Overlay.overlay
    modal: false
    dim: true
    closePolicy: Popup.NoAutoClose
    x: Math.round((backgroundWidth - width) / 2)
    y: Math.round((backgroundHeight - height) / 2)

    onClosed: popupClosed(root)
    Component.onDestruction: dim = false

    Overlay.modeless: Rectangle {
        color: root.dim ? Helpers.setAlpha(Theme.overlayBackgroundDarkerColor, Theme.overlayUIAlpha) : "transparent"
        KwfInputBlocker {
            objectName: "dialogBackground"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: root.backgroundClicked()
        }
    }
}
