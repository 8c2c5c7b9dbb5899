import QtQuick
import QtQuick.Controls.Material
import Theme 1.0
import KwfWidgets 1.0

// A slider whose knob stays inside the control (the standard one sticks out and gets clipped in
// scroll views), with a halo while hovered or pressed.
Slider {
    id: root

    property real handleSize: internal.grooveThickness * 3.3

    QtObject {
        id: internal
        readonly property real grooveThickness: 4
    }

    stepSize: 1
    wheelEnabled: true
    Material.accent: Theme.primaryColor

    handle: Item {
        id: handleItem
        readonly property bool horizontal: root.orientation === Qt.Horizontal
        x: horizontal ? root.leftPadding + root.visualPosition * (root.availableWidth - width)
                      : root.leftPadding + (root.availableWidth - width) / 2
        y: horizontal ? root.topPadding + (root.availableHeight - height) / 2
                      : root.topPadding + root.visualPosition * (root.availableHeight - height)
        width: root.handleSize
        height: root.handleSize

        KwfCircle {
            anchors.centerIn: parent
            width: root.handleSize + 2 * root.leftPadding
            color: Theme.primaryColor
            opacity: root.pressed ? 0.4 : (root.hovered ? 0.2 : 0)
            Behavior on opacity { NumberAnimation { duration: 100; easing.type: Easing.InOutQuad } }
        }
        KwfCircle {
            objectName: "knob"
            anchors.centerIn: parent
            width: root.handleSize + (root.pressed ? 0.6 * internal.grooveThickness : 0)
            color: root.enabled ? Theme.primaryColor : root.Material.spinBoxDisabledIconColor
            Behavior on width { NumberAnimation { duration: 100; easing.type: Easing.InOutQuad } }
        }
    }
}
