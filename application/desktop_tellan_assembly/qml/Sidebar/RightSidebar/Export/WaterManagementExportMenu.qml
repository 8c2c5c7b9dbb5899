import QtQuick
import com.kwarel.Common
import "../../../Workspace/Sidebar"

// Water management: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("Water management")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU) }
}
