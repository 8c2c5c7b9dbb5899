import QtQuick
import Theme
import KwfWidgets
import com.kwarel.Common
import com.kwarel.CommonUI
import com.kwarel.ExportUI
import "../../../Workspace/Sidebar"

// Export annotations: the layer whose annotations to write, the annotations (a click selects the
// annotation on the map, every change shows the checked ones) and the file format; Export asks
// for the file name.
ProjectViewSidebarContent {
    id: root
    objectName: "exportAnnotationsPage"

    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4
    readonly property alias controller: controller
    property int geometryFormat: Exports.GeometryFormat.GEOJSON

    headerTitle: qsTr("Export annotations")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU) }

    ExportAnnotationsController {
        id: controller
        objectName: "exportAnnotationsController"
    }

    Column {
        width: parent.width
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 12

        Column {
            spacing: 4
            KwfText {
                text: qsTr("Layer")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            KwfComboBox {
                id: layerBox
                objectName: "exportAnnotationsLayerBox"
                width: root.contentWidth
                model: controller.layers
                textRole: "name"
                // The list of annotations follows the layer the box starts with.
                Component.onCompleted: {
                    currentIndex = controller.layers ? controller.layers.indexOfFirstCheckedItem() : -1
                    if (currentIndex >= 0)
                        controller.setSelectedLayer(currentIndex)
                }
                onActivated: function(index) { controller.setSelectedLayer(index) }
            }
        }
        ExportCheckList {
            id: annotations
            objectName: "exportAnnotationsList"
            width: root.contentWidth
            rowName: "exportAnnotation"
            title: qsTr("Annotations")
            emptyText: qsTr("This layer has no annotations.")
            model: controller.annotationsModel
            onEntryClicked: function(index, reference) { controller.checkForExport(reference) }
        }
        ExportFormatChoice {
            width: root.contentWidth
            geometryFormat: root.geometryFormat
            onGeometryFormatChanged: root.geometryFormat = geometryFormat
        }
        KwfButtonWithText {
            objectName: "exportAnnotationsStart"
            width: root.contentWidth
            text: qsTr("Export")
            enabled: annotations.checkedCount > 0
            onClicked: fileDialog.open()
        }
    }

    ExportGeometryFileDialog {
        id: fileDialog
        geometryFormat: root.geometryFormat
        onChosen: function(file) { controller.doExport(file, root.geometryFormat) }
    }
}
