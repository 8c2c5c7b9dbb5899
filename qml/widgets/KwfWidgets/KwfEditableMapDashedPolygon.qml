import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A polygon being drawn with a dashed outline and a dashed preview.
KwfEditableMapPolygonPreview {
    id: root

    property var coordinateToPixelFn: null
    property alias dashPattern: outline.dashPattern
    property alias fillColor: outline.color

    preview: previewLine
    mapShape: [
        KwfDashedMapPolyline {
            id: previewLine
            objectName: "preview"
            map: root.map
            coordinateToPixelFn: root.coordinateToPixelFn
            visible: root.previewEnabled
            lineWidth: root.pathSize
            lineColor: Theme.overlayForegroundLightColor
            dashPattern: root.dashPattern
            opacity: root.containsMouse && path.length > 0 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
        },
        KwfDashedMapPolygon {
            id: outline
            objectName: "outline"
            map: root.map
            coordinateToPixelFn: root.coordinateToPixelFn
            path: root.coordinates
            borderColor: root.pathColor
            borderWidth: root.pathSize
        }
    ]
    onSingleCoordinateMoving: outline.path = Array.from(root.coordinates)
    onCoordinatesChanged: outline.path = Array.from(root.coordinates)
}
