import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Tellan
import com.kwarel.CommonUI

// The field report of the selected layer, with its weather table and sections; exports the PDF
// report or closes.
ReportDialog {
    id: root
    objectName: "vadudOravurovReportDialog"

    VadudOravurovReportController {
        id: controller
        objectName: "vadudOravurovReportController"
    }

    contentItem: ScrollView {
        id: scroll
        clip: true
        contentWidth: availableWidth
        implicitHeight: content.implicitHeight
        ReportDataContent {
            id: content
            width: scroll.availableWidth
            reportItem: controller.reportItem
        }
    }
    footer: DialogButtonBox {
        Button {
            text: qsTr("Export PDF report")
            onClicked: {
                controller.goToPdfExport()
                root.close()
            }
        }
        Button {
            text: ButtonTexts.close()
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
