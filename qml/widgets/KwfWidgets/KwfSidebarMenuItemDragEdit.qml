import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A sidebar row with a check box and an editable text that the user reorders by dragging; while
// it is not draggable it is an ordinary check row, and a delete button may replace its icon.
KwfSidebarItemDrag {
    id: root

    property string leftText: ""
    property bool leftTextHasError: false
    property string leftTextPlaceholder: ""
    property real leftTextIconSpacing: 6
    property string leftIconSource: ""
    property size leftIconSourceSize: Qt.size(20, 20)
    property font leftTextFont: Theme.normal16
    property bool leftTextEditable: false
    property bool isChecked: false
    property bool deletable: false
    property real leftMargin: Theme.sidebarMenuSideMargin
    property real rightMargin: Theme.sidebarMenuSideMargin

    signal leftTextEdited()
    signal leftTextEnterPressedOrFocusLost()
    signal selectItemClicked()
    signal deleteItemClicked()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    KwfSidebarMenuCheckBox {
        id: row
        objectName: "dragEditRow"
        width: root.view ? root.view.width : root.width
        height: root.height
        leftTextSupportsEdit: true
        leftTextEditable: root.leftTextEditable
        leftText: root.leftText
        leftTextHasError: root.leftTextHasError
        leftTextPlaceholder: root.leftTextPlaceholder
        leftTextIconSpacing: root.leftTextIconSpacing
        leftIconSource: root.leftIconSource
        leftIconSourceSize: root.leftIconSourceSize
        leftIconVisible: !root.deletable
        leftTextFont: root.leftTextFont
        leftMargin: root.leftMargin
        rightMargin: root.rightMargin
        isChecked: root.isChecked
        mouseAreaEnabled: !root.draggable
        selectionFollowsCheckedState: !root.draggable
        rightIconComponent: root.draggable ? dragIcon : checkIcon
        onClicked: if (!root.draggable) root.selectItemClicked()
        onLeftTextEdited: {
            root.leftText = row.leftText
            row.leftText = Qt.binding(() => root.leftText)
            root.leftTextEdited()
        }
        onLeftTextEnterPressedOrFocusLost: root.leftTextEnterPressedOrFocusLost()

        KwfDeleteButton {
            objectName: "deleteButton"
            visible: root.deletable
            anchors.left: parent.left
            anchors.leftMargin: root.leftMargin
            anchors.verticalCenter: parent.verticalCenter
            onClicked: root.deleteItemClicked()
        }
        KwfRipple {
            displayRipple: root.draggable && root.pressed
        }
    }

    Component {
        id: dragIcon
        KwfDragIcon { objectName: "dragIcon"; height: 20 }
    }
    Component {
        id: checkIcon
        KwfColorizedImage {
            objectName: "checkIcon"
            source: row.rightIconSource
            sourceSize: row.rightIconSourceSize
            width: row.rightIconSourceSize.width
            height: row.rightIconSourceSize.height
            color: row.enabled ? row.rightIconColor : Theme.inactiveColor
        }
    }
}
