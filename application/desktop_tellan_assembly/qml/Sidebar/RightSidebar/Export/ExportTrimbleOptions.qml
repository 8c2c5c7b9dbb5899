import QtQuick
import Theme
import KwfWidgets
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../../../Workspace/Sidebar"
import com.kwarel.CommonUI

// Export Trimble multi-plane: one surface model, one field boundary inside it and one point
// annotation inside it as the master benchmark; the map shows only the boundaries and points that
// qualify. Export asks for the folder; a finished export returns the workspace to its default state.
ProjectViewSidebarContent {
    id: root
    objectName: "exportTrimblePage"

    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4
    readonly property alias controller: controller
    readonly property var boundariesModel: controller.boundariesObstaclesController
                                           ? controller.boundariesObstaclesController.boundariesModel : null

    // Checks the row afresh (the controller finds the boundaries and points that qualify for a
    // surface model when its row becomes checked) and selects its layer.
    function chooseLayer(row) {
        const list = controller.completed ? controller.layersCheckableModel() : null
        if (!list || row < 0 || row >= list.rowCount())
            return
        list.uncheckAll()
        list.setItemExclusivelyChecked(row)
        controller.setSelectedLayerIndex(row)
    }

    headerTitle: qsTr("Export Trimble multi-plane")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_WATER_MANAGEMENT) }

    ExportTrimbleController {
        id: controller
        objectName: "exportTrimbleController"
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
            objectName: "exportTrimbleLayers"
            width: root.contentWidth
            rowName: "exportTrimbleLayer"
            exclusive: true
            title: qsTr("Select surface model")
            model: controller.completed ? controller.layersCheckableModel() : null
            onEntryChosen: function(index) { root.chooseLayer(index) }
            // The list starts with one surface model chosen.
            onCountChanged: Qt.callLater(function() {
                if (layers.count > 0 && !root.boundariesModel)
                    root.chooseLayer(Math.max(0, controller.initialSelectedLayerIndex()))
            })
        }
        ExportCheckList {
            id: boundaries
            objectName: "exportTrimbleBoundaries"
            width: root.contentWidth
            rowName: "exportTrimbleBoundary"
            exclusive: true
            title: qsTr("Select field boundary")
            model: root.boundariesModel
        }
        ExportCheckList {
            id: benchmarks
            objectName: "exportTrimbleBenchmarks"
            width: root.contentWidth
            rowName: "exportTrimbleBenchmark"
            exclusive: true
            title: qsTr("Select master benchmark point")
            emptyText: qsTr("No master benchmark points yet")
            model: controller.annotationModel
        }
        KwfSidebarMenuLink {
            objectName: "exportTrimbleLearnMore"
            width: root.contentWidth
            leftText: LinkTexts.learnMore()
            link: AppManager.product ? AppManager.product.exportTrimbleMoreInfoUrl : ""
        }
        KwfButtonWithText {
            objectName: "exportTrimbleStart"
            width: root.contentWidth
            text: qsTr("Export")
            enabled: layers.checkedCount === 1 && boundaries.checkedCount === 1 && benchmarks.checkedCount === 1
            onClicked: folderDialog.open()
        }
    }

    ExportFolderDialog {
        id: folderDialog
        onChosen: function(folder) { controller.doExport(folder) }
    }
}
