import QtQuick
import QtQuick.Dialogs
import com.kwarel.CommonUI
import com.kwarel.ExportUI

// The save dialog of a boundary or annotation export: its name filter and default suffix are
// those of the file kind that the chosen format writes (a shapefile always as a ".zip").
FileDialog {
    id: root
    objectName: "exportGeometryFileDialog"

    property int geometryFormat: Exports.GeometryFormat.GEOJSON
    readonly property int kind: GeometryFileHelper.geometryFormatToExtension(geometryFormat)
    readonly property string kindName: geometryFormat === Exports.GeometryFormat.KML ? qsTr("KML files")
                                       : geometryFormat === Exports.GeometryFormat.SHAPEFILE ? qsTr("Shapefiles")
                                       : qsTr("GeoJSON files")

    signal chosen(url file)

    title: qsTr("Export as")
    fileMode: FileDialog.SaveFile
    nameFilters: kind === FileExtensionHelper.INVALID ? [] : [kindName + FileExtensionHelper.fileDialogNameFilter(kind)]
    defaultSuffix: kind === FileExtensionHelper.INVALID ? "" : FileExtensionHelper.defaultSuffix(kind)
    onAccepted: root.chosen(root.selectedFile)
}
