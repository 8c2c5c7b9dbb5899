import QtQuick
import QtQuick.Layouts
import Theme
import KwfWidgets

// The group-type menu of the export and import dialogs: the selected string in bold with a down
// arrow; a click drops one item per string with its icon, the selected one bold and ticked.
Item {
    id: groupMenu
    property var items: []
    property int selectedIndex: 0
    property var iconSource: null
    readonly property string selectedText: items[selectedIndex] !== undefined ? String(items[selectedIndex]) : ""
    readonly property alias isOpen: dropMenu.opened

    signal menuItemSelected(int index)
    signal menuItemSelectedValue(string text)

    implicitWidth: Math.min(label.implicitWidth, 240) + arrow.width + 6 + 2 * Theme.menuItemTextPadding
    implicitHeight: Math.max(label.implicitHeight, arrow.height) + 10

    Rectangle {
        anchors.fill: parent
        radius: Theme.sharpRadius
        color: area.containsMouse || dropMenu.opened ? Theme.backgroundLightColor : "transparent"
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.menuItemTextPadding
        anchors.rightMargin: Theme.menuItemTextPadding
        spacing: 6
        KwfText {
            id: label
            objectName: "groupTypeText"
            Layout.fillWidth: true
            text: groupMenu.selectedText
            font: Theme.bold13
            elide: Text.ElideRight
            textFormat: Text.StyledText
        }
        KwfColorizedImage {
            id: arrow
            source: "qrc:/images/arrow_down.svg"
            sourceSize: Qt.size(20, 20)
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            color: groupMenu.enabled ? Theme.foregroundLightColor : Theme.inactiveColor
        }
    }
    KwfMouseAreaWithToolTip {
        id: area
        objectName: "groupTypeMenuArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        text: groupMenu.selectedText
        toolTip.visible: groupMenu.selectedText !== "" && !dropMenu.opened && (area.isHovered || area.isPressedAndHeld)
        onClicked: dropMenu.showDropContext(groupMenu)
    }

    KwfDropMenu {
        id: dropMenu
        objectName: "groupTypeDropMenu"

        Instantiator {
            model: groupMenu.items
            delegate: KwfMenuItem {
                id: entry
                required property int index
                required property string modelData
                readonly property bool selected: index === groupMenu.selectedIndex
                objectName: "groupTypeItem" + index
                text: modelData
                implicitWidth: row.implicitWidth + leftPadding + rightPadding
                contentItem: RowLayout {
                    id: row
                    spacing: 8
                    KwfColorizedImage {
                        visible: String(source) !== ""
                        source: groupMenu.iconSource ? groupMenu.iconSource(entry.index) : ""
                        sourceSize: Qt.size(16, 16)
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                    }
                    KwfText {
                        Layout.fillWidth: true
                        text: entry.modelData
                        font: entry.selected ? Theme.bold13 : Theme.light13
                        textFormat: Text.StyledText
                    }
                    KwfColorizedImage {
                        objectName: "groupTypeTick"
                        opacity: entry.selected ? 1 : 0
                        source: "qrc:/images/tick.svg"
                        sourceSize: Qt.size(8, 8)
                        Layout.preferredWidth: 8
                        Layout.preferredHeight: 8
                        Layout.leftMargin: 8
                        color: Theme.primaryColor
                    }
                }
                onTriggered: {
                    groupMenu.menuItemSelected(index)
                    groupMenu.menuItemSelectedValue(modelData)
                }
            }
            onObjectAdded: (index, object) => dropMenu.insertItem(index, object)
            onObjectRemoved: (index, object) => dropMenu.removeItem(object)
        }
    }
}
