import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// A titled number field over a legend slider, both showing one value: typing or sliding changes
// it, and a range change clamps it into the new range.
ColumnLayout {
    id: root

    property string titleText: ""
    property bool useSpaceBeforeUnit: true
    property string titleUnit: ""
    property string sliderUnit: titleUnit
    property string centerLegendText: ""
    property int decimalDigitsValue: 0
    property int decimalDigitsLabelsAndBottomTop: decimalDigitsValue
    property real value: 1
    property real bottomValue: 0
    property real topValue: 1
    property bool roundBottomAndTopUp: false
    readonly property real _roundedBottomValue: roundToDigits(bottomValue, decimalDigitsLabelsAndBottomTop, roundBottomAndTopUp)
    readonly property real _roundedTopValue: roundToDigits(topValue, decimalDigitsLabelsAndBottomTop, roundBottomAndTopUp)
    property alias snapMode: legendSlider.snapMode
    readonly property alias pressed: legendSlider.pressed
    readonly property alias title: titleLabel

    signal sliderMoved()

    // Halves away from zero; with up the magnitude is rounded up instead.
    function symmetricRound(x, up) {
        const magnitude = up ? Math.ceil(Math.abs(x)) : Math.round(Math.abs(x))
        return x < 0 ? -magnitude : magnitude
    }
    function roundToDigits(x, digits, up) {
        const scale = Math.pow(10, digits)
        return symmetricRound(x * scale, up) / scale
    }

    spacing: 0
    on_RoundedBottomValueChanged: value = Math.max(value, _roundedBottomValue)
    on_RoundedTopValueChanged: value = Math.min(value, _roundedTopValue)

    RowLayout {
        Layout.topMargin: 8
        Layout.leftMargin: 5
        KwfText {
            id: titleLabel
            objectName: "sliderTitle"
            text: root.titleText + (typeof noTr === "function" ? noTr(":") : ":")
            font: Theme.normal13
            color: Theme.foregroundColor
        }
        KwfNumberField {
            id: numberField
            objectName: "sliderNumberField"
            textFont: Theme.normal13
            textColor: Theme.foregroundColor
            textBottomPadding: 10
            // The underline sits 7 px lower than the field, level with the slider's legend row.
            Component.onCompleted: {
                for (let i = 0; i < children.length; ++i) {
                    if (children[i].objectName === "numberInput") {
                        children[i].topInset = 7
                        children[i].bottomInset = -7
                    }
                }
            }
            stepSize: 1 / Math.pow(10, root.decimalDigitsValue)
            maxDecimals: root.decimalDigitsValue
            value: root.value
            onValueChanged: {
                if (editing) {
                    root.value = value
                    numberField.value = Qt.binding(() => root.value)
                }
            }
        }
        KwfText {
            objectName: "sliderTitleUnit"
            visible: root.titleUnit !== ""
            text: root.titleUnit
            font: Theme.normal13
            color: Theme.foregroundColor
            Layout.leftMargin: root.useSpaceBeforeUnit ? 0 : -parent.spacing
        }
    }
    KwfSliderWithLegend {
        id: legendSlider
        objectName: "legendSlider"
        Layout.fillWidth: true
        Layout.topMargin: -17
        bottomValue: root._roundedBottomValue
        topValue: root._roundedTopValue
        decimalDigitsValue: root.decimalDigitsValue
        decimalDigitsLabelsAndBottomTop: root.decimalDigitsLabelsAndBottomTop
        unit: root.sliderUnit
        useSpaceBeforeUnit: root.useSpaceBeforeUnit
        centerLegendText: root.centerLegendText
        value: root.value
        onMoved: {
            root.value = root.roundToDigits(legendSlider.value, root.decimalDigitsValue, false)
            root.sliderMoved()
            legendSlider.value = Qt.binding(() => root.value)
        }
    }

    // The field's range is bound only once complete, so that no range change clamps the value
    // while the control is being built.
    Component.onCompleted: {
        numberField.minValue = Qt.binding(() => root._roundedBottomValue)
        numberField.maxValue = Qt.binding(() => root._roundedTopValue)
    }
}
