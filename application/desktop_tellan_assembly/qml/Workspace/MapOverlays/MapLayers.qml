import QtQuick
import QtPositioning
import Tillora.MapView

// The picture of a map's selected layer (image and targeted-operation layers), placed on the map
// by its georeference.
MapItemGroup {
    id: root

    property var selectedLayer: null
    readonly property var imageData: selectedLayer && selectedLayer.mapImageData ? selectedLayer.mapImageData : null

    MapQuickItem {
        objectName: "selectedLayerImage"
        coordinate: root.imageData ? root.imageData.coordinate : QtPositioning.coordinate()
        zoomLevel: root.imageData ? root.imageData.zoomLevel : 0
        visible: root.imageData !== null && root.imageData.visible && root.imageData.imageSource !== ""
        sourceItem: Image {
            source: root.imageData ? root.imageData.imageSource : ""
            cache: false
            smooth: true
            transform: Matrix4x4 { matrix: root.imageData ? root.imageData.transform : Qt.matrix4x4() }
        }
    }
}
