import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// The right-click menu of a text control: cut, copy, paste and select all. The selection is
// kept while the menu has the focus; the menu is made on the press and destroyed when it closes.
MouseArea {
    id: root

    property Item textControl: null
    property bool _persistentSelection: false
    property var _menu: null

    function run(action) {
        if (!textControl)
            return
        if (action === "cut")
            textControl.cut()
        else if (action === "copy")
            textControl.copy()
        else if (action === "paste")
            textControl.paste()
        else
            textControl.selectAll()
        if (_menu) {
            _menu.close()
        }
        textControl.forceActiveFocus()
    }

    acceptedButtons: Qt.RightButton
    cursorShape: Qt.IBeamCursor

    onPressed: (mouse) => {
        if (!textControl)
            return
        _persistentSelection = textControl.persistentSelection
        textControl.persistentSelection = true
        _menu = menuComponent.createObject(root)
        _menu.showContext(root, mouse.x, mouse.y)
        mouse.accepted = true
    }
    onReleased: if (textControl) textControl.persistentSelection = _persistentSelection
    onCanceled: if (textControl) textControl.persistentSelection = _persistentSelection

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
                if (root._menu === menu)
                    root._menu = null
                menu.destroy()
            }
            KwfMenuItemWithAction {
                objectName: "cutItem"
                text: qsTr("Cut")
                enabled: menu.hasSelection
                visible: menu.editable
                onTriggered: root.run("cut")
            }
            KwfMenuItemWithAction {
                objectName: "copyItem"
                text: qsTr("Copy")
                enabled: menu.hasSelection
                onTriggered: root.run("copy")
            }
            KwfMenuItemWithAction {
                objectName: "pasteItem"
                text: qsTr("Paste")
                visible: menu.editable
                onTriggered: root.run("paste")
            }
            KwfMenuItemWithAction {
                objectName: "selectAllItem"
                text: qsTr("Select All")
                enabled: !!menu.control && menu.control.length > 0
                         && menu.control.selectedText.length < menu.control.length
                onTriggered: root.run("selectAll")
            }
        }
    }
}
