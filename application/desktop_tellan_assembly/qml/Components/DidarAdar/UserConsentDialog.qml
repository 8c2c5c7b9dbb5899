import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.kwarel.Common

// The opt-in to contribute the marked cells of magic tool runs: what is sent, OK to agree,
// Cancel (or Escape) to decline.
Dialog {
    id: root
    objectName: "didarAdarUserConsentDialog"
    readonly property var service: AppManager.currentProject && AppManager.currentProject.customProperties
                                   ? AppManager.currentProject.customProperties.didarAdarService : null
    readonly property var backend: service ? service.didarAdarBackend : null
    readonly property string company: AppManager.product ? AppManager.product.companyName : ""

    width: 650
    modal: true
    title: qsTr("Learn from my data")
    standardButtons: Dialog.Ok | Dialog.Cancel

    ScrollView {
        implicitHeight: message.implicitHeight
        width: parent.width
        Text {
            id: message
            width: root.availableWidth
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: "white"
            text: qsTr("This option will send the data of the cells you marked as \"wanted\" or \"not wanted\" to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:").arg(root.company)
                  + "<ul>"
                  + [qsTr("Image data"), qsTr("Labeled as \"wanted\" or \"not wanted\""),
                     qsTr("Position and shape of the cell on the earth"), qsTr("Name of the layer the grid was created on"),
                     qsTr("Size of the layer (area)"), qsTr("Acquisition time of the layer (original image capture time)"),
                     qsTr("Name of the created result"), qsTr("Name of the project"),
                     qsTr("%1 user account number").arg(root.company),
                     qsTr("Text entered for \"What to select\"")].map(function(t) { return "<li>" + t + "</li>" }).join("")
                  + "</ul>"
        }
    }
    onAccepted: {
        if (root.backend) {
            root.backend.updateOptInData()
            root.backend.vadiDuraEnabled = true
        }
    }
    onRejected: if (root.backend) root.backend.vadiDuraEnabled = false
}
