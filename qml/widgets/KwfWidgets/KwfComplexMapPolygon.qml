import QtQuick
import QtPositioning
import Tillora.MapView 1.0
import Theme 1.0
import com.kwarel.Widgets 1.0 as NativeWidgets

// Polygons with holes drawn in the scene graph over the whole map: a carrier anchored at the
// map's centre at the map's zoom level, so the native item neither scales nor drifts.
MapQuickItem {
    id: root

    property var map: null
    property var geoPolygons: []
    property alias color: polygon.color
    property alias filled: polygon.filled
    readonly property alias border: polygon.border
    readonly property alias editableBorder: polygon.editableBorder
    property alias editableIndex: polygon.editableIndex
    readonly property alias isValid: polygon.isValid
    readonly property alias boundingBox: polygon.boundingBox
    property alias fillType: polygon.fillType
    property alias holeType: polygon.holeType
    property alias fillTexturePath: polygon.fillTexturePath
    property alias holeTexturePath: polygon.holeTexturePath
    readonly property alias polygonItem: polygon

    anchorPoint: Qt.point(0, 0)
    coordinate: map ? map.center : QtPositioning.coordinate()
    zoomLevel: map ? map.zoomLevel : 0

    sourceItem: NativeWidgets.KwfMultiPolygon {
        id: polygon
        width: root.map ? root.map.width : 0
        height: root.map ? root.map.height : 0
        zoomLevel: root.zoomLevel
        origin: root.coordinate
        visibleRegion: root.map ? root.map.visibleRegion : QtPositioning.shape()
        z: root.z
        geoPolygons: root.geoPolygons ? root.geoPolygons : []
        filled: false
        fillTexturePath: ""
        holeTexturePath: ""
        editableIndex: 0
        color: Theme.backgroundColor
    }
}
