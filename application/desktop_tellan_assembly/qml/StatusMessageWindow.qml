import QtQuick
import QtQuick.Controls.impl
import Theme
import com.kwarel.CommonUI

// The status message of the workspace over the map: a bar and an icon in the colour of the
// message's kind (information, warning, error), the title above the message.
Rectangle {
    id: root
    objectName: "statusMessageWindow"

    readonly property var backend: AppManager.statusMessageWindowBackend
    // Warning and error have their own colour and icon; information and any other type read as
    // information.
    readonly property int kind: backend && (backend.type === StatusMessage.Type.WARNING
                                            || backend.type === StatusMessage.Type.ERROR) ? backend.type
                                                                                         : StatusMessage.Type.INFO
    readonly property color kindColor: kind === StatusMessage.Type.ERROR ? Theme.errorColor
                                     : kind === StatusMessage.Type.WARNING ? Theme.warningColor : Theme.infoColor
    readonly property string kindIcon: kind === StatusMessage.Type.ERROR ? "qrc:/images/error.svg"
                                     : kind === StatusMessage.Type.WARNING ? "qrc:/images/warning.svg"
                                                                           : "qrc:/images/info-16.svg"

    width: Math.min(titleText.implicitWidth + icon.width + 100 + 10, 450)
    height: titleText.height + messageText.height + 35
    color: Theme.foregroundLightColor
    clip: true

    Rectangle {
        objectName: "statusMessageKindBar"
        width: 4
        height: parent.height
        color: root.kindColor
    }
    IconImage {
        id: icon
        objectName: "statusMessageIcon"
        x: 14
        y: 15
        width: 24
        height: 24
        sourceSize.width: 24
        sourceSize.height: 24
        source: root.kindIcon
        color: root.kindColor
    }
    Text {
        id: titleText
        objectName: "statusMessageTitle"
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 15
        text: root.backend ? root.backend.title : ""
        font: Theme.normal16
        color: Theme.backgroundColor
        wrapMode: Text.WordWrap
    }
    Text {
        id: messageText
        objectName: "statusMessageText"
        anchors.left: titleText.left
        anchors.right: titleText.right
        anchors.top: titleText.bottom
        anchors.topMargin: 10
        text: root.backend ? root.backend.message : ""
        font: Theme.normal14
        color: Theme.inactiveColor
        wrapMode: Text.WordWrap
    }
}
