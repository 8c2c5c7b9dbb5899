import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme 1.0

// One keyboard hint: an optional button, the key's box and what the key does.
RowLayout {
    id: root

    property string hintKeyText
    property string hintDescription
    property url hintButton
    // the button image's size: 24 x 24, 28 x 28 for the Tab and Shrink images
    property size hintButtonImageSize: Qt.size(24, 24)
    property bool hintKeyOnKeyboard: true
    property bool isHintButtonActivated: true
    property bool isHighlighted: false
    property bool inactive: false
    // set by the hints overview: the small-window rule (description as the key box's tooltip)
    // and the key-box width that the two click items, and the Tab and Ctrl+Z items, share
    property bool showDescription: true
    property real keyBoxWidth: 90
    property color highlightFontColor: Theme.backgroundDarkerColor
    property color highlightBackgroundColor: Theme.foregroundLighterColor

    // the hint's button was clicked: the overview calls the handler's method for the key
    signal buttonClicked()

    spacing: 6
    opacity: inactive ? 0.5 : 1.0

    onIsHighlightedChanged: if (isHighlighted) highlightTimer.restart()

    Timer {
        id: highlightTimer
        interval: 500
        onTriggered: root.isHighlighted = false
    }

    AbstractButton {
        id: button
        Layout.preferredWidth: root.isHintButtonActivated ? 30 : 0
        Layout.preferredHeight: root.isHintButtonActivated ? 30 : 0
        visible: root.isHintButtonActivated
        onClicked: root.buttonClicked()
        background: Rectangle {
            radius: 4
            color: button.hovered ? Theme.backgroundLighterColor : Theme.backgroundLightColor
        }
        contentItem: Image {
            source: root.hintButton
            sourceSize: root.hintButtonImageSize
            fillMode: Image.PreserveAspectFit
        }
    }

    Rectangle {
        id: keyBox
        Layout.preferredWidth: root.keyBoxWidth
        Layout.preferredHeight: 30
        radius: 4
        color: root.isHighlighted ? root.highlightBackgroundColor : Theme.backgroundDarkColor
        border.color: Theme.foregroundDarkerColor

        Text {
            anchors.fill: parent
            anchors.margins: 4
            text: root.hintKeyText
            font: Theme.bold12
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            color: root.isHighlighted ? root.highlightFontColor : Theme.foregroundLighterColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        HoverHandler { id: keyHover }
        ToolTip.visible: !root.showDescription && keyHover.hovered
        ToolTip.text: root.hintDescription
    }

    Text {
        Layout.maximumWidth: 140
        visible: root.showDescription
        text: root.hintDescription
        font: Theme.light12
        color: Theme.foregroundColor
        wrapMode: Text.WordWrap
    }
}
