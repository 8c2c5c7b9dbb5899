import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import "../../../Workspace/Sidebar"

// The export menu: one entry per export page; the back button leaves the export state.
ProjectViewSidebarContent {
    id: root
    objectName: "exportMenuPage"

    headerTitle: qsTr("Export")
    headerBack: function() { if (AppManager.currentProject) AppManager.currentProject.goToNextProjectState() }

    Column {
        width: parent.width
        Repeater {
            model: [
                { text: qsTr("Layers"), content: ApplicationEnum.SidebarContent.EXPORT_LAYERS_OPTIONS },
                { text: qsTr("Boundaries"), content: ApplicationEnum.SidebarContent.EXPORT_BOUNDARIES_OPTIONS },
                { text: qsTr("Annotations"), content: ApplicationEnum.SidebarContent.EXPORT_ANNOTATIONS_OPTIONS },
                { text: qsTr("Targeted operations"), content: ApplicationEnum.SidebarContent.EXPORT_OPERATIONS_OPTIONS },
                { text: qsTr("Statistics (CSV)"), content: ApplicationEnum.SidebarContent.EXPORT_CSV_OPTIONS },
                { text: qsTr("Snapshot"), content: ApplicationEnum.SidebarContent.EXPORT_SNAPSHOT_OPTIONS },
                { text: qsTr("PDF report"), content: ApplicationEnum.SidebarContent.EXPORT_PDF_OPTIONS },
                { text: qsTr("Water management"), content: ApplicationEnum.SidebarContent.EXPORT_WATER_MANAGEMENT },
                { text: qsTr("Share"), content: ApplicationEnum.SidebarContent.SHARE_MENU }
            ]
            delegate: ItemDelegate {
                objectName: "exportMenuEntry"
                width: parent.width
                height: Theme.sidebarMenuItemHeight
                text: modelData.text
                font: Theme.normal13
                onClicked: if (root.sidebarController) root.sidebarController.setSidebarContent(modelData.content)
            }
        }
    }
}
