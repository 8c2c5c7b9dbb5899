import QtQuick
import Theme
import com.kwarel.Common

// The left map, and in the split and double display modes the right one beside or under it,
// with the splitter between them. Both maps share centre and zoom.
Item {
    id: root

    property var project: null
    property bool blocked: false
    property bool busy: false

    readonly property int displayMode: project ? project.mapDisplayMode : ApplicationEnum.MapDisplayMode.NORMAL
    readonly property bool twoMaps: displayMode === ApplicationEnum.MapDisplayMode.SPLIT
                                    || displayMode === ApplicationEnum.MapDisplayMode.DOUBLE
    // The splitter's position as a fraction of the width; a double click puts it back in the middle.
    property real splitFraction: 0.5
    readonly property real splitterX: Math.round(width * splitFraction)
    readonly property alias leftMap: leftMap
    // The controls each map shows along its bottom (legend, scale bar, zoom buttons).
    readonly property var bottomControls: leftMap.bottomControls.concat(rightLoader.item ? rightLoader.item.bottomControls : [])
    // How far the sidebars reach over the maps (the map service's margins less the 30 px strip of
    // the collapse buttons, which the map controls may cover).
    readonly property var mapService: project ? project.mapService : null
    readonly property real sidebarLeft: mapService ? Math.max(0, mapService.visibleMapLeftMargin - 30) : 0
    readonly property real sidebarRight: mapService ? Math.max(0, mapService.visibleMapRightMargin - 30) : 0

    ProjectMap {
        id: leftMap
        objectName: "leftProjectMap"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: root.displayMode === ApplicationEnum.MapDisplayMode.DOUBLE ? root.splitterX : parent.width
        z: 1
        project: root.project
        mapPosition: ApplicationEnum.MapPosition.LEFT
        selectedLayer: root.project ? root.project.selectedLayer : null
        blocked: root.blocked
        busy: root.busy
        // In split mode the left map is cut at the splitter and the right one shows beside it.
        clipWidth: root.displayMode === ApplicationEnum.MapDisplayMode.SPLIT ? root.splitterX : -1
        // With two maps the right one carries the zoom buttons and scale bar, the left one its
        // legend at its left edge.
        leftInset: root.twoMaps ? 0 : root.sidebarLeft
        rightInset: root.twoMaps ? 0 : root.sidebarRight
        navigationVisible: !root.twoMaps
        legendAtLeft: root.twoMaps
    }

    Loader {
        id: rightLoader
        objectName: "rightMapLoader"
        active: root.twoMaps
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.left: parent.left
        anchors.leftMargin: root.displayMode === ApplicationEnum.MapDisplayMode.DOUBLE ? root.splitterX + splitter.width : 0
        z: 0
        sourceComponent: ProjectMap {
            objectName: "rightProjectMap"
            project: root.project
            mapPosition: ApplicationEnum.MapPosition.RIGHT
            selectedLayer: root.project ? root.project.rightMapSelectedLayer : null
            blocked: root.blocked
            busy: root.busy
            // The two maps share centre and zoom.
            mapCenter: leftMap.mapCenter
            mapZoomLevel: leftMap.mapZoomLevel
            visibleFromX: root.displayMode === ApplicationEnum.MapDisplayMode.SPLIT ? root.splitterX + splitter.width : 0
            rightInset: root.sidebarRight
            onUserMovedMap: function(center, zoom) { leftMap.moveTo(center, zoom) }
        }
    }

    Rectangle {
        id: splitter
        objectName: "mapSplitter"
        visible: root.twoMaps
        z: 2
        width: 4
        x: root.splitterX
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        color: Theme.backgroundColor

        MouseArea {
            anchors.fill: parent
            anchors.margins: -4
            cursorShape: Qt.SplitHCursor
            drag.target: splitter
            drag.axis: Drag.XAxis
            drag.minimumX: 20
            drag.maximumX: root.width - 20 - splitter.width
            onPositionChanged: if (drag.active) root.splitFraction = splitter.x / Math.max(1, root.width)
            onReleased: splitter.x = Qt.binding(function() { return root.splitterX })
            onDoubleClicked: {
                root.splitFraction = 0.5
                splitter.x = Qt.binding(function() { return root.splitterX })
            }
        }
    }
}
