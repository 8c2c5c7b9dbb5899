import QtQuick
import com.kwarel.Common
import "../../../Workspace/Sidebar"

// XYZ export: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("XYZ export")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_WATER_MANAGEMENT) }
}
