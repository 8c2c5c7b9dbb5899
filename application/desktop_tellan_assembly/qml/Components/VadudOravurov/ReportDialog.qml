import QtQuick
import QtQuick.Controls
import Theme

// The frame of the field report dialogs: modal, 560 wide, at most 720 high (or the window's
// height less 20), closed by Escape.
Dialog {
    id: root
    readonly property int maximumHeight: Math.min(720, (parent ? parent.height : 740) - 20)

    width: 560
    height: Math.min(implicitHeight, maximumHeight)
    modal: true
    padding: Theme.dialogMarginSize + 4
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape
    background: Rectangle {
        color: Theme.backgroundColor
        radius: Theme.popupRadius
    }
}
