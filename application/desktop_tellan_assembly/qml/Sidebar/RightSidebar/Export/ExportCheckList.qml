import QtQuick
import QtQuick.Controls
import Theme
import KwfWidgets

// A titled list over a checkable list model (entries with name, checked, itemReference and
// enabled): a check box per entry with "Select all" and "Deselect all", or, when exclusive, one
// radio button per entry of which one is chosen. The boxes write their ticks to the model.
Column {
    id: root

    property string title: ""
    property string emptyText: ""
    property var model: null
    property bool exclusive: false
    // The object name of each row: "<rowName>_<entry name>".
    property string rowName: "checkRow"
    readonly property int count: list.count
    readonly property int checkedCount: model ? model.numberOfCheckedItems : 0

    // A box was clicked (its new tick is already in the model).
    signal entryClicked(int index, var reference)
    // A radio button was chosen (the model holds only that entry checked).
    signal entryChosen(int index, var reference)

    spacing: 2

    KwfText {
        width: root.width
        visible: root.title !== ""
        elide: Text.ElideRight
        text: root.title
        font: Theme.bold13
        color: Theme.foregroundColor
    }
    Row {
        anchors.right: parent.right
        spacing: 8
        visible: !root.exclusive && root.count > 0
        KwfButtonWithText {
            objectName: root.rowName + "_selectAll"
            showBackground: false
            font: Theme.normal11
            text: qsTr("Select all")
            onClicked: if (root.model) root.model.checkAll()
        }
        KwfButtonWithText {
            objectName: root.rowName + "_deselectAll"
            showBackground: false
            font: Theme.normal11
            text: qsTr("Deselect all")
            onClicked: if (root.model) root.model.uncheckAll()
        }
    }

    KwfText {
        objectName: root.rowName + "_empty"
        width: root.width
        visible: root.count === 0 && root.emptyText !== ""
        wrapMode: Text.WordWrap
        text: root.emptyText
        font: Theme.light12
        color: Theme.inactiveColor
    }

    ListView {
        id: list
        width: root.width
        height: contentHeight
        interactive: false
        model: root.model
        delegate: Loader {
            id: row
            required property int index
            required property var model
            width: ListView.view.width
            sourceComponent: root.exclusive ? radioRow : checkRow

            Component {
                id: checkRow
                KwfListViewCheckBox {
                    id: entry
                    objectName: root.rowName + "_" + row.model.name
                    enabled: row.model.enabled
                    checkBox.text: row.model.name
                    checkBox.checked: row.model.checked
                    onClicked: {
                        const ticked = checkBox.checked
                        row.model.checked = ticked
                        // The box follows the model again (check all, uncheck all).
                        checkBox.checked = Qt.binding(function() { return row.model.checked })
                        root.entryClicked(row.index, row.model.itemReference)
                    }
                }
            }
            Component {
                id: radioRow
                KwfListViewRadioButton {
                    objectName: root.rowName + "_" + row.model.name
                    enabled: row.model.enabled
                    radioButton.text: row.model.name
                    radioButton.checked: row.model.checked
                    onRadioButtonClicked: {
                        root.model.setItemExclusivelyChecked(row.index)
                        radioButton.checked = Qt.binding(function() { return row.model.checked })
                        root.entryChosen(row.index, row.model.itemReference)
                    }
                }
            }
        }
    }
}
