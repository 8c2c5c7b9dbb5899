import QtQuick
import QtPositioning
import Tillora.MapView 1.0
import com.kwarel.Widgets 1.0 as NativeWidgets

// A polyline with a pen cap style, painted over the whole map from pixel positions relative to
// the map's centre (coordinateToPixelFn(zoomLevel, origin, coordinates)).
MapQuickItem {
    id: root

    property var map: null
    property var path: []
    property var coordinateToPixelFn: null
    property alias lineColor: line.lineColor
    property alias lineWidth: line.lineWidth
    property alias lineCapStyle: line.capStyle

    visible: !!path && path.length > 0
    anchorPoint: Qt.point(0, 0)
    coordinate: map ? map.center : QtPositioning.coordinate()
    zoomLevel: map ? map.zoomLevel : 0

    sourceItem: NativeWidgets.KwfMapLine {
        id: line
        width: root.map ? root.map.width : 0
        height: root.map ? root.map.height : 0
        antialiasing: true
        path: root.map && root.coordinateToPixelFn && root.path
              ? root.coordinateToPixelFn(root.zoomLevel, root.coordinate, root.path) : []
    }
}
