import QtQuick
import QtPositioning
import Tillora.MapView 1.0
import Theme 1.0
import KwfWidgets 1.0

// The base of every shape edited directly on a KwfMap. It never changes its coordinates itself:
// every edit is asked for by a signal, and the owner feeds the result back through
// `coordinates` or `geoPolygon`.
Item {
    id: root

    default property alias mapItemChildren: itemGroup.data
    property alias mapShape: shapeGroup.data
    property var map: null
    property var coordinates: geoPolygon ? geoPolygon.perimeter : []
    property int pathSize: Theme.boundarySize
    property color pathColor: Theme.boundaryHighlightColor
    property color nodeColor: Theme.boundaryNodeColor
    property color nodeHighlightColor: Theme.boundaryNodeHighlightColor
    property color plusNodeColor: Theme.boundaryNodeColor
    property color plusNodeHighlightColor: Theme.boundaryNodeHighlightColor
    property bool isClosedShape: true
    property bool allowEditEdgeNodesInClosedShape: true
    property int cursorShape: Theme.defaultCursorShape
    property bool isReadonly: false
    property bool allowDragging: true
    property bool nodesVisible: true
    readonly property int plusNodeSize: 16
    readonly property int nodeSize: 20
    readonly property int squaredSizeToDeleteNode: (plusNodeSize * 2) * (plusNodeSize * 2)
    readonly property alias nodes: nodesRepeater
    readonly property int nodesCount: nodesRepeater.count
    readonly property alias containsMouse: mainArea.containsMouse
    readonly property bool arrowsContainsMouse: arrowsArea.containsMouse
    property var geoPolygon: null
    property bool isClockwiseWindingOrder: true
    property real angle: 0
    property bool calculateRotation: false
    property bool trackMouseCoordinate: false
    property var mouseCoordinate: QtPositioning.coordinate()
    property bool showLineDistance: false
    property bool showOpenShapeSpaceLineDistance: true
    property var formatLineDistanceFn: null

    signal coordinatesMoving(double deltaLatitude, double deltaLongitude)
    signal coordinatesMoved(double deltaLatitude, double deltaLongitude)
    signal singleCoordinateMoving(int coordinateIndex, var coordinate)
    signal singleCoordinateMoved(int coordinateIndex, var coordinate)
    signal coordinateAdded(int coordinateIndex, var coordinate)
    signal coordinateRemoved(int coordinateIndex, int closestCoordinateIndex)
    // A double click on node i. The editing overlay finishes a shape being drawn on it: the double
    // click that ends a drawing lands on the vertex its first click just placed, so without it a
    // boundary or obstacle could be drawn but never finished by a double click.
    signal nodeDoubleClicked(int coordinateIndex)
    signal hoveredChanged(bool hovered)
    signal geoPolygonUpdated()

    anchors.fill: parent

    // The item's own gesture state, groups and helpers.
    QtObject {
        id: internal

        // Per-gesture state of the main mouse area.
        property bool dragRequested: false
        property bool dragging: false
        property bool rotating: false
        property var lastCoordinate: QtPositioning.coordinate()
        property real previousAngle: 0
        // The node that would be removed at its release, and the neighbour it lies on.
        property var deletionNode: null
        property int deletionClosestIndex: -1

        property MapItemGroup shapes: MapItemGroup {
            id: shapeGroup
            z: root.z
        }
        property MapItemGroup items: MapItemGroup {
            id: itemGroup
            z: root.z
        }
        property MapItemGroup controls: MapItemGroup {
            id: controlGroup
            z: root.z

            // Shown on the node that would be removed if released now.
            MapQuickItem {
                id: deletionIndicator
                visible: internal.deletionNode !== null
                coordinate: internal.deletionNode ? internal.deletionNode.coordinate : QtPositioning.coordinate()
                anchorPoint.x: root.nodeSize
                anchorPoint.y: root.nodeSize
                sourceItem: KwfCircle {
                    width: root.nodeSize * 2
                    color: Helpers.setAlpha(Theme.errorColor, 0.5)
                }
            }

            MapQuickItem {
                id: arrowsHandle
                visible: root.allowDragging && !root.isReadonly && !!root.geoPolygon
                coordinate: internal.polygonCenter()
                anchorPoint.x: 25
                anchorPoint.y: 25
                sourceItem: Item {
                    width: 50
                    height: 50
                    Image {
                        anchors.fill: parent
                        source: "qrc:/images/editable_polygon_arrows.svg"
                        sourceSize: Qt.size(50, 50)
                        opacity: internal.dragging ? 0.9 : 0.75
                    }
                    MouseArea {
                        id: arrowsArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: internal.dragging ? Theme.holdingMapItemCursorShape : Theme.draggableMapItemCursorShape
                        onContainsMouseChanged: root.hoveredChanged(containsMouse)
                        // Only marks the request: the press goes on to the main mouse area below.
                        onPressed: (mouse) => {
                            internal.dragRequested = true
                            mouse.accepted = false
                        }
                    }
                }
            }
        }

        // Nodes are made on the map itself (their repeaters sit there) and placed at once.
        function addToMap(item) {
            if (item && map)
                map.addMapItem(item)
        }

        function polygonCenter() {
            return geoPolygon ? geoPolygon.center : QtPositioning.coordinate()
        }

        function screenPoint(coordinate) {
            return map.fromCoordinate(coordinate, false)
        }

        // Whether the dragged node at screen point p lies within reach of coordinate j.
        function qualifies(p, j) {
            const b = screenPoint(coordinates[j])
            const dx = p.x - b.x
            const dy = p.y - b.y
            return dx * dx + dy * dy <= squaredSizeToDeleteNode
        }

        // The neighbour that node i, now at the given coordinate, would be dropped onto, or -1.
        function deletionCandidate(i, coordinate) {
            const n = coordinates.length
            const p = screenPoint(coordinate)
            if (isClosedShape) {
                if (n <= 3)
                    return -1
                const before = Helpers.indexBefore(n, i)
                if (qualifies(p, before))
                    return before
                const after = Helpers.indexAfter(n, i)
                if (qualifies(p, after))
                    return after
                return -1
            }
            if (n <= 1)
                return -1
            if (i > 0 && qualifies(p, i - 1))
                return i - 1
            if (i < n - 1 && qualifies(p, i + 1))
                return i + 1
            return -1
        }

        function updateDeletion(i, node) {
            const closest = deletionCandidate(i, node.coordinate)
            if (closest !== deletionClosestIndex) {
                deletionNode = closest < 0 ? null : node
                deletionClosestIndex = closest
            }
        }

        // Outside the application (the widget library on its own) there is no measurement
        // helper; the spherical length keeps the labels from going blank there.
        function segmentLength(b, a) {
            if (typeof AppManager !== "undefined" && AppManager && AppManager.measurementSystemHelper)
                return AppManager.measurementSystemHelper.distanceInLocalCoordinates(b, a)
            return b.distanceTo(a)
        }

        function placePlusNodes() {
            const n = coordinates.length
            for (let i = 0; i < plusNodesRepeater.count; ++i) {
                const node = plusNodesRepeater.itemAt(i)
                if (!node || i >= n)
                    continue
                const b = coordinates[Helpers.indexBefore(n, i)]
                const a = coordinates[i]
                node.coordinate = b.atDistanceAndAzimuth(b.distanceTo(a) / 2, b.azimuthTo(a))
            }
            for (let i = 0; i < labelledPlusNodesRepeater.count; ++i) {
                const node = labelledPlusNodesRepeater.itemAt(i)
                if (!node || i >= n)
                    continue
                const b = coordinates[Helpers.indexBefore(n, i)]
                const a = coordinates[i]
                const d = segmentLength(b, a)
                node.coordinate = b.atDistanceAndAzimuth(d / 2, b.azimuthTo(a))
                node.angle = b.azimuthTo(a)
                node.distanceText = formatLineDistanceFn ? formatLineDistanceFn(d) : ""
            }
        }

        function resetNodes() {
            for (let i = 0; i < nodesRepeater.count; ++i) {
                const node = nodesRepeater.itemAt(i)
                if (node && i < coordinates.length)
                    node.coordinate = coordinates[i]
            }
        }

        function mapCoordinateAt(mouse) {
            const p = mainArea.mapToItem(map, mouse.x, mouse.y)
            return map.toCoordinate(Qt.point(p.x, p.y), false)
        }

        function mouseAngle(mouse) {
            const c = polygonCenter()
            if (!c.isValid)
                return NaN
            const onMap = screenPoint(c)
            const centre = map.mapToItem(mainArea, onMap.x, onMap.y)
            return Helpers.getMouseAngle(mouse.x, mouse.y, centre.x, centre.y)
        }
    }

    onCoordinatesChanged: {
        internal.resetNodes()
        internal.placePlusNodes()
    }
    onGeoPolygonUpdated: arrowsHandle.coordinate = Qt.binding(() => internal.polygonCenter())

    Component.onCompleted: {
        if (map) {
            map.addMapItemGroup(shapeGroup)
            map.addMapItemGroup(itemGroup)
            map.addMapItemGroup(controlGroup)
        }
    }
    Component.onDestruction: {
        if (map) {
            map.removeMapItemGroup(shapeGroup)
            map.removeMapItemGroup(itemGroup)
            map.removeMapItemGroup(controlGroup)
        }
    }

    MouseArea {
        id: mainArea
        anchors.fill: parent
        enabled: !root.isReadonly
        preventStealing: true
        hoverEnabled: root.trackMouseCoordinate
        cursorShape: internal.dragging ? Theme.holdingMapItemCursorShape : root.cursorShape

        onPressed: (mouse) => {
            internal.dragging = false
            internal.rotating = false
            if (!root.map) {
                mouse.accepted = false
                return
            }
            const c = internal.mapCoordinateAt(mouse)
            if (internal.dragRequested) {
                internal.dragRequested = false
                internal.dragging = true
                internal.lastCoordinate = c
                return
            }
            if (root.calculateRotation && root.geoPolygon && root.geoPolygon.contains(c)) {
                internal.rotating = true
                internal.previousAngle = internal.mouseAngle(mouse)
                return
            }
            // Not ours: the map underneath pans or reports a click.
            mouse.accepted = false
        }
        onPositionChanged: (mouse) => {
            if (!root.map)
                return
            if (internal.rotating) {
                const a = internal.mouseAngle(mouse)
                if (isNaN(a))
                    return
                root.angle = Helpers.normalizeAngle(root.angle + a - internal.previousAngle)
                internal.previousAngle = a
            }
            if (internal.dragging || root.trackMouseCoordinate) {
                const c = internal.mapCoordinateAt(mouse)
                if (internal.dragging) {
                    root.coordinatesMoving(c.latitude - internal.lastCoordinate.latitude,
                                           c.longitude - internal.lastCoordinate.longitude)
                    internal.lastCoordinate = c
                }
                if (root.trackMouseCoordinate)
                    root.mouseCoordinate = c
            }
        }
        onReleased: (mouse) => {
            if (internal.dragging && root.map) {
                const c = internal.mapCoordinateAt(mouse)
                root.coordinatesMoving(c.latitude - internal.lastCoordinate.latitude,
                                       c.longitude - internal.lastCoordinate.longitude)
            }
            internal.dragging = false
            internal.rotating = false
        }
        onCanceled: {
            internal.dragging = false
            internal.rotating = false
        }
    }

    Repeater {
        id: plusNodesRepeater
        parent: root.map
        model: (!root.isReadonly && !root.showLineDistance) ? root.coordinates.length : 0
        delegate: KwfEditableMapPlusNode {
            id: plusNode
            required property int index
            radius: root.plusNodeSize
            nodeColor: root.plusNodeColor
            nodeHighlightColor: root.plusNodeHighlightColor
            z: root.z
            visible: root.nodesVisible && ((root.isClosedShape && root.allowEditEdgeNodesInClosedShape) || index > 0)
            cursorShape: Theme.clickableMapItemCursorShape
            onClicked: root.coordinateAdded(index, coordinate)
            onHoveredChanged: (hovered) => root.hoveredChanged(hovered)
            Component.onCompleted: {
                internal.addToMap(plusNode)
                internal.placePlusNodes()
            }
            Component.onDestruction: if (root.map) root.map.removeMapItem(plusNode)
        }
    }

    Repeater {
        id: labelledPlusNodesRepeater
        parent: root.map
        model: (!root.isReadonly && root.showLineDistance) ? root.coordinates.length : 0
        delegate: KwfEditableMapPlusNodeWithDistance {
            id: labelledNode
            required property int index
            radius: root.plusNodeSize
            nodeColor: root.plusNodeColor
            nodeHighlightColor: root.plusNodeHighlightColor
            z: root.z
            clockwise: root.isClockwiseWindingOrder
            nodeVisible: (root.isClosedShape && root.allowEditEdgeNodesInClosedShape) || index > 0
            visible: root.nodesVisible && (nodeVisible || root.showOpenShapeSpaceLineDistance)
            cursorShape: Theme.clickableMapItemCursorShape
            onClicked: root.coordinateAdded(index, coordinate)
            onHoveredChanged: (hovered) => root.hoveredChanged(hovered)
            Component.onCompleted: {
                internal.addToMap(labelledNode)
                internal.placePlusNodes()
            }
            Component.onDestruction: if (root.map) root.map.removeMapItem(labelledNode)
        }
    }

    Repeater {
        id: nodesRepeater
        parent: root.map
        model: root.isReadonly ? 0 : root.coordinates.length
        delegate: KwfEditableMapNode {
            id: node
            required property int index
            radius: root.nodeSize
            nodeColor: root.nodeColor
            nodeHighlightColor: root.nodeHighlightColor
            z: root.z
            visible: root.nodesVisible
            cursorShape: dragIsActive ? Theme.holdingMapItemCursorShape : Theme.draggableMapItemCursorShape
            onPositionChanged: {
                internal.updateDeletion(index, node)
                root.singleCoordinateMoving(index, coordinate)
            }
            onReleased: {
                if (internal.deletionNode !== null) {
                    const closest = internal.deletionClosestIndex
                    internal.deletionNode = null
                    internal.deletionClosestIndex = -1
                    root.coordinateRemoved(index, closest)
                } else {
                    root.singleCoordinateMoved(index, coordinate)
                }
            }
            onDoubleClicked: root.nodeDoubleClicked(index)
            onHoveredChanged: (hovered) => root.hoveredChanged(hovered)
            Component.onCompleted: {
                coordinate = root.coordinates[index]
                internal.addToMap(node)
            }
            Component.onDestruction: if (root.map) root.map.removeMapItem(node)
        }
    }
}
