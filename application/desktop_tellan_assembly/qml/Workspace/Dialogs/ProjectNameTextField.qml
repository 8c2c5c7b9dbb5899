import QtQuick
import KwfWidgets

// A project's name as the user edits it, in the error state while the name would be refused:
// blank, holding a character that file systems refuse (the name is an archive's and a folder's
// file name on export), or another project's name.
KwfTextFieldWithError {
    id: root

    // The projects service that knows the stored names, and the project being named.
    property var projects: null
    property string projectId
    readonly property string trimmedName: text.trim()
    readonly property bool nameHasBadCharacters: /[\/\\:*?"<>|\x00-\x1f]/.test(text)
    readonly property string nameError: trimmedName === "" ? qsTr("Enter a name for the project.")
                                        : nameHasBadCharacters ? qsTr("A project name cannot contain any of these characters: / \\ : * ? \" < > |")
                                        : (projects && projects.projectNameExists(trimmedName, projectId))
                                          ? qsTr("Another project already has this name.") : ""

    maximumLength: 200
    hasError: nameError !== ""
    errorText: nameError
}
