import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A sidebar row that the user reorders by dragging; a drag handle shows on its right while it is
// draggable.
KwfSidebarItemDrag {
    id: root

    default property alias dragIconDelegate: iconOverlay.data
    property string leftText: ""
    property real leftTextIconSpacing: 6
    property string leftIconSource: ""
    property size leftIconSourceSize: Qt.size(20, 20)
    property font leftTextFont: Theme.normal16
    property real leftMargin: Theme.sidebarMenuSideMargin
    property real rightMargin: Theme.sidebarMenuSideMargin

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    KwfSidebarMenuItem {
        id: row
        objectName: "dragRow"
        width: root.width
        height: root.height
        mouseAreaEnabled: false
        leftText: root.leftText
        leftTextIconSpacing: root.leftTextIconSpacing
        leftIconSource: root.leftIconSource
        leftIconSourceSize: root.leftIconSourceSize
        leftTextFont: root.leftTextFont
        leftMargin: root.leftMargin
        rightMargin: root.rightMargin
        rightIconVisible: root.draggable
        rightIconComponent: KwfDragIcon { objectName: "dragIcon"; height: 20 }

        Item {
            id: iconOverlay
            anchors.centerIn: row.leftIcon
        }
        KwfRipple {
            displayRipple: root.draggable && root.pressed
        }
    }
}
