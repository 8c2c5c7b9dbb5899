import QtQuick
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI
import com.kwarel.Tellan 1.0
import "../../../Workspace/Sidebar"

// Export snapshot: the snapshot form over the page's controller, which
// follows the current project's map and leaves the part hidden by this sidebar out of the view;
// Export asks for the image file.
ProjectViewSidebarContent {
    id: root
    objectName: "exportSnapshotPage"

    readonly property alias controller: controller

    headerTitle: qsTr("Export snapshot")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU) }

    ExportSnapshotController {
        id: controller
        objectName: "exportSnapshotController"
        mapService: AppManager.currentProject ? AppManager.currentProject.mapService : null
        menuWidth: root.width
    }

    ExportSnapshotForm {
        objectName: "exportSnapshotForm"
        width: parent.width
        height: implicitHeight
        controller: controller
        onExportRequested: fileDialog.open()
    }

    ExportFileDialog {
        id: fileDialog
        kind: controller.imageFormat === Exports.ImageFormat.PNG ? FileExtensionHelper.PNG : FileExtensionHelper.JPG
        kindName: controller.imageFormat === Exports.ImageFormat.PNG ? qsTr("PNG images") : qsTr("JPEG images")
        onChosen: function(file) { controller.showTermsAndExport(file) }
    }
}
