import QtQuick
import QtPositioning
import Theme 1.0
import KwfWidgets 1.0

// A line being drawn: the preview runs from the mouse to the end being extended; a click on the
// other end's node switches the growing end there.
KwfEditableMapItemPreview {
    id: root

    isClosedShape: false
    updatePreviewPathFn: function(coordinate) {
        if (root.preview && root.previewNodeIndex !== -1)
            root.preview.path = [coordinate, root.coordinates[root.previewNodeIndex]]
    }

    function _node(index) {
        return index >= 0 && index < nodes.count ? nodes.itemAt(index) : null
    }

    function _startAtFirstNode() {
        if (nodesCount > 1 && (previewNode === KwfEditableMapItemPreview.PreviewNode.END
                               || previewNode === KwfEditableMapItemPreview.PreviewNode.NONE)) {
            previewEnabled = true
            previewNode = KwfEditableMapItemPreview.PreviewNode.START
        }
    }

    function _startAtLastNode() {
        if (nodesCount >= 2 && (previewNode === KwfEditableMapItemPreview.PreviewNode.START
                                || previewNode === KwfEditableMapItemPreview.PreviewNode.NONE)) {
            previewEnabled = true
            previewNode = KwfEditableMapItemPreview.PreviewNode.END
        }
    }

    Connections {
        target: root._node(0)
        ignoreUnknownSignals: true
        function onClicked() { root._startAtFirstNode() }
    }
    Connections {
        target: root.nodesCount >= 2 ? root._node(root.nodesCount - 1) : null
        ignoreUnknownSignals: true
        function onClicked() { root._startAtLastNode() }
    }

    mapItemChildren: [
        KwfEditableMapPreviewNode {
            objectName: "startMarker"
            radius: root.plusNodeSize
            nodeColor: Theme.boundaryNodeColor
            nodeHighlightColor: Theme.boundaryNodeHighlightColor
            z: root.z
            visible: root.nodesCount >= 1 && root.previewNode !== KwfEditableMapItemPreview.PreviewNode.START
            coordinate: root.nodesCount >= 1 ? root.coordinates[0] : QtPositioning.coordinate()
            highlighted: !!root._node(0) && root._node(0).highlighted
        },
        KwfEditableMapPreviewNode {
            objectName: "endMarker"
            radius: root.plusNodeSize
            nodeColor: Theme.boundaryNodeColor
            nodeHighlightColor: Theme.boundaryNodeHighlightColor
            z: root.z
            visible: root.nodesCount >= 2 && root.previewNode !== KwfEditableMapItemPreview.PreviewNode.END
            coordinate: root.nodesCount >= 2 ? root.coordinates[root.nodesCount - 1] : QtPositioning.coordinate()
            highlighted: !!root._node(root.nodesCount - 1) && root._node(root.nodesCount - 1).highlighted
        }
    ]
}
