import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A titled stack of sidebar rows. The rows sit one pixel apart so that the menu's dark colour
// shows between them as separators.
Rectangle {
    id: root

    default property alias menuItems: column.data
    property string title: ""
    property real titleLeftMargin: 20
    property bool titleHasTopSpacing: true
    property real titleMenuItemSpacing: 0

    QtObject {
        id: internal
        readonly property bool anyRowVisible: {
            for (let i = 0; i < column.children.length; ++i)
                if (column.children[i].visible)
                    return true
            return false
        }
    }

    border.width: 0
    color: Theme.backgroundDarkColor
    implicitWidth: (parent ? parent.width : 0) + 2 * border.width
    implicitHeight: titleBand.height + (titleBand.visible ? root.titleMenuItemSpacing : 0) + column.height
                    + (internal.anyRowVisible ? 1 : 0) + 2 * border.width

    Rectangle {
        id: titleBand
        objectName: "titleBand"
        visible: root.title !== ""
        width: parent.width
        height: visible ? (root.titleHasTopSpacing ? Theme.sidebarMenuItemHeight : 25) : 0
        color: Theme.backgroundColor

        KwfSidebarMenuHeader {
            objectName: "title"
            text: root.title
            anchors.left: parent.left
            anchors.leftMargin: root.titleLeftMargin
            anchors.right: parent.right
            anchors.rightMargin: Theme.sidebarMenuSideMargin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5
        }
    }

    Column {
        id: column
        objectName: "rows"
        y: titleBand.height + (titleBand.visible ? root.titleMenuItemSpacing : 0)
        width: parent.width
        spacing: 1
    }
}
