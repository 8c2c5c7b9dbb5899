import QtQuick
import Theme 1.0
import Tillora.MapView
import com.kwarel.KwSatellite
import "../Workspace/MapOverlays"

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

    MapImage {
        objectName: "satellitePreviewMapImage"
        map: root.map
        mapImageData: satelliteImage.imageData
        colorMapData: satelliteImage.colorMapData
    }

    component Outline: MapPolygon {
        property var layerItem: null
        path: layerItem && layerItem.geometry ? layerItem.geometry.geoPoints : []
        visible: path.length > 2
        color: "transparent"
        borderColor: Theme.noColor
    }
    Outline {
        objectName: "satelliteConvexHullOutline"
        layerItem: root.satelliteModel ? root.satelliteModel.convexHullBoundary : null
        borderWidth: 1
    }
    Outline {
        objectName: "satelliteBoundaryOutline"
        layerItem: root.satelliteModel ? root.satelliteModel.boundary : null
        borderWidth: 2
    }
    Outline {
        objectName: "satelliteBufferedOutline"
        layerItem: root.satelliteModel ? root.satelliteModel.bufferedBoundary : null
        borderWidth: 1
    }

    KwSatelliteImage {
        id: satelliteImage
        objectName: "satelliteImage"
        anchors.fill: parent
        map: root.map
        satelliteModel: root.satelliteModel
    }
    BottomPanel {
        objectName: "satelliteBottomPanel"
        anchors.fill: parent
    }
}
