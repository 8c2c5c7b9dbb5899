import QtQuick
import QtPositioning
import Theme
import Tillora.MapView
import com.kwarel.Common

// The annotations of a map's selected layer: areas, lines and points in their colours.
MapItemGroup {
    id: root
    objectName: "annotationsOverlay"

    property var annotationModel: null

    Repeater {
        model: root.annotationModel
        delegate: MapItemGroup {
            id: annotation
            readonly property int geometryType: model.type !== undefined ? model.type : 0
            readonly property var points: model.geoPoints !== undefined ? model.geoPoints : []
            readonly property color shade: model.color !== undefined ? model.color : Theme.primaryColor

            MapPolygon {
                objectName: "annotationArea"
                visible: annotation.geometryType === ApplicationEnum.GeometryType.POLYGON
                         || annotation.geometryType === ApplicationEnum.GeometryType.MULTIPOLYGON
                path: visible ? annotation.points : []
                color: Qt.rgba(annotation.shade.r, annotation.shade.g, annotation.shade.b, 0.25)
                borderColor: annotation.shade
                borderWidth: 2
            }
            MapPolyline {
                objectName: "annotationLine"
                visible: annotation.geometryType === ApplicationEnum.GeometryType.LINE
                path: visible ? annotation.points : []
                lineColor: annotation.shade
                lineWidth: 3
            }
            Repeater {
                model: annotation.geometryType === ApplicationEnum.GeometryType.POINT
                       || annotation.geometryType === ApplicationEnum.GeometryType.MULTIPOINT ? annotation.points : []
                delegate: MapQuickItem {
                    objectName: "annotationPoint"
                    coordinate: modelData
                    anchorPoint: Qt.point(6, 6)
                    sourceItem: Rectangle {
                        width: 12
                        height: 12
                        radius: 6
                        color: annotation.shade
                        border.color: "white"
                        border.width: 1
                    }
                }
            }
        }
    }
}
