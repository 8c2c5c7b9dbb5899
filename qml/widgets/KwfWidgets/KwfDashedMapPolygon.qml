import QtQuick
import QtPositioning
import Tillora.MapView 1.0
import Theme 1.0
import com.kwarel.Widgets 1.0 as NativeWidgets

// A filled polygon with a dashed border; the border is closed from three coordinates on.
MapItemGroup {
    id: root

    property var map: null
    property var path: []
    property var coordinateToPixelFn: null
    property alias borderColor: line.lineColor
    property alias borderWidth: line.lineWidth
    property alias dashPattern: line.dashPattern
    property alias color: fill.color

    MapPolygon {
        id: fill
        path: root.path ? root.path : []
        color: "transparent"
        borderWidth: 0
    }

    MapQuickItem {
        anchorPoint: Qt.point(0, 0)
        coordinate: root.map ? root.map.center : QtPositioning.coordinate()
        zoomLevel: root.map ? root.map.zoomLevel : 0
        sourceItem: NativeWidgets.KwfMapLine {
            id: line
            width: root.map ? root.map.width : 0
            height: root.map ? root.map.height : 0
            antialiasing: true
            lineStyle: Qt.DashLine
            dashPattern: Theme.dashPattern
            closed: !!root.path && root.path.length > 2
            path: root.map && root.coordinateToPixelFn && root.path
                  ? root.coordinateToPixelFn(parent.zoomLevel, parent.coordinate, root.path) : []
        }
    }
}
