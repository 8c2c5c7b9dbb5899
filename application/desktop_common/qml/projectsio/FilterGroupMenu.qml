import QtQuick
import QtQuick.Controls

// The group-type menu of the export and import dialogs: the selected string in bold with a down
// arrow; a click opens one item per string with its icon and a tick on the selected one.
Item {
    id: menu
    property var items: []
    property int selectedIndex: 0
    property var iconSource: null

    signal menuItemSelected(int index)
    signal menuItemSelectedValue(string text)

    implicitWidth: Math.max(140, button.implicitWidth)
    implicitHeight: 30

    ToolButton {
        id: button
        anchors.fill: parent
        text: (menu.items[menu.selectedIndex] || "") + "  \u25BE"
        font.bold: true
        ToolTip.visible: pressed || hovered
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
