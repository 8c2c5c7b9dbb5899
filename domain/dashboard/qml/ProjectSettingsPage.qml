import QtQuick
import QtQuick.Controls
// The program's own folder picker.
import "qrc:/Sidebar/RightSidebar/Export"
// The project-name field of the workspace dialogs.
import "qrc:/Workspace/Dialogs"
import QtQuick.Layouts
import com.kwarel.Dashboard
import com.kwarel.Tellan
import com.kwarel.CommonUI

SidebarPage {
    id: projectPage
    objectName: "projectSettingsPage"
    title: qsTr("Project settings")
    readonly property var item: controller && controller.projectsModel ? controller.projectsModel.selectedItem : null
    readonly property var projects: appManager ? appManager.projects : null
    enabled: item ? item.isSupportedVersion : false

    function commitName() {
        if (!item || nameField.readOnly)
            return
        // A refused name (the field shows why while it is typed) gives way to the current one.
        if (nameField.hasError || !projects || !projects.renameProject(item.id, item.name, nameField.trimmedName))
            nameField.text = item.name
    }
    function commitDescription() {
        if (!item || !projects || descriptionField.readOnly)
            return
        if (!projects.setProjectDescription(item.id, item.description, descriptionField.text))
            descriptionField.text = item.description
    }
    Component.onDestruction: { commitName(); commitDescription() }

    ProjectNameTextField {
        id: nameField
        objectName: "projectNameField"
        Layout.fillWidth: true
        projects: projectPage.projects
        projectId: projectPage.item ? projectPage.item.id : ""
        text: projectPage.item ? projectPage.item.name : ""
        onEnterPressed: projectPage.commitName()
        onActiveFocusChanged: if (!activeFocus) projectPage.commitName()
        // Escape is the field's (it restores the name) before the window's, which would close the
        // page and store the typed text.
        onCancelPressed: text = projectPage.item ? projectPage.item.name : ""
    }
    TextArea {
        id: descriptionField
        objectName: "projectDescriptionField"
        Layout.fillWidth: true
        Layout.preferredHeight: 70
        placeholderText: qsTr("Enter description")
        text: projectPage.item ? projectPage.item.description : ""
        onActiveFocusChanged: if (!activeFocus) projectPage.commitDescription()
        // Enter stores the description as it does the name; Shift+Enter starts a new line.
        Keys.onReturnPressed: (event) => {
            event.accepted = !(event.modifiers & Qt.ShiftModifier)
            if (event.accepted)
                projectPage.commitDescription()
        }
        Keys.onEnterPressed: (event) => {
            event.accepted = !(event.modifiers & Qt.ShiftModifier)
            if (event.accepted)
                projectPage.commitDescription()
        }
        Keys.onEscapePressed: text = projectPage.item ? projectPage.item.description : ""
        // Tab and Shift+Tab go on to the next or the previous control, as from every other field;
        // the description holds no tab character.
        Keys.onTabPressed: (event) => { const next = nextItemInFocusChain(true); if (next) next.forceActiveFocus(Qt.TabFocusReason); event.accepted = true }
        Keys.onBacktabPressed: (event) => { const previous = nextItemInFocusChain(false); if (previous) previous.forceActiveFocus(Qt.BacktabFocusReason); event.accepted = true }
        Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape && !readOnly
    }

    Label { text: qsTr("Crop information"); font.bold: true; Layout.topMargin: 12 }
    Repeater {
        model: [
            { text: qsTr("Crop type"), kind: 4, role: "cropType" },
            { text: qsTr("Crop variety"), kind: 5, role: "cropVariety" }
        ]
        delegate: groupRow
    }
    Label { text: qsTr("Project structure"); font.bold: true; Layout.topMargin: 12 }
    Repeater {
        model: [
            { text: qsTr("Client"), kind: 2, role: "client" },
            { text: qsTr("Organization"), kind: 3, role: "company" },
            { text: qsTr("Farm"), kind: 1, role: "farm" }
        ]
        delegate: groupRow
    }
    Component {
        id: groupRow
        SidebarRow {
            required property var modelData
            objectName: "groupRow" + modelData.kind
            text: modelData.text
            iconSource: projectPage.controller ? projectPage.controller.projectGroupIconSource(modelData.kind) : ""
            rightText: projectPage.item && projectPage.item[modelData.role] !== "" ? projectPage.item[modelData.role] : qsTr("Select")
            onClicked: projectPage.sidebarState.openSubPage(Qt.resolvedUrl("GroupPickList.qml") + "?kind=" + modelData.kind)
        }
    }

    Label { text: qsTr("Data handling"); font.bold: true; Layout.topMargin: 12 }
    SidebarRow {
        objectName: "exportProjectRow"
        text: qsTr("Export project")
        onClicked: { folderDialog.exportLogs = false; folderDialog.open() }
    }
    SidebarRow {
        objectName: "exportLogsRow"
        text: qsTr("Export log files")
        onClicked: { folderDialog.exportLogs = true; folderDialog.open() }
    }
    ProjectsIOController {
        id: ioController
        dashboard: projectPage.appManager ? projectPage.appManager.dashboard : null
        projectsIOBackend: projectPage.appManager ? projectPage.appManager.projectsIOBackend : null
        busyStateController: projectPage.appManager ? projectPage.appManager.busyStateController : null
    }
    ExportFolderDialog {
        id: folderDialog
        objectName: "projectExportFolderDialog"
        property bool exportLogs: false
        title: exportLogs ? qsTr("Export log files") : qsTr("Export project")
        currentFolder: projectPage.appManager && projectPage.appManager.settings ? projectPage.appManager.settings.lastExportPath : ""
        onChosen: function(folder) {
            if (!projectPage.item)
                return
            if (projectPage.appManager && projectPage.appManager.settings)
                projectPage.appManager.settings.lastExportPath = folder
            if (exportLogs)
                projectPage.appManager.exportLogs(projectPage.item.id, projectPage.item.name, folder)
            else
                ioController.exportProject(projectPage.item.id, folder)
        }
    }

    // A project of a newer version of the program: the page is disabled and says why.
    Rectangle {
        objectName: "newerVersionWarning"
        Layout.fillWidth: true
        Layout.topMargin: 12
        visible: projectPage.item ? !projectPage.item.isSupportedVersion : false
        implicitHeight: warningColumn.implicitHeight + 20
        radius: 4
        color: "#33c07000"
        border.color: "#c07000"
        ColumnLayout {
            id: warningColumn
            anchors.fill: parent
            anchors.margins: 10
            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.bold: true
                text: MiscTexts.projectCreatedInNewerVersion()
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("To access this project please download and install the latest version of %1.").arg(Qt.application.displayName || Qt.application.name)
            }
        }
    }
    Button {
        objectName: "deleteProjectButton"
        Layout.topMargin: 12
        text: qsTr("Delete project")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Delete project")
        onClicked: {
            projectPage.projects.askDeleteProject(projectPage.item.id, projectPage.item.name)
            projectPage.sidebarState.close()
        }
    }
}
