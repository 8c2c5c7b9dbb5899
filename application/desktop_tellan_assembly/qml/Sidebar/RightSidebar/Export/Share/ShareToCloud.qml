import QtQuick
import com.kwarel.Common
import "../../../../Workspace/Sidebar"

// Share to cloud: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("Share to cloud")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.SHARE_MENU) }
}
