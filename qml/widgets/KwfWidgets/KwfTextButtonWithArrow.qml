import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A text with an arrow on its left or right that acts as a button ("Back", "Next").
Item {
    id: root

    enum ArrowDirection { Left, Right }
    property int arrowDirection: KwfTextButtonWithArrow.ArrowDirection.Right
    property alias text: label.text
    readonly property bool isHovered: area.containsMouse
    readonly property bool _pointsLeft: arrowDirection === KwfTextButtonWithArrow.ArrowDirection.Left

    signal clicked()

    implicitHeight: label.contentHeight + 15
    implicitWidth: label.contentWidth + 20 + 7

    Rectangle {
        objectName: "hoverBackground"
        anchors.fill: parent
        radius: Theme.sharpRadius
        color: root.isHovered ? Theme.backgroundLightColor : "transparent"
    }
    Row {
        anchors.centerIn: parent
        KwfColorizedImage {
            objectName: "leftArrow"
            visible: root._pointsLeft
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/images/arrow_left.svg"
            sourceSize: Qt.size(20, 20)
            color: root.enabled ? Theme.foregroundLightColor : Theme.inactiveColor
        }
        KwfText {
            id: label
            objectName: "arrowButtonText"
            anchors.verticalCenter: parent.verticalCenter
            font: Theme.normal12
            leftPadding: root._pointsLeft ? 7 : 0
            rightPadding: root._pointsLeft ? 0 : 7
        }
        KwfColorizedImage {
            objectName: "rightArrow"
            visible: !root._pointsLeft
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/images/arrow_right.svg"
            sourceSize: Qt.size(20, 20)
            color: root.enabled ? Theme.foregroundLightColor : Theme.inactiveColor
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
