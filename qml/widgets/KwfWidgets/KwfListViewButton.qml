import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A list row that acts as a button, with an arrow on its right.
Item {
    id: root

    property alias text: label.text
    property alias arrowVisible: arrow.visible

    signal clicked()

    implicitWidth: label.implicitWidth + arrow.width
    implicitHeight: label.implicitHeight

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: area.containsMouse ? 1 : 0
        border.color: Theme.primaryColor
    }
    KwfText {
        id: label
        width: parent.width - arrow.width
        leftPadding: 4
        rightPadding: 4
        topPadding: 7
        bottomPadding: 7
        font: Theme.light13
        elide: Text.ElideRight
    }
    KwfColorizedImage {
        id: arrow
        anchors.right: parent.right
        anchors.verticalCenter: label.verticalCenter
        source: "qrc:/images/arrow_right.svg"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
