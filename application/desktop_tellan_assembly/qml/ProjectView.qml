import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Theme
import com.kwarel.DesktopTellanAssembly
import com.kwarel.Common
import com.kwarel.CommonUI as CommonUI
import "Workspace"
import "Sidebar/LeftSidebar"
import "Sidebar/RightSidebar"

// The open project's workspace: the toolbar, one or two maps with their overlays and tools, and
// the left and right sidebars whose pages follow the workspace state and the selected layer.
Rectangle {
    id: root
    objectName: "projectView"
    color: Theme.backgroundDarkColor

    readonly property var project: AppManager.currentProject
    readonly property int projectState: project ? project.projectState : ApplicationEnum.ProjectState.INVALID
    readonly property int mapDisplayMode: project ? project.mapDisplayMode : ApplicationEnum.MapDisplayMode.NORMAL
    readonly property var customProperties: project ? project.customProperties : null
    readonly property var toolbarController: customProperties && customProperties.toolbarController
                                             ? customProperties.toolbarController : null
    readonly property bool busy: AppManager.busyStateController ? AppManager.busyStateController.isBusy : false
    readonly property bool blocked: AppManager.busyStateController ? AppManager.busyStateController.isBlocked : false
    // 54 device-independent pixels snapped to whole device pixels.
    readonly property real toolbarHeight: Math.round(54 * Screen.devicePixelRatio) / Screen.devicePixelRatio

    // The occupied margins over the map, passed to the map service whenever they change.
    readonly property int occupiedLeft: leftSidebar.width + 30
    readonly property int occupiedRight: rightSidebar.width + 30
    readonly property int occupiedTop: projectState === ApplicationEnum.ProjectState.SATELLITE_IMPORT ? 30 : 10
    readonly property int occupiedBottom: projectState === ApplicationEnum.ProjectState.SATELLITE_IMPORT ? 290 : 10

    function sendMapMargins() {
        if (project && project.mapService)
            project.mapService.setVisibleMapMargins(occupiedLeft, occupiedTop, occupiedRight, occupiedBottom)
    }
    onOccupiedLeftChanged: sendMapMargins()
    onOccupiedRightChanged: sendMapMargins()
    // Also when only the top and bottom change, when the project changes and at start: a state
    // change that keeps both sidebar widths (or a project opened with them already laid out)
    // would otherwise leave the map service fitting views behind the satellite panel.
    onOccupiedTopChanged: sendMapMargins()
    onProjectChanged: sendMapMargins()
    Component.onCompleted: sendMapMargins()

    // Sends a tool command through the project's toolbar controller.
    function toolbarCommand(buttonId) {
        if (toolbarController)
            toolbarController.buttonClicked(buttonId)
    }

    // Keeps the selected layers' pictures in step with the maps.
    CommonUI.MapImageUpdateService {
        id: mapImageUpdates
        mapService: root.project ? root.project.mapService : null
        busyStateController: AppManager.busyStateController
    }

    ProjectViewToolbar {
        id: toolbar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.toolbarHeight
        project: root.project
        toolbarController: root.toolbarController
        z: 2
    }

    ProjectViewMaps {
        id: maps
        objectName: "projectMaps"
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.left: parent.left
        anchors.leftMargin: root.mapDisplayMode === ApplicationEnum.MapDisplayMode.NORMAL ? 0 : Theme.sidebarWidth
        project: root.project
        blocked: root.blocked
        busy: root.busy
    }

    ProjectViewLeftSidebar {
        id: leftSidebar
        anchors.left: parent.left
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        z: 1
    }

    ProjectViewRightSidebar {
        id: rightSidebar
        anchors.right: parent.right
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        z: 1
    }

    // The statistics boxes beside the right sidebar, only while it is expanded.
    Loader {
        id: slideOutBoxes
        objectName: "rightSlideOutBoxesLoader"
        anchors.right: rightSidebar.left
        anchors.top: toolbar.bottom
        active: rightSidebar.visible && rightSidebar.width > 0 && !rightSidebar.collapsed
        source: "qrc:/Sidebar/RightSidebar/ProjectViewRightSlideOutBoxes.qml"
        onLoaded: item.sidebarController = Qt.binding(function() { return rightSidebar.controller })
        z: 2
    }

    ProjectMapOverlayTools {
        id: mapTools
        objectName: "mapTools"
        anchors.left: leftSidebar.right
        anchors.leftMargin: 30
        anchors.top: toolbar.bottom
        anchors.topMargin: 10
        anchors.right: rightSidebar.left
        anchors.rightMargin: 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        project: root.project
        toolbarController: root.toolbarController
        busy: root.busy
        mapControls: maps.bottomControls
        // The main map's part taken by the state overlay's controls, in the tools' coordinates.
        reservedArea: {
            const area = maps.leftMap.reservedArea
            return Qt.rect(area.x + maps.x - x, area.y + maps.y - y, area.width, area.height)
        }
        z: 1
    }
}
