import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import "../../../Workspace/Sidebar"
import "../../../Components/VadudOravurov"

// The selected layer's settings: its name, kind, processing state and size on the map.
ProjectViewSidebarContent {
    id: root
    objectName: "layerSettingsPage"

    readonly property var project: AppManager.currentProject
    readonly property var selectedLayer: project ? project.selectedLayer : null
    readonly property var layerSettings: sidebarController ? sidebarController.layerSettingsController : null
    readonly property var fieldReportService: project && project.customProperties
                                              ? project.customProperties.vadudOravurovService : null

    headerTitle: qsTr("Layer settings")

    Column {
        width: parent.width
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 8

        Text {
            objectName: "layerSettingsName"
            width: parent.width - parent.padding * 2
            elide: Text.ElideRight
            text: root.selectedLayer ? root.selectedLayer.displayName : ""
            font: Theme.bold14
            color: Theme.foregroundColor
        }
        Text {
            width: parent.width - parent.padding * 2
            wrapMode: Text.WordWrap
            text: !root.selectedLayer ? ""
                  : root.selectedLayer.processing ? qsTr("This layer is being processed.")
                  : root.selectedLayer.layerType === ApplicationEnum.LayerType.TARGETED_OPERATION ? qsTr("Targeted operation")
                  : qsTr("Image layer")
            font: Theme.normal12
            color: Theme.inactiveColor
        }
        Text {
            width: parent.width - parent.padding * 2
            visible: root.selectedLayer !== null && root.selectedLayer.fileName !== ""
            elide: Text.ElideMiddle
            text: root.selectedLayer ? qsTr("File: %1").arg(root.selectedLayer.fileName) : ""
            font: Theme.light11
            color: Theme.inactiveColor
        }
        // Field insights of an image layer (the project's field report service is there).
        Loader {
            active: root.fieldReportService !== null && root.fieldReportService !== undefined && root.selectedLayer !== null
                    && root.selectedLayer.layerType === ApplicationEnum.LayerType.IMAGE
            sourceComponent: FieldInsightsButtons { service: root.fieldReportService }
        }
    }
}
