import QtQuick
import QtQuick.Dialogs

// The destination of an export that writes into a folder: `chosen` carries the accepted folder.
FolderDialog {
    id: root
    objectName: "exportFolderDialog"

    signal chosen(url folder)

    title: qsTr("Select a destination folder")
    onAccepted: root.chosen(root.selectedFolder)
}
