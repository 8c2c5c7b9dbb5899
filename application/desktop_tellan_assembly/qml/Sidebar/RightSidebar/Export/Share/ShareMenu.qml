import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import "../../../../Workspace/Sidebar"
import KwfWidgets

// The share menu: one entry per share page; the back button returns to the export menu.
ProjectViewSidebarContent {
    id: root
    objectName: "shareMenuPage"

    headerTitle: qsTr("Share")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU) }

    KwfSidebarMenu {
        width: parent.width
        Repeater {
            model: [
                { text: qsTr("Share to cloud"), content: ApplicationEnum.SidebarContent.SHARE_TO_CLOUD },
                { text: qsTr("Share to John Deere"), content: ApplicationEnum.SidebarContent.SHARE_TO_JOHNDEERE }
            ]
            delegate: KwfSidebarMenuArrow {
                objectName: "shareMenuEntry"
                width: parent ? parent.width : 0
                leftText: modelData.text
                onClicked: if (root.sidebarController) root.sidebarController.setSidebarContent(modelData.content)
            }
        }
    }
}
