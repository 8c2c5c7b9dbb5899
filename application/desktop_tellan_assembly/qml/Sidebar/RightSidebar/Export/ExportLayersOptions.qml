import QtQuick
import com.kwarel.Common
import "../../../Workspace/Sidebar"

// Export layers: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("Export layers")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU) }
}
