import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A single-line input with an error text under it while it has an error.
KwfTextField {
    id: root

    property alias errorText: errorLabel.text
    property alias errorFont: errorLabel.font
    property alias errorColor: errorLabel.color
    property alias errorVisible: errorLabel.visible
    readonly property alias errorContentHeight: errorLabel.contentHeight
    property bool hasError: false

    accentColor: hasError ? errorColor : color
    bottomPadding: 15

    KwfText {
        id: errorLabel
        objectName: "errorText"
        anchors.top: parent.bottom
        anchors.topMargin: -5
        width: parent.width
        height: 15
        visible: root.hasError
        font: Theme.light12
        color: Theme.errorHighlightColor
        wrapMode: Text.WrapAnywhere
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.minimumFontPixelSize
        maximumLineCount: 2
    }
}
