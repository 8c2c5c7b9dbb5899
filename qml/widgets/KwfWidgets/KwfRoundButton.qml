import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A round button; its mouse area may reach beyond the circle by `buttonInteractionOffset`.
KwfCircle {
    id: root

    property color borderColor: Theme.foregroundColor
    property color borderHoverColor: Theme.foregroundLighterColor
    property color buttonColor: Theme.foregroundColor
    property color buttonHoverColor: Theme.foregroundLighterColor
    property bool showBorder: false
    property bool showBackground: !showBorder
    property real buttonSize: 54
    property alias cursorShape: area.cursorShape
    property real buttonInteractionOffset: 0
    property bool highlightedOnHover: true
    readonly property alias pressed: area.pressed
    readonly property bool isHovered: highlightedOnHover && area.containsMouse
    readonly property alias isPressedAndHeld: area.isPressedAndHeld

    signal clicked(int mouseX, int mouseY)

    width: buttonSize
    border.width: showBorder ? 2 : 0
    border.color: !enabled ? Theme.inactiveColor : (isHovered ? borderHoverColor : borderColor)
    color: !showBackground ? "transparent" : (!enabled ? Theme.inactiveColor : (isHovered ? buttonHoverColor : buttonColor))

    KwfMouseAreaWithPressAndHold {
        id: area
        objectName: "buttonArea"
        anchors.fill: parent
        anchors.margins: -root.buttonInteractionOffset
        hoverEnabled: root.highlightedOnHover
        onClicked: (mouse) => root.clicked(mouse.x, mouse.y)
    }
    KwfRipple {
        anchors.fill: undefined
        anchors.centerIn: parent
        width: root.buttonSize + root.buttonInteractionOffset
        height: width
        clipRadius: width / 2
        displayRipple: area.pressed
    }
}
