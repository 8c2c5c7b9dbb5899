import QtQuick
import com.kwarel.Common
import "../../../../../Workspace/Sidebar"

// Share to John Deere: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("Share to John Deere")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.SHARE_MENU) }
}
