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

    QtObject {
        id: internal

        function node(index) {
            return index >= 0 && index < root.nodes.count ? root.nodes.itemAt(index) : null
        }

        function startAtFirstNode() {
            if (root.nodesCount > 1 && (root.previewNode === KwfEditableMapItemPreview.PreviewNode.END
                                        || root.previewNode === KwfEditableMapItemPreview.PreviewNode.NONE)) {
                root.previewEnabled = true
                root.previewNode = KwfEditableMapItemPreview.PreviewNode.START
            }
        }

        function startAtLastNode() {
            if (root.nodesCount >= 2 && (root.previewNode === KwfEditableMapItemPreview.PreviewNode.START
                                         || root.previewNode === KwfEditableMapItemPreview.PreviewNode.NONE)) {
                root.previewEnabled = true
                root.previewNode = KwfEditableMapItemPreview.PreviewNode.END
            }
        }
    }

    Connections {
        target: internal.node(0)
        ignoreUnknownSignals: true
        function onClicked() { internal.startAtFirstNode() }
    }
    Connections {
        target: root.nodesCount >= 2 ? internal.node(root.nodesCount - 1) : null
        ignoreUnknownSignals: true
        function onClicked() { internal.startAtLastNode() }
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
            highlighted: !!internal.node(0) && internal.node(0).highlighted
        },
        KwfEditableMapPreviewNode {
            objectName: "endMarker"
            radius: root.plusNodeSize
            nodeColor: Theme.boundaryNodeColor
            nodeHighlightColor: Theme.boundaryNodeHighlightColor
            z: root.z
            visible: root.nodesCount >= 2 && root.previewNode !== KwfEditableMapItemPreview.PreviewNode.END
            coordinate: root.nodesCount >= 2 ? root.coordinates[root.nodesCount - 1] : QtPositioning.coordinate()
            highlighted: !!internal.node(root.nodesCount - 1) && internal.node(root.nodesCount - 1).highlighted
        }
    ]
}
