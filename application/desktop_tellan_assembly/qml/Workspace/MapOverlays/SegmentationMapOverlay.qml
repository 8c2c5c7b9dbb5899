import QtQuick
import QtPositioning
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI 1.0 as CommonUI
import com.kwarel.GeometryWidgets 1.0
import Workspace.MapOverlays.SAM 1.0

// The segmentation tool over the map while an annotation, a boundary or an obstacle is outlined
// with it: the first click on the map starts the shape, the editing controller then turns clicks
// and keys into prompts, the overlay shows the model's status and the prompts, the markers the
// segmented polygons, and the tool bar accepts or cancels the shape.
Item {
    id: root
    objectName: "segmentationOverlay"

    property var project: null
    property var map: null

    SegmentationToolState {
        id: tool
        project: root.project
    }
    readonly property var annotationBackend: tool.annotationBackend
    readonly property var boundaryBackend: tool.boundaryBackend
    readonly property bool annotating: tool.annotating
    readonly property bool outliningBoundary: tool.outliningBoundary
    readonly property bool active: tool.active

    // The shape being outlined; null until the first click has made it.
    readonly property var editedItem: {
        if (annotating && annotationBackend.editableAnnotation)
            return annotationBackend.editableAnnotation.geometry
        if (outliningBoundary && boundaryBackend.editableBoundary)
            return boundaryBackend.editableBoundary.geometry
        return null
    }
    readonly property color shapeColor: {
        if (annotating && annotationBackend.editableAnnotation)
            return annotationBackend.editableAnnotation.color
        // Boundaries and obstacles of the boundary layer are drawn in their layer's colour.
        if (outliningBoundary && boundaryBackend.editableBoundary)
            return "#FB40F4"
        return Theme.primaryColor
    }
    readonly property var controller: controllerLoader.item

    anchors.fill: parent
    visible: active

    // The first click makes the shape at the clicked point; the controller starts from a prompt on
    // it. It runs after the map's picker has seen the click, which then has no segmentation
    // handler yet.
    function startShape(coordinate) {
        if (!active || editedItem)
            return
        if (annotating)
            annotationBackend.addAnnotation(coordinate)
        else
            boundaryBackend.addBoundaryGeometry(coordinate)
    }
    Connections {
        target: root.map
        enabled: root.active && !root.editedItem
        function onClicked(position, button) {
            if (button === Qt.LeftButton)
                Qt.callLater(root.startShape, root.map.toCoordinate(position, false))
        }
    }

    function acceptShape() {
        if (annotating) {
            annotationBackend.editGeometryFinish()
            annotationBackend.editAnnotationFinish()
        } else if (outliningBoundary) {
            boundaryBackend.editGeometryFinish()
            boundaryBackend.editBoundaryFinish()
        }
    }
    function cancelShape() {
        if (annotating)
            annotationBackend.editGeometryCancel()
        else if (outliningBoundary)
            boundaryBackend.editGeometryCancel()
    }

    Loader {
        id: controllerLoader
        active: root.active && !!root.editedItem && !!root.project
        sourceComponent: EditableGeometryItemController {
            editableGeometryItem: root.editedItem
            mapItemPicker: root.project.mapItemPicker
            onEditGeometryFinished: Qt.callLater(root.acceptShape)
            onEditGeometryCanceled: Qt.callLater(root.cancelShape)
        }
    }

    SAMOverlay {
        objectName: "samOverlay"
        currentProject: root.active ? root.project : null
        map: root.map
        visible: root.active
    }

    // A boundary or obstacle outlined with the tool: its segmented polygons as the annotation
    // markers draw them, hidden while Space is held. An annotation's are drawn by the annotation
    // edit overlay.
    Item {
        id: boundaryMarkers
        objectName: "samMarkers"
        readonly property var handler: root.controller ? (root.controller.userInputHandler || null) : null
        readonly property int visualType: root.boundaryBackend ? root.boundaryBackend.selectedVisualType : 7
        visible: root.outliningBoundary && !!root.controller && (!handler || handler.segmentsVisible)
        component BoundarySegments: AnnotationAreaMarker {
            map: root.map
            visible: boundaryMarkers.visible
            filled: true
            fillType: CommonUI.VisualGeometryTypeHelper.visualAttributeFillType(boundaryMarkers.visualType)
            holeType: CommonUI.VisualGeometryTypeHelper.visualAttributeHoleType(boundaryMarkers.visualType)
            fillTexturePath: CommonUI.VisualGeometryTypeHelper.visualAttributeFillTexture(boundaryMarkers.visualType)
            holeTexturePath: CommonUI.VisualGeometryTypeHelper.visualAttributeHoleTexture(boundaryMarkers.visualType)
            fillColor: Theme.replaceAlpha(root.shapeColor, Theme.geometryFillAlpha)
            borderColor: root.shapeColor
            showLabel: false
            showThumbnail: false
            customBoundingBox: root.controller ? root.controller.customBoundingBox : QtPositioning.rectangle()
        }
        Loader {
            active: root.outliningBoundary && !!root.controller
            sourceComponent: BoundarySegments {
                geoPolygons: root.controller ? root.controller.processingPolygons : []
                highlighted: true
                boundingBoxVisible: true
                z: Theme.mapAnnotationAreaSelectedZIndex
            }
        }
        Loader {
            active: root.outliningBoundary && !!root.controller
            sourceComponent: BoundarySegments {
                geoPolygons: root.controller ? root.controller.completedPolygons : []
                boundingBoxVisible: !!root.controller && !(root.controller.processingPolygons && root.controller.processingPolygons.length > 0)
                z: Theme.mapAnnotationAreaZIndex
            }
        }
    }

    GeometryEditTools {
        objectName: "samEditTools"
        map: root.map
        controller: root.controller
        editingGeometry: root.active && !!root.controller
        verticalShift: 12
    }
}
