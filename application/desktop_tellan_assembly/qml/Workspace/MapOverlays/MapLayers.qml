import QtQuick
import QtPositioning
import Tillora.MapView
import com.kwarel.Common

// The pictures of a map's layers (image and targeted-operation layers), placed on the map by their
// georeference: the selected layer on top and, on the main map, under it every other layer of the
// list that is shown on the map, an upper row of the list over a lower one. A layer drawn less
// than opaque shows the layers under it.
MapItemGroup {
    id: root

    property var selectedLayer: null
    // The project's layer list, whose other shown layers are drawn under the selected one; null
    // draws the selected layer alone.
    property var layersModel: null
    // The layer selected on the other map, which that map draws.
    property var otherMapLayer: null

    component LayerPicture: MapQuickItem {
        id: picture
        property var imageData: null
        coordinate: imageData ? imageData.coordinate : QtPositioning.coordinate()
        zoomLevel: imageData ? imageData.zoomLevel : 0
        visible: imageData !== null && imageData !== undefined && imageData.visible && imageData.shownByUser
                 && imageData.imageSource !== ""
        opacity: imageData ? imageData.opacity : 1
        sourceItem: Image {
            source: picture.imageData ? picture.imageData.imageSource : ""
            cache: false
            smooth: true
            transform: Matrix4x4 { matrix: picture.imageData ? picture.imageData.transform : Qt.matrix4x4() }
        }
    }

    Repeater {
        model: root.layersModel
        delegate: LayerPicture {
            objectName: "shownLayerImage"
            readonly property bool other: !root.selectedLayer || String(model.id) !== String(root.selectedLayer.id)
            readonly property bool onOtherMap: !!root.otherMapLayer && String(model.id) === String(root.otherMapLayer.id)
            imageData: other && !onOtherMap && !model.isProcessing && model.dataItemAvailable
                       && model.imageLayerType !== ApplicationEnum.ImageLayerType.EMPTY && model.mapImageData
                       ? model.mapImageData : null
            // Under the selected layer (z 0); the first row of the list nearest to it.
            z: -1 - index / 1000
        }
    }

    LayerPicture {
        objectName: "selectedLayerImage"
        imageData: root.selectedLayer && root.selectedLayer.mapImageData ? root.selectedLayer.mapImageData : null
    }
}
