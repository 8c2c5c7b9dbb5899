import QtQuick
import QtQuick.Controls
import QtPositioning
import Qt5Compat.GraphicalEffects
import KwfWidgets
import Theme
import Tillora.MapView
import com.kwarel.ShellHelpers
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "MapOverlays"
import ".."
import "../Components/Common"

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
    // Where the map can be seen, from this x on (the right map under a split); the layer name
    // label centres in that part.
    property real visibleFromX: 0
    // How far the sidebars reach over this map's edges, and which map-control set it carries.
    property real leftInset: 0
    property real rightInset: 0
    property bool navigationVisible: true
    property bool legendAtLeft: false
    // For a second map that follows the first.
    property var mapCenter: map.center
    property real mapZoomLevel: map.zoomLevel

    readonly property alias map: map
    readonly property alias bottomControls: controls.bottomControls
    // The part of this map's bottom that an overlay's own controls take (the satellite panel).
    readonly property rect reservedArea: controls.reservedArea
    readonly property var overlayController: project ? project.mapOverlayController : null

    signal userMovedMap(var center, real zoom)

    readonly property var picker: project ? project.mapItemPicker : null

    // The location marker of this map: right-clicks and ctrl-clicks on empty map space, and
    // placements from the map search. Where the workspace state allows no marker, the controller
    // is gone, and with it its claim on the map's clicks.
    Loader {
        id: markerLoader
        objectName: "locationMarkerLoader"
        active: !root.overlayController || root.overlayController.locationIndicatorCanBePlaced
        sourceComponent: MapMouseLocationIndicatorController {
            objectName: "locationMarkerController"
            mapPosition: root.mapPosition
        }
    }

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

            // The basemap source's parameters: the tile key, the user's custom tile URL, the tile
            // cache and the deepest basemap zoom, as the map settings hold them. This build's map
            // plug-in has no tile service of its own, so the installation's standard basemap
            // addresses come as two more parameters (empty: that map type shows no tiles).
            readonly property var basemapSettings: typeof AppManager !== "undefined" && AppManager ? AppManager.mapSettings : null
            pluginParameters: ({
                "key": typeof AppManager !== "undefined" && AppManager && AppManager.product ? AppManager.product.maptilerKey : "",
                "highdpi_tiles": "true",
                "custom_basemap_url": basemapSettings && basemapSettings.customBasemapUrl !== "" ? basemapSettings.customBasemapUrl : "false",
                "enable_logging": basemapSettings ? basemapSettings.mapPluginLoggingEnabled : false,
                "maximum_zoom_level": basemapSettings ? basemapSettings.maximumBasemapZoomLevel : 22,
                "cache_directory": basemapSettings ? basemapSettings.cacheDirectory : "",
                "satellite_url": basemapSettings ? basemapSettings.satelliteTileUrl : "",
                "street_url": basemapSettings ? basemapSettings.streetTileUrl : ""
            })

            // Only the user's own moves of the right map go back to the left one.
            onCenterChanged: if (root.mapPosition === ApplicationEnum.MapPosition.RIGHT && pointer.hovered) root.userMovedMap(map.center, map.zoomLevel)
            onZoomLevelChanged: if (root.mapPosition === ApplicationEnum.MapPosition.RIGHT && pointer.hovered) root.userMovedMap(map.center, map.zoomLevel)

            HoverHandler { id: pointer }

            // Clicks go to the project's item picker (boundaries, annotations, the marker).
            onClicked: function(position, button) {
                if (root.picker) root.picker.processClick(root.mapPosition, map.zoomLevel, map.toCoordinate(position, false), button)
            }
            onClickedCtrlPressed: function(position, button) {
                if (root.picker) root.picker.processClickCtrlPressed(root.mapPosition, map.zoomLevel, map.toCoordinate(position, false), button)
            }
            onDoubleClicked: function(position, button) {
                if (root.picker) root.picker.processDoubleClick(map.zoomLevel, map.toCoordinate(position, false))
            }
            // Moves of the mouse go to the picker too: what lies under it decides the cursor
            // (the picker hands it to the map service) and the listeners follow the pointer.
            hoverEnabled: root.project && root.project.mapService ? root.project.mapService.hoverEnabled : false
            cursorShape: root.project && root.project.mapService ? root.project.mapService.mapCursor
                                                                 : Theme.defaultCursorShape
            onPositionChanged: if (root.picker) root.picker.processPositionChanged(map.zoomLevel, map.toCoordinate(map.position, false))
            onPanStarted: if (root.picker) root.picker.processPanStarted(map.mapToGlobal(map.position), map.toCoordinate(map.position, false))
            onPanFinished: if (root.picker) root.picker.processPanFinished(map.mapToGlobal(map.position), map.toCoordinate(map.position, false))

            MapMouseLocationIndicator {
                controller: markerLoader.item
                readonly property var operations: root.project && root.project.customProperties
                                                  ? root.project.customProperties.tOperationService : null
                operationBackend: !operations || !root.selectedLayer
                                  || root.selectedLayer.layerType !== ApplicationEnum.LayerType.TARGETED_OPERATION ? null
                                  : root.mapPosition === ApplicationEnum.MapPosition.LEFT ? operations.backend
                                                                                          : operations.comparisonModeBackend
                overlayController: root.overlayController
                mapService: root.project ? root.project.mapService : null
            }

            ProjectMapConnection {
                objectName: root.mapPosition === ApplicationEnum.MapPosition.LEFT ? "leftMapConnection" : "rightMapConnection"
                mapService: root.project ? root.project.mapService : null
                map: map
                mapPosition: root.mapPosition
                // The left map glides to where the program sends it, in the normal display mode
                // while nothing is busy and the map service allows it.
                animated: root.mapPosition === ApplicationEnum.MapPosition.LEFT && !root.busy && !!root.project
                          && root.project.mapDisplayMode === ApplicationEnum.MapDisplayMode.NORMAL
                          && !!root.project.mapService && root.project.mapService.animationEnabled
            }

            MapLayers {
                selectedLayer: root.selectedLayer
            }

            // This computer's position, while the platform gives one (grey when it is not recent).
            MapQuickItem {
                objectName: "devicePositionMarker"
                readonly property var positioner: typeof GpsPositioner !== "undefined" ? GpsPositioner : null
                visible: positioner !== null && positioner.canLocateDevice
                coordinate: positioner ? positioner.latestGpsPosition : QtPositioning.coordinate()
                anchorPoint: Qt.point(9, 9)
                z: Theme.mapLocationMouseZIndex
                sourceItem: Rectangle {
                    width: 18
                    height: 18
                    radius: 9
                    color: parent && parent.positioner && parent.positioner.gpsPositionUpToDate ? Theme.primaryColor : Theme.inactiveColor
                    border.width: 3
                    border.color: "white"
                }
            }

            ProjectViewMapsOverlay {
                id: overlay
                project: root.project
                map: map
                mapPosition: root.mapPosition
                selectedLayer: root.selectedLayer
            }
        }

        MapControls {
            id: controls
            anchors.fill: parent
            map: map
            selectedLayer: root.selectedLayer
            overlayController: root.overlayController
            leftInset: root.leftInset
            rightInset: root.rightInset
            visibleFromX: root.visibleFromX
            navigationVisible: root.navigationVisible
            legendAtLeft: root.legendAtLeft
            reservedArea: overlay.bottomControlsArea
        }

        // The selected layer's name, in the middle of the part of the map that can be seen.
        Rectangle {
            objectName: "layerNameLabel"
            visible: root.selectedLayer !== null && root.selectedLayer !== undefined
                     && (!root.overlayController || root.overlayController.layerNameLabelVisible)
            anchors.top: parent.top
            x: Math.round(root.visibleFromX + (parent.width - root.visibleFromX - width) / 2)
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
        // While the application is blocked the map is drawn blurred. The blur is made from a
        // picture of the map taken anew every two seconds, not from the live map: drawn without a
        // graphics card, blurring the map again for every frame of the progress bar and the busy
        // indicator takes a core away from the work that blocks (a processing run).
        ShaderEffectSource {
            id: mapPicture
            anchors.fill: map
            sourceItem: map
            live: false
            hideSource: root.blocked
            visible: false
        }
        Timer {
            interval: 2000
            repeat: true
            triggeredOnStart: true
            running: root.blocked
            onTriggered: mapPicture.scheduleUpdate()
        }
        FastBlur {
            objectName: root.mapPosition === ApplicationEnum.MapPosition.LEFT ? "projectMapBlur" : "rightMapBlur"
            anchors.fill: map
            source: mapPicture
            radius: 17
            cached: true
            visible: root.blocked
        }
    }
}
