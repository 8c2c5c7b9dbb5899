import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Tellan

// A crop the service does not support: the supported ones (names from the service, shown as
// plain text), a link to ask for more, and the way back to the settings.
ReportDialog {
    id: root
    objectName: "vadudOravurovOtherCropDialog"
    title: "Vadud Oravurov"

    VadudOravurovOtherCropController { id: controller }

    contentItem: ColumnLayout {
        spacing: 8
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Sorry, currently the only supported crop types are:")
            font: Theme.light12
            color: Theme.foregroundColor
        }
        Repeater {
            model: controller.service ? controller.service.supportedCrops() : []
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: "\u2022 " + modelData
                font: Theme.light12
                color: Theme.foregroundColor
            }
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
            text: qsTr("Cancel")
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
