import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.kwarel.CommonUI

// The checkable list of projects with its sortable column headers.
ColumnLayout {
    id: list
    required property var controller
    property bool importMode: false
    property int sortedColumn: -1
    property int sortState: 0
    spacing: 4

    Label { text: qsTr("Select projects"); font.bold: true }

    RowLayout {
        Layout.fillWidth: true
        ToolButton {
            objectName: "toggleAllButton"
            text: "\u2713"
            property bool checkNext: list.controller.projectsModel.numberOfCheckedItems === 0
            onClicked: {
                if (checkNext)
                    list.controller.projectsModel.checkAll()
                else
                    list.controller.projectsModel.uncheckAll()
                checkNext = !checkNext
            }
        }
        Repeater {
            model: [ValueLabels.name(), ValueLabels.sizeWithMeaningSizeOnDisk(), ValueLabels.created(), ValueLabels.modified()]
            delegate: Button {
                objectName: "projectsColumnHeader"
                required property int index
                required property string modelData
                flat: true
                // Room for a whole date and time ("29 Dec 2026 06:12") in the date columns.
                Layout.preferredWidth: [180, 120, 150, 150][index]
                text: modelData + (list.sortedColumn === index ? (list.sortState === 1 ? " \u25B4" : " \u25BE") : "")
                onClicked: {
                    list.sortState = list.sortedColumn === index ? (list.sortState % 2) + 1 : 1
                    list.sortedColumn = index
                    list.controller.sortProjects(index, list.sortState === 1)
                }
            }
        }
    }

    ListView {
        id: view
        objectName: "projectsListView"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(Math.max(contentHeight, 40), 300)
        clip: true
        model: list.controller.projectsModel
        delegate: RowLayout {
            id: row
            required property int index
            required property string name
            required property bool checked
            required property string diskSize
            required property string creationDate
            required property string modifiedDate
            required property var model
            width: view.width
            CheckBox {
                checked: row.checked
                onToggled: row.model.checked = checked
            }
            Label {
                Layout.preferredWidth: 180
                elide: Text.ElideRight
                text: row.name + (list.importMode && row.model.isAlreadyPresent ? " " + qsTr("(duplicate)") : "")
                      + (!list.importMode && row.model.hasMissingItems ? "  \u26A0" : "")
            }
            Label { Layout.preferredWidth: 120; text: row.diskSize }
            Label { Layout.preferredWidth: 150; text: row.creationDate; elide: Text.ElideRight }
            Label { Layout.preferredWidth: 150; text: row.modifiedDate; elide: Text.ElideRight }
        }
    }
}
