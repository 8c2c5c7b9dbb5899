import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import com.kwarel.Tellan

// The import dialog: lists the projects of the chosen archives and imports the checked ones.
// With `importSelection` set, those files are listed at once; otherwise its file dialog opens.
Dialog {
    id: dialog
    objectName: "projectsImportDialog"
    required property QtObject appManager
    property var importSelection: null
    property bool dornal: false

    title: qsTr("Import projects")
    modal: true
    // The window behind is darkened, not washed out in grey.
    Overlay.modal: Rectangle { color: "#99000000" }
    dim: false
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
        onRepeatSelection: fileDialog.open()
    }
    Component.onCompleted: {
        if (importSelection && importSelection.length > 0)
            controller.importProjectsSelection(importSelection)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        FilterRow { controller: controller; dornal: dialog.dornal; Layout.fillWidth: true }
        ProjectsList { controller: controller; importMode: true; Layout.fillWidth: true }
        Label { objectName: "selectionInfo"; text: controller.projectsSelectionInfoText; textFormat: Text.StyledText }
        Label {
            objectName: "storageWarning"
            visible: controller.projectsSelectionStorageStatus !== 0
            text: controller.storageInfoText
            color: "#c07000"
        }
        ProjectsLearnMoreLink { appManager: dialog.appManager }
    }

    // Enter acts as the dialog's main button.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.visible && dialog.enabled && importButton.enabled
        onActivated: importButton.clicked()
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
            id: importButton
            objectName: "importButton"
            highlighted: true
            text: qsTr("Import project(s)", "", controller.projectsModel.numberOfCheckedItems)
            enabled: controller.projectsModel.numberOfCheckedItems > 0
            onClicked: controller.importProjects()
        }
        onRejected: dialog.close()
    }

    FileDialog {
        id: fileDialog
        title: qsTr("Select files")
        fileMode: FileDialog.OpenFiles
        nameFilters: ["KWZ (*.kwz)"]
        onAccepted: controller.importProjectsSelection(selectedFiles)
        onRejected: dialog.close()
    }
}
