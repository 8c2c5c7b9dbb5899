import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../../../Workspace/Sidebar"
import com.kwarel.CommonUI
import KwfWidgets

// The export menu: one entry per export page, and the project and its log files written into a
// folder the user picks; the back button leaves the export state.
ProjectViewSidebarContent {
    id: root
    objectName: "exportMenuPage"

    readonly property var project: AppManager.currentProject
    readonly property bool hasImageLayer: project && project.layersModel
                                          ? project.layersModel.contains(ApplicationEnum.LayerType.IMAGE) : false
    // What the folder dialog was opened for: "project" or "logs".
    property string folderFor: ""

    headerTitle: qsTr("Export")
    headerBack: function() { if (AppManager.currentProject) AppManager.currentProject.goToNextProjectState() }

    KwfSidebarMenu {
        width: parent.width
        Repeater {
            model: [
                { text: qsTr("Layers"), content: ApplicationEnum.SidebarContent.EXPORT_LAYERS_OPTIONS, needsImage: true },
                { text: SpatialEntityTexts.boundaries(), content: ApplicationEnum.SidebarContent.EXPORT_BOUNDARIES_OPTIONS },
                { text: qsTr("Annotations"), content: ApplicationEnum.SidebarContent.EXPORT_ANNOTATIONS_OPTIONS },
                { text: qsTr("Targeted operations"), content: ApplicationEnum.SidebarContent.EXPORT_OPERATIONS_OPTIONS },
                { text: qsTr("Statistics (CSV)"), content: ApplicationEnum.SidebarContent.EXPORT_CSV_OPTIONS },
                { text: qsTr("Snapshot"), content: ApplicationEnum.SidebarContent.EXPORT_SNAPSHOT_OPTIONS },
                { text: qsTr("PDF report"), content: ApplicationEnum.SidebarContent.EXPORT_PDF_OPTIONS },
                { text: qsTr("Water management"), content: ApplicationEnum.SidebarContent.EXPORT_WATER_MANAGEMENT },
                { text: qsTr("Share"), content: ApplicationEnum.SidebarContent.SHARE_MENU },
                { text: qsTr("Project"), folderFor: "project" },
                { text: qsTr("Log files"), folderFor: "logs" }
            ]
            delegate: KwfSidebarMenuArrow {
                objectName: "exportMenuEntry"
                width: parent ? parent.width : 0
                leftText: modelData.text
                enabled: !modelData.needsImage || root.hasImageLayer
                onClicked: {
                    if (modelData.folderFor) {
                        root.folderFor = modelData.folderFor
                        folderDialog.open()
                    } else if (root.sidebarController) {
                        root.sidebarController.setSidebarContent(modelData.content)
                    }
                }
            }
        }
    }

    ProjectsIOController {
        id: projects
        objectName: "exportMenuProjectsController"
        dashboard: AppManager.dashboard
        projectsIOBackend: AppManager.projectsIOBackend
        busyStateController: AppManager.busyStateController
    }

    ExportFolderDialog {
        id: folderDialog
        onChosen: function(folder) {
            if (root.folderFor === "project")
                projects.showTermsAndExport(folder)
            else if (root.folderFor === "logs" && root.project)
                AppManager.exportLogs(root.project.id, root.project.name, folder)
        }
    }
}
