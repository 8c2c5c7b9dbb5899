import QtQuick
import QtQuick.Controls.Material
import Theme 1.0
import com.kwarel.Widgets 1.0 as NativeWidgets
import KwfWidgets 1.0

// The program's multi-line input with its own undo and redo history and the four intent signals.
TextArea {
    id: root

    property bool userReadOnly: false

    signal enterPressed()
    signal enterPressedOrFocusLost()
    signal cancelPressed()
    signal tabPressed()

    readOnly: userReadOnly
    wrapMode: TextEdit.Wrap
    inputMethodHints: Qt.ImhMultiLine
    selectByMouse: true
    selectByKeyboard: true
    font: Theme.light13
    Material.theme: Theme.materialTheme
    Material.accent: Theme.foregroundLightColor
    color: enabled ? Theme.foregroundLightColor : Theme.inactiveColor
    selectionColor: Theme.selectionColor
    selectedTextColor: color
    // As for the single-line field: the background draws the placeholder, emptied while there is text.
    placeholderTextColor: "transparent"
    Binding on placeholderText {
        when: root.text.length > 0
        value: ""
        restoreMode: Binding.RestoreBindingOrValue
    }

    onTextChanged: editor.updateTextStates(text, cursorPosition)
    onEditingFinished: {
        if (!readOnly) {
            enterPressedOrFocusLost()
            editor.clearUndoRedo()
        }
    }
    Component.onCompleted: editor.initialize(textDocument, text)
    onActiveFocusChanged: if (!activeFocus && !persistentSelection) deselect()

    Keys.onPressed: (event) => {
        if (readOnly)
            return
        const ctrl = event.modifiers & Qt.ControlModifier
        const shift = event.modifiers & Qt.ShiftModifier
        if (ctrl && event.key === Qt.Key_Z && !shift) {
            editor.undo()
            event.accepted = true
        } else if (ctrl && (event.key === Qt.Key_Y || (event.key === Qt.Key_Z && shift))) {
            editor.redo()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            cancelPressed()
            event.accepted = true
        } else if (event.key === Qt.Key_Tab) {
            tabPressed()
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            // The line break goes in first, so a form that commits on Enter keeps it.
            const position = root.cursorPosition
            if (position <= root.length) {
                root.insert(position, "\n")
                root.cursorPosition = position + 1
            }
            event.accepted = true
            if (!shift) {
                enterPressedOrFocusLost()
                enterPressed()
            }
        }
    }
    // Escape belongs to the text while it is typed in, not to the window's shortcuts.
    Keys.onShortcutOverride: (event) => {
        if (event.key === Qt.Key_Escape && !readOnly)
            event.accepted = true
    }

    NativeWidgets.KwfTextStateEditor {
        id: editor
        objectName: "textStateEditor"
        undoRedoEnabled: !root.readOnly
        onRequestSetText: (requestedText) => {
            suspendStateRecording = true
            root.text = requestedText
            suspendStateRecording = false
        }
        onRequestSetCursorPosition: (requestedCursorPosition) => root.cursorPosition = requestedCursorPosition
    }

    KwfTextContextMenuArea {
        objectName: "textContextMenuArea"
        anchors.fill: parent
        textControl: root
    }
}
