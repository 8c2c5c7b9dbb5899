import QtQuick
import KwfWidgets 1.0

// A finished polygon edited in place, with a dashed outline and no preview.
KwfEditableMapItem {
    id: root

    property alias fillColor: outline.color
    property var coordinateToPixelFn: null
    property alias dashPattern: outline.dashPattern

    mapShape: [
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
