import QtQuick
import Qt5Compat.GraphicalEffects
import Tillora.MapView 1.0
import Theme 1.0
import KwfWidgets 1.0

// A polygon being drawn with a solid preview; with two nodes its outline is a highlighted line,
// from three on the owner draws the polygon body.
KwfEditableMapPolygonPreview {
    id: root

    property bool highlighted: false
    property var coordinateToPixelFn: null
    property int previewLineSize: Theme.boundarySize

    preview: previewLine
    mapShape: [
        // A fully transparent glow behind the preview and the outline: without it the map does
        // not redraw them at once and stacks them under the polygon body.
        Glow {
            objectName: "previewGlow"
            anchors.fill: previewLine
            source: previewLine
            visible: previewLine.visible
            color: "transparent"
            transparentBorder: true
        },
        MapPolyline {
            id: previewLine
            objectName: "preview"
            visible: root.previewEnabled
            lineWidth: root.previewLineSize
            lineColor: Helpers.setAlpha(root.highlighted ? Theme.boundaryHighlightColor : root.pathColor,
                                        Theme.boundaryPreviewPathAlpha)
            opacity: root.containsMouse && !root.arrowsContainsMouse && path.length > 0 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
        },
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
            path: root.coordinates.length === 2 ? root.coordinates : []
            line.color: root.pathColor
            line.width: root.pathSize
            highlightEnabled: root.highlighted
        }
    ]
}
