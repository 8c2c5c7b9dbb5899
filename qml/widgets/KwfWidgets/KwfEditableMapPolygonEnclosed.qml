import QtQuick
import Tillora.MapView 1.0
import KwfWidgets 1.0

// A finished polygon edited in place, with a solid outline and no preview.
KwfEditableMapItem {
    id: root

    property color fillColor: "transparent"

    mapShape: [
        MapPolygon {
            id: outline
            objectName: "outline"
            path: root.coordinates
            color: root.fillColor
            borderColor: root.pathColor
            borderWidth: root.pathSize
        }
    ]
    onSingleCoordinateMoving: outline.path = Array.from(root.coordinates)
    onCoordinatesChanged: outline.path = Array.from(root.coordinates)
}
