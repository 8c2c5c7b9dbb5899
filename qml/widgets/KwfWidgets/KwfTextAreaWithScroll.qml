import QtQuick
import QtQuick.Controls
import Theme 1.0
import KwfWidgets 1.0

// A multi-line input in a scroll view, underlined or bordered, forwarding the input's four intent
// signals.
KwfScrollView {
    id: root

    readonly property alias textArea: area
    property alias text: area.text
    property alias textBinding: area.textBinding
    property alias placeholderText: area.placeholderText
    property alias readOnly: area.readOnly
    property alias color: area.color
    readonly property alias textAreaFocus: area.activeFocus
    property bool showBorder: false

    signal enterPressed()
    signal enterPressedOrFocusLost()
    signal cancelPressed()
    signal tabPressed()

    contentWidth: area.contentWidth
    contentHeight: area.contentHeight

    KwfTextArea {
        id: area
        objectName: "scrolledTextArea"
        textMargin: root.showBorder ? Theme.textAreaTextMargin : 0
        bottomPadding: root.showBorder ? 4 : 12
        placeholderTextColor: "transparent"
        background: KwfTextBackground {
            isMultiLine: true
            backgroundStyle: root.showBorder ? KwfTextBackground.Style.BORDER : KwfTextBackground.Style.UNDERLINE
            hovered: area.hovered
            editing: area.activeFocus
            placeholderText.text: area.text === "" && !area.activeFocus ? area.placeholderText : ""
        }
        onEnterPressed: root.enterPressed()
        onEnterPressedOrFocusLost: root.enterPressedOrFocusLost()
        onCancelPressed: root.cancelPressed()
        onTabPressed: root.tabPressed()
    }
}
