import QtQuick
import QtQuick.Controls.Material
import Theme 1.0
import KwfWidgets 1.0

// A radio button with a wrapping text.
RadioButton {
    id: root

    property color materialAccent: Theme.foregroundLightColor
    property alias maximumLineCount: label.maximumLineCount
    property alias textFontSizeMode: label.fontSizeMode
    property alias elide: label.elide
    property alias textColor: label.color
    property alias textFormat: label.textFormat
    property alias textWrapMode: label.wrapMode
    property alias textMaxLineCount: label.maximumLineCount
    property alias textLineHeight: label.lineHeight

    Material.accent: materialAccent
    Material.background: Theme.backgroundDarkColor
    font: Theme.light13

    contentItem: KwfText {
        id: label
        width: root.width
        leftPadding: root.indicator.width + root.spacing
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAnywhere
        text: root.text
        font: root.font
    }
}
