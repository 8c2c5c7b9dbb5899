import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../../../../Workspace/Sidebar"
import com.kwarel.CommonUI

// Share to the cloud: one orthomosaic, surface model and index layer of one coordinate system,
// the annotations of one of them, the scale and the cloud project's name; the link to the shared
// project when the upload has ended.
ProjectViewSidebarContent {
    id: root
    objectName: "shareToCloudPage"

    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4
    readonly property bool nameValid: nameField.text.trim().length > 0 && nameField.text.length <= 100
                                      && !/[\/\\]/.test(nameField.text)
    readonly property bool anyLayer: controller.orthoLayersIndex > 0 || controller.dsmLayersIndex > 0
                                     || controller.indexLayersIndex > 0
    property url sharedLink: ""
    // Without a cloud host (local use) every share could only fail after the user had chosen
    // everything, with no word of why: the page says so at once and offers nothing.
    readonly property bool cloudConfigured: AppManager && AppManager.cloudConfigured !== undefined
                                            ? AppManager.cloudConfigured : true

    headerTitle: qsTr("Share to cloud")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.SHARE_MENU) }

    ShareToCloudController {
        id: controller
        objectName: "shareToCloudController"
        apiProvider: AppManager ? AppManager.apiProvider : null
        authProvider: AppManager ? AppManager.authProvider : null
        loginController: AppManager ? AppManager.loginController : null
        onUploadFinished: function(link) { root.sharedLink = link; linkDialog.open() }
    }

    Column {
        width: parent.width
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 10
        enabled: controller.isOnline && root.cloudConfigured

        Text {
            objectName: "shareToCloudNotConfigured"
            width: root.contentWidth
            visible: !root.cloudConfigured
            wrapMode: Text.WordWrap
            text: qsTr("No cloud is configured for this installation, so projects cannot be shared.")
            font: Theme.light12
            color: Theme.inactiveColor
        }
        Text {
            objectName: "shareToCloudOffline"
            width: root.contentWidth
            visible: root.cloudConfigured && !controller.isOnline
            wrapMode: Text.WordWrap
            text: qsTr("No internet connection.")
            font: Theme.light12
            color: Theme.inactiveColor
        }

        Repeater {
            model: [
                { title: LayerTypeTexts.orthomosaic(), list: controller.orthoLayers, row: controller.orthoLayersIndex,
                  type: ApplicationEnum.ImageLayerType.ORTHOMOSAIC, name: "Ortho" },
                { title: qsTr("Surface model (DSM)"), list: controller.dsmLayers, row: controller.dsmLayersIndex,
                  type: ApplicationEnum.ImageLayerType.DSM, name: "Dsm" },
                { title: qsTr("Index layer"), list: controller.indexLayers, row: controller.indexLayersIndex,
                  type: ApplicationEnum.ImageLayerType.INDEX, name: "Index" }
            ]
            delegate: Column {
                required property var modelData
                spacing: 4
                Text {
                    text: modelData.title
                    font: Theme.bold13
                    color: Theme.foregroundColor
                }
                ComboBox {
                    objectName: "shareToCloud" + modelData.name + "Box"
                    width: root.contentWidth
                    model: modelData.list
                    textRole: "name"
                    currentIndex: modelData.row
                    onActivated: function(row) { controller.setSelectedLayer(modelData.list, row, modelData.type) }
                }
            }
        }

        Column {
            spacing: 4
            Text {
                text: qsTr("Annotations of")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            ComboBox {
                objectName: "shareToCloudAnnotationBox"
                width: root.contentWidth
                model: controller.selectedLayersForAnnotation
                textRole: "name"
                currentIndex: controller.annotationLayerIndex
                onActivated: function(row) { controller.setSelectedLayerForAnnotation(row) }
            }
        }
        Repeater {
            model: [controller.containsAnnotationHoles, controller.containsTooBigAnnotation,
                    controller.splitMultiShsapes, controller.multiShapeAttachments, controller.multipleAttachments]
            delegate: Rectangle {
                required property string modelData
                visible: modelData.length > 0
                width: root.contentWidth
                height: visible ? warning.implicitHeight + 12 : 0
                radius: 4
                color: "#33FFB300"
                border.color: "#FFB300"
                Text {
                    id: warning
                    anchors.fill: parent
                    anchors.margins: 6
                    wrapMode: Text.WordWrap
                    text: parent.modelData
                    font: Theme.light12
                    color: Theme.foregroundColor
                }
            }
        }

        Text {
            text: qsTr("Scale")
            font: Theme.bold13
            color: Theme.foregroundColor
        }
        Row {
            spacing: 8
            Repeater {
                model: [{ label: "25%", value: 0 }, { label: "50%", value: 1 }, { label: "100%", value: 2 }]
                delegate: RadioButton {
                    required property var modelData
                    objectName: "shareToCloudScale" + modelData.label
                    text: modelData.label
                    font: Theme.normal12
                    palette.windowText: Theme.foregroundColor
                    checked: controller.scale === modelData.value
                    onToggled: if (checked) controller.scale = modelData.value
                }
            }
        }
        Text {
            objectName: "shareToCloudSize"
            text: qsTr("Upload size (approx.):") + " " + (controller.estimatedFileSize / 1048576).toFixed(1) + " MB"
            font: Theme.normal12
            color: Theme.foregroundColor
        }

        Text {
            text: qsTr("Cloud project name")
            font: Theme.bold13
            color: Theme.foregroundColor
        }
        TextField {
            id: nameField
            objectName: "shareToCloudName"
            width: root.contentWidth
            text: controller.projectName
            maximumLength: 100
            font: Theme.normal12
            onEditingFinished: controller.projectName = text.trim()
        }

        Button {
            objectName: "shareToCloudUpload"
            width: root.contentWidth
            text: qsTr("Upload")
            enabled: controller.isOnline && root.nameValid && root.anyLayer
            onClicked: {
                controller.projectName = nameField.text.trim()
                controller.showTermsAndUpload()
            }
        }
    }

    Dialog {
        id: linkDialog
        objectName: "shareToCloudLinkDialog"
        title: qsTr("Upload finished")
        modal: true
        anchors.centerIn: parent
        standardButtons: Dialog.Close
        Button {
            objectName: "shareToCloudOpenLink"
            text: qsTr("Open in the cloud")
            enabled: root.sharedLink.toString().length > 0
            onClicked: Qt.openUrlExternally(root.sharedLink)
        }
    }
}
