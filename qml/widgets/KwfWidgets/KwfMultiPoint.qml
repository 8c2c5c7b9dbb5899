import QtQuick
import QtPositioning
import Tillora.MapView 1.0
import com.kwarel.Widgets 1.0 as NativeWidgets

// The points of an R-tree drawn in the scene graph over the whole map, clustered where they
// crowd; the carrier follows the map's centre and zoom so the native item never scales.
MapQuickItem {
    id: root

    property var map: null
    property alias color: points.color
    property alias highlightColor: points.highlightColor
    property alias highlightEnabled: points.highlightEnabled
    property alias highlightWidth: points.highlightWidth
    property alias radius: points.radius
    property alias editableIndex: points.editableIndex
    readonly property alias editablePoint: points.editablePoint
    readonly property alias cluster: points.cluster
    readonly property alias boundingBox: points.boundingBox
    readonly property alias polygonItem: points
    property alias multiPointTree: points.multiPointTree
    readonly property alias isValid: points.isValid

    anchorPoint: Qt.point(0, 0)
    coordinate: map ? map.center : QtPositioning.coordinate()
    zoomLevel: map ? map.zoomLevel : 0

    sourceItem: NativeWidgets.KwfMultiPoint {
        id: points
        width: root.map ? root.map.width : 0
        height: root.map ? root.map.height : 0
        zoomLevel: root.zoomLevel
        origin: root.coordinate
        visibleRegion: root.map ? root.map.visibleRegion : QtPositioning.shape()
        z: root.z
    }
}
