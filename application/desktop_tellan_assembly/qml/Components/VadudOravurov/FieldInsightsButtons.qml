import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Tellan

// The field-insights buttons of the selected layer: generate a report while the cloud answers,
// or show and delete the stored one.
Column {
    id: root
    objectName: "fieldInsightsButtons"
    required property var service
    spacing: 6

    VadudOravurovStateController {
        id: controller
        objectName: "vadudOravurovStateController"
        service: root.service
        authProvider: AppManager.authProvider ? AppManager.authProvider : null
    }

    Button {
        objectName: "generateFieldReport"
        visible: !controller.hasVadudOravurov
        enabled: controller.isOnline
        text: qsTr("Generate Vadud Oravurov")
        onClicked: controller.showReportSettings()
        ToolTip.visible: !enabled && offlineArea.containsMouse
        ToolTip.text: qsTr("You are offline")
        MouseArea {
            id: offlineArea
            anchors.fill: parent
            enabled: !parent.enabled
            hoverEnabled: true
        }
    }
    Button {
        objectName: "showFieldReport"
        visible: controller.hasVadudOravurov
        text: qsTr("Show Vadud Oravurov")
        onClicked: controller.showReportData()
    }
    Button {
        objectName: "deleteFieldReport"
        visible: controller.hasVadudOravurov
        text: qsTr("Delete Vadud Oravurov")
        onClicked: controller.removeVadudOravurov()
    }
}
