import QtQuick
import QtQuick.Controls.Material
import Theme 1.0
import KwfWidgets 1.0

// The root of the rectangular buttons: Material button with the theme's colours and a ripple.
Button {
    id: root

    property int radius: Theme.barRadius
    property bool highlightedOnHover: true
    property bool isPressedAndHeld: false
    readonly property bool isHovered: highlightedOnHover && hovered

    Material.accent: Theme.primaryColor
    Material.background: Theme.backgroundColor
    Material.foreground: Theme.foregroundLightColor
    Material.theme: Theme.materialTheme
    clip: true

    onPressAndHold: isPressedAndHeld = true
    onReleased: isPressedAndHeld = false

    KwfRipple {
        anchors.fill: parent
        clipRadius: root.radius === 0 ? 1 : root.radius
        displayRipple: root.pressed && !root.flat
    }
}
