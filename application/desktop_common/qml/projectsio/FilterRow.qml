import QtQuick
import QtQuick.Layouts
import Theme
import KwfWidgets

// "Filter by" a group type and "Select" one of its entries.
RowLayout {
    id: row
    required property var controller
    property bool dornal: false
    readonly property bool groupChosen: !row.dornal && row.controller.projectGroup !== 0

    spacing: 8

    KwfText {
        text: qsTr("Filter by") + ":"
        font: Theme.normal13
    }
    FilterGroupMenu {
        objectName: "groupTypeMenu"
        visible: !row.dornal
        items: row.controller.projectGroups
        selectedIndex: row.controller.projectGroup
        iconSource: function(index) { return row.controller.projectGroupIconSource(index) }
        onMenuItemSelected: (index) => {
            entryBox.currentIndex = 0
            row.controller.projectGroup = index
        }
    }
    KwfText {
        text: qsTr("Select") + ":"
        visible: row.groupChosen
        font: Theme.normal13
        Layout.leftMargin: 12
    }
    KwfComboBox {
        id: entryBox
        objectName: "groupEntryBox"
        visible: row.groupChosen
        model: row.controller.groupEntries
        currentIndexBinding: 0
        Layout.preferredWidth: 220
        onActivated: (index) => row.controller.groupEntry = row.controller.groupEntries[index]
    }
    Item { Layout.fillWidth: true }
}
