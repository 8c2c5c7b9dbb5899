import QtQuick
import QtQuick.Dialogs
import com.kwarel.Common
import com.kwarel.CommonUI
import "../../Sidebar/RightSidebar/Export"

// The dialog of the import page: several images, one folder or one GeoTIFF. Images and folders
// are chosen in the program's own path dialog (Ctrl+L types a path; a typed folder can be opened
// at once); the GeoTIFF in the platform's file dialog. The photos' folder never becomes the folder
// the export dialogs start in.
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
        else if (importMode === ApplicationEnum.ImportImagesMode.IMAGES)
            imagesDialog.open()
        else
            fileDialog.open()
    }

    ExportPathDialog {
        id: imagesDialog
        objectName: "importImagesDialog"
        title: qsTr("Select images")
        selectFiles: true
        remembersFolder: false
        fileFilters: FileExtensionHelper.anyCaseNameFilters(root.nameFilters)
        onAccepted: {
            root.lastUrl = selectedFiles.length > 0 ? selectedFiles[0] : ""
            root.importAccepted(ApplicationEnum.ImportImagesMode.IMAGES, selectedFiles)
        }
    }
    ExportFolderDialog {
        id: folderDialog
        objectName: "importFolderDialog"
        title: qsTr("Select a folder of images")
        remembersFolder: false
        onChosen: function(folder) {
            root.lastUrl = folder
            root.importAccepted(ApplicationEnum.ImportImagesMode.FOLDER, [folder])
        }
    }
    FileDialog {
        id: fileDialog
        title: qsTr("Select a GeoTIFF file")
        fileMode: FileDialog.OpenFile
        nameFilters: FileExtensionHelper.anyCaseNameFilters(root.nameFilters)
        onAccepted: {
            root.lastUrl = selectedFile
            root.importAccepted(root.importMode, [selectedFile])
        }
    }
}
