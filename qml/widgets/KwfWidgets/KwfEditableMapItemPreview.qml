import QtQuick
import QtPositioning
import KwfWidgets 1.0

// An open shape drawn node by node: a preview follows the mouse from the end being extended, and a
// left click (or a press released after a short pan) on the map adds the next node there.
KwfEditableMapItem {
    id: root

    enum PreviewNode { NONE = 0, START = 1, END = 2 }

    readonly property bool enumValid: KwfEditableMapItemPreview.PreviewNode.END === 2
    property var preview: null
    property int previewNode: !enumValid ? -1
                              : (previewEnabled ? KwfEditableMapItemPreview.PreviewNode.START
                                                : KwfEditableMapItemPreview.PreviewNode.NONE)
    property var updatePreviewPathFn: null
    property bool previewEnabled: true
    property point mouseOnScreenPanStarted: Qt.point(0, 0)
    readonly property int previewNodeIndex: {
        if (nodesCount >= 1 && previewNode === KwfEditableMapItemPreview.PreviewNode.START)
            return 0
        if (nodesCount >= 2 && previewNode === KwfEditableMapItemPreview.PreviewNode.END)
            return nodesCount - 1
        return -1
    }

    trackMouseCoordinate: previewNodeIndex !== -1

    function clearPreviewPath() {
        if (preview)
            preview.path = []
    }

    function addCoordinate(coordinate) {
        const index = previewNode === KwfEditableMapItemPreview.PreviewNode.END ? previewNodeIndex + 1 : previewNodeIndex
        coordinateAdded(index, coordinate)
        clearPreviewPath()
    }

    onNodesCountChanged: {
        clearPreviewPath()
        if (nodesCount === 1 && enumValid)
            previewNode = KwfEditableMapItemPreview.PreviewNode.START
    }
    onPreviewNodeChanged: clearPreviewPath()
    onPreviewEnabledChanged: {
        if (!previewEnabled && enumValid)
            previewNode = KwfEditableMapItemPreview.PreviewNode.NONE
    }
    onMouseCoordinateChanged: {
        if (updatePreviewPathFn)
            updatePreviewPathFn(mouseCoordinate)
    }

    Connections {
        target: root.map
        ignoreUnknownSignals: true
        function onClicked(position, mouseButton) {
            if (mouseButton === Qt.LeftButton && root.previewNodeIndex !== -1)
                root.addCoordinate(root.map.toCoordinate(position, false))
        }
        function onPanStarted() {
            root.mouseOnScreenPanStarted = root.map.fromCoordinate(root.mouseCoordinate, false)
        }
        function onPanFinished() {
            if (root.previewNodeIndex === -1)
                return
            const now = root.map.fromCoordinate(root.mouseCoordinate, false)
            // The mouse coordinate stays put while the map is dragged: this is how far the map moved.
            if (Math.hypot(now.x - root.mouseOnScreenPanStarted.x, now.y - root.mouseOnScreenPanStarted.y) < 50)
                root.addCoordinate(root.mouseCoordinate)
        }
    }
}
