import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI
import com.kwarel.Tellan 1.0
import "../../Workspace/Sidebar"
import "../../Sidebar/RightSidebar/Export"
import "../../TellanHelpers.js" as Helpers

// Layer from basemap: the ticked boundaries (less the ticked obstacles, with an optional buffer)
// outline the region of the basemap that becomes a new image layer. The back end comes from the
// project's basemap layer service; the controller computes the outline and its preview.
ProjectViewSidebarContent {
    id: root
    objectName: "basemapLayerSidebar"

    readonly property var project: AppManager.currentProject
    readonly property var service: project && project.customProperties ? project.customProperties.basemapLayerService : null
    readonly property var backend: service ? service.basemapLayerBackend : null
    readonly property var boundaryBackend: project ? project.boundaryBackend : null
    readonly property var lists: controller.boundariesObstaclesController
    readonly property alias controller: controller

    headerTitle: qsTr("Layer from basemap")
    isSubLevel: false
    headerBack: function() { if (root.backend) root.backend.exitMode() }

    BasemapLayerController {
        id: controller
        objectName: "basemapLayerController"
        backend: root.backend
    }

    // The vector file of boundaries or obstacles, picked in the program's own dialog where shape
    // files were last picked (else in the home folder), its path field showing the folder.
    ExportPathDialog {
        id: importDialog
        objectName: "basemapImportShapeDialog"
        property bool obstacles: false
        title: FileDialogTexts.selectFiles()
        selectFiles: true
        oneFile: true
        remembersFolder: false
        openKind: "shapes"
        fileFilters: [FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.GEOMETRY)]
        onAccepted: {
            if (selectedFiles.length === 0)
                return
            if (obstacles)
                controller.importObstacles(selectedFiles[0])
            else
                controller.importBoundaries(selectedFiles[0])
        }
    }

    // A titled list of check boxes over a check list model, with its create and import buttons.
    component CheckSection: ColumnLayout {
        id: section
        property string title
        property string description
        property string emptyText
        property var listModel: null
        property string namePrefix
        readonly property int rowHeight: 36
        signal createClicked()
        signal importClicked()

        Layout.fillWidth: true
        Layout.leftMargin: Theme.sidebarMenuSideMargin * 2
        Layout.rightMargin: Theme.sidebarMenuSideMargin * 2
        spacing: 4

        Label {
            text: section.title
            font: Theme.bold12
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: section.description
            font: Theme.light11
            color: Theme.inactiveColor
        }
        ListView {
            id: entries
            objectName: section.namePrefix + "List"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(count * section.rowHeight, 240)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: section.listModel
            // A new row scrolls the list to its end.
            onCountChanged: positionViewAtEnd()
            delegate: CheckBox {
                objectName: section.namePrefix + "Check_" + index
                width: ListView.view.width
                height: section.rowHeight
                topPadding: 0
                bottomPadding: 0
                topInset: 0
                bottomInset: 0
                text: model.name
                font: Theme.normal11
                checked: model.checked
                onToggled: {
                    section.listModel.setItemChecked(index, checked)
                    checked = Qt.binding(function() { return model.checked })
                }
            }
        }
        Label {
            visible: entries.count === 0
            text: section.emptyText
            font: Theme.light11
            color: Theme.inactiveColor
        }
        RowLayout {
            spacing: 8
            Button {
                objectName: section.namePrefix + "CreateButton"
                text: ButtonTexts.createNew()
                onClicked: section.createClicked()
            }
            Button {
                objectName: section.namePrefix + "ImportButton"
                text: ButtonTexts.importShape()
                onClicked: section.importClicked()
            }
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 14
        enabled: !(root.boundaryBackend && (root.boundaryBackend.editingBoundaryGeometry || root.boundaryBackend.addingBoundary))

        Item { Layout.preferredHeight: 4 }

        CheckSection {
            objectName: "basemapBoundaries"
            namePrefix: "basemapBoundary"
            title: SpatialEntityTexts.boundaries()
            description: qsTr("Select at least one boundary to define the area for the basemap capture")
            emptyText: ListLabels.noBoundariesYet()
            listModel: root.lists ? root.lists.boundariesModel : null
            onCreateClicked: controller.createBoundary()
            onImportClicked: {
                importDialog.obstacles = false
                importDialog.open()
            }
        }

        CheckSection {
            objectName: "basemapObstacles"
            namePrefix: "basemapObstacle"
            title: SpatialEntityTexts.obstacles()
            description: MiscTexts.ifNeededSelectObstacles()
            emptyText: ListLabels.noObstaclesYet()
            listModel: root.lists ? root.lists.obstaclesModel : null
            onCreateClicked: controller.createObstacle()
            onImportClicked: {
                importDialog.obstacles = true
                importDialog.open()
            }
        }

        Switch {
            objectName: "basemapAddBufferSwitch"
            Layout.leftMargin: Theme.sidebarMenuSideMargin * 2
            text: qsTr("Add buffer")
            font: Theme.normal12
            checked: controller.addBuffer
            onToggled: {
                controller.addBuffer = checked
                checked = Qt.binding(function() { return controller.addBuffer })
            }
        }

        Button {
            objectName: "basemapCreateLayerButton"
            Layout.leftMargin: Theme.sidebarMenuSideMargin * 2
            Layout.rightMargin: Theme.sidebarMenuSideMargin * 2
            Layout.fillWidth: true
            highlighted: true
            text: ButtonTexts.createLayer()
            enabled: controller.canCreateLayer
            onClicked: controller.createLayer()
        }

        Item { Layout.preferredHeight: 8 }
    }
}
