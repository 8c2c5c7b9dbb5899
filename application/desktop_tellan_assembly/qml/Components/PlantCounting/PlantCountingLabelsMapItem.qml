import QtQuick
import Theme
import QtPositioning
import Tillora.MapView
import com.kwarel.Common

// Placing count and ignore circles: press and drag, or click and click again; the centre snaps to
// the working layer's pixel centre and the radius is measured from the press point.
MapItemGroup {
    id: root
    objectName: "plantCountingLabelsMapItem"
    property var map: null
    property var backend: null
    property var model: []

    enum CreationState { Idle, PressDetected, Dragging, WaitingSecondClick }
    property int creationState: PlantCountingLabelsMapItem.CreationState.Idle
    property var circleCenter: QtPositioning.coordinate()
    property var mouseDownCoordinate: QtPositioning.coordinate()
    property var currentMouseCoordinate: QtPositioning.coordinate()
    property point mouseDownScreenPos: Qt.point(0, 0)
    property bool centerPixelVisible: false

    readonly property int dragThresholdPixels: 5
    readonly property int labelCircleBorderWidth: 4
    readonly property int previewCenterMarkerSize: 8
    readonly property int previewCenterMarkerBorderWidth: 2
    readonly property real previewCircleOpacity: 0.5
    readonly property real placedLabelOpacity: 0.7
    readonly property int minimumRadiusPixels: backend ? backend.minimumRadiusPixels : 0
    readonly property int maximumRadiusPixels: backend ? backend.maximumRadiusPixels : 0

    readonly property int previewRadiusPixels: {
        if (!mouseDownCoordinate.isValid || !currentMouseCoordinate.isValid || !backend || backend.layerGSD === 0)
            return 0
        return Math.round(mouseDownCoordinate.distanceTo(currentMouseCoordinate) / backend.layerGSD)
    }
    readonly property bool previewLabelSizeIsValid: minimumRadiusPixels <= previewRadiusPixels && previewRadiusPixels <= maximumRadiusPixels
    readonly property bool previewLabelIsValid: previewLabelSizeIsValid && centerPixelVisible
    readonly property bool circleCreationPreviewIsVisible: creationState === PlantCountingLabelsMapItem.CreationState.Dragging
                                                           || creationState === PlantCountingLabelsMapItem.CreationState.WaitingSecondClick
    readonly property color previewLabelColor: backend && backend.labelToPlaceIsPositive ? Theme.plantCountingPosLabelColor : Theme.plantCountingNegLabelColor

    width: map ? map.width : 0
    height: map ? map.height : 0

    onCreationStateChanged: if (backend) backend.circleCreationInProgress = creationState !== PlantCountingLabelsMapItem.CreationState.Idle
    Component.onDestruction: if (backend) backend.circleCreationInProgress = false
    Component.onCompleted: keys.forceActiveFocus()

    function cancelCreation() {
        creationState = PlantCountingLabelsMapItem.CreationState.Idle
        circleCenter = QtPositioning.coordinate()
        mouseDownCoordinate = QtPositioning.coordinate()
        currentMouseCoordinate = QtPositioning.coordinate()
        centerPixelVisible = false
    }
    function createCircle() {
        if (creationState === PlantCountingLabelsMapItem.CreationState.Idle || !backend)
            return
        if (previewLabelIsValid)
            backend.addCircleLabel(circleCenter, backend.labelToPlaceIsPositive, previewRadiusPixels)
        cancelCreation()
    }
    Connections {
        target: root.backend
        function onCancelCircleCreationRequested() { root.cancelCreation() }
    }
    Connections {
        target: AppManager.notificationWindowBackend ? AppManager.notificationWindowBackend : null
        ignoreUnknownSignals: true
        // The window kept the Shift release while it was open.
        function onVisibleChanged() {
            if (AppManager.notificationWindowBackend.visible)
                return
            if (root.backend) root.backend.shiftKeyIsHeld = false
            keys.forceActiveFocus()
        }
    }

    // Placed labels.
    Repeater {
        model: root.model
        PlantCountingCircle {
            map: root.map
            center: modelData.centerCoordinate
            radiusInMeters: modelData.radiusInMeters
            borderColor: modelData.isPositive ? Theme.plantCountingPosLabelColor : Theme.plantCountingNegLabelColor
            borderWidth: root.labelCircleBorderWidth
            opacity: root.placedLabelOpacity
        }
    }
    // The circle being drawn and its centre marker.
    PlantCountingCircle {
        objectName: "plantCountingPreview"
        visible: root.creationState !== PlantCountingLabelsMapItem.CreationState.Idle
        map: root.map
        center: root.circleCenter
        radiusInMeters: root.backend ? root.backend.displayRadiusMeters(root.previewRadiusPixels) : 0
        fillColor: root.previewLabelIsValid ? "transparent" : Theme.plantCountingInvalidLabelColor
        borderColor: root.previewLabelIsValid ? root.previewLabelColor : Qt.darker(Theme.plantCountingInvalidLabelColor, 1.2)
        borderWidth: root.labelCircleBorderWidth
        opacity: root.previewCircleOpacity
    }
    MapQuickItem {
        visible: root.creationState !== PlantCountingLabelsMapItem.CreationState.Idle
        coordinate: root.circleCenter
        anchorPoint.x: root.previewCenterMarkerSize / 2
        anchorPoint.y: root.previewCenterMarkerSize / 2
        sourceItem: Rectangle {
            width: root.previewCenterMarkerSize
            height: width
            radius: width / 2
            color: root.previewLabelIsValid ? root.previewLabelColor : Theme.plantCountingInvalidLabelColor
            border.color: "white"
            border.width: root.previewCenterMarkerBorderWidth
        }
    }

    Item {
        id: keys
        anchors.fill: parent
        focus: true
        Keys.onPressed: function(event) { if (event.key === Qt.Key_Shift && root.backend) root.backend.shiftKeyIsHeld = true }
        Keys.onReleased: function(event) { if (event.key === Qt.Key_Shift && root.backend) root.backend.shiftKeyIsHeld = false }
    }
    Shortcut {
        sequence: "Ctrl+Z"
        enabled: root.backend !== null
        onActivated: {
            if (root.creationState !== PlantCountingLabelsMapItem.CreationState.Idle)
                root.cancelCreation()
            else
                root.backend.undo()
        }
    }
    Shortcut {
        sequences: ["Ctrl+Y", "Ctrl+Shift+Z"]
        enabled: root.backend !== null
        onActivated: root.backend.redo()
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true
        onPressed: function(mouse) {
            if (mouse.modifiers & Qt.ControlModifier) {
                mouse.accepted = false
                return
            }
            var coordinate = root.map.toCoordinate(Qt.point(mouse.x, mouse.y), false)
            if (!coordinate.isValid)
                return
            if (root.creationState === PlantCountingLabelsMapItem.CreationState.WaitingSecondClick) {
                root.currentMouseCoordinate = coordinate
                root.createCircle()
                return
            }
            root.mouseDownScreenPos = Qt.point(mouse.x, mouse.y)
            root.mouseDownCoordinate = coordinate
            root.currentMouseCoordinate = coordinate
            var snapped = root.backend ? root.backend.snappedToLayerPixelCenter(coordinate) : QtPositioning.coordinate()
            root.circleCenter = snapped.isValid ? snapped : coordinate
            root.centerPixelVisible = root.backend ? root.backend.isCoordinateOnVisiblePixel(coordinate) : false
            root.creationState = PlantCountingLabelsMapItem.CreationState.PressDetected
        }
        onPositionChanged: function(mouse) {
            var coordinate = root.map.toCoordinate(Qt.point(mouse.x, mouse.y), false)
            if (!coordinate.isValid)
                return
            if (mouse.modifiers & Qt.ControlModifier) {
                if (root.creationState === PlantCountingLabelsMapItem.CreationState.PressDetected
                        || root.creationState === PlantCountingLabelsMapItem.CreationState.Dragging)
                    root.cancelCreation()
                mouse.accepted = false
                return
            }
            if (root.creationState === PlantCountingLabelsMapItem.CreationState.PressDetected) {
                var dx = mouse.x - root.mouseDownScreenPos.x, dy = mouse.y - root.mouseDownScreenPos.y
                if (Math.sqrt(dx * dx + dy * dy) > root.dragThresholdPixels)
                    root.creationState = PlantCountingLabelsMapItem.CreationState.Dragging
            }
            if (root.circleCreationPreviewIsVisible)
                root.currentMouseCoordinate = coordinate
        }
        onReleased: function(mouse) {
            if (root.creationState === PlantCountingLabelsMapItem.CreationState.Dragging) {
                root.currentMouseCoordinate = root.map.toCoordinate(Qt.point(mouse.x, mouse.y), false)
                root.createCircle()
            } else if (root.creationState === PlantCountingLabelsMapItem.CreationState.PressDetected) {
                root.creationState = PlantCountingLabelsMapItem.CreationState.WaitingSecondClick
            }
        }
    }
}
