import QtQuick
import com.kwarel.Common
import "../../../../Workspace/Sidebar"

// Share: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("Share")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU) }
}
