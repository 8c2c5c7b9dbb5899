import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// A titled combo box whose background shows a placeholder text while nothing is chosen.
ColumnLayout {
    id: root

    property alias titleIcon: icon.source
    property alias titleText: title.text
    property alias model: combo.model
    property alias textRole: combo.textRole
    readonly property alias selectedItemName: combo.displayText
    readonly property alias selectedItemIndex: combo.currentIndex
    property alias currentIndexBinding: combo.currentIndexBinding
    readonly property alias emptyComboboxText: placeholder
    property real titleRowLeftMargin: 0
    property real titleTextLeftMargin: 0
    readonly property alias _comboBox: combo

    signal activated(int index)

    Layout.fillWidth: true
    spacing: 4

    RowLayout {
        Layout.leftMargin: root.titleRowLeftMargin
        Layout.fillWidth: true
        KwfColorizedAlphaImage {
            id: icon
            objectName: "titleIcon"
            sourceSize: Qt.size(20, 20)
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
        }
        KwfText {
            id: title
            objectName: "comboTitle"
            Layout.leftMargin: root.titleTextLeftMargin
            Layout.fillWidth: true
            font: Theme.normal12
            color: Theme.foregroundColor
            wrapMode: Text.Wrap
        }
    }
    KwfComboBox {
        id: combo
        objectName: "titledCombo"
        Layout.fillWidth: true
        textRole: "description"
        onActivated: (index) => root.activated(index)

        KwfText {
            id: placeholder
            objectName: "emptyComboboxText"
            parent: combo.background
            anchors.fill: parent
            padding: Theme.menuItemTextPadding
            visible: combo.displayText === ""
            color: Theme.inactiveColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
