import QtQuick
import Tillora.MapView

// The project's field boundaries and obstacles over a map.
MapItemGroup {
    id: root

    property var project: null

    Repeater {
        model: root.project ? root.project.boundaryModel : null
        delegate: MapPolygon {
            objectName: "boundaryOutline"
            path: model.geoPoints
            color: "transparent"
            borderColor: "#ffd400"
            borderWidth: 3
        }
    }
}
