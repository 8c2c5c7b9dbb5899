import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import com.kwarel.CommonUI

SidebarPage {
    id: cameraPage
    objectName: "cameraParametersPage"
    title: qsTr("Camera parameters file")
    subPage: true
    readonly property var dashboard: appManager ? appManager.dashboard : null
    readonly property string path: dashboard && dashboard.cameraParametersFile.toString() !== ""
                                   ? decodeURIComponent(dashboard.cameraParametersFile.toString().replace("file://", "")) : ""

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
        nameFilters: FileExtensionHelper.anyCaseNameFilters([qsTr("XML files") + FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.XML),
                                                             qsTr("All files") + " (*)"])
        onAccepted: cameraPage.dashboard.validAndSetCameraParametersFile(selectedFile)
    }
    LearnMoreLink {
        url: cameraPage.appManager && cameraPage.appManager.product && cameraPage.appManager.product.cameraParametersFileKnowledgeBaseUrl
             ? cameraPage.appManager.product.cameraParametersFileKnowledgeBaseUrl.toString() : ""
    }
}
