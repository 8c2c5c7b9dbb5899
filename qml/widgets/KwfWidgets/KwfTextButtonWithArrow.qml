import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A bordered text button with an arrow pointing left (before the text) or right (after it).
KwfButton {
    id: root

    enum ArrowDirection { Left, Right }

    property int arrowDirection: KwfTextButtonWithArrow.ArrowDirection.Right
    readonly property color contentColor: enabled ? Theme.foregroundLightColor : Theme.inactiveColor

    font: Theme.normal12
    leftPadding: 8
    rightPadding: 8
    implicitHeight: 30

    background: Rectangle {
        radius: root.radius
        color: root.isHovered ? Helpers.setAlpha(Theme.foregroundLightColor, 0.1) : "transparent"
        border.width: 1
        border.color: root.contentColor
    }
    contentItem: Row {
        spacing: 6
        layoutDirection: root.arrowDirection === KwfTextButtonWithArrow.ArrowDirection.Left ? Qt.LeftToRight : Qt.RightToLeft
        KwfColorizedImage {
            objectName: "arrow"
            anchors.verticalCenter: parent.verticalCenter
            source: root.arrowDirection === KwfTextButtonWithArrow.ArrowDirection.Left ? "qrc:/images/arrow_left.svg"
                                                                                     : "qrc:/images/arrow_right.svg"
            sourceSize: Qt.size(16, 16)
            width: 16
            height: 16
            color: root.contentColor
        }
        KwfText {
            objectName: "buttonText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: root.font
            color: root.contentColor
        }
    }
}
