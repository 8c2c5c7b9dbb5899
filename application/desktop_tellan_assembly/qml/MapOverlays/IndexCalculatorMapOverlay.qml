import QtQuick
import Tillora.MapView
import "../Workspace/MapOverlays"

// The custom index calculator's overlay: the preview of the formula over the source layer, placed
// by the source's georeference and coloured through the preview's colour table.
MapItemGroup {
    id: root
    objectName: "IndexCalculatorMapOverlay"

    property var map: null
    property var project: null

    readonly property var indexes: project && project.customProperties ? project.customProperties.indexes : null
    readonly property var backend: indexes ? indexes.indexCalculatorBackend : null

    MapImage {
        objectName: "indexPreviewImage"
        map: root.map
        mapImageData: root.backend ? root.backend.previewMapImageData : null
        colorMapData: root.backend ? root.backend.previewColorMapData : null
        visible: shown && coloured
    }
}
