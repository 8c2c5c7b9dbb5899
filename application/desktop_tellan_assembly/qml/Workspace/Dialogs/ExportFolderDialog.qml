import QtQuick
import "../../Sidebar/RightSidebar/Export" as Export

// The folder dialog the overlay controller shows (FILE_DIALOG): the chosen folder, or an empty
// address when the dialog is dismissed, answers the request that waits for it, once.
Export.ExportFolderDialog {
    id: root
    property bool answered: false
    function answer(folder) {
        if (answered)
            return
        answered = true
        if (AppManager.overlayController)
            AppManager.overlayController.sendFileDialogResponse(folder)
    }
    onChosen: (folder) => root.answer(folder)
    onRejected: root.answer("")
    onClosed: root.answer("")
}
