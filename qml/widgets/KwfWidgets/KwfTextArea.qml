import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A multi-line input whose text follows `textBinding` when one is set.
KwfTextAreaBase {
    id: root

    property var textBinding: null

    leftPadding: 0
    // A read-only state set on the area is the user's: undo, redo and the intent signals follow it.
    // The area itself stays read-only too (the base's readOnly follows userReadOnly): a read-only
    // text area still selects and copies by mouse and keyboard, while an editable one would take
    // typed keys into a text that may not be changed, and its owner would read them as its value.
    onReadOnlyChanged: if (userReadOnly !== readOnly) userReadOnly = readOnly
    // The placeholder shows only on an empty area that is not being typed in.
    Binding on placeholderText {
        when: root.text.length > 0 || root.activeFocus
        value: ""
        restoreMode: Binding.RestoreBindingOrValue
    }
    onTextBindingChanged: if (textBinding !== null) text = textBinding
    Component.onCompleted: if (textBinding !== null) text = textBinding
}
