import QtQuick
import Theme 1.0

// The highlight of a list's current row.
Rectangle {
    readonly property var view: ListView.view
    width: view ? view.width : 0
    height: view && view.currentItem ? view.currentItem.height : 0
    y: view && view.currentItem ? view.currentItem.y : 0
    color: Theme.selectionColor
}
