import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A sidebar row that opens a web page in the system's handler; hidden without a link.
KwfSidebarMenuItem {
    id: root

    property url link

    visible: String(link) !== ""
    mouseArea.cursorShape: Qt.PointingHandCursor
    rightIconSourceSize: Qt.size(20, 20)
    rightIconComponent: Component {
        KwfColorizedImage {
            source: "qrc:/images/arrow_back.svg"
            sourceSize: Qt.size(20, 20)
            width: 20
            height: 20
            rotation: 135
            color: root.enabled ? root.rightIconColor : Theme.inactiveColor
        }
    }
    rightIconVisible: true
    onClicked: Qt.openUrlExternally(link)
}
