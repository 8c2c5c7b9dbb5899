import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KwfWidgets
import Theme
import com.kwarel.CommonUI

// The open project's name and description, edited from the workspace toolbar. Save stores both
// through the projects service (the open project writes its record; the dashboard card shows
// them once the project is closed); Cancel and Escape close without changing anything.
KwfDialog {
    id: root
    objectName: "renameProjectDialog"
    width: 480
    focus: true

    readonly property var project: AppManager.currentProject
    readonly property var projects: AppManager.projects
    readonly property string trimmedName: nameField.trimmedName
    readonly property string nameError: project ? nameField.nameError : ""
    readonly property bool changed: project !== null
                                    && (trimmedName !== project.name || descriptionField.text !== project.description)

    function save() {
        if (!project || !projects || nameError !== "")
            return
        // Taken before the rename: the bindings to the project follow its name at once.
        const id = project.id
        const name = trimmedName
        const description = descriptionField.text
        const oldDescription = project.description
        if (name !== project.name && !projects.renameProject(id, project.name, name))
            return // the service told the user why; the dialog stays open with the typed name
        if (description !== oldDescription)
            projects.setProjectDescription(id, oldDescription, description)
        close()
    }

    // The fields start from the stored values and then hold what the user types.
    Component.onCompleted: {
        nameField.text = project ? project.name : ""
        descriptionField.text = project ? project.description : ""
    }
    onOpened: {
        nameField.forceActiveFocus()
        nameField.selectAll()
    }
    // A closed or replaced project leaves nothing to edit.
    onProjectChanged: if (!project) close()

    contentItem: ColumnLayout {
        spacing: 12

        KwfDialogTitle {
            Layout.fillWidth: true
            title: qsTr("Edit name & description")
            icon.visible: false
        }
        KwfText {
            text: qsTr("Name")
            font: Theme.normal12
            color: Theme.foregroundDarkerColor
        }
        ProjectNameTextField {
            id: nameField
            objectName: "projectNameField"
            Layout.fillWidth: true
            projects: root.projects
            projectId: root.project ? root.project.id : ""
            onEnterPressed: root.save()
            onCancelPressed: root.close()
        }
        KwfText {
            Layout.topMargin: nameField.hasError ? 10 : 0
            text: qsTr("Description")
            font: Theme.normal12
            color: Theme.foregroundDarkerColor
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 110
            clip: true
            TextArea {
                id: descriptionField
                objectName: "projectDescriptionField"
                placeholderText: qsTr("Enter description")
                wrapMode: TextEdit.Wrap
                font: Theme.normal13
                color: Theme.foregroundColor
                selectByMouse: true
                Keys.onEscapePressed: root.close()
                // Tab and Shift+Tab go on to the next or the previous control, as from every other field;
                // the description holds no tab character.
                Keys.onTabPressed: (event) => { const next = nextItemInFocusChain(true); if (next) next.forceActiveFocus(Qt.TabFocusReason); event.accepted = true }
                Keys.onBacktabPressed: (event) => { const previous = nextItemInFocusChain(false); if (previous) previous.forceActiveFocus(Qt.BacktabFocusReason); event.accepted = true }
                Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape
            }
        }
        KwfDialogButtonRow {
            Layout.fillWidth: true
            Layout.topMargin: 6
            leftButton.text: ButtonTexts.cancel()
            leftButton.objectName: "renameCancelButton"
            rightButton.text: ButtonTexts.save()
            rightButton.objectName: "renameSaveButton"
            rightButton.enabled: root.nameError === "" && root.changed
            onLeftButtonClicked: root.close()
            onRightButtonClicked: root.save()
            onEscapePressed: root.close()
        }
    }
}
