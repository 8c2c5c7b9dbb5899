import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KwfWidgets
import Theme

// A radio button with a rich-text explanation under it; items given to it sit right of the text.
ColumnLayout {
    id: root

    property alias text: radio.text
    property alias checked: radio.checked
    property alias autoExclusive: radio.autoExclusive
    property alias explanationText: explanation.text
    default property alias iconHolder: icons.data

    signal clicked()

    // The explanation font in bold, for words inside the explanation.
    function setBold(text) {
        return "<span style=\"font-weight:" + (Theme.bold12.bold ? 700 : 400) + "; font-family:'" + Theme.bold12.family
               + "'; font-size:" + Theme.bold12.pixelSize + "px;\">" + text + "</span>"
    }

    RowLayout {
        RadioButton {
            id: radio
            Material.accent: Theme.primaryColor
            font: Theme.normal13
            onClicked: root.clicked()
        }
        Row { id: icons }
    }
    KwfText {
        id: explanation
        Layout.fillWidth: true
        Layout.leftMargin: radio.leftPadding + (radio.indicator ? radio.indicator.width : 0)
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        font: Theme.normal12
        color: Theme.foregroundColor
    }
}
