import QtQuick
import KwfWidgets 1.0

// A polygon being drawn: the preview is the triangle through the first node, the mouse and the
// last node (the edges that would join the new point).
KwfEditableMapItemPreview {
    id: root

    readonly property int previewTriangleNodeFirstIndex: previewNodeIndex
    readonly property int previewTriangleNodeSecondIndex: previewTriangleNodeFirstIndex === 0 ? nodesCount - 1
                                                          : (previewTriangleNodeFirstIndex !== -1 ? 0 : -1)

    allowEditEdgeNodesInClosedShape: !previewEnabled
    updatePreviewPathFn: function(coordinate) {
        if (!root.preview || root.previewTriangleNodeFirstIndex === -1)
            return
        const first = root.coordinates[root.previewTriangleNodeFirstIndex]
        if (root.nodesCount > 1 && root.previewTriangleNodeSecondIndex > 0)
            root.preview.path = [first, coordinate, root.coordinates[root.previewTriangleNodeSecondIndex]]
        else if (root.nodesCount === 1)
            root.preview.path = [coordinate, first]
    }
}
