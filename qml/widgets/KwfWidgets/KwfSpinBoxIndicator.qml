import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// One "+" or "-" button of the spin box; the corners on `clipEdge` are square.
Item {
    id: root

    enum Edge { NONE, TOP, BOTTOM }

    readonly property bool enumValid: KwfSpinBoxIndicator.Edge.BOTTOM === 2
    property color color: Theme.backgroundDarkerColor
    property real radius: Theme.sharpRadius
    property int clipEdge: KwfSpinBoxIndicator.Edge.NONE
    property alias text: label.text
    readonly property bool isHovered: area.containsMouse
    readonly property bool pressed: area.pressed

    signal clicked()
    signal pressAndHold()

    clip: true

    Rectangle {
        width: parent.width
        height: parent.height + (root.clipEdge === KwfSpinBoxIndicator.Edge.NONE ? 0 : root.radius)
        y: root.clipEdge === KwfSpinBoxIndicator.Edge.TOP ? -root.radius : 0
        radius: root.radius
        color: root.color
    }
    KwfText {
        id: label
        anchors.centerIn: parent
        font: Theme.bold16
        color: root.enabled ? Theme.foregroundLightColor : Theme.inactiveColor
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
        onPressAndHold: root.pressAndHold()
    }
    KwfRipple {
        displayRipple: area.pressed
    }
}
