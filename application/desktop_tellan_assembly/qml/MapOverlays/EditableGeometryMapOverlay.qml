import QtQuick
import Tillora.MapView 1.0
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.GeometryWidgets 1.0

// One area or line drawn or reshaped on a map: the editing controller of the geometry, the
// editable map item whose nodes and plus nodes it turns into point edits, the other parts of a
// multi-polygon, and the tool bar. While `drawing`, a left click on the map adds the next vertex
// and a double click (on the map or on the vertex its first click added) finishes the shape as
// ACCEPT does; the owner ends the edit on `finished` and abandons it on `canceled`.
Item {
    id: root
    objectName: "editableGeometryOverlay"

    property var map: null
    property var mapItemPicker: null
    property var editableGeometryItem: null
    // A new shape is drawn vertex by vertex (preview from the mouse); otherwise an existing one
    // is reshaped.
    property bool drawing: false
    property color pathColor: Theme.boundaryHighlightColor
    // Obstacles and measurements are drawn and reshaped with dashed outlines.
    property bool dashed: false
    // The screen projection (zoom level, origin, coordinates) that the dashed and highlighted
    // outlines are drawn with.
    property var coordinateToPixelFn: null
    property color fillColor: "transparent"
    property int verticalShift: 12
    // The length of every side written beside it, as formatLineDistanceFn(metres) gives it.
    property bool showLineDistance: false
    property var formatLineDistanceFn: null
    // Where holes may not be drawn: every tool bar the controller hands out keeps its hole tool
    // switched off.
    property bool addingHolesDisabled: false

    readonly property var controller: controllerLoader.item
    readonly property var toolsSettings: controller ? controller.editingToolsSettings : null
    onToolsSettingsChanged: if (toolsSettings && addingHolesDisabled) toolsSettings.disableAddingHole()
    onAddingHolesDisabledChanged: if (toolsSettings && addingHolesDisabled) toolsSettings.disableAddingHole()
    // application::GeometryType POLYGON (8) and MULTIPOLYGON (32).
    readonly property bool closedShape: !!editableGeometryItem
                                        && (editableGeometryItem.type === 8 || editableGeometryItem.type === 32)
    // application::GeometryType MULTIPOINT (16): separate points, never joined into a path.
    readonly property bool pointSet: !!editableGeometryItem && editableGeometryItem.type === 16
    readonly property var selectedPath: controller && controller.subGeometrySelected
                                        ? controller.selectedGeometry.perimeter
                                        : (editableGeometryItem && !closedShape ? editableGeometryItem.geoPoints : [])
    // Two clicks closer than this (screen pixels) make one vertex: the clicks of a double click
    // land on one spot.
    readonly property real samePointDistance: 4

    signal finished()
    signal canceled()

    anchors.fill: parent

    function acceptIfPossible() {
        const settings = controller ? controller.editingToolsSettings : null
        if (settings && settings.acceptButtonEnabled)
            controller.buttonClicked(EditingToolEnums.ButtonId.ACCEPT)
    }
    function nearOnScreen(a, b) {
        if (!map || !a || !b)
            return false
        const p = map.fromCoordinate(a, false)
        const q = map.fromCoordinate(b, false)
        return Math.hypot(p.x - q.x, p.y - q.y) < samePointDistance
    }
    // A vertex is inserted at `index` unless it would repeat one of the two it goes between.
    function addVertex(index, coordinate) {
        const path = selectedPath
        const n = path.length
        if (n > 0) {
            const before = path[(index - 1 + n) % n]
            const after = path[index % n]
            if (nearOnScreen(before, coordinate) || nearOnScreen(after, coordinate))
                return
        }
        controller.addPointToSelected(index, coordinate)
        if (drawing)
            placedVertices = placedVertices.concat([coordinate])
    }

    // The vertices placed by clicks while drawing, latest last: Ctrl+Z takes them back one by one
    // (the first vertex stays: Escape abandons the shape).
    property var placedVertices: []
    onEditableGeometryItemChanged: placedVertices = []
    onDrawingChanged: placedVertices = []
    Shortcut {
        objectName: "drawingUndoShortcut"
        sequences: [StandardKey.Undo]
        enabled: root.drawing && !!root.controller && root.placedVertices.length > 0 && root.selectedPath.length > 1
        onActivated: {
            const placed = root.placedVertices.slice()
            const last = placed.pop()
            root.placedVertices = placed
            const path = root.selectedPath
            for (let i = path.length - 1; i >= 0; --i) {
                if (path[i].latitude === last.latitude && path[i].longitude === last.longitude) {
                    root.controller.removePointOfSelected(i)
                    return
                }
            }
        }
    }

    // Return and Enter end a point set as ACCEPT does (no other key finishes one), unless a text
    // field has the keys.
    Shortcut {
        objectName: "pointSetAcceptShortcut"
        sequences: ["Return", "Enter"]
        enabled: root.pointSet && !!root.controller
                 && !(root.Window.activeFocusItem && root.Window.activeFocusItem.hasOwnProperty("cursorPosition"))
        onActivated: root.acceptIfPossible()
    }

    Loader {
        id: controllerLoader
        active: !!root.editableGeometryItem
        sourceComponent: EditableGeometryItemController {
            editableGeometryItem: root.editableGeometryItem
            mapItemPicker: root.mapItemPicker
            onEditGeometryFinished: Qt.callLater(root.finished)
            onEditGeometryCanceled: Qt.callLater(root.canceled)
        }
    }

    // The parts of a multi-polygon that are not being edited.
    Repeater {
        model: root.closedShape && root.editableGeometryItem ? root.editableGeometryItem.geoPolygons : []
        delegate: MapPolygon {
            id: part
            required property var modelData
            required property int index
            objectName: "editedGeometryPart"
            visible: !root.controller || index !== root.controller.polygonIndex
            path: modelData.perimeter
            color: root.fillColor
            borderColor: root.pathColor
            borderWidth: 2
            Component.onCompleted: if (root.map) root.map.addMapItem(part)
            Component.onDestruction: if (root.map) root.map.removeMapItem(part)
        }
    }

    // The shape being drawn under the editable item: the closed body from three vertices on, the
    // path itself before (and for a line).
    MapPolygon {
        id: drawnBody
        objectName: "drawnGeometryBody"
        visible: root.drawing && !root.dashed && root.closedShape && root.selectedPath.length >= 3
        path: visible ? root.selectedPath : []
        color: root.fillColor
        borderColor: root.pathColor
        borderWidth: Theme.boundarySize
        Component.onCompleted: if (root.map) root.map.addMapItem(drawnBody)
        Component.onDestruction: if (root.map) root.map.removeMapItem(drawnBody)
    }
    MapPolyline {
        id: drawnLine
        objectName: "drawnGeometryLine"
        visible: !!root.editableGeometryItem && !root.pointSet && !root.dashed
                 && (!root.closedShape || (root.drawing && root.selectedPath.length === 2))
        path: visible ? root.selectedPath : []
        lineColor: root.pathColor
        lineWidth: Theme.boundarySize
        Component.onCompleted: if (root.map) root.map.addMapItem(drawnLine)
        Component.onDestruction: if (root.map) root.map.removeMapItem(drawnLine)
    }

    Component {
        id: drawnPolygon
        KwfEditableMapPolygon {
            objectName: "drawnGeometry"
            map: root.map
            coordinateToPixelFn: root.coordinateToPixelFn
            coordinates: root.selectedPath
            pathColor: root.pathColor
            allowDragging: false
            showLineDistance: root.showLineDistance
            formatLineDistanceFn: root.formatLineDistanceFn
        }
    }
    Component {
        id: drawnLineItem
        KwfEditableMapLine {
            objectName: "drawnGeometry"
            map: root.map
            coordinateToPixelFn: root.coordinateToPixelFn
            coordinates: root.selectedPath
            pathColor: root.pathColor
            allowDragging: false
            showLineDistance: root.showLineDistance
            formatLineDistanceFn: root.formatLineDistanceFn
            // The gap between the two ends of a line is none of its sides.
            showOpenShapeSpaceLineDistance: false
        }
    }
    Component {
        id: reshapedPolygon
        KwfEditableMapPolygonEnclosed {
            objectName: "reshapedGeometry"
            map: root.map
            coordinates: root.selectedPath
            geoPolygon: root.controller ? root.controller.selectedGeometry : null
            pathColor: root.pathColor
            fillColor: root.fillColor
            showLineDistance: root.showLineDistance
            formatLineDistanceFn: root.formatLineDistanceFn
        }
    }
    Component {
        id: reshapedLine
        KwfEditableMapLine {
            objectName: "reshapedGeometry"
            map: root.map
            coordinateToPixelFn: root.coordinateToPixelFn
            coordinates: root.selectedPath
            pathColor: root.pathColor
            previewEnabled: false
            showLineDistance: root.showLineDistance
            formatLineDistanceFn: root.formatLineDistanceFn
            // The gap between the two ends of a line is none of its sides.
            showOpenShapeSpaceLineDistance: false
        }
    }

    // The dashed kinds draw their own body, so the solid body and line above stay hidden.
    Component {
        id: dashedDrawnPolygon
        KwfEditableMapDashedPolygon {
            objectName: "drawnGeometry"
            map: root.map
            coordinateToPixelFn: root.coordinateToPixelFn
            coordinates: root.selectedPath
            pathColor: root.pathColor
            fillColor: root.fillColor
            allowDragging: false
            showLineDistance: root.showLineDistance
            formatLineDistanceFn: root.formatLineDistanceFn
        }
    }
    Component {
        id: dashedDrawnLine
        KwfEditableMapDashedLine {
            objectName: "drawnGeometry"
            map: root.map
            coordinateToPixelFn: root.coordinateToPixelFn
            coordinates: root.selectedPath
            pathColor: root.pathColor
            allowDragging: false
            showLineDistance: root.showLineDistance
            formatLineDistanceFn: root.formatLineDistanceFn
            showOpenShapeSpaceLineDistance: false
        }
    }
    Component {
        id: dashedReshapedPolygon
        KwfEditableMapDashedPolygonEnclosed {
            objectName: "reshapedGeometry"
            map: root.map
            coordinateToPixelFn: root.coordinateToPixelFn
            coordinates: root.selectedPath
            geoPolygon: root.controller ? root.controller.selectedGeometry : null
            pathColor: root.pathColor
            fillColor: root.fillColor
            showLineDistance: root.showLineDistance
            formatLineDistanceFn: root.formatLineDistanceFn
        }
    }
    Component {
        id: dashedReshapedLine
        KwfEditableMapDashedLine {
            objectName: "reshapedGeometry"
            map: root.map
            coordinateToPixelFn: root.coordinateToPixelFn
            coordinates: root.selectedPath
            pathColor: root.pathColor
            previewEnabled: false
            showLineDistance: root.showLineDistance
            formatLineDistanceFn: root.formatLineDistanceFn
            showOpenShapeSpaceLineDistance: false
        }
    }

    // The points of a point set, each on its own; a left click on the map adds the next one.
    Repeater {
        model: root.pointSet ? root.editableGeometryItem.geoPoints : []
        delegate: MapQuickItem {
            id: setPoint
            objectName: "editedPoint"
            required property var modelData
            coordinate: modelData
            anchorPoint: Qt.point(6, 6)
            sourceItem: Rectangle {
                width: 12
                height: 12
                radius: 6
                color: root.pathColor
                border.color: "white"
                border.width: 1
            }
            Component.onCompleted: if (root.map) root.map.addMapItem(setPoint)
            Component.onDestruction: if (root.map) root.map.removeMapItem(setPoint)
        }
    }
    Connections {
        target: root.map
        enabled: root.pointSet && !!root.controller
        ignoreUnknownSignals: true
        function onClicked(position, button) {
            if (button !== Qt.LeftButton)
                return
            const coordinate = root.map.toCoordinate(position, false)
            const points = root.editableGeometryItem.geoPoints
            for (let i = 0; i < points.length; ++i)
                if (root.nearOnScreen(points[i], coordinate))
                    return
            root.controller.addPointToSelected(points.length, coordinate)
        }
    }

    Loader {
        id: shapeLoader
        anchors.fill: parent
        active: !!root.controller && !!root.map && !root.pointSet
        sourceComponent: root.dashed
                         ? (root.drawing ? (root.closedShape ? dashedDrawnPolygon : dashedDrawnLine)
                                         : (root.closedShape ? dashedReshapedPolygon : dashedReshapedLine))
                         : (root.drawing ? (root.closedShape ? drawnPolygon : drawnLineItem)
                                         : (root.closedShape ? reshapedPolygon : reshapedLine))
    }
    Connections {
        target: shapeLoader.item
        function onCoordinateAdded(index, coordinate) { root.addVertex(index, coordinate) }
        function onSingleCoordinateMoving(index, coordinate) { root.controller.movePointOfSelected(index, coordinate) }
        function onSingleCoordinateMoved(index, coordinate) { root.controller.movePointOfSelected(index, coordinate) }
        function onCoordinateRemoved(index, closestIndex) { root.controller.removePointOfSelected(index) }
        function onCoordinatesMoving(deltaLatitude, deltaLongitude) { root.controller.moveSelected(deltaLatitude, deltaLongitude) }
        function onCoordinatesMoved(deltaLatitude, deltaLongitude) { root.controller.moveSelected(deltaLatitude, deltaLongitude) }
        // The second click of a double click lands on the vertex that its first click added.
        function onNodeDoubleClicked(index) { if (root.drawing) root.acceptIfPossible() }
    }
    Connections {
        target: root.map
        enabled: root.drawing && !!root.controller
        ignoreUnknownSignals: true
        function onDoubleClicked(position, button) {
            if (button === Qt.LeftButton)
                root.acceptIfPossible()
        }
    }

    GeometryEditTools {
        objectName: "geometryEditTools"
        map: root.map
        controller: root.controller
        editingGeometry: !!root.controller
        verticalShift: root.verticalShift
    }
}
