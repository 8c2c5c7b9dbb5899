import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// A list for sidebar columns: it reaches into the column's left margin and gives it back as its
// own margin, so that the rounded hover effect of its rows is not cut off, also while the content
// is pulled past its top. Hidden while it has no rows.
KwfListView {
    id: root

    readonly property int _hoverSize: Theme.maxSidebarListItemHeight
    readonly property int _hoverMargin: 5
    readonly property real _topOverlapOffset: contentY < 0 ? Math.min(_hoverMargin, -contentY) : 0

    leftMargin: Theme.sidebarMenuSideMargin
    topMargin: _hoverMargin
    bottomMargin: _hoverMargin
    implicitHeight: Math.max(contentHeight, _hoverSize) + 2 * _hoverMargin
    visible: count > 0

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.leftMargin: -Theme.sidebarMenuSideMargin
    Layout.topMargin: -_topOverlapOffset
    Layout.maximumHeight: implicitHeight + _topOverlapOffset

    ScrollBar.vertical: KwfScrollBarVertical { objectName: "listScrollBar" }
}
