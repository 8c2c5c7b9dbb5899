import QtQuick

// The destination of an export that writes into a folder: `chosen` carries the accepted folder.
ExportPathDialog {
    id: root
    objectName: "exportFolderDialog"

    signal chosen(url folder)

    title: qsTr("Select a destination folder")
    selectFolder: true
    onAccepted: root.chosen(root.selectedFolder)
}
