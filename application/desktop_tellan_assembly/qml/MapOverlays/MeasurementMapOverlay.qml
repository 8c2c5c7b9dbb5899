import QtQuick
import QtPositioning
import Theme
import Tillora.MapView
import com.kwarel.Common
import com.kwarel.CommonUI 1.0 as CommonUI

// The measuring tool on the map: a click starts the distance or area that the toolbar chose,
// further clicks add its points through the geometry editor, and the length of a line or the
// area of a polygon is written on the map in the user's units, with the length of every side,
// while the editor's measurements are shown. ACCEPT keeps the measurement as an annotation of the
// selected layer; cancelling (or leaving the tool) throws it away.
MapItemGroup {
    id: root
    objectName: "MeasurementMapOverlay"

    property var map: null
    property var project: null

    readonly property var backend: project ? project.measurementBackend : null
    readonly property bool measuring: !!backend && !!map && project.projectState === ApplicationEnum.ProjectState.MEASURE
    readonly property var measured: measuring ? backend.measurementItem : null
    readonly property var units: AppManager.measurementSystemHelper
    readonly property var editor: editLoader.item
    readonly property var settings: editor && editor.controller ? editor.controller.editingToolsSettings : null
    readonly property bool showMeasurements: !!settings && settings.measurementsEnabled
    // application::GeometryType POLYGON (8) and MULTIPOLYGON (32).
    readonly property bool area: !!measured && (measured.type === 8 || measured.type === 32)
    readonly property string measuredText: {
        if (!measured || !units)
            return ""
        return area ? units.areaToStringWithLabel(measured.sizeInMetric)
                    : units.lengthToStringWithLabel(measured.sizeInMetric)
    }

    width: map ? map.width : 0
    height: map ? map.height : 0

    // Measuring is what the tool is for: its editor starts with the measurements shown.
    onSettingsChanged: if (settings) settings.measurementsEnabled = true

    property double lastDoubleClick: 0
    function startMeasurement(coordinate) {
        // MeasurementBackend.State DEFAULT (0): measuring, nothing drawn yet.
        if (measuring && backend.measurementState === 0)
            backend.addMeasurement(coordinate)
    }
    function keepMeasurement() {
        if (measuring && backend.validateMeasurementWithNotification())
            project.storeCurrentMeasurementAsAnnotation()
    }
    function discardMeasurement() {
        if (backend)
            backend.exitMeasurementMode()
    }
    Connections {
        target: root.map
        enabled: root.measuring && !root.measured
        ignoreUnknownSignals: true
        function onClicked(position, button) {
            // The release that ends a double click is no new start.
            if (button === Qt.LeftButton && Date.now() - root.lastDoubleClick >= 600)
                Qt.callLater(root.startMeasurement, root.map.toCoordinate(position, false))
        }
        function onDoubleClicked(position, button) { root.lastDoubleClick = Date.now() }
    }

    Loader {
        id: editLoader
        objectName: "measurementEditLoader"
        active: !!root.measured
        width: root.width
        height: root.height
        sourceComponent: EditableGeometryMapOverlay {
            objectName: "measurementEditOverlay"
            map: root.map
            mapItemPicker: root.project.mapItemPicker
            editableGeometryItem: root.measured
            drawing: true
            dashed: true
            coordinateToPixelFn: CommonUI.Misc.geoCoordinateToMapPixelPoints
            pathColor: Theme.primaryColor
            fillColor: Qt.rgba(pathColor.r, pathColor.g, pathColor.b, 0.25)
            showLineDistance: root.showMeasurements
            formatLineDistanceFn: function(meters) { return root.units ? root.units.lengthToString(meters, 2) : "" }
            onFinished: root.keepMeasurement()
            onCanceled: root.discardMeasurement()
        }
    }

    // The whole length or area: below the middle of an area, beside an end of a line.
    Loader {
        objectName: "measurementLabelLoader"
        active: root.showMeasurements && root.measuredText !== "" && !!root.map
        sourceComponent: MapQuickItem {
            id: holder
            z: Theme.mapPopupZIndex
            readonly property var points: root.measured ? root.measured.geoPoints : []
            coordinate: root.area ? root.measured.geoBoundingBox.center
                                  : (points.length > 0 ? points[points.length - 1] : QtPositioning.coordinate())
            anchorPoint.x: root.area ? Math.round(bubble.width / 2) : -16
            anchorPoint.y: root.area ? 0 : -16
            Component.onCompleted: root.map.addMapItem(holder)
            Component.onDestruction: root.map.removeMapItem(holder)
            sourceItem: Rectangle {
                id: bubble
                width: measurementText.implicitWidth + 12
                height: measurementText.implicitHeight + 6
                radius: Theme.sharpRadius
                color: Qt.rgba(0, 0, 0, 0.7)
                Text {
                    id: measurementText
                    objectName: "measurementText"
                    anchors.centerIn: parent
                    text: root.measuredText
                    font: Theme.bold12
                    color: "white"
                }
            }
        }
    }
}
