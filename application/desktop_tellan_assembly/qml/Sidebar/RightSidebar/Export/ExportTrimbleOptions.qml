import QtQuick
import com.kwarel.Common
import "../../../Workspace/Sidebar"

// Trimble export: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("Trimble export")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_WATER_MANAGEMENT) }
}
