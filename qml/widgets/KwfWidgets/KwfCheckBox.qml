import QtQuick
import QtQuick.Controls.Material
import Theme 1.0
import KwfWidgets 1.0

// A check box with a text, a text with a colour sample, or a custom item beside the indicator.
CheckBox {
    id: root

    property int maximumLineCount: 1
    property int elide: Text.ElideMiddle
    // Text.Wrap with a maximumLineCount above 1 (and ElideRight) lets a long text take more lines
    // instead of losing its middle; the box then grows with it.
    property int wrapMode: Text.NoWrap
    property bool hasColorSample: false
    property color colorSample: Theme.noColor
    property Component customContentItem: null

    signal enterPressed()

    Material.accent: hovered || activeFocus ? Theme.primaryHighlightColor : Theme.primaryColor
    Material.background: Theme.backgroundColor
    Material.foreground: Theme.foregroundLightColor
    font: Theme.light13
    implicitWidth: leftPadding + rightPadding + (indicator ? indicator.width : 0) + spacing + content.implicitWidth

    Keys.onReturnPressed: enterPressed()
    Keys.onEnterPressed: enterPressed()

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight
        Loader {
        id: content
        anchors.fill: parent
        anchors.leftMargin: root.indicator ? root.indicator.width + root.spacing : 0
        sourceComponent: root.customContentItem ? root.customContentItem
                         : (root.hasColorSample ? sampleText : plainText)
        Component {
            id: plainText
            KwfText {
                objectName: "checkBoxText"
                text: root.text
                font: root.font
                elide: root.elide
                wrapMode: root.wrapMode
                maximumLineCount: root.maximumLineCount
                verticalAlignment: Text.AlignVCenter
            }
        }
        Component {
            id: sampleText
            KwfTextWithColorSample {
                text: root.text
                color: root.colorSample
            }
        }
    }
    }
}
