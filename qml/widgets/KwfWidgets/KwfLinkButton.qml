import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// An outward arrow that opens a web page in the system's handler.
KwfColorizedImage {
    id: root

    property url link
    property alias hoverEnabled: area.hoverEnabled
    readonly property bool isHovered: area.containsMouse

    source: "qrc:/images/arrow_back.svg"
    sourceSize: Qt.size(18, 18)
    width: 18
    height: 18
    rotation: 135
    color: enabled ? Theme.foregroundDarkerColor : Theme.inactiveColor

    MouseArea {
        id: area
        objectName: "linkArea"
        anchors.fill: parent
        cursorShape: String(root.link) !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (String(root.link) !== "") Qt.openUrlExternally(root.link)
    }
}
