import QtQuick
import com.kwarel.CommonUI
import com.kwarel.ExportUI

// The save dialog of a boundary or annotation export: its name filter and default suffix are
// those of the file kind that the chosen format writes (a shapefile always as a ".zip").
ExportPathDialog {
    id: root
    objectName: "exportGeometryFileDialog"

    property int geometryFormat: Exports.GeometryFormat.GEOJSON
    kind: GeometryFileHelper.geometryFormatToExtension(geometryFormat)
    kindName: geometryFormat === Exports.GeometryFormat.KML ? qsTr("KML files")
                                       : geometryFormat === Exports.GeometryFormat.SHAPEFILE ? qsTr("Shapefiles")
                                       : qsTr("GeoJSON files")

    signal chosen(url file)

    title: qsTr("Export as")
    onAccepted: root.chosen(root.selectedFile)
}
