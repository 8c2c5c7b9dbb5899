import QtQuick
import Theme
import KwfWidgets
import com.kwarel.CommonUI

// The format of a geometry export: "GeoJSON", "KML" and "Shapefile", in this order.
Column {
    id: root

    property int geometryFormat: Exports.GeometryFormat.GEOJSON

    spacing: 4

    KwfText {
        text: qsTr("File format")
        font: Theme.bold13
        color: Theme.foregroundColor
    }
    KwfComboBox {
        id: box
        objectName: "exportFormatBox"
        width: root.width
        textRole: "text"
        model: [
            { text: qsTr("GeoJSON"), value: Exports.GeometryFormat.GEOJSON },
            { text: qsTr("KML"), value: Exports.GeometryFormat.KML },
            { text: qsTr("Shapefile"), value: Exports.GeometryFormat.SHAPEFILE }
        ]
        currentIndexBinding: root.geometryFormat === Exports.GeometryFormat.KML ? 1
                             : root.geometryFormat === Exports.GeometryFormat.SHAPEFILE ? 2 : 0
        onActivated: function(index) { root.geometryFormat = model[index].value }
    }
}
