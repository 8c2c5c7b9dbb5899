import QtQuick
import QtQuick.Controls
import Theme 1.0
import KwfWidgets 1.0

// The vertical scroll bar of lists; while its handle is hidden it moves below everything else,
// since its mouse handling stays active.
ScrollBar {
    id: root

    QtObject {
        id: internal
        readonly property bool handleShown: !!root.parent && root.parent.contentHeight > root.parent.height
    }

    z: internal.handleShown ? 0 : Theme.disabledZIndex
    contentItem: Rectangle {
        implicitWidth: Theme.scrollBarSize
        radius: Theme.barRadius
        color: Helpers.setAlpha(Theme.inactiveColor, 0.6)
        visible: internal.handleShown
    }
    background: Item {
        implicitWidth: Theme.scrollBarSize
    }
}
