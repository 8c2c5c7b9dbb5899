import QtQuick
import QtQuick.Controls.Material
import Theme 1.0
import KwfWidgets 1.0

// A scroll view whose hidden bars do not catch the mouse and whose content does not bounce.
ScrollView {
    id: root

    clip: true
    activeFocusOnTab: false
    Material.accent: Theme.primaryColor

    Component.onCompleted: {
        if (contentItem && contentItem.boundsBehavior !== undefined)
            contentItem.boundsBehavior = Flickable.StopAtBounds
    }

    ScrollBar.vertical: ScrollBar {
        id: vertical
        readonly property bool handleShown: root.contentHeight > root.availableHeight || policy === ScrollBar.AlwaysOn
        parent: root
        x: root.width - width
        height: root.availableHeight
        z: handleShown ? 0 : Theme.disabledZIndex
        contentItem: Rectangle {
            implicitWidth: Theme.scrollBarSize
            radius: Theme.barRadius
            color: Helpers.setAlpha(Theme.inactiveColor, 0.6)
            visible: vertical.handleShown
        }
        background: Item { implicitWidth: Theme.scrollBarSize }
    }
    ScrollBar.horizontal: ScrollBar {
        id: horizontal
        readonly property bool handleShown: root.contentWidth > root.availableWidth || policy === ScrollBar.AlwaysOn
        parent: root
        y: root.height - height
        width: root.availableWidth
        z: handleShown ? 0 : Theme.disabledZIndex
        contentItem: Rectangle {
            implicitHeight: Theme.scrollBarSize
            radius: Theme.barRadius
            color: Helpers.setAlpha(Theme.inactiveColor, 0.6)
            visible: horizontal.handleShown
        }
        background: Item { implicitHeight: Theme.scrollBarSize }
    }
}
