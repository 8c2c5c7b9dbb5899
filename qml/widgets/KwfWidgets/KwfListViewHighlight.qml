import QtQuick
import Theme 1.0

// The highlight of a list's current row.
Rectangle {
    id: root

    QtObject {
        id: internal
        // The view the highlight is attached to (an attached property of the highlight itself).
        readonly property var view: root.ListView.view
    }
    width: internal.view ? internal.view.width : 0
    height: internal.view && internal.view.currentItem ? internal.view.currentItem.height : 0
    y: internal.view && internal.view.currentItem ? internal.view.currentItem.y : 0
    color: Theme.selectionColor
}
