import QtQuick
import QtQuick.Dialogs
import com.kwarel.CommonUI

// The save dialog of an export that writes one file: its name filter and default suffix are those
// of `kind` (a FileExtensionHelper extension); `chosen` carries the accepted file.
FileDialog {
    id: root
    objectName: "exportFileDialog"

    property int kind: FileExtensionHelper.INVALID
    property string kindName: ""

    signal chosen(url file)

    title: qsTr("Export as")
    fileMode: FileDialog.SaveFile
    nameFilters: kind === FileExtensionHelper.INVALID ? [] : [kindName + FileExtensionHelper.fileDialogNameFilter(kind)]
    defaultSuffix: kind === FileExtensionHelper.INVALID ? "" : FileExtensionHelper.defaultSuffix(kind)
    onAccepted: root.chosen(root.selectedFile)
}
