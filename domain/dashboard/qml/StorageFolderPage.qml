import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.kwarel.CommonUI
// The program's own folder picker (an empty folder can be opened; a folder is chosen by going into it).
import "qrc:/Sidebar/RightSidebar/Export"

SidebarPage {
    id: storagePage
    objectName: "storageFolderPage"
    title: qsTr("Data storage folder")
    subPage: true
    readonly property var settings: appManager ? appManager.settings : null

    Label {
        objectName: "storageFolderPath"
        Layout.fillWidth: true
        text: storagePage.settings ? Misc.toLocalPathSeparators(storagePage.settings.storageFolder) : ""
        wrapMode: Text.WrapAnywhere
    }
    SidebarRow {
        objectName: "chooseStorageFolderRow"
        text: qsTr("Choose folder")
        rightText: qsTr("Select")
        onClicked: folderDialog.open()
    }
    Label {
        Layout.fillWidth: true
        visible: storagePage.settings ? !storagePage.settings.validStorageFolder : false
        objectName: "storageSpaceWarning"
        text: FileDialogTexts.potentiallyNotEnoughDiskSpaceInFolder()
        color: "#c07000"
        wrapMode: Text.WordWrap
    }
    Label {
        Layout.fillWidth: true
        text: qsTr("Changing your data storage folder will not move existing projects to the new location.")
        wrapMode: Text.WordWrap
    }
    ExportFolderDialog {
        id: folderDialog
        objectName: "storageFolderDialog"
        // It opens in the storage folder, and the folder chosen is no export's destination.
        remembersFolder: false
        title: qsTr("Select the data storage folder")
        currentFolder: storagePage.settings ? storagePage.settings.storageFolder : ""
        onChosen: function(folder) { storagePage.settings.setStorageFolder(folder) }
    }
}
