import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import com.kwarel.CommonUI
import com.kwarel.ExportPaths

SidebarPage {
    id: cameraPage
    objectName: "cameraParametersPage"
    title: qsTr("Camera parameters file")
    subPage: true
    readonly property var dashboard: appManager ? appManager.dashboard : null
    readonly property url file: dashboard ? dashboard.cameraParametersFile : ""
    // Shown with the platform's separators.
    readonly property string path: file.toString() !== "" ? Misc.toLocalPathSeparators(file) : ""

    Label {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Specify a file containing camera parameters to be used during processing.\n\nPlease refer to the Knowledge Base for the format of the file.")
    }
    Label { text: qsTr("Currently linked file"); font.bold: true; Layout.topMargin: 12 }
    Label {
        objectName: "linkedFile"
        Layout.fillWidth: true
        wrapMode: Text.WrapAnywhere
        text: cameraPage.path !== "" ? cameraPage.path : qsTr("No file specified.")
    }
    Button {
        text: cameraPage.path !== "" ? qsTr("Remove") : qsTr("Select file")
        onClicked: {
            if (cameraPage.path !== "")
                cameraPage.dashboard.cameraParametersFile = ""
            else
                fileDialog.open()
        }
    }
    FileDialog {
        id: fileDialog
        // In the folder of the linked file, or in the home folder.
        currentFolder: {
            const linked = cameraPage.file.toString()
            return linked !== "" ? linked.substring(0, linked.lastIndexOf("/"))
                                 : paths.homeFolder()
        }
        nameFilters: paths.anyCaseNameFilters([qsTr("XML files") + FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.XML),
                                                             qsTr("All files") + " (*)"])
        onAccepted: cameraPage.dashboard.validAndSetCameraParametersFile(selectedFile)
    }
    ExportPathResolver { id: paths }
    LearnMoreLink {
        url: cameraPage.appManager && cameraPage.appManager.product && cameraPage.appManager.product.cameraParametersFileKnowledgeBaseUrl
             ? cameraPage.appManager.product.cameraParametersFileKnowledgeBaseUrl.toString() : ""
    }
}
