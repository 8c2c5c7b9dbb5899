import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.kwarel.Common
import com.kwarel.CommonUI
// The program's own path dialog.
import "qrc:/Sidebar/RightSidebar/Export"

SidebarPage {
    id: settingsPage
    objectName: "settingsPage"
    title: qsTr("Settings")

    // The page is made anew each time the sidebar is shown: the export is offered when there
    // were projects at that moment.
    property bool hadProjects: false
    Component.onCompleted: hadProjects = !!(controller && controller.projectsModel && controller.projectsModel.hasNonInvalidItems)

    // The archive dialogs are the overlay controller's, shown over the whole window.
    readonly property var overlay: appManager ? appManager.overlayController : null
    function showDialog(dialog, properties) {
        if (overlay)
            overlay.showDialog(dialog, properties)
    }

    readonly property var localization: appManager ? appManager.localizationService : null

    Label { text: qsTr("App settings"); font.bold: true }
    SidebarRow {
        objectName: "unitsRow"
        text: qsTr("Units")
        rightText: settingsPage.localization && settingsPage.localization.measurementSystemIndex === 1 ? qsTr("Imperial") : qsTr("Metric")
        onClicked: settingsPage.sidebarState.openSubPage(Qt.resolvedUrl("UnitsPage.qml"))
    }
    SidebarRow {
        objectName: "languageRow"
        text: qsTr("Language")
        rightText: settingsPage.localization
                   ? settingsPage.localization.languageDisplayText
                     + (typeof commaWithSpaceTr === "function" ? commaWithSpaceTr() : ", ")
                     + settingsPage.localization.territoryDisplayText
                   : ""
        onClicked: settingsPage.sidebarState.openSubPage(Qt.resolvedUrl("LanguagePage.qml"))
    }
    SidebarRow {
        objectName: "basemapRow"
        text: qsTr("Basemap")
        readonly property var mapSettings: settingsPage.appManager ? settingsPage.appManager.mapSettings : null
        rightText: mapSettings && mapSettings.customBasemapUrlValid ? qsTr("Custom") : qsTr("Standard")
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
        onClicked: settingsPage.showDialog(ApplicationEnum.OverlayControllerDialog.PROJECTS_IO_EXPORT, {})
    }
    SidebarRow {
        objectName: "importProjectsRow"
        text: qsTr("Import projects")
        onClicked: importDialog.open()
    }

    readonly property var login: appManager ? appManager.loginController : null
    // Working locally (no cloud configured) there is no account to leave: a "Log out" shown then
    // offered an action that could do nothing.
    readonly property bool hasAccount: appManager ? appManager.cloudConfigured === true : false
    Label { text: qsTr("Account"); font.bold: true; Layout.topMargin: 12; visible: settingsPage.hasAccount }
    SidebarRow {
        objectName: "logoutRow"
        visible: settingsPage.hasAccount
        text: qsTr("Log out")
        enabled: settingsPage.login ? settingsPage.login.canLogout : false
        onClicked: settingsPage.login.logout()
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

    // Archives are picked in the program's own dialog, its path field showing the folder; it
    // starts where archives were last picked from, else in the home folder.
    ExportPathDialog {
        id: importDialog
        objectName: "dashboardImportFileDialog"
        title: FileDialogTexts.selectFiles()
        selectFiles: true
        remembersFolder: false
        openKind: "archives"
        // The archive's suffix from the file-type table, in either case: archives made on other
        // systems may be named "FIELD.KWZ".
        fileFilters: ["KWZ" + FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.PRJIO)]
        onAccepted: settingsPage.showDialog(ApplicationEnum.OverlayControllerDialog.PROJECTS_IO_IMPORT,
                                            { importSelection: selectedFiles })
    }
}
