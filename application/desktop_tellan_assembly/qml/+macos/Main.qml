import QtQuick
import QtQuick.Controls

// The program's window on macOS, with the menu bar's Edit menu whose Select All the workspace's
// file dialog switches on. Both texts stay untranslated: the menu's shortcut stops working when
// the language changes while the program runs.
MainBase {
    id: window

    menuBar: MenuBar {
        Menu {
            title: noTr("&Edit")
            Action {
                text: noTr("Select &All")
                shortcut: StandardKey.SelectAll
                enabled: window.showSelectAllMenu
            }
        }
    }
}
