import QtQuick
import QtQuick.Controls.Material
import Theme 1.0
import KwfWidgets 1.0

// The program's single-line input. It reports the user's intent by four signals, and a text
// bound through `textBinding` keeps following its source even after the user typed.
TextField {
    id: root

    property var textBinding: null
    property color accentColor: Theme.foregroundLighterColor
    property bool selectTextOnLeftClick: false

    signal enterPressed()
    signal enterPressedOrFocusLost()
    signal cancelPressed()
    signal tabPressed()

    Material.theme: Theme.materialTheme
    Material.accent: accentColor
    Material.background: Theme.backgroundDarkColor
    Material.foreground: Theme.foregroundLightColor
    leftPadding: 0
    color: enabled ? Material.foreground : Theme.inactiveColor
    selectionColor: Theme.selectionColor
    selectedTextColor: color
    selectByMouse: true
    font: Theme.light16
    // The background draws the placeholder; the control's own stays invisible, and its text is
    // emptied while there is text, so that a long placeholder does not widen a filled field.
    placeholderTextColor: "transparent"
    Binding on placeholderText {
        when: root.text.length > 0
        value: ""
        restoreMode: Binding.RestoreBindingOrValue
    }

    onTextBindingChanged: if (textBinding !== null) text = textBinding
    Component.onCompleted: {
        if (textBinding !== null)
            text = textBinding
        ensureVisible(0)
    }
    onActiveFocusChanged: {
        // A selection kept for the context menu survives the menu taking the focus.
        if (!activeFocus) {
            if (!persistentSelection)
                deselect()
        } else if (selectTextOnLeftClick) {
            selectAll()
            ensureVisible(0)
        }
    }
    onEditingFinished: if (!readOnly) enterPressedOrFocusLost()
    onAccepted: if (!readOnly) enterPressed()

    Keys.onTabPressed: (event) => {
        if (!readOnly)
            tabPressed()
        // Focus navigation goes on unless the field keeps the Tab itself.
        event.accepted = !activeFocusOnTab
    }
    Keys.onEscapePressed: if (!readOnly) cancelPressed()
    Keys.onShortcutOverride: (event) => {
        if (event.key === Qt.Key_Escape && !readOnly)
            event.accepted = true
    }

    // No cut or copy in password mode, so no menu there.
    KwfTextContextMenuArea {
        objectName: "textContextMenuArea"
        anchors.fill: parent
        textControl: root
        enabled: root.echoMode !== TextInput.Password
    }
}
