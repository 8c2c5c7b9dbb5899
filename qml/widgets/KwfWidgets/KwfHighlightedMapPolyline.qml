import QtQuick
import Tillora.MapView 1.0
import Theme 1.0

// A polyline drawn either plain or highlighted: a halo 4 pixels wider than the stroke, in the
// highlight colour with round caps, under the stroke itself.
MapItemGroup {
    id: root

    property var map: null
    property var path: []
    property var coordinateToPixelFn: null
    property bool highlightEnabled: false
    property color highlightColor: Theme.boundaryHighlightColor
    // The holder of line.width and line.color, with a map polyline's defaults (1, black). Qt 6.4
    // has no Qt Location; the program's map module (Tillora.MapView) stands in for it, and its
    // MapPolyline carries flat lineWidth and lineColor properties, no grouped "line" to borrow.
    component LineStyle: QtObject {
        property real width: 1
        property color color: "black"
    }
    // The stroke's width and colour: line.width, line.color.
    readonly property LineStyle line: LineStyle {}

    KwfMapPolyline {
        id: halo
        map: root.map
        coordinateToPixelFn: root.coordinateToPixelFn
        path: root.highlightEnabled ? root.path : []
        lineWidth: root.line.width + 4
        lineColor: root.highlightColor
        lineCapStyle: Qt.RoundCap
        z: root.z
    }
    KwfMapPolyline {
        id: highlightedStroke
        map: root.map
        coordinateToPixelFn: root.coordinateToPixelFn
        path: root.highlightEnabled ? root.path : []
        lineWidth: root.line.width
        lineColor: root.line.color
        z: root.z
    }
    KwfMapPolyline {
        id: plainStroke
        map: root.map
        coordinateToPixelFn: root.coordinateToPixelFn
        path: root.highlightEnabled ? [] : root.path
        lineWidth: root.line.width
        lineColor: root.line.color
        z: root.z
    }
}
