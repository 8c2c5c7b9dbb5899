import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// Up to three dialog buttons; the selected one is filled, the others bordered. Return or Enter
// clicks the selected button, Escape asks to leave.
RowLayout {
    id: root

    enum Button { LEFT, MIDDLE, RIGHT }

    readonly property bool enumValid: KwfDialogButtonRow.Button.RIGHT === 2
    readonly property alias leftButton: left
    readonly property alias middleButton: middle
    readonly property alias rightButton: right
    property int leftButtonAlignment: Qt.AlignLeft
    property int middleButtonAlignment: Qt.AlignHCenter
    property int rightButtonAlignment: Qt.AlignRight
    property bool buttonsFillWidth: false
    property bool buttonsTabOnActiveFocus: true
    property int buttonClickedOnEnter: !buttonsTabOnActiveFocus && enumValid ? KwfDialogButtonRow.Button.LEFT : -1
    property real preferredButtonsHeight: Theme.dialogButtonHeight
    property real minimumButtonsWidth: Theme.dialogButtonWidth
    property bool _complete: false

    signal leftButtonClicked()
    signal middleButtonClicked()
    signal rightButtonClicked()
    signal escapePressed()

    function selectButton(button) {
        if (buttonsTabOnActiveFocus)
            [left, middle, right][button].forceActiveFocus()
        else
            buttonClickedOnEnter = button
    }

    spacing: Theme.dialogButtonSpacing
    Component.onCompleted: _complete = true

    component RowButton: KwfButtonWithText {
        id: button
        required property int which
        readonly property bool selected: root.buttonsTabOnActiveFocus ? activeFocus : root.buttonClickedOnEnter === which
        signal chosen()
        visible: text !== ""
        showBorder: !root._complete || !selected
        fitTextToWidth: root.buttonsFillWidth
        Layout.fillWidth: root.buttonsFillWidth
        Layout.minimumWidth: root.minimumButtonsWidth
        Layout.preferredHeight: root.preferredButtonsHeight
        activeFocusOnTab: root.buttonsTabOnActiveFocus
        onPressed: root.selectButton(which)
        onClicked: if (enabled) chosen()
        Keys.onReturnPressed: if (selected) chosen()
        Keys.onEnterPressed: if (selected) chosen()
        Keys.onEscapePressed: root.escapePressed()
        Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape
    }

    RowButton {
        id: left
        objectName: "leftButton"
        which: KwfDialogButtonRow.Button.LEFT
        Layout.alignment: root.leftButtonAlignment
        onChosen: root.leftButtonClicked()
    }
    Item {
        visible: middle.visible && root.middleButtonAlignment === Qt.AlignRight
        Layout.fillWidth: true
    }
    RowButton {
        id: middle
        objectName: "middleButton"
        which: KwfDialogButtonRow.Button.MIDDLE
        Layout.alignment: root.middleButtonAlignment
        onChosen: root.middleButtonClicked()
    }
    Item {
        visible: middle.visible && root.middleButtonAlignment === Qt.AlignLeft
        Layout.fillWidth: true
    }
    RowButton {
        id: right
        objectName: "rightButton"
        which: KwfDialogButtonRow.Button.RIGHT
        Layout.alignment: root.rightButtonAlignment
        onChosen: root.rightButtonClicked()
    }
}
