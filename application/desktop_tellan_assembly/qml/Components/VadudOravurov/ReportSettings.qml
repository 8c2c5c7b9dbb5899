import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Tellan

// The choices of a field report: crop, planting and acquisition dates, irrigation.
ReportDialog {
    id: root
    objectName: "vadudOravurovSettingsDialog"
    title: "Vadud Oravurov"

    // The open project's field report service (null while there is none).
    readonly property var reportService: AppManager.currentProject && AppManager.currentProject.customProperties
                                         ? AppManager.currentProject.customProperties.vadudOravurovService : null

    VadudOravurovSettingsController {
        id: controller
        objectName: "vadudOravurovSettingsController"
        service: root.reportService
    }

    function isoDate(d) { return Qt.formatDate(d, "yyyy-MM-dd") }

    contentItem: ColumnLayout {
        spacing: 10
        focus: true
        Keys.onReturnPressed: if (controller.canContinue) { controller.goToNextStep(); root.close() }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            text: qsTr("Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:")
                  + "<ul><li>" + qsTr("Weather patterns") + "</li><li>" + qsTr("Soil conditions") + "</li><li>"
                  + qsTr("Our own crop growth model") + "</li></ul>"
                  + qsTr("You'll receive a customized report that empowers you to make informed decisions for your agricultural practices.")
            font: Theme.light12
            color: Theme.foregroundColor
        }
        Label { text: qsTr("Crop type on the field") }
        ComboBox {
            objectName: "cropCombo"
            Layout.fillWidth: true
            model: controller.crops
            onActivated: function(row) { controller.selectedCrop = controller.crops[row] }
        }
        Label { text: qsTr("Planting date") }
        TextField {
            objectName: "plantingDate"
            Layout.fillWidth: true
            enabled: !controller.otherCropSelected
            placeholderText: "yyyy-MM-dd"
            onEditingFinished: controller.plantingDate = Date.fromLocaleDateString(Qt.locale("C"), text, "yyyy-MM-dd")
        }
        Label { text: qsTr("Image acquisition date (day of drone flight)") }
        TextField {
            objectName: "acquisitionDate"
            Layout.fillWidth: true
            enabled: !controller.otherCropSelected && !controller.layerHasAcquisitionDate
            text: controller.layerHasAcquisitionDate ? root.isoDate(controller.acquisitionDate) : ""
            placeholderText: "yyyy-MM-dd"
            onEditingFinished: controller.acquisitionDate = Date.fromLocaleDateString(Qt.locale("C"), text, "yyyy-MM-dd")
        }
        Label { text: qsTr("Field was artificially irrigated") }
        ComboBox {
            Layout.fillWidth: true
            enabled: !controller.otherCropSelected
            model: [qsTr("No"), qsTr("Yes")]
            onActivated: function(row) { controller.irrigated = row === 1 }
        }
    }
    footer: DialogButtonBox {
        Button {
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "continueButton"
            text: qsTr("Continue")
            enabled: controller.canContinue
            onClicked: {
                controller.goToNextStep()
                root.close()
            }
        }
    }
}
