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
    component LineStyle: QtObject {
        property real width: 2
        property color color: "black"
    }
    // The stroke's width and colour: line.width, line.color. The map view's MapPolyline has no
    // grouped "line" property to borrow, so this small holder stands in for it.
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
