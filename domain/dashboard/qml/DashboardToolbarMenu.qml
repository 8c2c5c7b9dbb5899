import QtQuick
import QtQuick.Controls

// A toolbar menu: the selected item's text in bold with a down arrow; a click opens the list.
Item {
    // Not "menu": inside a MenuItem that name is the item's own Menu.
    id: toolbarMenu
    property var items: []
    property int selectedIndex: 0
    property var iconSource: null

    signal menuItemSelected(int index)
    signal menuItemSelectedValue(string text)

    implicitWidth: button.implicitWidth
    implicitHeight: 30

    ToolButton {
        id: button
        anchors.fill: parent
        text: (toolbarMenu.items[toolbarMenu.selectedIndex] || "") + "  \u25BE"
        font.bold: true
        font.capitalization: Font.MixedCase
        ToolTip.visible: hovered
        ToolTip.text: toolbarMenu.items[toolbarMenu.selectedIndex] || ""
        onClicked: popup.open()
    }

    Menu {
        id: popup
        y: toolbarMenu.height
        // As wide as its widest item, so that entries which begin alike are read in full.
        width: {
            let widest = 0
            for (let i = 0; i < count; ++i) {
                const entry = itemAt(i)
                if (entry)
                    widest = Math.max(widest, entry.implicitWidth)
            }
            return Math.max(implicitWidth, widest + leftPadding + rightPadding)
        }
        Repeater {
            model: toolbarMenu.items
            delegate: MenuItem {
                id: item
                objectName: "toolbarMenuItem"
                required property int index
                required property string modelData
                readonly property bool selected: index === toolbarMenu.selectedIndex
                text: modelData
                font.bold: selected
                // The chosen item carries a tick at its right end.
                arrow: Label {
                    objectName: "selectedTick"
                    visible: item.selected
                    text: "\u2713"
                    x: item.mirrored ? item.leftPadding : item.width - width - item.rightPadding
                    y: item.topPadding + (item.availableHeight - height) / 2
                }
                icon.source: toolbarMenu.iconSource ? toolbarMenu.iconSource(index) : ""
                icon.width: 16
                icon.height: 16
                onTriggered: {
                    toolbarMenu.menuItemSelected(index)
                    toolbarMenu.menuItemSelectedValue(modelData)
                }
            }
        }
    }
}
