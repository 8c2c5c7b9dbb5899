import QtQuick
import QtQuick.Controls
import KwfWidgets
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI

// The colours of a one-band layer (vegetation index, surface model): the colour map, the value
// range it spreads over with the layer's histogram and legend, histogram equalisation and the
// colour of values outside the range.
Column {
    id: root

    property var mapLayer: null
    readonly property var colorMap: mapLayer && mapLayer.colorMapData ? mapLayer.colorMapData : null
    readonly property var modes: mapLayer ? mapLayer.supportedColorMapModes() : []
    readonly property int legendType: mapLayer && mapLayer.histogramLegendData ? mapLayer.histogramLegendData.legendType : 0
    readonly property var units: AppManager.measurementSystemHelper

    // The map pictures are coloured when they are read: after the user's change, the maps that
    // show the layer read it again.
    function redraw() {
        const project = AppManager.currentProject
        if (!project || !mapLayer)
            return
        if (project.selectedLayer === mapLayer)
            project.requestMapImageUpdate(ApplicationEnum.MapPosition.LEFT, mapLayer)
        if (project.rightMapSelectedLayer === mapLayer)
            project.requestMapImageUpdate(ApplicationEnum.MapPosition.RIGHT, mapLayer)
    }
    function keepRange() {
        if (!colorMap)
            return
        colorMap.saveUserSetMinMaxValue()
        redraw()
    }
    function valueText(value) {
        return units ? units.formatLegendValue(value, legendType, true, 2) : Number(value).toFixed(2)
    }

    spacing: 8
    topPadding: 8

    Text {
        text: qsTr("Colour map")
        font: Theme.normal12
        color: Theme.foregroundColor
    }
    ComboBox {
        id: modeBox
        objectName: "colorMapModeBox"
        width: parent.width
        font: Theme.normal12
        enabled: root.colorMap !== null
        model: root.modes
        displayText: root.colorMap ? root.colorMap.modeDisplayName : ""
        currentIndex: root.colorMap ? root.modes.indexOf(root.colorMap.mode) : -1
        delegate: ItemDelegate {
            objectName: "colorMapMode_" + modelData
            width: modeBox.width
            highlighted: modeBox.highlightedIndex === index
            contentItem: Row {
                spacing: 8
                KwfGradientInstantiator {
                    width: 60
                    height: 12
                    anchors.verticalCenter: parent.verticalCenter
                    gradientStart: Qt.point(0, 0)
                    gradientEnd: Qt.point(60, 0)
                    gradientColors: root.colorMap ? root.colorMap.gradientColorsFromMode(modelData) : []
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.colorMap ? root.colorMap.displayNameFromMode(modelData) : ""
                    font: Theme.normal12
                    color: Theme.foregroundColor
                }
            }
        }
        onActivated: function(row) {
            if (!root.colorMap)
                return
            root.colorMap.mode = root.modes[row]
            root.redraw()
        }
    }

    // The layer's histogram under the colour ramp, with the chosen range marked.
    HistogramLegend {
        objectName: "layerSettingsLegend"
        // Three values in the theme's light 10, as the zone histogram has them: the labels keep a
        // legible size on a narrow legend.
        numLegendValues: 3
        legendFont: Theme.light10
        width: parent.width
        height: 80
        histogramLegendData: root.mapLayer ? root.mapLayer.histogramLegendData : null
        colorMapData: root.colorMap
        showHistogram: true
        showUserSetIndicator: true
        legendColor: Theme.foregroundColor
        backgroundColor: "transparent"
    }

    Text {
        text: qsTr("Value range")
        font: Theme.normal12
        color: Theme.foregroundColor
    }
    RangeSlider {
        id: range
        objectName: "colorMapRangeSlider"
        width: parent.width
        enabled: root.colorMap !== null && root.colorMap.isValid
        from: root.colorMap && root.colorMap.isValid ? root.colorMap.imageMinValue : 0
        to: root.colorMap && root.colorMap.isValid ? root.colorMap.imageMaxValue : 1
        first.value: root.colorMap && root.colorMap.isValid ? root.colorMap.userSetMinValue : 0
        second.value: root.colorMap && root.colorMap.isValid ? root.colorMap.userSetMaxValue : 1
        first.onMoved: if (root.colorMap) root.colorMap.userSetMinValue = first.value
        second.onMoved: if (root.colorMap) root.colorMap.userSetMaxValue = second.value
        // The chosen range is kept (and the map drawn again) once a handle is let go.
        first.onPressedChanged: if (!first.pressed) root.keepRange()
        second.onPressedChanged: if (!second.pressed) root.keepRange()
    }
    Item {
        width: parent.width
        height: minText.implicitHeight
        Text {
            id: minText
            objectName: "colorMapMinText"
            text: root.colorMap && root.colorMap.isValid ? root.valueText(root.colorMap.userSetMinValue) : ""
            font: Theme.normal11
            color: Theme.foregroundColor
        }
        Text {
            objectName: "colorMapMaxText"
            anchors.right: parent.right
            text: root.colorMap && root.colorMap.isValid ? root.valueText(root.colorMap.userSetMaxValue) : ""
            font: Theme.normal11
            color: Theme.foregroundColor
        }
    }

    Switch {
        id: colorMapEqualizationSwitch
        objectName: "colorMapEqualizationSwitch"
        // A long text (as translated) wraps beside the switch instead of running off the panel.
        width: root.width
        leftPadding: 0
        contentItem: Text {
            text: colorMapEqualizationSwitch.text
            font: colorMapEqualizationSwitch.font
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            leftPadding: colorMapEqualizationSwitch.indicator ? colorMapEqualizationSwitch.indicator.width + colorMapEqualizationSwitch.spacing : 0
            color: Theme.foregroundColor
            opacity: colorMapEqualizationSwitch.enabled ? 1.0 : 0.5
        }
        text: qsTr("Equalize histogram")
        font: Theme.normal12
        enabled: root.colorMap !== null
        checked: root.colorMap !== null && root.colorMap.equalizationMode === ApplicationEnum.ColorMapEqualizationMode.ENABLED
        onToggled: {
            if (!root.colorMap)
                return
            root.colorMap.equalizationMode = checked ? ApplicationEnum.ColorMapEqualizationMode.ENABLED
                                                     : ApplicationEnum.ColorMapEqualizationMode.DISABLED
            root.redraw()
        }
    }
    Switch {
        id: colorMapOutOfRangeSwitch
        objectName: "colorMapOutOfRangeSwitch"
        // A long text (as translated) wraps beside the switch instead of running off the panel.
        width: root.width
        leftPadding: 0
        contentItem: Text {
            text: colorMapOutOfRangeSwitch.text
            font: colorMapOutOfRangeSwitch.font
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            leftPadding: colorMapOutOfRangeSwitch.indicator ? colorMapOutOfRangeSwitch.indicator.width + colorMapOutOfRangeSwitch.spacing : 0
            color: Theme.foregroundColor
            opacity: colorMapOutOfRangeSwitch.enabled ? 1.0 : 0.5
        }
        text: qsTr("Colour values outside the range")
        font: Theme.normal12
        enabled: root.colorMap !== null
        checked: root.colorMap !== null && root.colorMap.outOfBoundsMode === ApplicationEnum.ColorMapOutOfBoundsMode.SOLID
        onToggled: {
            if (!root.colorMap)
                return
            root.colorMap.outOfBoundsMode = checked ? ApplicationEnum.ColorMapOutOfBoundsMode.SOLID
                                                    : ApplicationEnum.ColorMapOutOfBoundsMode.TRANSPARENT
            root.redraw()
        }
    }
    Button {
        id: resetButton
        objectName: "colorMapResetButton"
        text: qsTr("Reset colours")
        font: Theme.normal12
        flat: true
        enabled: root.colorMap !== null && root.mapLayer !== null && !root.colorMap.isDefault(root.mapLayer.imageLayerType)
        onClicked: {
            root.colorMap.setDefault(root.mapLayer.imageLayerType)
            root.redraw()
        }
        Connections {
            target: root.colorMap
            // isDefault is a call: read it again after every change of the settings.
            function onIsDefaultChanged() {
                resetButton.enabled = Qt.binding(function() {
                    return root.colorMap !== null && root.mapLayer !== null && !root.colorMap.isDefault(root.mapLayer.imageLayerType)
                })
            }
        }
    }
}
