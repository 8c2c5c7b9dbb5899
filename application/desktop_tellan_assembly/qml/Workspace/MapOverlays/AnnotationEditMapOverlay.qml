import QtQuick
import QtQml.Models
import QtPositioning
import Theme
import Tillora.MapView
import com.kwarel.Common
import "../../MapOverlays" as MapOverlays
import com.kwarel.CommonUI 1.0 as CommonUI
import KwfWidgets
import Workspace.MapOverlays.SAM 1.0

// The annotations of a map's selected layer: areas, lines and points in their colours; and, on
// the left map of the annotate state, the area or line being drawn or reshaped with the
// annotation back end: after the tool's choice a click on the map starts it, further clicks add
// its vertices, and ACCEPT or a double click stores it. A point is stored with its click. The
// left map centres on an annotation chosen in a list. The layer's display state decides whether
// the annotations are drawn and whether each carries its label.
MapItemGroup {
    id: root
    objectName: "annotationsOverlay"

    property var annotationModel: null
    property var project: null
    property var map: null
    property int mapPosition: ApplicationEnum.MapPosition.LEFT
    // How the layer's annotations are shown: hidden, with their labels, or without them.
    property int displayState: ApplicationEnum.AnnotationDisplayState.VISIBLE
    readonly property bool annotationsShown: displayState !== ApplicationEnum.AnnotationDisplayState.INVISIBLE
    readonly property bool labelsShown: displayState === ApplicationEnum.AnnotationDisplayState.VISIBLE

    readonly property var backend: project ? project.annotationBackend : null
    // ANNOTATION_SAM (6) is drawn by the segmentation overlay.
    readonly property bool editsHere: !!backend && !!map && mapPosition === ApplicationEnum.MapPosition.LEFT
                                      && project.projectState === ApplicationEnum.ProjectState.ANNOTATE
                                      && backend.currentVisualMode !== 6
    readonly property bool addingNew: editsHere && backend.annotationState === ApplicationEnum.AnnotationState.EDIT_GEOMETRY_ADD
    readonly property var editedItem: editsHere && (addingNew || backend.annotationState === ApplicationEnum.AnnotationState.EDIT_GEOMETRY)
                                      ? backend.editableAnnotation : null
    readonly property var editedGeometry: editedItem ? editedItem.geometry : null

    width: map ? map.width : 0
    height: map ? map.height : 0

    // The annotations answer the mouse on the map they are edited on, while no annotation is
    // being added or reshaped: a click on an area's outline or on a line (the map item picker
    // tells which), or on the marker of a point or of a multi-point, selects the annotation; a
    // double click opens it for editing (in the annotate mode). While a tool waits for the first
    // click of a new annotation, that click starts the new one instead.
    readonly property bool pointsPickable: !!backend && !!map && !!project && !!project.mapItemPicker
                                           && mapPosition === ApplicationEnum.MapPosition.LEFT
                                           && annotationsShown && backend.annotationModel === annotationModel
                                           && backend.annotationsClickable && !backend.addingAnnotation
                                           && !backend.editingGeometry
    readonly property bool shapesPickable: pointsPickable && backend.annotationState !== ApplicationEnum.AnnotationState.ADD
    Connections {
        target: root.shapesPickable ? root.project.mapItemPicker : null
        function onClickAnnotation(id, mouseButton) {
            if (mouseButton === Qt.LeftButton)
                Qt.callLater(root.selectPicked, id)
        }
        function onDoubleClickAnnotation(id) { Qt.callLater(root.editPicked, id) }
    }
    // Run after the picker's event: the state change may take the picking item away.
    function selectPicked(id) {
        if (backend)
            backend.selectAnnotation(id)
    }
    function editPicked(id) {
        if (!backend)
            return
        if (project.projectState !== ApplicationEnum.ProjectState.ANNOTATE)
            project.projectState = ApplicationEnum.ProjectState.ANNOTATE
        backend.editAnnotationStart(id)
    }

    property double lastDoubleClick: 0
    function startShape(coordinate) {
        if (!editsHere || backend.annotationState !== ApplicationEnum.AnnotationState.ADD)
            return
        backend.addAnnotation(coordinate)
        // A point is complete with its click.
        if (backend.annotationState === ApplicationEnum.AnnotationState.EDIT_ADD)
            backend.editAnnotationFinish()
    }
    function acceptShape() {
        if (!backend)
            return
        backend.editGeometryFinish()
        backend.editAnnotationFinish()
    }
    Connections {
        target: root.map
        enabled: root.editsHere
        ignoreUnknownSignals: true
        function onClicked(position, button) {
            // The release that ends a double click is no new start.
            if (button === Qt.LeftButton && Date.now() - root.lastDoubleClick >= 600)
                Qt.callLater(root.startShape, root.map.toCoordinate(position, false))
        }
        function onDoubleClicked(position, button) { root.lastDoubleClick = Date.now() }
    }
    // The annotation lists ask for the selected annotation to be brought to the middle of the
    // left map.
    Connections {
        target: root.mapPosition === ApplicationEnum.MapPosition.LEFT ? root.backend : null
        ignoreUnknownSignals: true
        function onInvokeCenterOnSelectedAnnotation() {
            const model = root.backend.annotationModel
            const item = model ? model.selectedItem : null
            if (item && item.location.isValid && root.project.mapService)
                root.project.mapService.moveMapToCoordinate(ApplicationEnum.MapPosition.LEFT, item.location)
        }
    }
    // An annotation outlined with the segmentation tool: its segmented polygons.
    Loader {
        objectName: "samAnnotationMarkersLoader"
        active: !!root.backend && !!root.map && !!root.project && root.mapPosition === ApplicationEnum.MapPosition.LEFT
                && root.project.projectState === ApplicationEnum.ProjectState.ANNOTATE
                && root.backend.currentVisualMode === 6
        sourceComponent: AnnotationEditSAMMarkers {
            objectName: "samAnnotationMarkers"
            currentProject: root.project
            map: root.map
        }
    }
    Loader {
        objectName: "annotationEditLoader"
        active: !!root.editedGeometry
        width: root.width
        height: root.height
        sourceComponent: MapOverlays.EditableGeometryMapOverlay {
            objectName: "annotationEditOverlay"
            map: root.map
            mapItemPicker: root.project.mapItemPicker
            editableGeometryItem: root.editedGeometry
            drawing: root.addingNew
            coordinateToPixelFn: CommonUI.Misc.geoCoordinateToMapPixelPoints
            pathColor: root.editedItem && root.editedItem.color.a > 0 ? root.editedItem.color : Theme.primaryColor
            fillColor: Qt.rgba(pathColor.r, pathColor.g, pathColor.b, 0.25)
            onFinished: root.acceptShape()
            onCanceled: if (root.backend) root.backend.editGeometryCancel()
        }
    }

    // A new annotation whose editor is open before it is stored (a measurement kept as one) is
    // not in the model yet: its area or line is drawn here meanwhile.
    readonly property var pendingItem: editsHere && backend.annotationState === ApplicationEnum.AnnotationState.EDIT_ADD
                                       ? backend.editableAnnotation : null
    readonly property var pendingGeometry: pendingItem ? pendingItem.geometry : null
    readonly property color pendingColor: pendingItem && pendingItem.color.a > 0 ? pendingItem.color : Theme.primaryColor
    Repeater {
        model: root.pendingGeometry && (root.pendingGeometry.type === ApplicationEnum.GeometryType.POLYGON
                                        || root.pendingGeometry.type === ApplicationEnum.GeometryType.MULTIPOLYGON)
               ? root.pendingGeometry.geoPolygons : []
        delegate: MapPolygon {
            required property var modelData
            objectName: "pendingAnnotationShape"
            path: modelData.perimeter
            color: Qt.rgba(root.pendingColor.r, root.pendingColor.g, root.pendingColor.b, 0.25)
            borderColor: root.pendingColor
            borderWidth: Theme.boundarySize
        }
    }
    MapPolyline {
        objectName: "pendingAnnotationShape"
        visible: !!root.pendingGeometry && root.pendingGeometry.type === ApplicationEnum.GeometryType.LINE
        path: visible ? root.pendingGeometry.geoPoints : []
        lineColor: root.pendingColor
        lineWidth: Theme.boundarySize
    }

    // Labels that would cover each other, or a point's marker, on the map are moved apart: each
    // is lifted above what lower on the map it would overlap, so that every name reads whole and
    // every point stays in sight; a label that meets nothing stays where its annotation puts it.
    // Laid out again when the map zooms, turns or changes size, and when labels come, go or change.
    readonly property real labelGap: 2
    function spreadLabels() {
        const labels = []
        const placed = []
        for (let i = 0; i < annotations.count; ++i) {
            const group = annotations.itemAt(i)
            const label = group ? group.labelItem : null
            if (!label)
                continue
            label.lift = 0
            if (!root.map || !group.visible)
                continue
            if (group.geometryType === ApplicationEnum.GeometryType.POINT && group.points.length > 0) {
                const marker = root.map.fromCoordinate(group.points[0], false)
                if (!isNaN(marker.x) && !isNaN(marker.y))
                    placed.push({ left: marker.x - 6, top: marker.y - 6, width: 12, height: 12 })
            }
            if (!label.visible)
                continue
            const at = root.map.fromCoordinate(label.coordinate, false)
            if (isNaN(at.x) || isNaN(at.y))
                continue
            const plate = label.sourceItem
            labels.push({ label: label, left: at.x - plate.width / 2, top: at.y - label.baseAnchorY,
                          width: plate.width, height: plate.height, index: i })
        }
        // The lowest label keeps its place, the ones above it give way upwards.
        labels.sort(function(a, b) { return b.top - a.top || a.index - b.index })
        labels.forEach(function(each) {
            let top = each.top
            for (let moved = true, rounds = 0; moved && rounds <= placed.length; ++rounds) {
                moved = false
                for (const other of placed) {
                    const across = each.left < other.left + other.width + root.labelGap
                                   && other.left < each.left + each.width + root.labelGap
                    const along = top < other.top + other.height + root.labelGap
                                  && other.top < top + each.height + root.labelGap
                    if (across && along) {
                        top = other.top - each.height - root.labelGap
                        moved = true
                    }
                }
            }
            each.label.lift = each.top - top
            placed.push({ left: each.left, top: top, width: each.width, height: each.height })
        })
    }
    function scheduleSpread() { spreadTimer.restart() }
    Timer {
        id: spreadTimer
        interval: 0
        onTriggered: root.spreadLabels()
    }
    Connections {
        target: root.map
        ignoreUnknownSignals: true
        function onZoomLevelChanged() { root.scheduleSpread() }
        function onBearingChanged() { root.scheduleSpread() }
        function onTiltChanged() { root.scheduleSpread() }
        function onWidthChanged() { root.scheduleSpread() }
        function onHeightChanged() { root.scheduleSpread() }
    }
    onLabelsShownChanged: scheduleSpread()
    onAnnotationsShownChanged: scheduleSpread()

    Repeater {
        id: annotations
        model: root.annotationModel
        onCountChanged: root.scheduleSpread()
        delegate: MapItemGroup {
            id: annotation
            readonly property var labelItem: labelPlate
            visible: root.annotationsShown
            readonly property int geometryType: model.type !== undefined ? model.type : 0
            readonly property var points: model.geoPoints !== undefined ? model.geoPoints : []
            // Areas come as their polygons (one, or the parts of a multi-polygon); the points of a
            // multi-point as one polygon each, drawn at its first corner.
            readonly property var polygons: model.polygons !== undefined ? model.polygons : []
            readonly property bool area: geometryType === ApplicationEnum.GeometryType.POLYGON
                                         || geometryType === ApplicationEnum.GeometryType.MULTIPOLYGON
            readonly property var markers: geometryType === ApplicationEnum.GeometryType.POINT ? points
                                         : geometryType === ApplicationEnum.GeometryType.MULTIPOINT
                                           ? polygons.map(function(p) { return p.perimeter.length > 0 ? p.perimeter[0] : p.center })
                                         : []
            readonly property color shade: model.color !== undefined ? model.color : Theme.primaryColor
            // An area without fill (one imported so, or switched off) shows its outline alone.
            readonly property bool filled: model.isFilled === undefined || model.isFilled
            readonly property string label: model.labelText !== undefined ? model.labelText : ""
            readonly property var location: model.location !== undefined ? model.location : QtPositioning.coordinate()
            readonly property var annotationId: model.id
            readonly property var geometryItem: model.geometry !== undefined ? model.geometry : null
            readonly property bool multiPoint: geometryType === ApplicationEnum.GeometryType.MULTIPOINT
            // A point's or a multi-point's markers are picked through an index of their points
            // (the map item picker reports areas and lines only). The index follows the stored
            // points: rebuilt when the annotation's points change (a finished edit), not on every
            // geometry hand-over.
            onPolygonsChanged: if (pointPicking.object) pointPicking.object.reset()

            Instantiator {
                id: pointPicking
                active: root.pointsPickable && (annotation.multiPoint || annotation.geometryType === ApplicationEnum.GeometryType.POINT)
                        && !!annotation.geometryItem
                delegate: CommonUI.MultiPointGeometryItem {
                    objectName: "annotationMultiPointPicker"
                    mapItemPicker: root.project.mapItemPicker
                    radiusInPixels: 6
                    resetOnGeometryChange: false
                    geometry: annotation.geometryItem
                    onPointSelected: Qt.callLater(root.selectPicked, annotation.annotationId)
                    onDoubleClicked: Qt.callLater(root.editPicked, annotation.annotationId)
                }
            }

            Repeater {
                model: annotation.area ? annotation.polygons : []
                delegate: MapPolygon {
                    objectName: "annotationArea"
                    required property var modelData
                    path: modelData.perimeter
                    color: annotation.filled ? Qt.rgba(annotation.shade.r, annotation.shade.g, annotation.shade.b, 0.25) : "transparent"
                    borderColor: annotation.shade
                    borderWidth: 2
                }
            }
            MapPolyline {
                objectName: "annotationLine"
                visible: annotation.geometryType === ApplicationEnum.GeometryType.LINE
                path: visible ? annotation.points : []
                lineColor: annotation.shade
                lineWidth: 3
            }
            Repeater {
                model: annotation.markers
                delegate: MapQuickItem {
                    objectName: "annotationPoint"
                    coordinate: modelData
                    anchorPoint: Qt.point(6, 6)
                    sourceItem: Rectangle {
                        width: 12
                        height: 12
                        radius: 6
                        color: annotation.shade
                        border.color: "white"
                        border.width: 1
                    }
                }
            }
            // The label above the annotation: above a point's marker, in the middle of a line or
            // an area.
            // A label lifted out of another's way keeps its annotation's place across.
            MapQuickItem {
                id: labelPlate
                objectName: "annotationLabel"
                visible: root.labelsShown && annotation.label !== "" && annotation.location.isValid
                coordinate: annotation.location
                z: Theme.mapAnnotationLabelZIndex
                readonly property bool point: annotation.geometryType === ApplicationEnum.GeometryType.POINT
                readonly property real baseAnchorY: point ? plate.height + 10 : plate.height / 2
                property real lift: 0
                anchorPoint: Qt.point(plate.width / 2, baseAnchorY + lift)
                onVisibleChanged: root.scheduleSpread()
                onCoordinateChanged: root.scheduleSpread()
                sourceItem: KwfLabelText {
                    id: plate
                    objectName: "annotationLabelText"
                    labelText: annotation.label
                    onWidthChanged: root.scheduleSpread()
                    onHeightChanged: root.scheduleSpread()
                }
            }
        }
    }
}
