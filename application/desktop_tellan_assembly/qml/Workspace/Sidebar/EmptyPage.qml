import QtQuick
import Theme

// A page whose tools are not part of this build: its title and a short note, nothing else.
ProjectViewSidebarContent {
    id: root
    objectName: "emptySidebarPage"

    property string note: qsTr("This tool is not available in this build.")

    Text {
        objectName: "emptyPageNote"
        width: parent.width
        topPadding: 20
        leftPadding: Theme.sidebarMenuSideMargin * 2
        rightPadding: Theme.sidebarMenuSideMargin * 2
        wrapMode: Text.WordWrap
        text: root.note
        font: Theme.light12
        color: Theme.inactiveColor
    }
}
