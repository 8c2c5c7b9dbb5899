import QtQuick
import Theme 1.0
import com.kwarel.Widgets 1.0 as NativeWidgets
import KwfWidgets 1.0

// A read-only text that can be selected and copied; rich text is detected.
TextEdit {
    id: root

    property bool selectTextOnLeftClick: false
    property bool usePointingCursorOverLinks: false

    readOnly: true
    selectByMouse: true
    selectByKeyboard: true
    textFormat: TextEdit.AutoText
    font: Theme.light13
    color: enabled ? Theme.foregroundLightColor : Theme.inactiveColor
    selectionColor: Theme.selectionColor
    selectedTextColor: color

    onActiveFocusChanged: {
        if (!activeFocus) {
            if (!persistentSelection)
                deselect()
        } else if (selectTextOnLeftClick)
            selectAll()
    }
    onTextChanged: stateEditor.updateTextStates(text, cursorPosition)
    Component.onCompleted: stateEditor.initialize(textDocument, text)

    NativeWidgets.KwfTextStateEditor {
        id: stateEditor
        undoRedoEnabled: false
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
        cursorShape: root.usePointingCursorOverLinks && root.hoveredLink !== "" ? Qt.PointingHandCursor
                                                                               : Qt.ArrowCursor
    }
}
