import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.kwarel.Common
import "../Common"

// The opt-in to share marked examples: what is sent, OK to agree, Cancel to decline.
Dialog {
    id: root
    objectName: "duzuzUvoConsentDialog"
    readonly property var service: AppManager.currentProject && AppManager.currentProject.customProperties
                                   ? AppManager.currentProject.customProperties.plantCountingService : null
    readonly property var backend: service ? service.plantCountingBackend : null
    readonly property string company: AppManager.product ? AppManager.product.companyName : ""

    width: 650
    modal: true
    title: qsTr("Learn from my data")
    header: LightBulbTitle {
        leftPadding: root.leftPadding
        topPadding: root.topPadding
        text: root.title
    }
    standardButtons: Dialog.Ok | Dialog.Cancel

    ScrollView {
        implicitHeight: Math.min(300, message.implicitHeight)
        width: parent.width
        Text {
            id: message
            width: root.availableWidth
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: "white"
            text: qsTr("This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:").arg(root.company)
                  + "<ul>"
                  + [qsTr("Geolocated image data"), qsTr("Geolocation and size of marked examples"),
                     qsTr("Marked as count or ignore"), qsTr("Name of the layer"), qsTr("Size of the layer (area)"),
                     qsTr("Acquisition time of the layer (original image capture time)"),
                     qsTr("Crop type, crop, growth stage, and text entered for \"notes\""),
                     qsTr("Name of the created result"), qsTr("Name of the project"),
                     qsTr("%1 user account number").arg(root.company)].map(function(t) { return "<li>" + t + "</li>" }).join("")
                  + "</ul>"
        }
    }
    onAccepted: {
        if (root.backend) {
            root.backend.updateOptInData()
            root.backend.duzuzUvoEnabled = true
        }
    }
    onRejected: if (root.backend) root.backend.duzuzUvoEnabled = false
}
