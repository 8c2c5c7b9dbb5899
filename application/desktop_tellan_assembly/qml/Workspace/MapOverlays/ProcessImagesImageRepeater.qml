import QtQuick

// The pictures of a running processing, one map image per row of the back end's model, each
// placed where its capture lies.
Repeater {
    id: root

    property var processImagesBackend: null

    model: processImagesBackend ? processImagesBackend.processImagesModel : null
    delegate: MapImage {
        objectName: "processingPreview"
        mapImageData: model.mapImageData
    }
}
