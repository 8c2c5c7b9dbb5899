import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A range-slider handle: a thin bar over the full height with a small knob and dot at its
// centre, and a ripple while pressed or hovered.
Item {
    id: root

    property int handleKnob: 9
    property int detailSize: 3
    property int rippleSize: 19
    property bool handlePressed: false
    property bool handleHovered: false
    property color handleColor: Theme.primaryColor

    implicitWidth: rippleSize
    implicitHeight: rippleSize
    width: rippleSize

    KwfCircle {
        objectName: "handleRipple"
        anchors.centerIn: parent
        width: root.rippleSize
        color: Helpers.setAlpha(root.handleColor, 0.3)
        visible: root.handlePressed || root.handleHovered
    }
    Rectangle {
        objectName: "handleBar"
        anchors.centerIn: parent
        width: root.detailSize
        height: root.height
        color: root.handleColor
    }
    Rectangle {
        objectName: "handleKnob"
        anchors.centerIn: parent
        width: root.handleKnob
        height: root.handleKnob
        radius: Theme.smallRadius
        color: root.handleColor
    }
    Rectangle {
        objectName: "handleDot"
        anchors.centerIn: parent
        width: root.detailSize
        height: root.detailSize
        radius: 1
        color: Theme.sliderDotColor
    }
}
