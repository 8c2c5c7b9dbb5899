import QtQuick
import Tillora.MapView 1.0
import Theme 1.0
import KwfWidgets 1.0

// A passive plus-sign marker at the end of a line being drawn.
MapQuickItem {
    id: root

    property real radius: 0
    property color nodeColor: Theme.primaryColor
    property color nodeHighlightColor: Theme.primaryHighlightColor
    property bool highlighted: false
    QtObject {
        id: internal
        readonly property color markColor: root.highlighted ? root.nodeHighlightColor : root.nodeColor
    }

    anchorPoint: Qt.point(radius / 2, radius / 2)
    sourceItem: KwfCircle {
        width: root.radius
        color: Helpers.setAlpha(Theme.overlayBackgroundDarkerColor, 0.5)
        border.width: 2
        border.color: internal.markColor
        Rectangle {
            anchors.centerIn: parent
            width: Math.max(0, root.radius - 8)
            height: 2
            color: internal.markColor
        }
        Rectangle {
            anchors.centerIn: parent
            width: 2
            height: Math.max(0, root.radius - 8)
            color: internal.markColor
        }
    }
}
