import QtQuick
import QtQml.Models
import Theme
import Tillora.MapView
import com.kwarel.Common
import "MapOverlays"
import "Workspace/MapOverlays"
import "Components/PlantCounting"
import "Components/BasemapLayer"
import "Components/DidarAdar" as MagicTool

// What is drawn over one map, in stacking order: the field boundaries, the annotations, the
// segmentation tool, the operation layer's zones, the magic tool's and plant counting's marks, the
// basemap layer's border and capture outline, the state overlay that the map overlay controller
// names for the workspace state, the status message and, on the left map while the snapshot
// export publishes its area, the snapshot frame.
MapItemGroup {
    id: root
    objectName: "mapsOverlay"

    property var project: null
    property var map: null
    property int mapPosition: ApplicationEnum.MapPosition.LEFT
    property var selectedLayer: null

    readonly property var overlayController: project ? project.mapOverlayController : null
    readonly property var statusBackend: AppManager.statusMessageWindowBackend

    width: map ? map.width : 0
    height: map ? map.height : 0

    BoundariesMapOverlay {
        objectName: "boundariesOverlay"
        project: root.project
        map: root.map
        mapPosition: root.mapPosition
        visible: !root.overlayController || root.overlayController.boundariesVisible
    }

    // How the annotations of this map's layer are shown. The annotation back end serves the
    // selected layer (and shows its annotations while they are being edited); another layer (the
    // right map's) is shown as the layer list says.
    readonly property var annotationBackend: project ? project.annotationBackend : null
    readonly property bool layerOfBackend: !!project && !!selectedLayer && project.selectedLayer === selectedLayer
    Instantiator {
        id: layerAnnotationStates
        model: root.project && !root.layerOfBackend ? root.project.layersModel : null
        delegate: QtObject {
            readonly property var layerId: model.id
            readonly property bool shown: model.annotationsVisible
        }
    }
    function otherLayerDisplayState() {
        for (let i = 0; i < layerAnnotationStates.count; ++i) {
            const state = layerAnnotationStates.objectAt(i)
            if (state && selectedLayer && String(state.layerId) === String(selectedLayer.id))
                return state.shown ? ApplicationEnum.AnnotationDisplayState.VISIBLE
                                   : ApplicationEnum.AnnotationDisplayState.INVISIBLE
        }
        return ApplicationEnum.AnnotationDisplayState.INVISIBLE
    }

    // The annotations of the map's selected layer, while the map overlay shows them.
    AnnotationEditMapOverlay {
        objectName: "annotationsOverlay"
        visible: !root.overlayController || root.overlayController.annotationsForcedVisible
                 || root.overlayController.annotationsVisible
        annotationModel: root.selectedLayer && root.selectedLayer.annotationModel ? root.selectedLayer.annotationModel : null
        displayState: root.layerOfBackend && root.annotationBackend ? root.annotationBackend.annotationDisplayState
                                                                    : root.otherLayerDisplayState()
        project: root.project
        map: root.map
        mapPosition: root.mapPosition
    }

    // The segmentation tool on the main map: the shape outlined by clicks, its prompts and tool bar.
    Loader {
        objectName: "segmentationOverlayLoader"
        active: root.mapPosition === ApplicationEnum.MapPosition.LEFT && root.project !== null
        sourceComponent: SegmentationMapOverlay {
            project: root.project
            map: root.map
        }
    }

    // The zones, grid lines and editing palette of an operation layer shown on this map.
    // The part of the map's bottom that an overlay's own controls take: the state overlay's (the
    // satellite panel) where it publishes one, else the operation layer's palette.
    property rect stateControlsArea: Qt.rect(0, 0, 0, 0)
    readonly property rect bottomControlsArea: stateControlsArea.width > 0 ? stateControlsArea : tops.paletteArea
    TOpsOverlays {
        id: tops
        map: root.map
        project: root.project
        mapPosition: root.mapPosition
    }

    // The magic tool's grid, predicted cells and marks (empty outside the tool).
    MagicTool.DidarAdarMapOverlays {
        map: root.map
    }

    // Plant counting's labels and prediction circles (empty outside the tool).
    PlantCountingMapOverlays {
        map: root.map
    }

    // The border of a basemap layer while it is the map's selected layer and its border is shown:
    // a dashed outline (dash 8, gap 5, width 3) of the area the layer covers.
    Repeater {
        id: basemapBorder
        objectName: "basemapLayerBorder"
        readonly property var shownLayer: root.selectedLayer && root.selectedLayer.borderVisible === true ? root.selectedLayer : null
        // The layer outlines its image on the first read and then announces the outline: read
        // when the layer or its outline change, not in a binding.
        property var boundary: null
        function readBoundary() { boundary = shownLayer ? shownLayer.boundaryGeometryItem : null }
        onShownLayerChanged: readBoundary()
        Component.onCompleted: readBoundary()
        Connections {
            target: basemapBorder.shownLayer
            ignoreUnknownSignals: true
            function onBoundaryGeometryItemChanged() { basemapBorder.readBoundary() }
        }
        model: boundary ? boundary.geoPolygons : []
        delegate: MapPolygon {
            required property var modelData
            objectName: "basemapLayerBorderOutline"
            path: modelData.perimeter
            color: "transparent"
            borderColor: "#ffffff"
            borderWidth: 3
            borderDashPattern: [8, 5]
        }
    }

    // The basemap tool's capture outline (empty outside the tool).
    BufferPreviewMapOverlay {
        project: root.project
    }

    // The state overlay's items are placed on the map like the map's own: the loaded item is
    // handed to this group.
    MapItemGroup {
        id: stateOverlayHost
        objectName: "stateOverlayHost"
        width: root.width
        height: root.height
    }
    Loader {
        id: stateOverlay
        objectName: "stateOverlayLoader"
        source: root.overlayController ? root.overlayController.overlayPath : ""
        onLoaded: {
            item.parent = stateOverlayHost
            if (item.hasOwnProperty("map"))
                item.map = root.map
            if (item.hasOwnProperty("project"))
                item.project = root.project
            const loaded = item
            root.stateControlsArea = loaded.bottomControlsArea !== undefined
                                     ? Qt.binding(function() { return loaded.bottomControlsArea }) : Qt.rect(0, 0, 0, 0)
        }
        onItemChanged: if (!item) root.stateControlsArea = Qt.rect(0, 0, 0, 0)
    }

    // The status message, 30 px above the bottom, centred.
    Loader {
        id: statusMessage
        objectName: "statusMessageLoader"
        active: root.statusBackend !== null && root.statusBackend.visible === true
        source: root.overlayController ? root.overlayController.statusMessagePath : ""
        x: (root.width - width) / 2
        y: root.height - height - 30
    }

    // The snapshot frame while the snapshot export page publishes its area; it writes the frame's
    // corners back to the area.
    Loader {
        id: snapshotFrame
        objectName: "snapshotFrameLoader"
        readonly property var area: root.project && root.project.customProperties
                                    ? root.project.customProperties.snapshotArea : undefined
        active: root.mapPosition === ApplicationEnum.MapPosition.LEFT && !!area
        width: root.width
        height: root.height
        sourceComponent: ExportSnapshotPreview {
            objectName: "snapshotFrame"
            map: root.map
            snapshotArea: snapshotFrame.area
        }
    }
}
