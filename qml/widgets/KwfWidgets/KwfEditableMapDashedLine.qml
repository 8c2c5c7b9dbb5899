import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A line being drawn with a dashed outline and a dashed preview.
KwfEditableMapLinePreview {
    id: root

    property var coordinateToPixelFn: null
    property alias dashPattern: outline.dashPattern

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
        KwfDashedMapPolyline {
            id: outline
            objectName: "outline"
            map: root.map
            coordinateToPixelFn: root.coordinateToPixelFn
            path: root.coordinates
            lineColor: root.pathColor
            lineWidth: root.pathSize
        }
    ]
    onSingleCoordinateMoving: outline.path = Array.from(root.coordinates)
    onCoordinatesChanged: outline.path = Array.from(root.coordinates)
}
