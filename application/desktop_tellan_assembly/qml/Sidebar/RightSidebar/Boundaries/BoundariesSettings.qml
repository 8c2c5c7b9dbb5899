import QtQuick
import QtQuick.Controls
import Theme
import "../../../Workspace/Sidebar"

// The project's boundaries and obstacles, each with its area; a click centres the map on it.
ProjectViewSidebarContent {
    id: root
    objectName: "boundariesPage"

    readonly property var project: AppManager.currentProject

    headerTitle: qsTr("Boundaries")

    Column {
        width: parent.width
        Text {
            width: parent.width
            visible: boundaryList.count === 0
            padding: Theme.sidebarMenuSideMargin * 2
            wrapMode: Text.WordWrap
            text: qsTr("No boundaries yet.")
            font: Theme.light12
            color: Theme.inactiveColor
        }
        ListView {
            id: boundaryList
            objectName: "boundaryList"
            width: parent.width
            height: contentHeight
            interactive: false
            model: root.project ? root.project.boundaryModel : null
            delegate: ItemDelegate {
                objectName: "boundaryRow"
                width: ListView.view.width
                height: Theme.sidebarMenuItemHeight
                text: model.displayName !== undefined ? model.displayName : ""
                font: Theme.normal13
                onClicked: if (root.project && model.id !== undefined) root.project.selectAndCenterBoundary(model.id)
            }
        }
    }
}
