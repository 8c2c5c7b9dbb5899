import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import KwfWidgets
import com.kwarel.CommonUI
// The program's own folder picker.
import "qrc:/Sidebar/RightSidebar/Export"
import com.kwarel.Tellan

// The export dialog: lists the stored projects, filters and sorts them, and exports the checked
// ones into a chosen folder. `appManager` offers dashboard, projectsIOBackend,
// busyStateController and settings (lastExportPath).
KwfDialog {
    id: dialog
    objectName: "projectsExportDialog"
    required property QtObject appManager
    property bool dornal: false
    readonly property int checkedCount: controller.projectsModel.numberOfCheckedItems

    modal: true
    dim: true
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
        onRepeatSelection: dialog.dim = true
    }
    Component.onCompleted: controller.listProjectsForExport()

    contentItem: ColumnLayout {
        spacing: 10

        KwfDialogTitle {
            Layout.fillWidth: true
            title: qsTr("Export projects")
            icon.visible: false
        }
        FilterRow { controller: controller; dornal: dialog.dornal; Layout.fillWidth: true }
        ProjectsList { controller: controller; Layout.fillWidth: true }
        KwfText {
            objectName: "selectionInfo"
            text: controller.projectsSelectionInfoText
            textFormat: Text.StyledText
        }
        RowLayout {
            objectName: "missingDataWarning"
            visible: controller.projectsWithMissingDataSelected
            spacing: 6
            KwfColorizedImage {
                source: "qrc:/images/warning-16.svg"
                sourceSize: Qt.size(16, 16)
                color: Theme.warningColor
            }
            KwfText {
                text: qsTr("Some selected projects have missing data")
                color: Theme.warningColor
            }
        }
        KwfCheckBox {
            objectName: "excludeDataBox"
            Layout.fillWidth: true
            leftPadding: 0
            text: qsTr("Do not export files that are stored in the data storage folder (advanced)")
            elide: Text.ElideRight
            checked: controller.excludeData
            onToggled: controller.excludeData = checked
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
            rightButton.objectName: "exportButton"
            rightButton.text: qsTr("Export project(s)", "", dialog.checkedCount)
            rightButton.enabled: dialog.checkedCount > 0
            onLeftButtonClicked: dialog.close()
            onRightButtonClicked: if (dialog.checkedCount > 0) folderDialog.open()
        }
    }

    // Enter acts as the dialog's main button.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.visible && dialog.enabled && buttons.rightButton.enabled && !folderDialog.visible
        onActivated: buttons.rightButtonClicked()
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
