import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// A titled list of check boxes over a check list model, with a text for an empty list.
ColumnLayout {
    id: list

    property string title
    property var listModel: null
    property string emptyText: qsTr("None")

    spacing: 2

    Label {
        text: list.title
        font: Theme.bold12
    }
    Repeater {
        id: entries
        model: list.listModel
        CheckBox {
            required property int index
            required property var model
            objectName: list.objectName + "_" + index
            Layout.fillWidth: true
            text: model.name
            font: Theme.normal11
            checked: model.checked
            onToggled: {
                list.listModel.setItemChecked(index, checked)
                checked = Qt.binding(function() { return model.checked })
            }
        }
    }
    Label {
        objectName: list.objectName + "_empty"
        Layout.fillWidth: true
        visible: entries.count === 0
        wrapMode: Text.WordWrap
        text: list.emptyText
        font: Theme.light11
        color: Theme.inactiveColor
    }
}
