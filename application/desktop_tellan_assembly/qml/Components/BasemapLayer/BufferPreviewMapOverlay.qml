import QtQuick
import Tillora.MapView
import com.kwarel.Common

// The capture outline of the basemap tool while the project is in its mode: the preview that the
// sidebar's controller hands to the back end, drawn as a dashed line (dash 8, gap 5, width 0.5).
MapItemGroup {
    id: root
    objectName: "basemapBufferPreviewOverlay"

    property var project: null
    readonly property var service: project && project.customProperties ? project.customProperties.basemapLayerService : null
    readonly property var backend: service ? service.basemapLayerBackend : null
    readonly property bool active: project !== null && project.projectState === ApplicationEnum.ProjectState.BASEMAP_LAYER
    readonly property var preview: active && backend ? backend.basemapBufferPreview : null

    Repeater {
        model: root.preview ? root.preview.geoPolygons : []
        delegate: MapPolygon {
            objectName: "basemapBufferPreviewOutline"
            path: modelData.perimeter
            color: "transparent"
            borderColor: "#ffffff"
            borderWidth: 0.5
            borderDashPattern: [8, 5]
        }
    }
}
