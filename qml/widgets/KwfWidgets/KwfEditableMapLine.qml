import QtQuick
import Qt5Compat.GraphicalEffects
import Tillora.MapView 1.0
import Theme 1.0
import KwfWidgets 1.0

// A line being drawn with a solid preview and a highlighted outline.
KwfEditableMapLinePreview {
    id: root

    property bool borderEnabled: true
    property var coordinateToPixelFn: null

    preview: previewLine
    mapShape: [
        MapPolyline {
            id: previewLine
            objectName: "preview"
            visible: root.previewEnabled
            lineWidth: root.pathSize
            lineColor: Helpers.setAlpha(Theme.boundaryHighlightColor, Theme.boundaryPreviewPathAlpha)
            opacity: root.containsMouse && !root.arrowsContainsMouse && path.length > 0 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
        },
        // A fully transparent glow behind the outline: without it the map does not redraw the
        // outline at once and stacks it under the other map items.
        Glow {
            objectName: "outlineGlow"
            anchors.fill: outline
            source: outline
            color: "transparent"
            transparentBorder: true
        },
        KwfHighlightedMapPolyline {
            id: outline
            objectName: "outline"
            map: root.map
            coordinateToPixelFn: root.coordinateToPixelFn
            path: root.coordinates
            line.color: root.pathColor
            line.width: root.pathSize
            highlightColor: Theme.boundaryHighlightColor
            highlightEnabled: root.borderEnabled
        }
    ]
    // One moved element of a path does not repaint it: the whole path is assigned again.
    onSingleCoordinateMoving: outline.path = Array.from(root.coordinates)
    onCoordinatesChanged: outline.path = Array.from(root.coordinates)
}
