import QtQuick
import Qt5Compat.GraphicalEffects
import Tillora.MapView 1.0
import Theme 1.0
import KwfWidgets 1.0

// A draggable node of an editable map item: dragging it moves its coordinate.
MapQuickItem {
    id: root

    property real radius: 0
    property color nodeColor: Theme.primaryColor
    property color nodeHighlightColor: Theme.primaryHighlightColor
    readonly property real interactRadius: radius
    readonly property bool highlighted: mouseArea.containsMouse || mouseArea.drag.active
    readonly property bool dragIsActive: mouseArea.drag.active
    property int cursorShape: Theme.draggableMapItemCursorShape

    signal clicked()
    signal doubleClicked()
    signal released()
    signal positionChanged()
    signal hoveredChanged(bool hovered)

    anchorPoint.x: radius / 2
    anchorPoint.y: radius / 2

    sourceItem: Item {
        width: root.radius
        height: root.radius

        // A dark halo keeps the node visible on bright imagery.
        Glow {
            objectName: "nodeGlow"
            anchors.fill: circle
            source: circle
            radius: 6
            samples: 12
            color: Helpers.setAlpha(Theme.overlayBackgroundDarkerColor, 0.5)
            transparentBorder: true
            cached: true
        }
        KwfCircle {
            id: circle
            anchors.fill: parent
            border.width: 2
            border.color: Theme.overlayForegroundLightColor
            color: root.highlighted ? root.nodeHighlightColor : root.nodeColor
        }

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: root.cursorShape
            drag.target: root
            drag.threshold: 0
            // The node stays under the pointer from the first move on. Smoothed, the drag starts
            // counting at the first move and drops that move's distance: the node, and the vertex
            // stored where it is released, lag the pointer by it (some 9 m at field zoom in the
            // widget test), and a node dropped onto its neighbour misses it and is not removed.
            drag.smoothed: false
            onClicked: root.clicked()
            onDoubleClicked: root.doubleClicked()
            onReleased: root.released()
            onPositionChanged: if (pressed) root.positionChanged()
            onContainsMouseChanged: root.hoveredChanged(containsMouse)
        }
    }
}
