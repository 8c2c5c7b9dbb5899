import QtQuick
import Theme
import KwfWidgets
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../../../Workspace/Sidebar"

// Export XYZ points: the surface model, projected or geographic coordinates and the grid
// resolution, with the estimated points, file size and output coordinate system; Export asks for
// the folder. A finished export returns the workspace to its default state.
ProjectViewSidebarContent {
    id: root
    objectName: "exportXyzPage"

    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4
    readonly property alias controller: controller
    // The resolution is in the user's length unit: its largest value is 10 m in that unit.
    readonly property real metresPerUnit: controller.maxGSD > 10.5 ? 0.3048 : 1.0
    readonly property var units: AppManager.measurementSystemHelper

    // Exactly one surface model is checked and selected once the list is there.
    function checkInitialLayer() {
        const layers = controller.completed ? controller.layersCheckableModel() : null
        if (layers && layers.rowCount() > 0 && layers.numberOfCheckedItems !== 1) {
            const row = Math.max(0, controller.initialSelectedLayerIndex())
            layers.setItemExclusivelyChecked(row)
            controller.setSelectedLayerIndex(row)
        }
    }

    headerTitle: qsTr("Export XYZ points")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_WATER_MANAGEMENT) }

    ExportXYZController {
        id: controller
        objectName: "exportXyzController"
        onExportFinished: function(success) {
            if (success && AppManager.currentProject)
                AppManager.currentProject.projectState = ApplicationEnum.ProjectState.DEFAULT
        }
    }

    Column {
        width: parent.width
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 12

        ExportCheckList {
            id: layers
            objectName: "exportXyzList"
            width: root.contentWidth
            rowName: "exportXyzLayer"
            exclusive: true
            title: qsTr("Surface model")
            model: controller.completed ? controller.layersCheckableModel() : null
            onEntryChosen: function(index) { controller.setSelectedLayerIndex(index) }
            onCountChanged: Qt.callLater(root.checkInitialLayer)
        }
        Column {
            spacing: 4
            KwfText {
                text: qsTr("Coordinates")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            Repeater {
                model: [
                    { name: "Projected", text: qsTr("Projected (metres)"), value: ExportXYZController.Projected },
                    { name: "Geographic", text: qsTr("Geographic (latitude, longitude)"), value: ExportXYZController.Geographic }
                ]
                delegate: KwfRadioButton {
                    required property var modelData
                    objectName: "xyzCrs" + modelData.name
                    text: modelData.text
                    checked: controller.selectedCRS === modelData.value
                    onClicked: controller.selectedCRS = modelData.value
                }
            }
        }
        Column {
            spacing: 4
            width: root.contentWidth
            KwfText {
                text: qsTr("Grid resolution")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            KwfSlider {
                objectName: "xyzGsdSlider"
                width: parent.width
                from: controller.minGSD
                to: controller.maxGSD
                stepSize: 0
                value: controller.gsd
                onMoved: controller.gsd = value
            }
            KwfText {
                objectName: "xyzGsdText"
                text: root.units ? root.units.lengthToString(controller.gsd * root.metresPerUnit, 2)
                                 : controller.gsd.toFixed(2)
            }
        }
        Grid {
            id: estimates
            columns: 2
            columnSpacing: 10
            rowSpacing: 4
            // The values take what the labels' column leaves of the page (a long translated label
            // would otherwise push them past the page's edge).
            readonly property real valueWidth: root.contentWidth - columnSpacing
                                               - Math.max(pointsLabel.implicitWidth, sizeLabel.implicitWidth,
                                                          crsLabel.visible ? crsLabel.implicitWidth : 0)
            KwfText { id: pointsLabel; text: qsTr("Points:") }
            KwfText { objectName: "xyzPoints"; text: controller.estimatedNumberOfPoints }
            KwfText { id: sizeLabel; text: qsTr("File size:") }
            KwfText { objectName: "xyzSize"; text: controller.estimatedFileSize }
            KwfText { id: crsLabel; text: qsTr("Coordinate system:"); visible: controller.selectedCRS === ExportXYZController.Projected }
            KwfText {
                objectName: "xyzCrsName"
                visible: controller.selectedCRS === ExportXYZController.Projected
                width: estimates.valueWidth
                wrapMode: Text.WordWrap
                text: controller.outputCRSName + " (" + controller.outputCRSCode + ")"
            }
        }
        KwfButtonWithText {
            objectName: "exportXyzStart"
            width: root.contentWidth
            text: qsTr("Export")
            enabled: layers.checkedCount === 1
            onClicked: folderDialog.open()
        }
    }

    ExportFolderDialog {
        id: folderDialog
        onChosen: function(folder) { controller.doExport(folder) }
    }
}
