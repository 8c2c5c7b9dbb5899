import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// "Filter by" a group type and "Select" one of its entries.
RowLayout {
    id: row
    required property var controller
    property bool dornal: false

    Label { text: qsTr("Filter by") + ":"; visible: !row.dornal }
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
    Label { text: qsTr("Select") + ":"; visible: !row.dornal && row.controller.projectGroup !== 0 }
    ComboBox {
        id: entryBox
        objectName: "groupEntryBox"
        visible: !row.dornal && row.controller.projectGroup !== 0
        textRole: ""
        model: row.controller.groupEntries
        Layout.preferredWidth: 200
        contentItem: Label {
            leftPadding: 8
            text: entryBox.displayText
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        onActivated: (index) => row.controller.groupEntry = row.controller.groupEntries[index]
    }
    Item { Layout.fillWidth: true }
}
