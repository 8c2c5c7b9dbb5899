import QtQuick
import QtPositioning
import Theme
import Tillora.MapView
import com.kwarel.CommonUI

// The import states' overlay: one circle per capture event of the scan, coloured by its state,
// by selection and by the highlight polygon.
MapItemGroup {
    id: root
    objectName: "scanImagesMapOverlay"

    property var map: null
    property var project: null

    readonly property var processingService: project && project.customProperties && project.customProperties.processing
                                             ? project.customProperties.processing : null
    readonly property var scanImagesBackend: processingService ? processingService.scanImagesBackend : null
    readonly property var circles: scanImagesBackend ? scanImagesBackend.circleRenderBackend : null
    readonly property real mapZoom: map ? map.zoomLevel : 0

    // The circle centres are map pixels at the map's zoom level.
    onMapZoomChanged: if (circles) circles.recompute(mapZoom)
    onCirclesChanged: if (circles) circles.recompute(mapZoom)

    MapQuickItem {
        objectName: "captureEventCircles"
        visible: root.circles !== null
        coordinate: root.circles ? root.circles.origin : QtPositioning.coordinate()
        zoomLevel: root.mapZoom
        sourceItem: SGCaptureEventCircles {
            circleRenderBackend: root.circles
            borderColor: Theme.overlayForegroundLighterColor
            fillColor: Theme.primaryColor
            errorColor: Theme.errorColor
            highlightColor: Theme.overlayForegroundColor
        }
    }
}
