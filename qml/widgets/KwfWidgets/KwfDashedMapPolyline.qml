import QtQuick
import QtPositioning
import Tillora.MapView 1.0
import Theme 1.0
import com.kwarel.Widgets 1.0 as NativeWidgets

// A dashed polyline painted over the whole map (Theme.dashPattern unless set).
MapQuickItem {
    id: root

    property var map: null
    property var path: []
    property var coordinateToPixelFn: null
    property alias lineColor: line.lineColor
    property alias lineWidth: line.lineWidth
    property alias dashPattern: line.dashPattern

    anchorPoint: Qt.point(0, 0)
    coordinate: map ? map.center : QtPositioning.coordinate()
    zoomLevel: map ? map.zoomLevel : 0

    sourceItem: NativeWidgets.KwfMapLine {
        id: line
        width: root.map ? root.map.width : 0
        height: root.map ? root.map.height : 0
        antialiasing: true
        lineStyle: Qt.DashLine
        dashPattern: Theme.dashPattern
        path: root.map && root.coordinateToPixelFn && root.path
              ? root.coordinateToPixelFn(root.zoomLevel, root.coordinate, root.path) : []
    }
}
