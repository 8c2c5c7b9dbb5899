import QtQuick
import Theme 1.0
import Tillora.MapView
import com.kwarel.KwSatellite

// The satellite import state's overlay: the preview of the date under inspection on the map, the
// outlines of the area of interest (the boundary, its convex hull and its buffer) and the
// satellite panel at the bottom of the map.
MapItemGroup {
    id: root
    objectName: "KwSatelliteMapOverlay"

    property var map: null
    property var project: null
    readonly property var satelliteModel: project && project.customProperties && project.customProperties.satelliteModel
                                          ? project.customProperties.satelliteModel : null

    width: map ? map.width : 0
    height: map ? map.height : 0

    // One outline per polygon of the area's geometry; the hull and the buffer dashed.
    component Outline: Repeater {
        id: outline
        property var layerItem: null
        property bool dashed: false
        property string namePrefix
        model: layerItem && layerItem.geometry ? layerItem.geometry.geoPolygons : []
        delegate: Component {
            MapPolygon {
                required property var modelData
                objectName: outline.namePrefix
                path: modelData.perimeter
                color: "transparent"
                borderColor: Theme.noColor
                borderWidth: outline.dashed ? 0.5 : 1
                borderDashPattern: outline.dashed ? [8, 5] : []
            }
        }
    }
    Outline {
        namePrefix: "satelliteConvexHullOutline"
        layerItem: root.satelliteModel ? root.satelliteModel.convexHullBoundary : null
        dashed: true
    }
    Outline {
        namePrefix: "satelliteBoundaryOutline"
        layerItem: root.satelliteModel ? root.satelliteModel.boundary : null
    }
    Outline {
        namePrefix: "satelliteBufferedOutline"
        layerItem: root.satelliteModel ? root.satelliteModel.bufferedBoundary : null
        dashed: true
    }

    KwSatelliteImage {
        id: satelliteImage
        objectName: "satelliteImage"
        anchors.fill: parent
        map: root.map
        satelliteModel: root.satelliteModel
    }
    // The part of the map's bottom that the panel takes (the panel fills this overlay).
    readonly property rect bottomControlsArea: panel.controlsArea
    BottomPanel {
        id: panel
        objectName: "satelliteBottomPanel"
        anchors.fill: parent
    }
}
