import QtQuick
import QtQuick.Controls.Material
import Theme 1.0
import KwfWidgets 1.0

// A delayed tooltip over its parent while the parent reports that it is hovered.
ToolTip {
    id: root

    readonly property bool isHovered: !!parent && parent.isHovered !== undefined ? parent.isHovered : false
    readonly property bool isPressedAndHeld: !!parent && parent.isPressedAndHeld !== undefined ? parent.isPressedAndHeld : false
    property real maxWidth: 500

    visible: !!parent && parent.visible && text !== "" && isHovered
    delay: 1000
    font: Theme.light13
    padding: -15
    Material.accent: Theme.primaryColor
    Material.foreground: Theme.foregroundLightColor
    background: Item {}

    contentItem: Rectangle {
        implicitWidth: label.implicitWidth + 20
        implicitHeight: label.implicitHeight + 20
        radius: Theme.barRadius
        color: Helpers.setAlpha(Theme.backgroundDarkerColor, 0.85)
        KwfText {
            id: label
            anchors.centerIn: parent
            padding: 10
            width: Math.min(implicitWidth, root.maxWidth)
            wrapMode: Text.WrapAnywhere
            text: root.text
            font: root.font
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
        }
    }
}
