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

    ProcessImagesImageRepeater {
        processImagesBackend: root.processImagesBackend
    }
}
