import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Tellan 1.0

// The unit of the prescription rates and the operation layer's name.
StateSidebarBase {
    id: page
    objectName: "prescriptionUnitSelection"

    description: qsTr("Choose the unit for your prescription rates. You can still change it later.")

    Label {
        text: qsTr("Prescription unit")
        font: Theme.bold12
    }
    ComboBox {
        id: unit
        objectName: "prescriptionUnitCombo"
        Layout.fillWidth: true
        readonly property var units: MeasurementTOpsHelper.supportedPrescriptionUnits()
        model: units.map(function(value) { return MeasurementTOpsHelper.prescriptionUnitFullText(value) })
        currentIndex: 0
        onActivated: function(index) { page.wizard.backend.setPrescriptionUnit(units[index]) }
    }
    Label {
        text: qsTr("Operation layer name")
        font: Theme.bold12
    }
    TextField {
        id: name
        objectName: "operationLayerName"
        Layout.fillWidth: true
        readonly property bool wrong: text.trim() === ""
        placeholderText: qsTr("Enter operation name")
        font: Theme.normal11
        text: page.wizard && page.wizard.selectedLayer ? page.wizard.selectedLayer.displayName : ""
        color: wrong ? Theme.errorColor : Theme.foregroundColor
        onTextChanged: if (page.wizard) page.wizard.controller.setLayerName(wrong ? "" : text.trim())
        Component.onCompleted: if (page.wizard) page.wizard.controller.setLayerName(wrong ? "" : text.trim())
    }
    Label {
        objectName: "operationLayerNameError"
        Layout.fillWidth: true
        visible: name.wrong
        text: qsTr("The operation layer needs a name.")
        font: Theme.normal11
        color: Theme.errorColor
    }
}
