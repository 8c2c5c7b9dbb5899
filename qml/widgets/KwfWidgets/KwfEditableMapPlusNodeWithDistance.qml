import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A plus node with the length of its segment written beside the segment.
KwfEditableMapPlusNode {
    id: root

    property real angle: 0
    property alias distanceText: label.text
    property bool clockwise: false

    Item {
        anchors.centerIn: parent
        width: 0
        height: 0
        rotation: 90 + root.angle

        // Beside the segment, 20 px off it, so that the plus sign leaves the figure readable.
        Rectangle {
            objectName: "segmentLengthLabel"
            x: -width / 2
            y: (root.clockwise ? 20 : -20) - height / 2
            width: label.implicitWidth + 4
            height: label.implicitHeight + 2
            radius: Theme.sharpRadius
            color: Helpers.setAlpha(Theme.overlayBackgroundDarkerColor, Theme.overlayUIAlpha)

            Text {
                id: label
                anchors.centerIn: parent
                font: Theme.bold10
                color: Theme.overlayForegroundLighterColor
                // Upright whichever way the segment runs.
                rotation: (root.angle >= 0 && root.angle <= 180) ? 180 : 0
            }
        }
    }
}
