import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import KwfWidgets
import com.kwarel.CommonUI
import com.kwarel.Tellan
import com.kwarel.ExportUI
// The program's own path dialog.
import "qrc:/Sidebar/RightSidebar/Export"

// The import dialog: lists the projects of the chosen archives and imports the checked ones.
// With `importSelection` set, those files are listed at once; otherwise its file dialog opens.
KwfDialog {
    id: dialog
    objectName: "projectsImportDialog"
    required property QtObject appManager
    property var importSelection: null
    property bool dornal: false
    readonly property int checkedCount: controller.projectsModel.numberOfCheckedItems

    // The window behind stays as it is (not dimmed) but takes no input: a dialog without dim blocks
    // nothing unless it is modal, and with the dashboard live behind it a user could open, delete or
    // export a project, or start another import, while "Import project(s)" still acts on the list
    // made before those changes.
    modal: true
    dim: false
    // Escape leaves, as Cancel does.
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: Theme.dialogMarginSize
    enabled: !(appManager && appManager.busyStateController && appManager.busyStateController.isBusy)

    background: Rectangle {
        objectName: "dialogPanel"
        color: Theme.backgroundColor
        radius: Theme.popupRadius
    }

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

    contentItem: ColumnLayout {
        spacing: 10

        KwfDialogTitle {
            Layout.fillWidth: true
            title: qsTr("Import projects")
            icon.visible: false
        }
        FilterRow { controller: controller; dornal: dialog.dornal; Layout.fillWidth: true }
        ProjectsList { controller: controller; importMode: true; Layout.fillWidth: true }
        KwfText {
            objectName: "selectionInfo"
            text: controller.projectsSelectionInfoText
            textFormat: Text.StyledText
        }
        RowLayout {
            objectName: "storageWarning"
            visible: controller.projectsSelectionStorageStatus !== 0
            spacing: 6
            KwfColorizedImage {
                source: "qrc:/images/warning-16.svg"
                sourceSize: Qt.size(16, 16)
                color: Theme.warningColor
            }
            KwfText {
                objectName: "storageWarningText"
                text: controller.storageInfoText
                color: Theme.warningColor
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }
        ProjectsLearnMoreLink { appManager: dialog.appManager }

        KwfDialogButtonRow {
            id: buttons
            Layout.fillWidth: true
            Layout.topMargin: 6
            buttonsTabOnActiveFocus: false
            buttonClickedOnEnter: KwfDialogButtonRow.Button.RIGHT
            leftButton.text: ButtonTexts.cancel()
            leftButton.objectName: "cancelButton"
            rightButton.objectName: "importButton"
            rightButton.text: qsTr("Import project(s)", "", dialog.checkedCount)
            rightButton.enabled: dialog.checkedCount > 0
            onLeftButtonClicked: dialog.close()
            onRightButtonClicked: if (dialog.checkedCount > 0) controller.importProjects()
        }
    }

    // Enter acts as the dialog's main button.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.visible && dialog.enabled && buttons.rightButton.enabled && !fileDialog.visible
        onActivated: buttons.rightButtonClicked()
    }

    // Archives are picked in the program's own dialog, its path field showing the folder; it
    // starts where archives were last picked from, else in the home folder.
    ExportPathDialog {
        id: fileDialog
        objectName: "projectsImportFileDialog"
        title: FileDialogTexts.selectFiles()
        selectFiles: true
        remembersFolder: false
        openKind: "archives"
        fileFilters: ["KWZ" + FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.PRJIO)]
        onAccepted: controller.importProjectsSelection(selectedFiles)
        onRejected: dialog.close()
    }
}
