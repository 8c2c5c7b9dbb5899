import QtQuick
import QtPositioning
import Theme
import Tillora.MapView
import com.kwarel.CommonUI

// The import states' overlay: one circle per capture event of the scan, coloured by its state,
// by selection and by the highlight polygon.
MapItemGroup {
    id: root
    objectName: "scanImagesMapOverlay"

    property var map: null
    property var project: null

    readonly property var processingService: project && project.customProperties && project.customProperties.processing
                                             ? project.customProperties.processing : null
    readonly property var scanImagesBackend: processingService ? processingService.scanImagesBackend : null
    readonly property var circles: scanImagesBackend ? scanImagesBackend.circleRenderBackend : null
    readonly property real mapZoom: map ? map.zoomLevel : 0

    readonly property var selected: circles ? circles.selectedEvent : null
    readonly property bool hasSelection: selected !== null && selected.coordinate !== undefined && selected.coordinate.isValid
                                         && selected.fileNames !== ""

    Connections {
        target: root.map
        function onClicked(position, button) {
            if (root.circles && button === Qt.LeftButton)
                root.circles.selectEvent(root.map.toCoordinate(position, false))
        }
    }

    // The circle centres are map pixels at the map's zoom level.
    onMapZoomChanged: if (circles) circles.recompute(mapZoom)
    onCirclesChanged: if (circles) circles.recompute(mapZoom)

    MapQuickItem {
        objectName: "captureEventCircles"
        visible: root.circles !== null
        coordinate: root.circles ? root.circles.origin : QtPositioning.coordinate()
        zoomLevel: root.mapZoom
        sourceItem: SGCaptureEventCircles {
            circleRenderBackend: root.circles
            borderColor: Theme.overlayForegroundLighterColor
            fillColor: Theme.primaryColor
            errorColor: Theme.errorColor
            highlightColor: Theme.overlayForegroundColor
        }
    }

    // The images of the clicked capture event, and why its position cannot be used.
    MapQuickItem {
        objectName: "captureEventBubble"
        visible: root.hasSelection
        coordinate: root.hasSelection ? root.selected.coordinate : QtPositioning.coordinate()
        anchorPoint: Qt.point(bubble.width / 2, bubble.height + 12)
        z: 10
        sourceItem: Rectangle {
            id: bubble
            width: Math.min(320, Math.max(140, content.implicitWidth + 36))
            height: content.implicitHeight + 16
            radius: Theme.barRadius
            color: Theme.backgroundColor
            Column {
                id: content
                x: 10
                y: 8
                width: bubble.width - 36
                spacing: 3
                Text {
                    objectName: "captureEventFiles"
                    width: parent.width
                    wrapMode: Text.WrapAnywhere
                    text: root.hasSelection ? root.selected.fileNames : ""
                    font: Theme.normal11
                    color: Theme.foregroundColor
                }
                Text {
                    objectName: "captureEventError"
                    visible: text !== ""
                    text: root.hasSelection ? root.selected.errorReason : ""
                    font: Theme.bold11
                    color: Theme.errorColor
                }
            }
            Text {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 4
                text: "\u00D7"
                font: Theme.bold13
                color: Theme.foregroundColor
                MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: if (root.circles) root.circles.clearSelectedEvent() }
            }
        }
    }
}
