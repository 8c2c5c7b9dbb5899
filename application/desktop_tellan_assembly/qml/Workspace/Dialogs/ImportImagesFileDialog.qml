import QtQuick
import com.kwarel.Common
import com.kwarel.CommonUI
import "../../Sidebar/RightSidebar/Export"

// The dialog of the import page: several images, one folder or one GeoTIFF, each chosen in the
// program's own path dialog, its path field showing the folder (Ctrl+L types a path; a typed
// folder can be opened at once). Photos and their folders start where photos were last picked,
// a GeoTIFF where one was last picked (else in the home folder); neither becomes the folder the
// export dialogs start in.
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
        openKind: "photos"
        fileFilters: root.nameFilters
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
        openKind: "photos"
        onChosen: function(folder) {
            root.lastUrl = folder
            root.importAccepted(ApplicationEnum.ImportImagesMode.FOLDER, [folder])
        }
    }
    ExportPathDialog {
        id: fileDialog
        objectName: "importGeoTiffDialog"
        title: qsTr("Select a GeoTIFF file")
        selectFiles: true
        oneFile: true
        remembersFolder: false
        openKind: "geotiff"
        fileFilters: root.nameFilters
        onAccepted: {
            if (selectedFiles.length === 0)
                return
            root.lastUrl = selectedFiles[0]
            root.importAccepted(root.importMode, [selectedFiles[0]])
        }
    }
}
