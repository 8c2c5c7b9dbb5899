import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import KwfWidgets
import com.kwarel.Common
import com.kwarel.Tellan 1.0

// The histogram of an index or surface-model layer with the future zone boundaries as lines, a
// range slider over the image's values whose handles are the colour map's user range, and the two
// range values as number boxes in the user's units. Moving a handle or editing a box sets the user
// value and reports it; the range is saved when a handle is released or a box edited.
ColumnLayout {
    id: root
    objectName: "zonationHistogram"

    readonly property var layerItem: AppManager.currentProject ? AppManager.currentProject.selectedLayer : null
    property var colorMapData: layerItem && layerItem.colorMapData && layerItem.colorMapData.isValid ? layerItem.colorMapData : null
    property var histogramLegendData: layerItem && layerItem.histogramLegendData ? layerItem.histogramLegendData : null
    property int ratesNumber: 0
    property int generationMode: Zonation.BinGenerationMode.LINEAR
    property var customLines: []
    readonly property bool sliderPressed: range.first.pressed || range.second.pressed
    property alias sliderEnabled: range.enabled
    readonly property int legendType: histogramLegendData ? histogramLegendData.legendType : ApplicationEnum.LegendType.NONE
    readonly property int itemMargin: Theme.sidebarMenuSideMargin

    signal userMinValueChanged(double newValue)
    signal userMaxValueChanged(double newValue)

    QtObject {
        id: internal
        readonly property real imageMin: root.colorMapData ? root.colorMapData.imageMinValue : 0
        readonly property real imageMax: root.colorMapData ? root.colorMapData.imageMaxValue : 1
        readonly property var helper: AppManager.measurementSystemHelper
        onImageMinChanged: root.bindRange()
        onImageMaxChanged: root.bindRange()
    }

    // Values are shown in the user's units (a surface model's heights in feet in imperial) and
    // stored in the layer's own.
    function toDisplay(value) {
        return internal.helper ? internal.helper.legendValueToMeasurementUnits(value, colorMapData ? legendType : 0) : value
    }
    function fromDisplay(value) {
        return internal.helper ? internal.helper.legendValueFromMeasurementUnits(value, colorMapData ? legendType : 0) : value
    }

    // The slider clamps its handles into the range it has when they are set: once the image's
    // range is known (or changes), range and handles are bound anew, so that the handles stand
    // at the user's values inside the new range, not at the old range's end.
    function bindRange() {
        range.from = Qt.binding(function() { return root.toDisplay(internal.imageMin) })
        range.to = Qt.binding(function() { return root.toDisplay(internal.imageMax) })
        range.first.value = Qt.binding(function() { return root.colorMapData ? root.toDisplay(root.colorMapData.userSetMinValue) : range.from })
        range.second.value = Qt.binding(function() { return root.colorMapData ? root.toDisplay(root.colorMapData.userSetMaxValue) : range.to })
    }
    Component.onCompleted: bindRange()

    visible: layerItem !== null && layerItem.imageLayerType !== undefined
             && (layerItem.imageLayerType === ApplicationEnum.ImageLayerType.INDEX
                 || layerItem.imageLayerType === ApplicationEnum.ImageLayerType.DSM)
    spacing: 0

    HistogramLegendItemWithRates {
        objectName: "zonationHistogramLegend"
        Layout.fillWidth: true
        Layout.preferredHeight: 110
        colorMapData: root.colorMapData
        histogramLegendData: root.histogramLegendData
        numLegendValues: 3
        ratesNumber: root.ratesNumber
        generationMode: root.generationMode
        customLines: root.customLines
        legendColor: Theme.inactiveColor
        backgroundColor: Theme.backgroundColor
        backgroundRadius: Theme.sharpRadius
        legendFont: Theme.light10
    }

    KwfRangeSlider {
        id: range
        objectName: "zonationHistogramRange"
        Layout.fillWidth: true
        Layout.leftMargin: -root.itemMargin + Theme.sidebarItemMargin
        Layout.rightMargin: -root.itemMargin + Theme.sidebarItemMargin
        // Without a colour map the handles have no user range to write to.
        enabled: root.colorMapData !== null
        stepSize: 0.001
        first.onMoved: {
            root.colorMapData.userSetMinValue = root.fromDisplay(first.value)
            root.userMinValueChanged(root.colorMapData.userSetMinValue)
        }
        second.onMoved: {
            root.colorMapData.userSetMaxValue = root.fromDisplay(second.value)
            root.userMaxValueChanged(root.colorMapData.userSetMaxValue)
        }
        // Only the released position is stored.
        first.onPressedChanged: {
            if (!first.pressed)
                root.colorMapData.saveUserSetMinMaxValue()
        }
        second.onPressedChanged: {
            if (!second.pressed)
                root.colorMapData.saveUserSetMinMaxValue()
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: -root.itemMargin
        spacing: 2 * root.itemMargin
        KwfNumberField {
            id: lowBox
            objectName: "zonationHistogramMinimum"
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            enabled: root.colorMapData !== null
            maxDecimals: 3
            stepSize: 0.001
            from: range.from
            to: range.second.value
            unitsText: internal.helper ? internal.helper.legendUnitsText(root.legendType) : ""
            textHorizontalAlignment: Text.AlignRight
            value: range.first.value
            onEnterPressedOrFocusLost: {
                const stored = Math.min(Math.max(root.fromDisplay(value), internal.imageMin), root.colorMapData.userSetMaxValue)
                root.colorMapData.userSetMinValue = stored
                root.colorMapData.saveUserSetMinMaxValue()
                root.userMinValueChanged(stored)
                value = Qt.binding(function() { return range.first.value })
            }
        }
        Image {
            objectName: "zonationHistogramInterval"
            source: "qrc:/images/targeted_operation/interval-24.svg"
            sourceSize: Qt.size(24, 24)
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
        }
        KwfNumberField {
            objectName: "zonationHistogramMaximum"
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            enabled: root.colorMapData !== null
            maxDecimals: 3
            stepSize: 0.001
            from: range.first.value
            to: range.to
            unitsText: internal.helper ? internal.helper.legendUnitsText(root.legendType) : ""
            textHorizontalAlignment: Text.AlignRight
            value: range.second.value
            onEnterPressedOrFocusLost: {
                const stored = Math.max(Math.min(root.fromDisplay(value), internal.imageMax), root.colorMapData.userSetMinValue)
                root.colorMapData.userSetMaxValue = stored
                root.colorMapData.saveUserSetMinMaxValue()
                root.userMaxValueChanged(stored)
                value = Qt.binding(function() { return range.second.value })
            }
        }
    }
}
