import QtQuick
import Theme
import KwfWidgets
import com.kwarel.Common
import com.kwarel.CommonUI
import com.kwarel.Tellan 1.0
import "../../../Workspace/Sidebar"

// Export boundaries: the field boundaries and obstacles to write, the file format and, for a
// shapefile with a boundary, the attribute flavour; Export asks for the file name. The map shows
// the boundaries while the page is open and as before once it closes.
ProjectViewSidebarContent {
    id: root
    objectName: "exportBoundariesPage"

    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4
    readonly property var overlay: AppManager.currentProject ? AppManager.currentProject.mapOverlayController : null
    readonly property alias controller: controller
    property bool boundariesWereVisible: false
    property int geometryFormat: Exports.GeometryFormat.GEOJSON
    property int shapefileFormat: Exports.ShapefileFormat.REGULAR
    readonly property bool flavourOffered: geometryFormat === Exports.GeometryFormat.SHAPEFILE && boundaries.checkedCount > 0

    headerTitle: qsTr("Export boundaries")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU) }

    Component.onCompleted: {
        if (overlay) {
            boundariesWereVisible = overlay.boundariesVisible
            overlay.boundariesVisible = true
        }
    }
    Component.onDestruction: if (overlay) overlay.boundariesVisible = boundariesWereVisible

    ExportBoundariesController {
        id: controller
        objectName: "exportBoundariesController"
    }

    Column {
        width: parent.width
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 12

        ExportCheckList {
            id: boundaries
            objectName: "exportBoundariesList"
            width: root.contentWidth
            rowName: "exportBoundary"
            title: SpatialEntityTexts.boundaries()
            emptyText: qsTr("No boundaries yet.")
            model: controller.boundariesModel
        }
        ExportCheckList {
            id: obstacles
            objectName: "exportObstaclesList"
            width: root.contentWidth
            rowName: "exportObstacle"
            title: qsTr("Obstacles")
            emptyText: qsTr("No obstacles yet.")
            model: controller.obstaclesModel
        }
        ExportFormatChoice {
            width: root.contentWidth
            geometryFormat: root.geometryFormat
            onGeometryFormatChanged: root.geometryFormat = geometryFormat
        }
        Column {
            spacing: 4
            enabled: root.flavourOffered
            KwfText {
                text: qsTr("Attributes")
                font: Theme.bold13
                color: enabled ? Theme.foregroundColor : Theme.inactiveColor
            }
            Repeater {
                model: [
                    { name: "Regular", text: qsTr("Regular"), value: Exports.ShapefileFormat.REGULAR },
                    { name: "JohnDeere", text: qsTr("MyJohnDeere compatible"), value: Exports.ShapefileFormat.JOHNDEERE_COMPATIBLE }
                ]
                delegate: KwfRadioButton {
                    required property var modelData
                    objectName: "shapefileFormat" + modelData.name
                    text: modelData.text
                    checked: root.shapefileFormat === modelData.value
                    onClicked: root.shapefileFormat = modelData.value
                }
            }
        }
        KwfButtonWithText {
            objectName: "exportBoundariesStart"
            width: root.contentWidth
            text: qsTr("Export")
            enabled: boundaries.checkedCount + obstacles.checkedCount > 0
            onClicked: fileDialog.open()
        }
    }

    ExportGeometryFileDialog {
        id: fileDialog
        geometryFormat: root.geometryFormat
        onChosen: function(file) {
            controller.doExport(file, root.geometryFormat,
                                root.flavourOffered ? root.shapefileFormat : Exports.ShapefileFormat.REGULAR)
        }
    }
}
