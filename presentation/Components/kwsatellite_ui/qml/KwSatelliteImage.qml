import QtQuick
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.KwSatellite

// The preview of the date under inspection: its picture and colour map, which the map's image
// item draws, and its caption at the top of the map while the project has a selected boundary.
Item {
    id: root

    required property var map
    required property PreviewModel satelliteModel
    readonly property var previewImage: satelliteModel ? satelliteModel.previewImage : null
    readonly property var imageData: previewImage ? previewImage.imageData : null
    readonly property var colorMapData: previewImage ? previewImage.colorMapData : null
    readonly property var project: AppManager.currentProject
    readonly property bool boundarySelected: project && project.boundaryModel ? !!project.boundaryModel.selectedItem : false

    KwfLabelText {
        objectName: "satelliteImageCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 7
        visible: root.boundarySelected && root.satelliteModel !== null && root.satelliteModel.overlayImagePath !== ""
        labelText: root.satelliteModel ? root.satelliteModel.overlayImageLabel : ""
    }
}
