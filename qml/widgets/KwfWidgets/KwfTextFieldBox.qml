import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A single-line input in a bordered box whose border shows an error, the focus or the hover.
KwfTextField {
    id: root

    property bool hasError: false
    property color backgroundColor: "transparent"
    property int backgroundBorderWidth: 1
    readonly property int sideMargin: 8

    leftPadding: sideMargin
    rightPadding: sideMargin
    font: Theme.light12

    background: KwfTextBackground {
        id: box
        backgroundStyle: KwfTextBackground.Style.BORDER
        placeholderText.text: root.text === "" ? root.placeholderText : ""
        placeholderText.anchors.leftMargin: 6
        placeholderText.anchors.topMargin: 8
        borderBackground.anchors.topMargin: 0
        borderBackground.color: root.backgroundColor
        borderBackground.border.width: root.backgroundBorderWidth
        borderBackground.radius: Theme.barRadius
        borderBackground.border.color: root.hasError ? Theme.errorColor
                                       : (root.activeFocus || root.hovered ? Theme.foregroundColor : Theme.foregroundDarkerColor)
    }
    placeholderTextColor: "transparent"
}
