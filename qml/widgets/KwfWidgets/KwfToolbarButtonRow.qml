import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// Three toolbar buttons side by side, equally wide, one of them shown as selected.
RowLayout {
    id: root

    enum Button { FIRST, MIDDLE, LAST }

    property int selectedButton: KwfToolbarButtonRow.Button.FIRST
    property color buttonColor: Theme.backgroundDarkColor
    property color buttonSelectedColor: Theme.selectionColor
    property color buttonHoverColor: Theme.backgroundLightColor
    property color buttonImageColor: Theme.foregroundLightColor
    property color buttonImageHoverColor: Theme.foregroundLighterColor
    property real buttonMinimumWidth: 34
    property real buttonHeight: 32
    readonly property int buttonTextMarginLeft: 11
    readonly property int buttonTextMarginRight: 11
    property real buttonWidth: getMaxButtonWidthByContent()
    readonly property alias firstButton: first
    readonly property alias middleButton: middle
    readonly property alias lastButton: last
    property alias firstButtonText: first.buttonText
    property alias middleButtonText: middle.buttonText
    property alias lastButtonText: last.buttonText
    property alias firstButtonTooltip: first.tooltip
    property alias middleButtonTooltip: middle.tooltip
    property alias lastButtonTooltip: last.tooltip

    signal firstButtonClicked()
    signal middleButtonClicked()
    signal lastButtonClicked()

    function getMaxButtonWidthByContent() {
        let width = buttonMinimumWidth - (buttonTextMarginLeft + buttonTextMarginRight)
        for (const child of [first, middle, last])
            width = Math.max(width, child.implicitContentWidth)
        return width + buttonTextMarginLeft + buttonTextMarginRight
    }

    spacing: 0

    component RowButton: KwfToolbarButton {
        required property int which
        Layout.preferredWidth: root.buttonWidth
        Layout.preferredHeight: root.buttonHeight
        buttonColor: root.selectedButton === which ? root.buttonSelectedColor : root.buttonColor
        buttonHoverColor: root.selectedButton === which ? root.buttonSelectedColor : root.buttonHoverColor
        imageColor: isHovered ? root.buttonImageHoverColor : root.buttonImageColor
    }

    RowButton {
        id: first
        which: KwfToolbarButtonRow.Button.FIRST
        buttonType: KwfToolbarButton.ButtonType.LEFT
        onButtonClicked: root.firstButtonClicked()
    }
    RowButton {
        id: middle
        which: KwfToolbarButtonRow.Button.MIDDLE
        buttonType: KwfToolbarButton.ButtonType.MIDDLE
        borderDirection: KwfToolbarButton.BorderDirection.LEFT
        onButtonClicked: root.middleButtonClicked()
    }
    RowButton {
        id: last
        which: KwfToolbarButtonRow.Button.LAST
        buttonType: KwfToolbarButton.ButtonType.RIGHT
        borderDirection: KwfToolbarButton.BorderDirection.LEFT
        onButtonClicked: root.lastButtonClicked()
    }
}
