import QtQuick
import QtQuick.Controls

// The "New project" card: a plus and the text inside a dashed border.
Item {
    id: card
    objectName: "newProjectCard"
    signal clicked()
    width: 435
    height: 120

    HoverHandler { id: hover }
    TapHandler { onTapped: card.clicked() }

    Canvas {
        anchors.fill: parent
        property color lineColor: hover.hovered ? palette.highlight : "#9aa3ab"
        onLineColorChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.clearRect(0, 0, width, height)
            ctx.setLineDash([6, 4])
            ctx.lineWidth = 2
            ctx.strokeStyle = lineColor
            ctx.strokeRect(1, 1, width - 2, height - 2)
        }
    }
    Column {
        anchors.centerIn: parent
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "+"; font.pixelSize: 28 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("New project") }
    }
}
