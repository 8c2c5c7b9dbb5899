import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// The unit of an operation result's prescription rates.
ColumnLayout {
    id: root
    property var backend: null
    spacing: 8

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Choose the unit for your prescription rates. You can still change it later.")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    ButtonGroup { id: units }
    Repeater {
        model: [qsTr("Volume"), qsTr("Weight"), qsTr("Pieces")]
        RadioButton {
            text: modelData
            checked: index === 0
            ButtonGroup.group: units
            onToggled: if (checked && root.backend) root.backend.setPrescriptionUnit(index)
        }
    }
}
