import QtQuick
import QtQuick.Controls
import QtPositioning
import KwfWidgets
import Theme
import Tillora.MapView
import com.kwarel.DesktopTellanAssembly
import com.kwarel.Common
import "MapOverlays"
import ".."

// One map of the project view: the selected layer's picture, the project's overlays over it, the
// layer name label, and the join to the project's map service.
Item {
    id: root

    property var project: null
    property int mapPosition: ApplicationEnum.MapPosition.LEFT
    property var selectedLayer: null
    property bool blocked: false
    property bool busy: false
    // Draws only the part left of this x (split mode); -1: all of it.
    property real clipWidth: -1
    // For a second map that follows the first.
    property var mapCenter: map.center
    property real mapZoomLevel: map.zoomLevel

    readonly property alias map: map
    readonly property var overlayController: project ? project.mapOverlayController : null

    signal userMovedMap(var center, real zoom)

    function moveTo(center, zoom) {
        map.center = center
        map.zoomLevel = zoom
    }

    Component.onCompleted: if (mapPosition === ApplicationEnum.MapPosition.RIGHT) moveTo(mapCenter, mapZoomLevel)
    onMapCenterChanged: if (mapPosition === ApplicationEnum.MapPosition.RIGHT && map.center !== mapCenter) map.center = mapCenter
    onMapZoomLevelChanged: if (mapPosition === ApplicationEnum.MapPosition.RIGHT && map.zoomLevel !== mapZoomLevel) map.zoomLevel = mapZoomLevel

    Item {
        id: clipper
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: root.clipWidth >= 0 ? root.clipWidth : parent.width
        clip: root.clipWidth >= 0

        KwfMap {
            id: map
            objectName: root.mapPosition === ApplicationEnum.MapPosition.LEFT ? "projectMap" : "rightMap"
            width: root.width
            height: root.height
            zoomLevel: 3
            enabled: !root.blocked
            opacity: root.blocked ? 0.5 : 1.0

            // Only the user's own moves of the right map go back to the left one.
            onCenterChanged: if (root.mapPosition === ApplicationEnum.MapPosition.RIGHT && pointer.hovered) root.userMovedMap(map.center, map.zoomLevel)
            onZoomLevelChanged: if (root.mapPosition === ApplicationEnum.MapPosition.RIGHT && pointer.hovered) root.userMovedMap(map.center, map.zoomLevel)

            HoverHandler { id: pointer }

            ProjectMapConnection {
                mapService: root.project ? root.project.mapService : null
                map: map
                mapPosition: root.mapPosition
            }

            MapLayers {
                selectedLayer: root.selectedLayer
            }

            ProjectViewMapsOverlay {
                id: overlay
                project: root.project
                map: map
                mapPosition: root.mapPosition
                selectedLayer: root.selectedLayer
            }
        }

        // The selected layer's name.
        Rectangle {
            objectName: "layerNameLabel"
            visible: root.selectedLayer !== null && root.selectedLayer !== undefined
                     && (!root.overlayController || root.overlayController.layerNameLabelVisible)
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.topMargin: 10
            width: nameText.implicitWidth + 20
            height: nameText.implicitHeight + 8
            radius: Theme.smallRadius
            color: Theme.backgroundColor
            opacity: 0.85
            Text {
                id: nameText
                anchors.centerIn: parent
                text: root.selectedLayer ? root.selectedLayer.displayName : ""
                font: Theme.normal12
                color: Theme.foregroundColor
            }
        }
    }
}
