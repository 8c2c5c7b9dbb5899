import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import "../../../Workspace/Sidebar"

// Water management: the exports of a surface model for levelling and drainage work.
ProjectViewSidebarContent {
    id: root
    objectName: "waterManagementMenuPage"

    headerTitle: qsTr("Water management")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU) }

    Column {
        width: parent.width
        Repeater {
            model: [
                { text: qsTr("XYZ points"), content: ApplicationEnum.SidebarContent.EXPORT_XYZ },
                { text: qsTr("Trimble multi-plane"), content: ApplicationEnum.SidebarContent.EXPORT_TRIMBLE }
            ]
            delegate: ItemDelegate {
                objectName: "waterManagementEntry"
                width: parent.width
                height: Theme.sidebarMenuItemHeight
                text: modelData.text
                font: Theme.normal13
                onClicked: if (root.sidebarController) root.sidebarController.setSidebarContent(modelData.content)
            }
        }
    }
}
