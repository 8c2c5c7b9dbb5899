import QtQuick
import QtPositioning
import Tillora.MapView 1.0
import Theme 1.0
import KwfWidgets 1.0

// A popup for editing an object's content, pointing at a map coordinate. It opens in two steps:
// showOnMapFromCoordinate first animates the map so that the object's bounding box and the popup
// fit, and the map service's animatedBoundsVisible then opens it. It follows the map while it
// pans and zooms and closes when editing ends.
KwfAnchoredPopup {
    id: root

    property Map map: null
    property var boundingBox: null
    property bool editingContent: false
    property real shiftXPosition: 0
    property real shiftYPosition: 0
    property var coordinate: QtPositioning.coordinate()
    readonly property int contentMargins: Theme.dialogMarginSize + 4
    QtObject {
        id: internal
        readonly property var mapService: {
            try {
                if (typeof AppManager !== "undefined" && AppManager.currentProject)
                    return AppManager.currentProject.mapService
            } catch (error) {
            }
            return null
        }
    }

    function updateAnchorPosition() {
        if (!map || !coordinate || !coordinate.isValid)
            return
        const point = map.fromCoordinate(coordinate, false)
        _anchorX = point.x + shiftXPosition
        _anchorY = point.y + shiftYPosition
    }

    function showOnMapFromCoordinate(coordinate, shiftXPosition, shiftYPosition) {
        if (!map)
            return
        root.coordinate = coordinate
        root.shiftXPosition = shiftXPosition
        root.shiftYPosition = shiftYPosition
        updateAnchorPosition()
        updateContentPanelPosition()
        // Without a valid box there is nothing to bring into view, and its corners would throw.
        if (!boundingBox || !boundingBox.isValid)
            return
        const toBottomLeft = coordinate.distanceTo(boundingBox.bottomLeft)
        const toBottomRight = coordinate.distanceTo(boundingBox.bottomRight)
        const verticalMargin = 1.05 * height
        const opensLeft = toBottomLeft < toBottomRight
        const bottomLeftMargin = opensLeft ? Qt.size(width / 2, verticalMargin) : Qt.size(0, verticalMargin)
        const topRightMargin = opensLeft ? Qt.size(0, 0) : Qt.size(width / 2, 0)
        if (internal.mapService)
            internal.mapService.animateMapUntilBoundsVisible(boundingBox, bottomLeftMargin, topRightMargin)
    }

    _anchorItem: map
    onOpened: if (typeof setFocus === "function") setFocus()
    onEditingContentChanged: if (!editingContent) close()

    Connections {
        target: internal.mapService
        ignoreUnknownSignals: true
        function onAnimatedBoundsVisible() {
            root.updateAnchorPosition()
            root.open()
            root.updateContentPanelPosition()
        }
    }
    Connections {
        target: root.map
        ignoreUnknownSignals: true
        function onCenterChanged() {
            root.updateAnchorPosition()
            root.updateContentPanelPosition()
        }
        function onZoomLevelChanged() {
            root.updateAnchorPosition()
            root.updateContentPanelPosition()
        }
    }
}
