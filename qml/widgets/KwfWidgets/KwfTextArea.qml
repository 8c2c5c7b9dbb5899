import QtQuick
import KwfWidgets 1.0

// A multi-line input whose text follows `textBinding` when one is set.
KwfTextAreaBase {
    id: root

    property var textBinding: null

    leftPadding: 0
    onTextBindingChanged: if (textBinding !== null) text = textBinding
    Component.onCompleted: if (textBinding !== null) text = textBinding
}
