import QtQuick
import com.kwarel.CommonUI
import "../../Sidebar/RightSidebar/Export"

// The workspace's file dialog for imports: one existing file of the kinds `nameFilters` names,
// picked in the program's own path dialog. It opens where files of its `openKind` were last opened
// (the boundary import shares "shapes"), or without a kind in the last import folder (else the
// home folder); with `updateLastFileImportPath` the folder of an accepted file becomes the last
// import folder.
Item {
    id: root

    property string title: ""
    property var nameFilters: []
    property bool updateLastFileImportPath: false
    property string openKind: ""

    signal accepted(url fileUrl)

    function open() {
        if (openKind === "" && AppManager.settings && String(AppManager.settings.lastFileImportPath) !== "")
            dialog.currentFolder = AppManager.settings.lastFileImportPath
        dialog.open()
    }

    ExportPathDialog {
        id: dialog
        objectName: "importFilePathDialog"
        title: root.title
        selectFiles: true
        oneFile: true
        remembersFolder: false
        openKind: root.openKind
        // The path dialog lists names in any letter case: a "FIELD.SHP" written by another
        // program is listed and can be imported.
        fileFilters: root.nameFilters
        onAccepted: {
            if (selectedFiles.length === 0)
                return
            if (root.updateLastFileImportPath && AppManager.settings)
                AppManager.settings.lastFileImportPath = currentFolder
            root.accepted(selectedFiles[0])
        }
    }
}
