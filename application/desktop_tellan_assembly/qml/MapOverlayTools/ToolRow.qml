import QtQuick
import QtQuick.Controls

// A map tool's button with its choices after it, for the map tools item `tools` (which holds the
// unfolded tool and sends the choices). Where the map between the sidebars is too narrow for the
// row (a window of 1024 pixels), the choices that have an icon show only the icon, their text as a
// tooltip, and the others are no wider than their text, so that the row stays one line; what still
// does not fit wraps onto further lines rather than lie under the right sidebar.
Flow {
    id: toolRow
    property var tools
    property string tool
    property string title
    property var choices: [] // [{ text, id, icon (optional), name (optional object name) }]
    property bool toolEnabled: true
    // The row's width with every text shown, measured by a copy of it that is laid out but
    // never seen nor clicked.
    readonly property bool compact: fullRow.implicitWidth > width
    width: tools.width
    spacing: 4
    MapToolButton {
        objectName: toolRow.tool + "Tool"
        text: toolRow.title
        enabled: toolRow.toolEnabled
        highlighted: toolRow.tools.unfolded === toolRow.tool
        onClicked: toolRow.tools.toggle(toolRow.tool)
        Row {
            id: fullRow
            opacity: 0
            enabled: false
            spacing: toolRow.spacing
            MapToolButton { text: toolRow.title }
            Repeater {
                model: toolRow.choices
                delegate: MapToolButton {
                    text: modelData.text
                    icon.source: modelData.icon !== undefined ? modelData.icon : ""
                }
            }
        }
    }
    Repeater {
        model: toolRow.tools.unfolded === toolRow.tool ? toolRow.choices : []
        delegate: MapToolButton {
            readonly property bool iconOnly: toolRow.compact && modelData.icon !== undefined
            objectName: modelData.name !== undefined ? modelData.name : "toolChoice"
            text: modelData.text
            icon.source: modelData.icon !== undefined ? modelData.icon : ""
            display: iconOnly ? AbstractButton.IconOnly : AbstractButton.TextBesideIcon
            // No wider than the icon or text and a little room: the style's least button
            // width would take back what the narrow row gave.
            Binding on implicitWidth {
                when: toolRow.compact
                value: implicitContentWidth + (iconOnly ? 16 : leftPadding + rightPadding)
            }
            ToolTip.visible: iconOnly && hovered
            ToolTip.text: modelData.text
            onClicked: toolRow.tools.send(modelData.id)
        }
    }
}
