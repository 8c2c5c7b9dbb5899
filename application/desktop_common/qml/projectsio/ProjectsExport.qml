import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
// The program's own folder picker.
import "qrc:/Sidebar/RightSidebar/Export"
import QtQuick.Layouts
import com.kwarel.Tellan

// The export dialog: lists the stored projects, filters and sorts them, and exports the checked
// ones into a chosen folder. `appManager` offers dashboard, projectsIOBackend,
// busyStateController and settings (lastExportPath).
Dialog {
    id: dialog
    objectName: "projectsExportDialog"
    required property QtObject appManager
    property bool dornal: false

    title: qsTr("Export projects")
    modal: true
    // The window behind is darkened, not washed out in grey.
    Overlay.modal: Rectangle { color: "#99000000" }
    dim: true
    width: 720
    anchors.centerIn: parent
    enabled: !(appManager && appManager.busyStateController && appManager.busyStateController.isBusy)
    closePolicy: Popup.CloseOnEscape

    ProjectsIOController {
        id: controller
        dashboard: dialog.appManager ? dialog.appManager.dashboard : null
        projectsIOBackend: dialog.appManager ? dialog.appManager.projectsIOBackend : null
        busyStateController: dialog.appManager ? dialog.appManager.busyStateController : null
        onCloseListing: dialog.close()
        onRepeatSelection: dialog.dim = true
    }
    Component.onCompleted: controller.listProjectsForExport()

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        FilterRow { controller: controller; dornal: dialog.dornal; Layout.fillWidth: true }
        ProjectsList { controller: controller; Layout.fillWidth: true }
        Label { objectName: "selectionInfo"; text: controller.projectsSelectionInfoText; textFormat: Text.StyledText }
        Label {
            visible: controller.projectsWithMissingDataSelected
            text: qsTr("Some selected projects have missing data")
            color: "#c07000"
        }
        CheckBox {
            objectName: "excludeDataBox"
            text: qsTr("Do not export files that are stored in the data storage folder (advanced)")
            checked: controller.excludeData
            onToggled: controller.excludeData = checked
        }
        ProjectsLearnMoreLink { appManager: dialog.appManager }
    }

    // Enter acts as the dialog's main button.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.visible && dialog.enabled && exportButton.enabled
        onActivated: exportButton.clicked()
    }

    footer: DialogButtonBox {
        // The style draws the row's texts in the accent colour, which the dark dialog hides: the
        // dialog's own text colour, and the main button filled.
        Material.foreground: dialog.Material.foreground
        Button {
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            id: exportButton
            objectName: "exportButton"
            highlighted: true
            text: qsTr("Export project(s)", "", controller.projectsModel.numberOfCheckedItems)
            enabled: controller.projectsModel.numberOfCheckedItems > 0
            onClicked: folderDialog.open()
        }
        onRejected: dialog.close()
    }

    ExportFolderDialog {
        id: folderDialog
        objectName: "exportFolderDialog"
        currentFolder: dialog.appManager && dialog.appManager.settings ? dialog.appManager.settings.lastExportPath : ""
        onChosen: function(folder) {
            if (dialog.appManager && dialog.appManager.settings)
                dialog.appManager.settings.lastExportPath = folder
            dialog.dim = false
            controller.exportProjects(folder)
        }
    }
}
