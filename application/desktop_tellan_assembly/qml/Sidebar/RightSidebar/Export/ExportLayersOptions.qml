import QtQuick
import Theme
import KwfWidgets
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../../../Workspace/Sidebar"
import com.kwarel.CommonUI

// Export layers: the project's image layers to check (a click centres the map on the layer) and
// "Continue" to the export settings dialog, which picks the destination folder and starts.
ProjectViewSidebarContent {
    id: root
    objectName: "exportLayersPage"

    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4
    readonly property alias controller: controller

    headerTitle: qsTr("Export layers")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU) }

    ExportLayersController {
        id: controller
        objectName: "exportLayersController"
    }

    Column {
        width: parent.width
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 12

        ExportCheckList {
            id: layers
            objectName: "exportLayersList"
            width: root.contentWidth
            rowName: "exportLayer"
            title: qsTr("Select layers to export")
            emptyText: qsTr("This project has no image layers.")
            model: controller.completed ? controller.layersCheckableModel() : null
            onEntryClicked: function(index, layer) {
                if (layer && AppManager.currentProject)
                    AppManager.currentProject.centerLayer(layer.id)
            }
        }
        KwfButtonWithText {
            objectName: "exportLayersContinue"
            width: root.contentWidth
            text: ButtonTexts.continueStr()
            enabled: layers.checkedCount > 0
            onClicked: settings.open()
        }
    }

    ExportLayersSettingsDialog {
        id: settings
        controller: controller
    }
}
