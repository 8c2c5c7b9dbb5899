import QtQuick
import QtQuick.Controls
import Theme 1.0
import KwfWidgets 1.0

// A slider with its bottom, middle and top values written under it.
Item {
    id: root

    property int decimalDigitsValue: 0
    property int decimalDigitsLabelsAndBottomTop: decimalDigitsValue
    property real stepSize: 0
    property real value: 1
    property real bottomValue: 0
    property real topValue: 1
    property bool useSpaceBeforeUnit: true
    property string unit: ""
    property string centerLegendText: ""
    property alias pressed: slider.pressed
    property alias snapMode: slider.snapMode

    signal moved()

    // Halves away from zero.
    function symmetricRound(x) {
        return x < 0 ? -Math.round(-x) : Math.round(x)
    }
    function roundToDigits(x, digits) {
        const scale = Math.pow(10, digits)
        return symmetricRound(x * scale) / scale
    }
    // The labels' texts: a number in the label precision, then the unit string.
    QtObject {
        id: internal
        function unitString() {
            if (root.unit === "")
                return ""
            // spaceNoTr is one of the application's global functions; an engine without them (a
            // widget gallery, a test) would stop at a ReferenceError and leave every label empty.
            const space = typeof spaceNoTr === "function" ? spaceNoTr() : " "
            return (root.useSpaceBeforeUnit ? space : "") + root.unit
        }
        function label(number) {
            return Number(number).toLocaleString(Qt.locale(), 'f', root.decimalDigitsLabelsAndBottomTop) + unitString()
        }
    }

    implicitWidth: 200
    implicitHeight: slider.implicitHeight + legend.height - 7

    KwfSlider {
        id: slider
        objectName: "slider"
        width: parent.width
        from: root.roundToDigits(root.bottomValue, root.decimalDigitsLabelsAndBottomTop)
        to: root.roundToDigits(root.topValue, root.decimalDigitsLabelsAndBottomTop)
        value: root.value
        snapMode: Slider.SnapAlways
        stepSize: root.stepSize > 0 ? root.stepSize : 1 / Math.pow(10, root.decimalDigitsValue)
        onMoved: {
            root.value = root.stepSize > 0
                    ? root.symmetricRound((slider.value - slider.from) / root.stepSize) * root.stepSize + slider.from
                    : root.roundToDigits(slider.value, root.decimalDigitsValue)
            root.moved()
        }
    }
    Item {
        id: legend
        anchors.top: slider.bottom
        anchors.topMargin: -7
        width: parent.width
        height: leftLabel.implicitHeight
        KwfText {
            id: leftLabel
            objectName: "leftLabel"
            anchors.left: parent.left
            font: Theme.normal11
            color: Theme.foregroundDarkColor
            text: internal.label(slider.from)
        }
        KwfText {
            objectName: "centerLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            font: Theme.normal11
            color: Theme.foregroundDarkColor
            text: root.centerLegendText !== "" ? root.centerLegendText : internal.label((slider.from + slider.to) / 2)
        }
        KwfText {
            objectName: "rightLabel"
            anchors.right: parent.right
            font: Theme.normal11
            color: Theme.foregroundDarkColor
            text: internal.label(slider.to)
        }
    }
}
