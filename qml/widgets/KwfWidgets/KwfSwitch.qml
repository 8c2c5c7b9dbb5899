import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A display-only switch: its owner sets isChecked.
Rectangle {
    id: root

    property bool isChecked: false
    property bool isHovered: false

    width: 28
    height: 10
    radius: 5
    color: !enabled ? Theme.backgroundLighterColor : (isChecked ? Theme.selectionLightColor : Theme.foregroundLightColor)

    KwfCircle {
        objectName: "knob"
        width: 16
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: root.isChecked ? 7 : -7
        color: !root.enabled ? Theme.inactiveColor
               : (root.isChecked ? (root.isHovered ? Theme.primaryHighlightColor : Theme.primaryColor)
                                 : (root.isHovered ? Theme.foregroundDarkColor : Theme.inactiveColor))
    }
}
