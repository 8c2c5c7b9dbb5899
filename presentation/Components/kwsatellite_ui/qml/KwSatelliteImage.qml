import QtQuick
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.KwSatellite

// The preview of the date under inspection: its picture and colour map go to the workspace's map
// image item, which draws them on the map, and its caption sits at the top of the map while the
// project has a selected boundary.
Item {
    id: root

    required property var map
    required property PreviewModel satelliteModel
    readonly property var previewImage: satelliteModel ? satelliteModel.previewImage : null
    readonly property var imageData: previewImage ? previewImage.imageData : null
    readonly property var colorMapData: previewImage ? previewImage.colorMapData : null
    readonly property var project: AppManager.currentProject
    readonly property bool boundarySelected: project && project.boundaryModel ? !!project.boundaryModel.selectedItem : false
    property var mapImage: null

    // The map places its items only among its own children and those of its item groups, so the
    // image item joins the group this item sits in, below the group's other items.
    Component.onCompleted: {
        if (!root.parent)
            return
        const component = Qt.createComponent("qrc:/Workspace/MapOverlays/MapImage.qml")
        if (component.status !== Component.Ready)
            return
        const image = component.createObject(root.parent, { objectName: "satellitePreviewMapImage", z: -1 })
        if (!image)
            return
        // Bound here, not among the initial properties: those would store the functions themselves
        // in the item's untyped properties.
        image.map = Qt.binding(() => root.map)
        image.mapImageData = Qt.binding(() => root.imageData)
        image.colorMapData = Qt.binding(() => root.colorMapData)
        root.mapImage = image
    }
    Component.onDestruction: {
        if (root.mapImage)
            root.mapImage.destroy()
    }

    KwfLabelText {
        objectName: "satelliteImageCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 7
        visible: root.boundarySelected && root.satelliteModel !== null && root.satelliteModel.overlayImagePath !== ""
        labelText: root.satelliteModel ? root.satelliteModel.overlayImageLabel : ""
    }
}
