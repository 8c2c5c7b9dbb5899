import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// The background of the inputs: nothing, an underline or a border, and the placeholder text.
Item {
    id: root

    enum Style { NONE, UNDERLINE, BORDER }

    property bool hovered: false
    property bool editing: false
    property bool error: false
    property bool isMultiLine: false
    property int backgroundStyle: KwfTextBackground.Style.NONE
    readonly property alias placeholderText: placeholder
    readonly property alias borderBackground: border

    QtObject {
        id: internal
        readonly property color lineColor: root.error ? Theme.errorColor
                                           : (root.editing ? Theme.foregroundColor
                                                           : (root.hovered ? Theme.foregroundLightColor : Theme.inactiveColor))
    }

    KwfText {
        id: placeholder
        objectName: "placeholder"
        anchors.fill: parent
        anchors.topMargin: root.isMultiLine ? -6 : 10
        anchors.leftMargin: root.backgroundStyle === KwfTextBackground.Style.BORDER ? 4 : 0
        color: Theme.foregroundDarkerColor
    }
    Rectangle {
        id: underline
        objectName: "underline"
        visible: root.backgroundStyle === KwfTextBackground.Style.UNDERLINE
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        height: root.hovered ? 2 : 1
        color: internal.lineColor
    }
    Rectangle {
        id: border
        objectName: "border"
        visible: root.backgroundStyle === KwfTextBackground.Style.BORDER
        // Reaches 8 pixels above the control.
        anchors.fill: parent
        anchors.topMargin: -8
        color: "transparent"
        border.width: 1
        border.color: root.hovered ? Theme.foregroundLightColor : Theme.foregroundColor
    }
}
