import QtQuick
import Theme 1.0

// A clickable text that opens its link in the system's handler.
Item {
    id: root

    property url link
    property alias text: label.text
    property alias font: label.font
    property color textColor: Theme.primaryColor
    property alias wrapMode: label.wrapMode
    property alias horizontalAlignment: label.horizontalAlignment

    signal clicked()

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    KwfText {
        id: label
        anchors.fill: parent
        color: root.textColor
    }
    MouseArea {
        anchors.fill: label
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (root.link.toString() !== "")
                Qt.openUrlExternally(root.link)
            root.clicked()
        }
    }
}
