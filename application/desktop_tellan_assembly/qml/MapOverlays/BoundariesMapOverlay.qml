import QtQuick
import Tillora.MapView

// The project's field boundaries and obstacles over a map (or those of another boundary list).
MapItemGroup {
    id: root

    property var project: null
    property var boundaryModel: root.project ? root.project.boundaryModel : null

    Repeater {
        model: root.boundaryModel
        delegate: MapPolygon {
            objectName: "boundaryOutline"
            path: model.geoPoints
            color: "transparent"
            borderColor: "#ffd400"
            borderWidth: 3
        }
    }
}
