import QtQuick
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.CommonUI
import com.kwarel.ExportPaths

// The program's destination dialog of the exports: a file to save (`selectFolder` false) or a
// folder to write into. The path field above the list shows the current folder; Ctrl+L selects it
// for typing, Enter goes to a typed folder; a typed existing folder counts also before Enter, for
// a folder to open as for the folder a file is saved in. A typed or picked file name (new or
// existing) is the chosen file once the name's folder exists; an existing file is chosen only
// after the overwrite question was answered YES. "New folder" makes a folder in the current one
// and goes into it. Each time it opens the dialog starts in the folder an export dialog chose
// last, and what it chooses is the next export's folder; a dialog that picks what to import (photos
// in a folder that may be read-only) sets `remembersFolder` false and keeps its own folder. With
// `selectFiles` it opens existing files instead, several at once (Ctrl and Shift clicks, Ctrl+A),
// of the kind chosen among `fileFilters`.
// It stands in for the platform's file dialog, which on a desktop without a native dialog service
// is Qt's own QML dialog: that one ignored a typed new file name (the PDF export then wrote to an
// empty path and failed with "Failed to export - R0011"), overwrote an existing file without
// asking, kept OPEN disabled for a folder typed after Ctrl+L and started in the working folder
// every time, so a user could neither save under a new name nor reach a folder by typing it.
KwfDialog {
    id: root

    property string title: ""
    property bool selectFolder: false
    // The kind of file saved: its name filter and default suffix.
    property int kind: FileExtensionHelper.INVALID
    property string kindName: ""
    property url currentFolder: paths.lastFolder()
    property bool remembersFolder: true
    // A dialog that opens what to import names its kind ("photos", "geotiff", "shapes",
    // "archives"): it starts in the folder it was last used in for that kind, else the home
    // folder, and never moves the exports' folder.
    property string openKind: ""
    // Opening one file only: a click picks it, Ctrl and Shift add nothing.
    property bool oneFile: false
    // The name filter ("PDF files (*.pdf)") and the suffix that a name without one gets.
    readonly property var nameFilters: kind === FileExtensionHelper.INVALID ? []
                                       : [kindName + FileExtensionHelper.fileDialogNameFilter(kind)]
    readonly property string defaultSuffix: kind === FileExtensionHelper.INVALID ? "" : FileExtensionHelper.defaultSuffix(kind)
    property url selectedFile
    property url selectedFolder
    // Opening files: the name filters offered ("JPEG images (*.jpg *.jpeg)"), the one shown, and
    // the files chosen at the end.
    property bool selectFiles: false
    property var fileFilters: []
    property int fileFilterIndex: 0
    property var selectedFiles: []
    // The files picked in the list so far, and the row a Shift click extends from.
    property var pickedFiles: []
    property int pickAnchor: -1
    // Until the user picks a kind, each folder shows the kind most of its files are.
    property bool fileFilterChosen: false
    readonly property var filterPatterns: selectFiles ? patternsOf(fileFilters[fileFilterIndex] || "") : []

    // The folder the path field names, typed with or without Enter (empty when none exists).
    readonly property url typedFolder: paths.existingFolder(currentFolder, pathField.text)
    // A save dialog's path field may hold a whole file path while the name field is empty.
    readonly property bool fileInPathField: !selectFolder && typedFolder.toString() === ""
                                            && fileNameField.text.trim() === ""
    // The file or folder that the dialog would choose now (empty when none).
    readonly property url candidate: selectFolder ? typedFolder
                                     : selectFiles ? (pickedFiles.length > 0 ? pickedFiles[0] : "")
                                     : fileInPathField ? paths.typedFile(currentFolder, pathField.text, kind)
                                     : typedFolder.toString() === "" ? ""
                                     : paths.typedFile(typedFolder, fileNameField.text, kind)

    // Why the typed name or folder cannot be chosen (empty when it can, or nothing is typed).
    readonly property string problem: paths.folderProblem !== "" && newFolderRow.visible ? paths.folderProblem
                                      : selectFolder ? paths.problem(currentFolder, pathField.text, kind, false)
                                      : selectFiles ? ""
                                      : fileInPathField ? paths.problem(currentFolder, pathField.text, kind, true)
                                      : typedFolder.toString() === "" ? paths.problem(currentFolder, pathField.text, kind, false)
                                      : paths.problem(typedFolder, fileNameField.text, kind, true)

    signal accepted()
    signal rejected()

    function accept() {
        if (candidate.toString() === "")
            return
        if (openKind !== "")
            paths.rememberOpenedFolder(openKind, selectFolder ? candidate : currentFolder)
        if (selectFiles) {
            selectedFiles = pickedFiles
            close()
            accepted()
        } else if (selectFolder) {
            selectedFolder = candidate
            if (remembersFolder && openKind === "")
                paths.rememberFolder(candidate)
            close()
            accepted()
        } else {
            paths.confirmOverwrite(candidate)
        }
    }
    // Makes the folder named in the new-folder field and goes into it.
    function createTypedFolder() {
        const base = typedFolder.toString() !== "" ? typedFolder : currentFolder
        const made = paths.createFolder(base, newFolderName.text)
        if (made.toString() === "")
            return
        newFolderRow.visible = false
        currentFolder = made
        pathField.text = paths.localPath(made)
        if (!selectFolder)
            fileNameField.forceActiveFocus()
        else
            list.forceActiveFocus()
    }
    // "Label (*.a *.b)" gives ["*.a", "*.b"].
    function patternsOf(filter) {
        const globs = /\(([^)]*)\)/.exec(filter)
        return globs ? globs[1].trim().split(/\s+/) : []
    }
    // A filter as the list of kinds shows it: a pattern that only repeats an earlier one in
    // another case is left out ("(*.kml *.KML)" reads "(*.kml)"), since the listing ignores case.
    function shownFilter(filter) {
        const globs = /\(([^)]*)\)/.exec(filter)
        if (!globs)
            return filter
        const kept = []
        globs[1].trim().split(/\s+/).forEach(function(pattern) {
            if (!kept.some(function(other) { return other.toLowerCase() === pattern.toLowerCase() }))
                kept.push(pattern)
        })
        return (filter.slice(0, globs.index) + "(" + kept.join(" ") + ")" + filter.slice(globs.index + globs[0].length)).trim()
    }
    function isPicked(url) {
        const text = url.toString()
        return pickedFiles.some(function(other) { return other.toString() === text })
    }
    // A click on the file of `row`: alone it picks that file, with Ctrl it adds or drops it, with
    // Shift it picks the files from the last clicked one to it.
    function pick(row, url, modifiers) {
        if (oneFile)
            modifiers = Qt.NoModifier
        if ((modifiers & Qt.ShiftModifier) && pickAnchor >= 0) {
            const files = []
            for (let i = Math.min(pickAnchor, row); i <= Math.max(pickAnchor, row); ++i)
                if (!folderModel.get(i, "fileIsDir"))
                    files.push(folderModel.get(i, "fileUrl"))
            pickedFiles = files
            return
        }
        if (modifiers & Qt.ControlModifier)
            pickedFiles = isPicked(url) ? pickedFiles.filter(function(other) { return other.toString() !== url.toString() })
                                   : pickedFiles.concat([url])
        else
            pickedFiles = [url]
        pickAnchor = row
    }
    function pickAll() {
        if (oneFile)
            return
        const files = []
        for (let i = 0; i < folderModel.count; ++i)
            if (!folderModel.get(i, "fileIsDir"))
                files.push(folderModel.get(i, "fileUrl"))
        pickedFiles = files
    }
    function showMostCommonKind() {
        if (!selectFiles || fileFilterChosen)
            return
        let best = -1, most = 0
        for (let i = 0; i < fileFilters.length; ++i) {
            const count = paths.matchingFiles(currentFolder, patternsOf(fileFilters[i]))
            if (count > most) {
                most = count
                best = i
            }
        }
        if (best >= 0)
            fileFilterIndex = best
    }
    function reject() {
        close()
        rejected()
    }
    // Goes to the folder typed in the path field; in a save dialog a typed file path goes to its
    // folder and names the file.
    function enterTypedPath() {
        const folder = paths.existingFolder(currentFolder, pathField.text)
        if (folder.toString() !== "") {
            currentFolder = folder
        } else if (!selectFolder) {
            const file = paths.typedFile(currentFolder, pathField.text, kind)
            if (file.toString() === "")
                return
            currentFolder = paths.parentFolder(file)
            fileNameField.text = paths.localPath(file).split("/").pop()
        } else {
            return
        }
        pathField.text = paths.localPath(currentFolder)
        if (!selectFolder)
            fileNameField.forceActiveFocus()
    }

    width: 640
    height: 480
    padding: 0
    focus: true

    onAboutToShow: {
        // An export opens in the last export folder; otherwise a folder that is gone, or none given,
        // gives way to the last chosen one or the home folder.
        const start = openKind !== "" ? paths.openedFolder(openKind)
                    : remembersFolder ? paths.lastFolder() : paths.startFolder(currentFolder)
        if (start.toString() !== currentFolder.toString())
            currentFolder = start
        pathField.text = paths.localPath(currentFolder)
        fileNameField.text = ""
        newFolderRow.visible = false
        list.currentIndex = -1
        pickedFiles = []
        pickAnchor = -1
        showMostCommonKind()
        if (selectFolder || selectFiles)
            list.forceActiveFocus()
        else
            fileNameField.forceActiveFocus()
    }
    onCurrentFolderChanged: {
        pathField.text = paths.localPath(currentFolder)
        pickedFiles = []
        pickAnchor = -1
        showMostCommonKind()
    }
    onFileFilterIndexChanged: {
        pickedFiles = []
        pickAnchor = -1
    }

    ExportPathResolver {
        id: paths
        onConfirmed: function(file) {
            root.selectedFile = file
            if (root.remembersFolder)
                paths.rememberFolder(paths.parentFolder(file))
            root.close()
            root.accepted()
        }
    }

    function editPath() {
        pathField.forceActiveFocus()
        pathField.selectAll()
    }

    Shortcut {
        enabled: root.opened
        sequences: ["Ctrl+L"]
        onActivated: root.editPath()
    }
    Shortcut {
        enabled: root.opened && root.selectFiles && !pathField.activeFocus
        sequences: [StandardKey.SelectAll]
        onActivated: root.pickAll()
    }

    background: Rectangle {
        color: Theme.backgroundColor
        radius: Theme.popupRadius
    }

    contentItem: ColumnLayout {
        spacing: 12
        Keys.onEscapePressed: root.reject()
        // Also when the window is not the active one, which the shortcut needs.
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_L && (event.modifiers & Qt.ControlModifier)) {
                root.editPath()
                event.accepted = true
            } else if (event.matches(StandardKey.SelectAll) && root.selectFiles && !pathField.activeFocus) {
                root.pickAll()
                event.accepted = true
            }
        }

        KwfText {
            objectName: "pathDialogTitle"
            Layout.fillWidth: true
            Layout.topMargin: Theme.dialogMarginSize
            Layout.leftMargin: Theme.dialogMarginSize
            Layout.rightMargin: Theme.dialogMarginSize
            text: root.title
            font: Theme.normal20
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.dialogMarginSize
            Layout.rightMargin: Theme.dialogMarginSize
            spacing: 8
            KwfRoundButtonWithImage {
                objectName: "pathDialogUp"
                showBackground: false
                buttonSize: 20
                imageSource: "qrc:/images/arrow_up.svg"
                imageSourceSize: Qt.size(16, 16)
                onClicked: root.currentFolder = paths.parentFolder(root.currentFolder)
            }
            KwfTextField {
                id: pathField
                objectName: "pathDialogPath"
                Layout.fillWidth: true
                onEnterPressed: root.enterTypedPath()
                onCancelPressed: root.reject()
            }
            KwfButtonWithText {
                objectName: "pathDialogNewFolder"
                showBorder: true
                text: qsTr("New folder")
                onClicked: {
                    newFolderName.text = ""
                    newFolderRow.visible = true
                    newFolderName.forceActiveFocus()
                }
            }
        }
        RowLayout {
            id: newFolderRow
            Layout.fillWidth: true
            Layout.leftMargin: Theme.dialogMarginSize
            Layout.rightMargin: Theme.dialogMarginSize
            visible: false
            spacing: 8
            KwfText {
                text: qsTr("New folder name")
                font: Theme.light16
            }
            KwfTextField {
                id: newFolderName
                objectName: "pathDialogNewFolderName"
                Layout.fillWidth: true
                onEnterPressed: root.createTypedFolder()
                onCancelPressed: newFolderRow.visible = false
            }
            KwfButtonWithText {
                objectName: "pathDialogCreateFolder"
                text: qsTr("Create")
                enabled: newFolderName.text.trim() !== ""
                onClicked: root.createTypedFolder()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.dialogMarginSize
            Layout.rightMargin: Theme.dialogMarginSize
            color: Theme.backgroundDarkColor
            ListView {
                id: list
                objectName: "pathDialogList"
                anchors.fill: parent
                clip: true
                currentIndex: -1
                model: FolderListModel {
                    id: folderModel
                    // What the path field names, so that a picked name lands where the list shows.
                    folder: root.typedFolder.toString() !== "" ? root.typedFolder : root.currentFolder
                    showDirsFirst: true
                    showDotAndDotDot: false
                    showHidden: false
                    showFiles: !root.selectFolder
                    nameFilters: root.selectFiles ? root.filterPatterns
                                 : root.selectFolder || root.kind === FileExtensionHelper.INVALID ? []
                                 : FileExtensionHelper.fileDialogNameFilter(root.kind).replace(/[()]/g, "").trim().split(" ")
                    sortCaseSensitive: false
                    caseSensitive: false
                }
                delegate: Rectangle {
                    required property int index
                    required property string fileName
                    required property url fileUrl
                    required property bool fileIsDir
                    objectName: "pathDialogEntry_" + fileName
                    width: ListView.view.width
                    height: 28
                    color: (root.selectFiles ? !fileIsDir && root.isPicked(fileUrl) : ListView.isCurrentItem)
                           ? Theme.selectionColor : "transparent"
                    KwfText {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        text: (fileIsDir ? "\u25B8 " : "") + fileName
                        font: Theme.light16
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: function(mouse) {
                            list.currentIndex = index
                            if (fileIsDir)
                                root.currentFolder = fileUrl
                            else if (root.selectFiles)
                                root.pick(index, fileUrl, mouse.modifiers)
                            else
                                fileNameField.text = fileName
                        }
                        onDoubleClicked: {
                            if (fileIsDir)
                                return
                            if (root.selectFiles)
                                root.pickedFiles = [fileUrl]
                            root.accept()
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.dialogMarginSize
            Layout.rightMargin: Theme.dialogMarginSize
            visible: !root.selectFolder && !root.selectFiles
            KwfText {
                text: qsTr("File name")
                font: Theme.light16
            }
            KwfTextField {
                id: fileNameField
                objectName: "pathDialogFileName"
                Layout.fillWidth: true
                onEnterPressed: root.accept()
                onCancelPressed: root.reject()
            }
            KwfText {
                objectName: "pathDialogFilter"
                visible: root.nameFilters.length > 0
                text: root.nameFilters.length > 0 ? root.nameFilters[0] : ""
                font: Theme.light16
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.dialogMarginSize
            Layout.rightMargin: Theme.dialogMarginSize
            visible: root.selectFiles
            KwfText {
                text: qsTr("Files of type")
                font: Theme.light16
            }
            KwfComboBox {
                objectName: "pathDialogFileType"
                Layout.fillWidth: true
                Layout.minimumWidth: 300
                model: root.fileFilters.map(root.shownFilter)
                currentIndexBinding: root.fileFilterIndex
                onActivated: function(index) {
                    root.fileFilterChosen = true
                    root.fileFilterIndex = index
                }
            }
            KwfText {
                objectName: "pathDialogPicked"
                horizontalAlignment: Text.AlignRight
                text: root.pickedFiles.length === 1 ? qsTr("1 file chosen")
                      : root.pickedFiles.length > 1 ? qsTr("%1 files chosen").arg(root.pickedFiles.length) : ""
                font: Theme.light16
            }
        }
        KwfText {
            objectName: "pathDialogProblem"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.dialogMarginSize
            Layout.rightMargin: Theme.dialogMarginSize
            visible: root.problem !== ""
            text: root.problem
            color: Theme.errorColor
            wrapMode: Text.Wrap
            font: Theme.light16
        }
        KwfDialogButtonRow {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.dialogMarginSize
            Layout.rightMargin: Theme.dialogMarginSize
            Layout.bottomMargin: Theme.dialogMarginSize
            leftButton.text: ButtonTexts.cancel()
            leftButton.objectName: "pathDialogCancel"
            rightButton.text: root.selectFolder || root.selectFiles ? qsTr("Open") : ButtonTexts.save()
            rightButton.objectName: "pathDialogAccept"
            rightButton.enabled: root.candidate.toString() !== ""
            onLeftButtonClicked: root.reject()
            onRightButtonClicked: root.accept()
            onEscapePressed: root.reject()
        }
    }
}
