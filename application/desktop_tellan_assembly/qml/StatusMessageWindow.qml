import QtQuick
import Theme

// The status message of the workspace: a title and a message on a small panel.
Rectangle {
    id: root
    objectName: "statusMessageWindow"

    readonly property var backend: AppManager.statusMessageWindowBackend

    width: Math.min(520, Math.max(titleText.implicitWidth, messageText.implicitWidth) + 32)
    height: column.implicitHeight + 20
    radius: Theme.barRadius
    color: Theme.backgroundColor
    opacity: 0.92

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 4
        Text {
            id: titleText
            width: parent.width
            visible: text !== ""
            text: root.backend ? root.backend.title : ""
            font: Theme.bold13
            color: Theme.foregroundColor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Text {
            id: messageText
            width: parent.width
            text: root.backend ? root.backend.message : ""
            font: Theme.normal12
            color: Theme.foregroundColor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }
}
