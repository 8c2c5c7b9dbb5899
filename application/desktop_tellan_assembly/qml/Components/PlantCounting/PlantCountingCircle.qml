import QtQuick
import QtPositioning
import Tillora.MapView

// One circle on the map: centre and radius in metres, drawn at the map's current scale.
MapQuickItem {
    id: root
    property var map: null
    property var center: QtPositioning.coordinate()
    property real radiusInMeters: 0
    property color fillColor: "transparent"
    property color borderColor: "white"
    property real borderWidth: 4

    // Pixels per metre follow the map's zoom.
    readonly property real radiusInPixels: {
        if (!map || !center || !center.isValid || radiusInMeters <= 0)
            return 0
        var zoom = map.zoomLevel
        var a = map.fromCoordinate(center, false)
        var b = map.fromCoordinate(center.atDistanceAndAzimuth(radiusInMeters, 90), false)
        return Math.abs(b.x - a.x) + 0 * zoom
    }
    coordinate: center
    anchorPoint.x: radiusInPixels
    anchorPoint.y: radiusInPixels
    sourceItem: Rectangle {
        width: 2 * root.radiusInPixels
        height: width
        radius: width / 2
        color: root.fillColor
        border.color: root.borderColor
        border.width: root.borderWidth
    }
}
