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

    // Local use without a cloud host: reports cannot be had at all, and "offline" alone would send
    // the user to mend an internet connection that is fine.
    readonly property bool cloudConfigured: AppManager ? AppManager.cloudConfigured : true

    VadudOravurovStateController {
        id: controller
        objectName: "vadudOravurovStateController"
        service: root.service
        authProvider: AppManager.authProvider ? AppManager.authProvider : null
    }

    // A disabled button takes no hover: the area over it shows why it is disabled.
    Item {
        visible: !controller.hasVadudOravurov
        width: generateButton.implicitWidth
        height: generateButton.implicitHeight
        Button {
            id: generateButton
            objectName: "generateFieldReport"
            anchors.fill: parent
            enabled: controller.isOnline
            text: qsTr("Generate Vadud Oravurov")
            onClicked: controller.showReportSettings()
        }
        HoverHandler {
            id: offlineHover
            enabled: !generateButton.enabled
        }
        ToolTip.visible: !generateButton.enabled && offlineHover.hovered
        ToolTip.text: root.cloudConfigured ? qsTr("You are offline") : qsTr("No cloud service is configured")
    }
    Text {
        objectName: "fieldReportOfflineNote"
        visible: !controller.hasVadudOravurov && !controller.isOnline
        width: root.width
        wrapMode: Text.WordWrap
        text: root.cloudConfigured
              ? qsTr("You are offline. Field insights are made by the cloud service: connect to the internet to generate them.")
              : qsTr("Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).")
        font: Theme.light11
        color: Theme.inactiveColor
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
