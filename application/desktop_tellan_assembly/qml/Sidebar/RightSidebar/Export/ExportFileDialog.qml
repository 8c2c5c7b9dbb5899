import QtQuick
import com.kwarel.CommonUI

// The save dialog of an export that writes one file: its name filter and default suffix are those
// of `kind` (a FileExtensionHelper extension); `chosen` carries the accepted file.
ExportPathDialog {
    id: root
    objectName: "exportFileDialog"

    signal chosen(url file)

    title: qsTr("Export as")
    onAccepted: root.chosen(root.selectedFile)
}
