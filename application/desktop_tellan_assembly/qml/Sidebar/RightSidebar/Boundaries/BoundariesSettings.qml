import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Tellan 1.0
import "../../../Workspace/Sidebar"

// The project's boundaries and obstacles, each with its area; a click centres the map on it.
ProjectViewSidebarContent {
    id: root
    objectName: "boundariesPage"

    readonly property var project: AppManager.currentProject

    headerTitle: qsTr("Boundaries")

    TrimChecker {
        id: trimChecker
        objectName: "trimChecker"
    }

    BoundaryCopyController {
        id: copies
        objectName: "boundaryCopyController"
    }

    Column {
        width: parent.width
        // The "Copy all" menu of the project's boundaries and obstacles.
        Flow {
            width: parent.width
            padding: Theme.sidebarMenuSideMargin
            spacing: 4
            visible: boundaryList.count > 0
            Button {
                objectName: "duplicateAllBoundaries"
                text: qsTr("Duplicate all")
                font: Theme.normal11
                onClicked: copies.askReuseAllBoundary()
            }
            Button {
                objectName: "convertAllToObstacles"
                text: qsTr("Convert all to obstacles (makes copies)")
                font: Theme.normal11
                onClicked: copies.doCopyToObstacles()
            }
            Button {
                objectName: "deleteAllBoundaries"
                text: qsTr("Delete all")
                font: Theme.normal11
                onClicked: copies.askRemoveAllBoundary()
            }
        }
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
                // Trims the image layers with this boundary: the row becomes the selected one first.
                Button {
                    objectName: "trimWithBoundary"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.sidebarMenuSideMargin
                    anchors.verticalCenter: parent.verticalCenter
                    // Obstacles (drawn by hand, 4, or with the segmentation tool, 8) cut nothing.
                    visible: model.visualType !== 4 && model.visualType !== 8
                    flat: true
                    text: qsTr("Trim")
                    font: Theme.normal11
                    onClicked: {
                        if (!root.project || model.id === undefined)
                            return
                        root.project.selectAndCenterBoundary(model.id)
                        const boundary = root.project.boundaryModel ? root.project.boundaryModel.selectedItem : null
                        if (trimChecker.isTrimPossible(boundary))
                            trimChecker.openTrimLayersSidebar()
                        else
                            trimChecker.notifyTrimIsNotPossible()
                    }
                }
            }
        }
    }
}
