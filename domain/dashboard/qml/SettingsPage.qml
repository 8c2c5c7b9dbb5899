import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts

SidebarPage {
    id: settingsPage
    objectName: "settingsPage"
    title: qsTr("Settings")

    signal importRequested(var files)
    signal exportRequested()

    // The export is offered when there were projects at the moment the sidebar was shown.
    readonly property bool hadProjects: controller && controller.projectsModel ? controller.projectsModel.hasNonInvalidItems : false

    Label { text: qsTr("Data handling"); font.bold: true }
    SidebarRow {
        objectName: "storageFolderRow"
        text: qsTr("Data storage folder")
        onClicked: settingsPage.sidebarState.openSubPage(Qt.resolvedUrl("StorageFolderPage.qml"))
    }
    SidebarRow {
        objectName: "cameraParametersRow"
        text: qsTr("Camera parameters file")
        onClicked: settingsPage.sidebarState.openSubPage(Qt.resolvedUrl("CameraParametersPage.qml"))
    }
    SidebarRow {
        objectName: "exportProjectsRow"
        text: qsTr("Export projects")
        enabled: settingsPage.hadProjects
        onClicked: settingsPage.exportRequested()
    }
    SidebarRow {
        objectName: "importProjectsRow"
        text: qsTr("Import projects")
        onClicked: importDialog.open()
    }

    FileDialog {
        id: importDialog
        title: qsTr("Select files")
        fileMode: FileDialog.OpenFiles
        nameFilters: ["KWZ (*.kwz)"]
        onAccepted: settingsPage.importRequested(selectedFiles)
    }
}
