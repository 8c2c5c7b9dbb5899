import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Tellan
import "../Common"
import com.kwarel.CommonUI

// The choices of a field report: crop, planting and acquisition dates, irrigation.
ReportDialog {
    id: root
    objectName: "vadudOravurovSettingsDialog"
    title: qsTr("Vadud Oravurov")

    // The open project's field report service (null while there is none).
    readonly property var reportService: AppManager.currentProject && AppManager.currentProject.customProperties
                                         ? AppManager.currentProject.customProperties.vadudOravurovService : null

    VadudOravurovSettingsController {
        id: controller
        objectName: "vadudOravurovSettingsController"
        service: root.reportService
    }

    readonly property var layer: AppManager.currentProject ? AppManager.currentProject.selectedLayer : null
    readonly property bool satelliteLayer: !!root.layer && root.layer.isSatelliteLayer === true

    header: LightBulbTitle {
        objectName: "vadudOravurovSettingsTitle"
        leftPadding: Theme.dialogMarginSize + 4
        topPadding: Theme.dialogMarginSize + 4
        text: root.title
    }

    contentItem: ColumnLayout {
        spacing: 10
        focus: true
        Keys.onReturnPressed: if (controller.canContinue) { controller.goToNextStep(); root.close() }
        Keys.onEnterPressed: if (controller.canContinue) { controller.goToNextStep(); root.close() }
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
        ReportDateButton {
            objectName: "plantingDate"
            Layout.fillWidth: true
            enabled: !controller.otherCropSelected
            date: controller.plantingDate
            // Not after the picture was taken, nor after today.
            lastDate: controller.layerHasAcquisitionDate ? controller.acquisitionDate : new Date()
            onChosen: function(value) { controller.plantingDate = value }
        }
        Label {
            objectName: "acquisitionDateLabel"
            text: root.satelliteLayer ? qsTr("Image acquisition date") : qsTr("Image acquisition date (day of drone flight)")
        }
        ReportDateButton {
            objectName: "acquisitionDate"
            Layout.fillWidth: true
            enabled: !controller.otherCropSelected && !controller.layerHasAcquisitionDate
            date: controller.acquisitionDate
            onChosen: function(value) { controller.acquisitionDate = value }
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
            text: ButtonTexts.cancel()
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "continueButton"
            text: ButtonTexts.continueStr()
            enabled: controller.canContinue
            onClicked: {
                controller.goToNextStep()
                root.close()
            }
        }
    }
}
