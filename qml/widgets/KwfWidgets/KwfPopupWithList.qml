import QtQuick
import QtQuick.Controls
import Theme 1.0
import KwfWidgets 1.0

// A popup holding a list, as high as the list (at most 250 pixels) while it has content.
KwfPopup {
    id: root

    property alias model: list.model
    property alias currentIndex: list.currentIndex
    property alias delegate: list.delegate
    readonly property int maximumHeight: 250

    height: visible && list.contentHeight > 0 ? Math.min(list.contentHeight, maximumHeight) + topPadding + bottomPadding : 0
    enter: null
    exit: null
    clip: true
    topPadding: Theme.sharpRadius
    bottomPadding: Theme.sharpRadius

    background: Rectangle {
        color: Theme.backgroundDarkColor
        radius: Theme.sharpRadius
    }
    contentItem: KwfListView {
        id: list
        objectName: "popupList"
        implicitHeight: contentHeight
        highlight: KwfListViewHighlight {}
        ScrollBar.vertical: KwfScrollBarVertical {
            policy: list.contentHeight >= root.maximumHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }
    }
}
