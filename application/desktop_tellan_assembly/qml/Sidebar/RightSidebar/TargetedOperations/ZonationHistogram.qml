import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Tellan 1.0

// The histogram of an index or surface-model layer with the future zone boundaries as lines, a
// range slider over the image's values whose handles are the colour map's user range, and the two
// range values as number boxes. Moving a handle or editing a box sets the user value and reports
// it; the range is saved when a handle is released or a box edited.
ColumnLayout {
    id: root
    objectName: "zonationHistogram"

    property var colorMapData: null
    property var legendData: null
    property int ratesNumber: 0
    property int generationMode: 0
    property var lines: []
    property bool sliderEnabled: true
    property string unitText: ""

    signal minimumChanged(real value)
    signal maximumChanged(real value)
    signal sliderPressedChanged(bool pressed)

    readonly property real imageMin: colorMapData ? colorMapData.imageMinValue : 0
    readonly property real imageMax: colorMapData ? colorMapData.imageMaxValue : 1

    spacing: 6

    HistogramLegendItemWithRates {
        objectName: "zonationHistogramLegend"
        Layout.fillWidth: true
        Layout.preferredHeight: 110
        colorMapData: root.colorMapData
        histogramLegendData: root.legendData
        showHistogram: true
        numLegendValues: 3
        ratesNumber: root.ratesNumber
        generationMode: root.generationMode
        customLines: root.lines
        legendColor: Theme.foregroundColor
        backgroundColor: Theme.backgroundColor
        legendFont: Theme.light10
    }

    RangeSlider {
        id: range
        objectName: "zonationHistogramRange"
        Layout.fillWidth: true
        enabled: root.sliderEnabled && root.colorMapData !== null
        from: root.imageMin
        to: root.imageMax
        stepSize: 0.001
        first.value: root.colorMapData ? root.colorMapData.userSetMinValue : from
        second.value: root.colorMapData ? root.colorMapData.userSetMaxValue : to
        first.onMoved: {
            root.colorMapData.userSetMinValue = first.value
            root.minimumChanged(first.value)
        }
        second.onMoved: {
            root.colorMapData.userSetMaxValue = second.value
            root.maximumChanged(second.value)
        }
        // Only the released position is stored.
        first.onPressedChanged: {
            root.sliderPressedChanged(first.pressed)
            if (!first.pressed)
                root.colorMapData.saveUserSetMinMaxValue()
        }
        second.onPressedChanged: {
            root.sliderPressedChanged(second.pressed)
            if (!second.pressed)
                root.colorMapData.saveUserSetMinMaxValue()
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        TextField {
            id: lowBox
            objectName: "zonationHistogramMinimum"
            Layout.preferredWidth: 90
            enabled: root.colorMapData !== null
            text: root.colorMapData ? Number(root.colorMapData.userSetMinValue).toFixed(3) : ""
            validator: DoubleValidator { decimals: 3 }
            onEditingFinished: {
                const value = Math.min(Math.max(Number(text), root.imageMin), root.colorMapData.userSetMaxValue)
                root.colorMapData.userSetMinValue = value
                root.colorMapData.saveUserSetMinMaxValue()
                root.minimumChanged(value)
            }
        }
        Text { text: "\u2194"; color: Theme.foregroundColor; font: Theme.normal12 }
        TextField {
            objectName: "zonationHistogramMaximum"
            Layout.preferredWidth: 90
            enabled: root.colorMapData !== null
            text: root.colorMapData ? Number(root.colorMapData.userSetMaxValue).toFixed(3) : ""
            validator: DoubleValidator { decimals: 3 }
            onEditingFinished: {
                const value = Math.max(Math.min(Number(text), root.imageMax), root.colorMapData.userSetMinValue)
                root.colorMapData.userSetMaxValue = value
                root.colorMapData.saveUserSetMinMaxValue()
                root.maximumChanged(value)
            }
        }
        Text { text: root.unitText; color: Theme.inactiveColor; font: Theme.light11 }
    }
}
