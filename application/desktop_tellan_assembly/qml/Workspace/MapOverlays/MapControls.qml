import QtQuick
import QtQuick.Controls
import KwfWidgets
import Theme
import com.kwarel.CommonUI

// What a map shows around its picture, in screen space: the colour legend of the selected layer,
// the scale bar, the zoom buttons and the button that centres the map on this computer's
// position. `leftInset` and `rightInset` keep them clear of the sidebars.
Item {
    id: root

    property var map: null
    property var selectedLayer: null
    property var overlayController: null
    property real leftInset: 0
    property real rightInset: 0
    // The map shows from this x on (the right map under a split): the legend stays right of it.
    property real visibleFromX: 0
    // The zoom buttons, locate button and scale bar (one map carries them when two are shown).
    property bool navigationVisible: true
    // The legend sits at the left edge instead of the right (the left one of two maps).
    property bool legendAtLeft: false
    // A part of the map another overlay's controls take (the operation layer's palette, the
    // satellite panel): the legend, the scale bar and the zoom buttons go above it where they would
    // meet it, as they do in a narrow window.
    property rect reservedArea: Qt.rect(0, 0, 0, 0)

    // The distance from the map's bottom at which an item spanning [left, left + width) stands:
    // above the reserved area where it meets it, else a margin above the bottom edge.
    function bottomClearance(left, width) {
        const meets = reservedArea.width > 0 && reservedArea.height > 0 && left < reservedArea.x + reservedArea.width
                      && left + width > reservedArea.x
        return meets ? Math.max(12, height - reservedArea.y + 8) : 12
    }

    // What stands along the map's bottom, for the overlays that keep clear of it.
    readonly property var bottomControls: [legendTitlePlate, legend, scaleBar, navigation]

    readonly property var units: AppManager.measurementSystemHelper
    readonly property var positioner: typeof GpsPositioner !== "undefined" ? GpsPositioner : null
    readonly property var legendData: selectedLayer && selectedLayer.histogramLegendData ? selectedLayer.histogramLegendData : null
    readonly property var colorMap: selectedLayer && selectedLayer.colorMapData ? selectedLayer.colorMapData : null
    readonly property bool legendWanted: legendData !== null && colorMap !== null && colorMap.isValid
                                         && (!overlayController || overlayController.histogramLegendVisible)

    // Scale bar: label and length for a reference of 100 px at the map's centre.
    readonly property int scaleReference: 100
    readonly property var scale: map && units ? units.computeScaleBarParameters(map.center.latitude, map.zoomLevel, scaleReference)
                                              : ["", 0]

    HistogramLegend {
        id: legend
        objectName: "mapLegend"
        // Three values in the theme's light 10, as the zone histogram has them: the labels keep a
        // legible size on a narrow legend.
        numLegendValues: 3
        legendFont: Theme.light10
        visible: root.legendWanted
        width: Math.min(320, Math.max(160, root.width - Math.max(root.leftInset, root.visibleFromX) - root.rightInset - 80))
        height: 76
        x: root.legendAtLeft ? root.leftInset + 10
                             : Math.max(root.visibleFromX + 10, root.width - root.rightInset - width - (root.navigationVisible ? 66 : 10))
        // Above the reserved area where it meets it (beside the scale bar's own place there), else
        // above the scale bar.
        readonly property real clearance: root.bottomClearance(x, width)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: clearance > 12 ? clearance : scaleBar.visible ? scaleBar.height + 20 : 12
        // Bound only while shown: a hidden legend follows no colour-map changes.
        histogramLegendData: visible ? root.legendData : null
        colorMapData: visible ? root.colorMap : null
        showHistogram: false
        showUserSetIndicator: false
        padding: 8
        backgroundRadius: Theme.barRadius
        backgroundColor: Theme.backgroundColor
        legendColor: Theme.foregroundColor
    }
    // What the legend's values are: the index, or heights in the user's unit; on the legend's
    // plate colour, legible over any layer.
    Rectangle {
        id: legendTitlePlate
        objectName: "mapLegendTitlePlate"
        visible: legend.visible && legendTitle.text !== ""
        anchors.left: legend.left
        anchors.bottom: legend.top
        anchors.bottomMargin: 2
        width: Math.min(legend.width, legendTitle.implicitWidth + 12)
        height: legendTitle.implicitHeight + 4
        radius: Theme.barRadius
        color: Theme.backgroundColor
        Text {
            id: legendTitle
            objectName: "mapLegendTitle"
            x: 6
            width: parent.width - 12
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: !root.selectedLayer ? ""
                  : root.legendData && root.legendData.legendType === 1
                    ? qsTr("Height (%1)").arg(root.units ? root.units.legendUnitsText(root.legendData.legendType) : "m")
                  : root.selectedLayer.imageIndexName !== "" ? root.selectedLayer.imageIndexName : root.selectedLayer.displayName
            font: Theme.bold11
            color: Theme.foregroundColor
        }
    }

    // The map scale: a bar as long as the label says, at the map's centre latitude.
    Item {
        id: scaleBar
        objectName: "mapScaleBar"
        visible: root.navigationVisible && root.map !== null && root.scale[0] !== ""
        width: Math.max(0, root.scaleReference + root.scale[1])
        height: 22
        x: root.width - root.rightInset - width - 66
        anchors.bottom: parent.bottom
        // Its plate reaches 4 px beyond the bar.
        anchors.bottomMargin: root.bottomClearance(x - 4, width + 8)
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: Theme.smallRadius
            color: Theme.backgroundColor
            opacity: 0.75
        }
        Text {
            objectName: "mapScaleText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            text: root.scale[0]
            font: Theme.normal11
            color: Theme.foregroundColor
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 3
            color: Theme.foregroundColor
        }
        Rectangle { anchors.left: parent.left; anchors.bottom: parent.bottom; width: 2; height: 8; color: Theme.foregroundColor }
        Rectangle { anchors.right: parent.right; anchors.bottom: parent.bottom; width: 2; height: 8; color: Theme.foregroundColor }
    }

    Column {
        id: navigation
        objectName: "mapNavigation"
        visible: root.navigationVisible && root.map !== null
        x: root.width - root.rightInset - width - 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.bottomClearance(x, width)
        spacing: 10

        // Centres the map on this computer's position, while the platform gives one.
        Rectangle {
            objectName: "locateDeviceButton"
            visible: root.positioner !== null && root.positioner.canLocateDevice
            width: 42
            height: 42
            radius: 21
            color: locateArea.containsMouse ? Theme.backgroundLightColor : Theme.backgroundDarkColor
            Rectangle {
                anchors.centerIn: parent
                width: 14
                height: 14
                radius: 7
                color: "transparent"
                border.width: 3
                border.color: root.positioner && root.positioner.gpsPositionUpToDate ? Theme.primaryColor : Theme.inactiveColor
            }
            MouseArea {
                id: locateArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: if (root.map && root.positioner) root.map.center = root.positioner.latestGpsPosition
            }
            ToolTip.visible: locateArea.containsMouse
            ToolTip.text: qsTr("Show my position")
        }
        KwfZoomButtons {
            objectName: "mapZoomButtons"
            onPlusPressed: if (root.map) root.map.zoomLevel = Math.min(root.map.maximumZoomLevel, Math.round(root.map.zoomLevel) + 1)
            onMinusPressed: if (root.map) root.map.zoomLevel = Math.max(root.map.minimumZoomLevel, Math.round(root.map.zoomLevel) - 1)
        }
    }
}
