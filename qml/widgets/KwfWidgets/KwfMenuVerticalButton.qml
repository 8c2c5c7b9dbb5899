import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A round menu button of three dots.
KwfRoundButton {
    id: root

    property real dotSpacing: 3
    property real dotSize: 5

    showBackground: false

    Column {
        anchors.centerIn: parent
        spacing: root.dotSpacing
        Repeater {
            model: 3
            KwfCircle {
                width: root.dotSize
                color: (root.isHovered ? root.buttonHoverColor : root.buttonColor)
            }
        }
    }
}
