import QtQuick
import QtQuick.Dialogs
import com.kwarel.Common
import com.kwarel.CommonUI
import "../../TellanHelpers.js" as Helpers

// The platform dialog of the import page: several images, one folder or one GeoTIFF.
Item {
    id: root

    property int importMode: ApplicationEnum.ImportImagesMode.INVALID
    property var nameFilters: []
    // The single file or folder last accepted (a GeoTIFF's layer type may be asked afterwards).
    property url lastUrl

    signal importAccepted(int mode, var urls)

    function open() {
        if (importMode === ApplicationEnum.ImportImagesMode.FOLDER)
            folderDialog.open()
        else
            fileDialog.open()
    }

    FileDialog {
        id: fileDialog
        title: root.importMode === ApplicationEnum.ImportImagesMode.GEO_TIFF ? qsTr("Select a GeoTIFF file") : qsTr("Select images")
        fileMode: root.importMode === ApplicationEnum.ImportImagesMode.IMAGES ? FileDialog.OpenFiles : FileDialog.OpenFile
        nameFilters: FileExtensionHelper.anyCaseNameFilters(root.nameFilters)
        onAccepted: {
            if (root.importMode === ApplicationEnum.ImportImagesMode.IMAGES) {
                root.lastUrl = selectedFiles.length > 0 ? selectedFiles[0] : ""
                root.importAccepted(root.importMode, selectedFiles)
            } else {
                root.lastUrl = selectedFile
                root.importAccepted(root.importMode, [selectedFile])
            }
        }
    }
    FolderDialog {
        id: folderDialog
        title: qsTr("Select a folder of images")
        onAccepted: {
            root.lastUrl = selectedFolder
            root.importAccepted(root.importMode, [selectedFolder])
        }
    }
}
