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

    readonly property var localization: appManager ? appManager.localizationService : null

    Label { text: qsTr("App settings"); font.bold: true }
    SidebarRow {
        objectName: "unitsRow"
        text: qsTr("Units")
        rightText: settingsPage.localization && settingsPage.localization.measurementSystemIndex === 1 ? qsTr("Imperial") : qsTr("Metric")
        onClicked: settingsPage.sidebarState.openSubPage(Qt.resolvedUrl("UnitsPage.qml"))
    }
    SidebarRow {
        text: qsTr("Language")
        rightText: settingsPage.localization ? settingsPage.localization.languageDisplayText + ", " + settingsPage.localization.territoryDisplayText : ""
        onClicked: settingsPage.sidebarState.openSubPage(Qt.resolvedUrl("LanguagePage.qml"))
    }
    SidebarRow {
        text: qsTr("Basemap")
        rightText: settingsPage.appManager && settingsPage.appManager.mapSettings && settingsPage.appManager.mapSettings.customBasemapUrlValid
                   ? qsTr("Custom") : qsTr("Standard")
        onClicked: settingsPage.sidebarState.openSubPage(Qt.resolvedUrl("BasemapPage.qml"))
    }
    SidebarRow {
        text: qsTr("Customize PDF report")
        onClicked: settingsPage.sidebarState.openSubPage(Qt.resolvedUrl("ReportDetailsPage.qml"))
    }

    Label { text: qsTr("Data handling"); font.bold: true; Layout.topMargin: 12 }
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

    Label { text: qsTr("Account"); font.bold: true; Layout.topMargin: 12 }
    SidebarRow {
        text: qsTr("Log out")
        readonly property var login: settingsPage.appManager ? settingsPage.appManager.loginController : null
        enabled: login ? login.canLogout : false
        onClicked: login.logout()
    }
    Label { text: qsTr("More"); font.bold: true; Layout.topMargin: 12 }
    SidebarRow {
        text: qsTr("Legal")
        onClicked: settingsPage.sidebarState.openSubPage(Qt.resolvedUrl("LegalPage.qml"))
    }
    SidebarRow {
        text: qsTr("Acknowledgements")
        onClicked: settingsPage.sidebarState.openSubPage(Qt.resolvedUrl("AcknowledgementsPage.qml"))
    }

    FileDialog {
        id: importDialog
        title: qsTr("Select files")
        fileMode: FileDialog.OpenFiles
        nameFilters: ["KWZ (*.kwz)"]
        onAccepted: settingsPage.importRequested(selectedFiles)
    }
}
