import QtQuick
import QtQuick.Controls

// A toolbar menu: the selected item's text in bold with a down arrow; a click opens the list.
Item {
    id: menu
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
        text: (menu.items[menu.selectedIndex] || "") + "  \u25BE"
        font.bold: true
        font.capitalization: Font.MixedCase
        ToolTip.visible: hovered
        ToolTip.text: menu.items[menu.selectedIndex] || ""
        onClicked: popup.open()
    }

    Menu {
        id: popup
        y: menu.height
        Repeater {
            model: menu.items
            delegate: MenuItem {
                required property int index
                required property string modelData
                text: modelData
                font.bold: index === menu.selectedIndex
                checkable: true
                checked: index === menu.selectedIndex
                icon.source: menu.iconSource ? menu.iconSource(index) : ""
                icon.width: 16
                icon.height: 16
                onTriggered: {
                    menu.menuItemSelected(index)
                    menu.menuItemSelectedValue(modelData)
                }
            }
        }
    }
}
