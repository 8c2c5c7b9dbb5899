import QtQuick
import QtPositioning
import Tillora.MapView

// The default state's overlay: the pictures of a running processing, each where its capture lies.
MapItemGroup {
    id: root
    objectName: "defaultMapOverlay"

    property var map: null
    property var project: null

    readonly property var processingService: project && project.customProperties && project.customProperties.processing
                                             ? project.customProperties.processing : null
    readonly property var processImagesBackend: processingService ? processingService.processImagesBackend : null

    Repeater {
        model: root.processImagesBackend ? root.processImagesBackend.processImagesModel : null
        delegate: MapQuickItem {
            objectName: "processingPreview"
            readonly property var imageData: model.mapImageData
            coordinate: imageData ? imageData.coordinate : QtPositioning.coordinate()
            zoomLevel: imageData ? imageData.zoomLevel : 0
            visible: imageData !== null && imageData !== undefined && imageData.visible
            sourceItem: Image {
                source: imageData ? imageData.imageSource : ""
                cache: false
                transform: Matrix4x4 { matrix: imageData ? imageData.transform : Qt.matrix4x4() }
            }
        }
    }
}
