import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// A titled choice: an icon and a title (rich text) above a combo box on a text background. With
// no current item the box shows `emptyComboboxText` when it is not empty.
ColumnLayout {
    id: root

    property alias titleIcon: icon.source
    property alias titleText: title.text
    property alias model: combo.model
    property alias textRole: combo.textRole
    property alias currentIndexBinding: combo.currentIndexBinding
    property alias combobox: combo
    property string emptyComboboxText: ""
    property int emptyTextAlignment: Text.AlignLeft
    readonly property int selectedItemIndex: combo.currentIndex

    signal activated(int index)

    spacing: 6

    RowLayout {
        spacing: 6
        KwfColorizedImage {
            id: icon
            objectName: "titleIcon"
            sourceSize: Qt.size(16, 16)
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Layout.alignment: Qt.AlignVCenter
            visible: String(source) !== ""
            color: Theme.foregroundLightColor
        }
        KwfText {
            id: title
            objectName: "titleText"
            textFormat: Text.RichText
            font: Theme.normal14
            color: Theme.foregroundColor
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }
    }
    KwfComboBox {
        id: combo
        objectName: "titledComboBox"
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        font: Theme.normal14
        onActivated: (index) => root.activated(index)
        KwfText {
            objectName: "emptyComboboxText"
            anchors.fill: parent
            anchors.leftMargin: Theme.menuItemTextPadding
            anchors.rightMargin: 30
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: root.emptyTextAlignment
            visible: combo.currentIndex < 0 && root.emptyComboboxText !== ""
            text: root.emptyComboboxText
            font: combo.font
            color: Theme.foregroundDarkColor
            elide: Text.ElideRight
        }
    }
}
