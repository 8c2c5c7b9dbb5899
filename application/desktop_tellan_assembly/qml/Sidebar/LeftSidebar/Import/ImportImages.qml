import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KwfWidgets
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI
import com.kwarel.Tellan 1.0
import "../../../Workspace/Sidebar"
import "../../../Workspace/Dialogs"

// The import page: satellite data, drone images or a folder of them, a GeoTIFF map, or a layer
// captured from the basemap.
ProjectViewSidebarContent {
    id: root
    objectName: "importImagesPage"

    readonly property string tifAndJpgExtensions: FileExtensionHelper.asString(FileExtensionHelper.Extension.TIF_AND_JPG)
    readonly property string tifExtensions: FileExtensionHelper.asString(FileExtensionHelper.Extension.TIF)
    readonly property int itemMargin: Theme.sidebarMenuSideMargin
    readonly property var project: AppManager.currentProject
    readonly property var product: AppManager.product

    function productUrl(name) {
        return product && product[name] !== undefined ? String(product[name]) : ""
    }
    function setProjectState(state) {
        if (project)
            project.projectState = state
    }
    // What an accepted file dialog hands over: the mode and the chosen files or folder.
    function importUrls(mode, urls) {
        controller.import(mode, urls)
    }
    function openFileDialog(mode) {
        fileDialog.importMode = mode
        fileDialog.open()
    }

    headerTitle: qsTr("Import files")
    headerBack: function() { if (root.project) root.project.goToNextProjectState() }
    collapseButtonVisible: true

    ImportImagesController {
        id: controller
        objectName: "importImagesController"
        processingService: root.project && root.project.customProperties && root.project.customProperties.processing
                           ? root.project.customProperties.processing : null
        onAskToSetLayerType: layerTypeDialog.open()
    }

    ImportImagesFileDialog {
        id: fileDialog
        nameFilters: controller.getNameFilters(importMode)
        onImportAccepted: function(mode, urls) { root.importUrls(mode, urls) }
    }

    LayerTypeSelectionDialog {
        id: layerTypeDialog
        parent: Overlay.overlay
        onAccept: function(layerType) {
            controller.importGeoTiff(fileDialog.lastUrl, ApplicationEnum.LayerCreationType.IMPORT, layerType)
        }
        onCancel: controller.setLayerTypeCancelled()
    }

    component Separator: Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Theme.foregroundDarkerColor
    }
    component LearnMore: KwfText {
        property string url: ""
        Layout.leftMargin: root.itemMargin * 3
        text: "<a href=\"" + url + "\">" + LinkTexts.learnMore() + "</a>"
        textFormat: Text.RichText
        font: Theme.normal12
        color: Theme.primaryColor
        onLinkActivated: function(link) { Qt.openUrlExternally(link) }
    }

    ColumnLayout {
        width: parent.width
        spacing: root.itemMargin * 2

        Item { Layout.preferredHeight: root.itemMargin }

        ImportSourceHeader {
            Layout.leftMargin: root.itemMargin * 2 + 5
            headerText.text: qsTr("Satellite data") + noTr(":")
            headerIcon.source: "qrc:/images/satellite.svg"
            headerIcon.sourceSize: Qt.size(36, 36)
        }
        ImportImageButtonGrid {
            Layout.leftMargin: root.itemMargin * 3
            imageSource: "qrc:/images/download.svg"
            button.objectName: "satelliteDownloadButton"
            button.text: qsTr("Download")
            button.onClicked: root.setProjectState(ApplicationEnum.ProjectState.SATELLITE_IMPORT)
        }
        LearnMore { url: root.productUrl("satelliteImagesDemoLearnMoreUrl") }
        Separator {}

        ImportSourceHeader {
            Layout.leftMargin: root.itemMargin * 2 + 5
            headerText.text: qsTr("Captured by drone") + noTr(":")
            headerIcon.source: "qrc:/images/drone.svg"
            headerIcon.sourceSize: Qt.size(40, 40)
        }
        ImportImageButtonGrid {
            Layout.leftMargin: root.itemMargin * 3
            imageSource: "qrc:/images/image_multiple_outline.svg"
            button.objectName: "importImagesButton"
            button.text: qsTr("Images")
            button.onClicked: root.openFileDialog(ApplicationEnum.ImportImagesMode.IMAGES)
            text: root.tifAndJpgExtensions
        }
        ImportImageButtonGrid {
            Layout.leftMargin: root.itemMargin * 3
            imageSource: "qrc:/images/folder_outline.svg"
            button.objectName: "importFolderButton"
            button.text: qsTr("Folder")
            button.onClicked: root.openFileDialog(ApplicationEnum.ImportImagesMode.FOLDER)
            text: root.tifAndJpgExtensions
        }
        LearnMore { url: root.productUrl("imageImportLearnMoreUrl") }
        Separator {}

        ImportSourceHeader {
            Layout.leftMargin: root.itemMargin * 2 + 5
            headerText.text: qsTr("Other map") + noTr(":")
            headerIcon.source: "qrc:/images/orthomosaic.svg"
            headerIcon.sourceSize: Qt.size(30, 30)
        }
        ImportImageButtonGrid {
            Layout.leftMargin: root.itemMargin * 3
            button.objectName: "importGeoTiffButton"
            button.text: qsTr("GeoTIFF")
            button.onClicked: root.openFileDialog(ApplicationEnum.ImportImagesMode.GEO_TIFF)
            text: root.tifExtensions
        }
        Separator {}

        ImportSourceHeader {
            Layout.leftMargin: root.itemMargin * 2 + 5
            headerText.text: qsTr("From basemap") + noTr(":")
            headerIcon.source: "qrc:/images/map.svg"
            headerIcon.sourceSize: Qt.size(30, 30)
        }
        ImportImageButtonGrid {
            Layout.leftMargin: root.itemMargin * 3
            button.objectName: "basemapLayerButton"
            button.text: ButtonTexts.createLayer()
            button.onClicked: root.setProjectState(ApplicationEnum.ProjectState.BASEMAP_LAYER)
        }
        LearnMore { url: root.productUrl("createLayerFromBasemapLearnMoreUrl") }

        Item { Layout.fillHeight: true }
    }
}
