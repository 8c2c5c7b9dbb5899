import QtQuick
import Qt5Compat.GraphicalEffects
import Tillora.MapView 1.0
import Theme 1.0
import KwfWidgets 1.0

// A node in the middle of a segment: a click asks for a new coordinate there.
MapQuickItem {
    id: root

    default property alias contentItem: content.data
    property real radius: 0
    property color nodeColor: Theme.primaryColor
    property color nodeHighlightColor: Theme.primaryHighlightColor
    property alias nodeVisible: circle.visible
    readonly property bool highlighted: mouseArea.item ? mouseArea.item.containsMouse : false
    readonly property real interactRadius: radius
    property int cursorShape: Theme.clickableMapItemCursorShape

    signal clicked()
    signal hoveredChanged(bool hovered)

    anchorPoint.x: radius / 2
    anchorPoint.y: radius / 2

    sourceItem: Item {
        width: root.radius
        height: root.radius

        Item {
            id: content
            anchors.fill: parent
        }

        Glow {
            objectName: "plusNodeGlow"
            anchors.fill: circle
            source: circle
            visible: circle.visible
            radius: 6
            samples: 12
            color: "transparent"
            transparentBorder: true
        }
        KwfCircle {
            id: circle
            anchors.fill: parent
            color: Helpers.setAlpha(Theme.overlayBackgroundDarkerColor, 0.5)
            border.width: 2
            border.color: root.highlighted ? root.nodeHighlightColor : root.nodeColor

            Rectangle {
                anchors.centerIn: parent
                width: Math.max(0, root.radius - 8)
                height: 2
                color: circle.border.color
            }
            Rectangle {
                anchors.centerIn: parent
                width: 2
                height: Math.max(0, root.radius - 8)
                color: circle.border.color
            }
        }

        // Only a visible plus sign takes the mouse.
        Loader {
            id: mouseArea
            anchors.fill: parent
            active: circle.visible
            sourceComponent: MouseArea {
                hoverEnabled: true
                cursorShape: root.cursorShape
                onClicked: root.clicked()
                onContainsMouseChanged: root.hoveredChanged(containsMouse)
            }
        }
    }
}
