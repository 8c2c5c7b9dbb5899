import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// The right-click menu of a text control: cut, copy, paste and select all. The selection is
// kept while the menu has the focus; the menu is made on the press and destroyed when it closes.
MouseArea {
    id: root

    property Item textControl: null

    // The press's state and the menu's action.
    QtObject {
        id: internal
        property bool persistentSelection: false
        property var menu: null

        function run(action) {
            const control = root.textControl
            if (!control)
                return
            if (action === "cut")
                control.cut()
            else if (action === "copy")
                control.copy()
            else if (action === "paste")
                control.paste()
            else
                control.selectAll()
            if (menu)
                menu.close()
            control.forceActiveFocus()
        }
    }

    acceptedButtons: Qt.RightButton
    cursorShape: Qt.IBeamCursor

    onPressed: (mouse) => {
        if (!textControl)
            return
        internal.persistentSelection = textControl.persistentSelection
        textControl.persistentSelection = true
        internal.menu = menuComponent.createObject(root)
        internal.menu.showContext(root, mouse.x, mouse.y)
        mouse.accepted = true
    }
    onReleased: if (textControl) textControl.persistentSelection = internal.persistentSelection
    onCanceled: if (textControl) textControl.persistentSelection = internal.persistentSelection

    Component {
        id: menuComponent
        KwfMenu {
            id: menu
            objectName: "textContextMenu"
            readonly property Item control: root.textControl
            readonly property bool hasSelection: !!control && control.selectedText !== ""
            readonly property bool editable: !!control && !control.readOnly
            font: Theme.light13
            onClosed: {
                if (internal.menu === menu)
                    internal.menu = null
                menu.destroy()
            }
            KwfMenuItemWithAction {
                objectName: "cutItem"
                text: qsTr("Cut")
                enabled: menu.hasSelection
                visible: menu.editable
                onTriggered: internal.run("cut")
            }
            KwfMenuItemWithAction {
                objectName: "copyItem"
                text: qsTr("Copy")
                enabled: menu.hasSelection
                onTriggered: internal.run("copy")
            }
            KwfMenuItemWithAction {
                objectName: "pasteItem"
                text: qsTr("Paste")
                visible: menu.editable
                onTriggered: internal.run("paste")
            }
            KwfMenuItemWithAction {
                objectName: "selectAllItem"
                text: qsTr("Select All")
                enabled: !!menu.control && menu.control.length > 0
                         && menu.control.selectedText.length < menu.control.length
                onTriggered: internal.run("selectAll")
            }
        }
    }
}
