import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// How the grid cells are pre-filled.
StateSidebarBase {
    id: page
    objectName: "operateOptionSelection"

    description: qsTr("Select how you would like to create this targeted operation")
    nextText: wizard && wizard.fillingType === 3 ? qsTr("Go to Magic Tool") : qsTr("Next")

    Label {
        text: qsTr("How to create the layer")
        font: Theme.bold12
    }
    ButtonGroup { id: options }
    Repeater {
        model: [qsTr("Do not pre-fill grid cells"),
                qsTr("Use existing annotations to pre-fill the grid"),
                qsTr("Zonation (pre-fill grid with an index layer)"),
                qsTr("Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)")]
        RadioButton {
            id: option
            required property int index
            required property string modelData
            objectName: "fillingOption_" + index
            Layout.fillWidth: true
            ButtonGroup.group: options
            text: modelData
            font: Theme.normal11
            // The chosen pre-fill is the sidebar's; a click hands it on and keeps following it.
            checked: page.wizard !== null && page.wizard.fillingType === index
            onClicked: {
                page.wizard.setFillingType(index)
                checked = Qt.binding(function() { return page.wizard !== null && page.wizard.fillingType === option.index })
            }
            // The long option texts wrap instead of being cut.
            contentItem: Text {
                text: option.text
                font: option.font
                color: Theme.foregroundColor
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
                leftPadding: option.indicator.width + option.spacing
            }
        }
    }
}
