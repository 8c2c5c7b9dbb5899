import QtQuick
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.Widgets 1.0 as NativeWidgets

// A locale-aware number input with units: the native field holds the value, its text, the
// stepping and the validation; Up, Down and the wheel step it.
NativeWidgets.KwfNumberField {
    id: root

    property alias from: root.minValue
    property alias to: root.maxValue
    property string unitsText: ""
    property color unitsColor: input.color
    readonly property real unitsTextWidth: unitsText === "" ? 0 : units.implicitWidth
    property alias textColor: input.color
    property alias textWidth: input.width
    property alias textFont: input.font
    property alias textTopPadding: input.topPadding
    property alias textBottomPadding: input.bottomPadding
    property alias textHorizontalAlignment: input.horizontalAlignment
    property alias textBackground: input.background
    readonly property bool editing: input.activeFocus
    readonly property bool hasError: input.text !== "" && !validator.isAcceptableInput(input.text, input.cursorPosition)
    property bool hasCustomError: false
    property alias focusOnTab: input.activeFocusOnTab

    signal tabPressed()
    signal enterPressed()
    signal enterPressedOrFocusLost()

    function increase() { incrementValue(input.text) }
    function decrease() { decrementValue(input.text) }
    function tryAcceptTextInput() {
        if (validator.isAcceptableInput(input.text, input.cursorPosition))
            valueAsString = input.text
    }

    implicitWidth: input.implicitWidth + (unitsText === "" ? 0 : 5) + unitsTextWidth
    implicitHeight: input.implicitHeight
    onActiveFocusChanged: if (activeFocus) input.forceActiveFocus()

    NativeWidgets.KwfDoubleValidator {
        id: validator
        bottom: root.minValue - root.minMaxEpsilon
        top: root.maxValue + root.minMaxEpsilon
        localeName: root.locale.name
        notation: DoubleValidator.StandardNotation
        decimals: root.maxDecimals
    }

    KwfTextField {
        id: input
        objectName: "numberInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: root.unitsText === "" ? 0 : root.unitsTextWidth + 5
        height: parent.height
        selectTextOnLeftClick: true
        horizontalAlignment: TextInput.AlignHCenter
        rightPadding: 0
        overwriteMode: false
        text: root.valueAsString
        validator: validator
        background: KwfTextBackground {
            backgroundStyle: KwfTextBackground.Style.UNDERLINE
            error: root.hasError || root.hasCustomError
            editing: input.activeFocus
            hovered: input.hovered
        }
        onTextEdited: root.tryAcceptTextInput()
        onEnterPressedOrFocusLost: {
            root.enterPressedOrFocusLost()
            root.removeDecimalPoint()
            root.tryAcceptTextInput()
        }
        onEnterPressed: root.enterPressed()
        onTabPressed: root.tabPressed()
        Keys.onUpPressed: root.increase()
        Keys.onDownPressed: root.decrease()

        WheelHandler {
            enabled: input.activeFocus
            onWheel: (event) => {
                if (event.angleDelta.y > 0)
                    root.increase()
                else if (event.angleDelta.y < 0)
                    root.decrease()
            }
        }
    }

    KwfTextSelectable {
        id: units
        visible: root.unitsText !== ""
        anchors.right: parent.right
        anchors.verticalCenter: input.verticalCenter
        topPadding: input.topPadding
        bottomPadding: input.bottomPadding
        text: root.unitsText
        color: root.unitsColor
        font: input.font
    }
}
