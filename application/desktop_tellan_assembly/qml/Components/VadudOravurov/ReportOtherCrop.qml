import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Tellan
import com.kwarel.CommonUI

// A crop the service does not support: the supported ones (the controller's list, whose names
// from the service are escaped), a link to ask for more, and the way back to the settings.
ReportDialog {
    id: root
    objectName: "vadudOravurovOtherCropDialog"
    title: qsTr("Vadud Oravurov")

    // The open project's field report service (null while there is none).
    readonly property var reportService: AppManager.currentProject && AppManager.currentProject.customProperties
                                         ? AppManager.currentProject.customProperties.vadudOravurovService : null

    VadudOravurovOtherCropController {
        id: controller
        objectName: "vadudOravurovOtherCropController"
        service: root.reportService
    }

    contentItem: ColumnLayout {
        spacing: 8
        Text {
            objectName: "supportedCropsText"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            text: controller.supportedCrops
            font: Theme.light12
            color: Theme.foregroundColor
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            linkColor: "#0091EA"
            text: "<a href=\"feedback\">" + qsTr("We are constantly adding more crop types. Please let us know which crop types you require by clicking here.") + "</a>"
            font: Theme.light12
            onLinkActivated: if (AppManager.product && AppManager.product.vadudOravurovFeedbackUrl)
                                 Qt.openUrlExternally(AppManager.product.vadudOravurovFeedbackUrl)
        }
    }
    footer: DialogButtonBox {
        Button {
            text: ButtonTexts.cancel()
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            text: qsTr("Back")
            onClicked: {
                controller.goToSettings()
                root.close()
            }
        }
    }
}
