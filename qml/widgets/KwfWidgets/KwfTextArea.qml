import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A multi-line input whose text follows `textBinding` when one is set.
KwfTextAreaBase {
    id: root

    property var textBinding: null

    leftPadding: 0
    // A read-only state set on the area is the user's: undo, redo and the intent signals follow it.
    // The area itself stays read-only too: a read-only text area still selects and copies by mouse
    // and keyboard, and an editable one would let keys change a text that may not be changed.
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
