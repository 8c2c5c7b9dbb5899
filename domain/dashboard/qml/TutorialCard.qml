import QtQuick
import QtQuick.Controls

// One tutorial card: picture, title and description; a click opens its link.
Rectangle {
    id: card
    objectName: "tutorialCard"
    property string title
    property string description
    property string snapshot
    signal clicked()

    width: 435
    height: 120
    radius: 8
    color: palette.base
    border.width: hover.hovered ? 2 : 1
    border.color: hover.hovered ? palette.highlight : Qt.rgba(palette.text.r, palette.text.g, palette.text.b, 0.35)

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: card.clicked() }

    Rectangle {
        id: picture
        width: 120
        height: 120
        radius: 8
        color: "#e8ebee"
        clip: true
        Image { anchors.fill: parent; source: card.snapshot; fillMode: Image.PreserveAspectCrop }
    }
    Column {
        anchors.left: picture.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        spacing: 4
        Label {
            width: parent.width
            text: card.title
            font.bold: true
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font.pixelSize: lineCount > 1 ? 13 : 15
        }
        Label {
            width: parent.width
            height: 60
            text: card.description
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 9
            font.pixelSize: 12
        }
    }
}
