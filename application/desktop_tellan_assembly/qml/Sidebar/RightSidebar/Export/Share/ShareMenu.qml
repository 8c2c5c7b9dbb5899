import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import "../../../../Workspace/Sidebar"

// The share menu: one entry per share page; the back button returns to the export menu.
ProjectViewSidebarContent {
    id: root
    objectName: "shareMenuPage"

    headerTitle: qsTr("Share")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU) }

    Column {
        width: parent.width
        Repeater {
            model: [
                { text: qsTr("Share to cloud"), content: ApplicationEnum.SidebarContent.SHARE_TO_CLOUD },
                { text: qsTr("Share to John Deere"), content: ApplicationEnum.SidebarContent.SHARE_TO_JOHNDEERE }
            ]
            delegate: ItemDelegate {
                objectName: "shareMenuEntry"
                width: parent.width
                height: Theme.sidebarMenuItemHeight
                text: modelData.text
                font: Theme.normal13
                onClicked: if (root.sidebarController) root.sidebarController.setSidebarContent(modelData.content)
            }
        }
    }
}
