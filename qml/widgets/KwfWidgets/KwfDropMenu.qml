import QtQuick
import QtQuick.Controls.Material
import Theme 1.0
import KwfWidgets 1.0

// A menu that drops from (or rises above) an item, centred on it, with a triangle pointing at the
// item's centre and an accent line on the edge that faces the item.
Menu {
    id: root

    property bool dropDownwards: true
    property real maxMenuItemWidth: 0
    property real contextItemWidth: 0
    property alias showLine: line.visible
    property alias backgroundColor: backgroundRectangle.color
    property real triangleHeight: 5
    readonly property int lineHeight: showLine ? 2 : 0
    readonly property alias backgroundItem: backgroundRectangle
    // The menu's x relative to the item it drops from.
    property real _offsetX: 0

    function showDropContext(item) {
        // Opened first so that the items report their real visibility.
        popup(0, 0)
        let width = root.width
        for (let i = 0; i < count; ++i)
            width = Math.max(width, itemAt(i).implicitWidth)
        maxMenuItemWidth = width
        let heights = 0
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            entry.width = width
            entry.height = entry.visible ? Math.max(32, entry.implicitHeight) : 0
            heights += entry.height
        }
        contextItemWidth = item.width
        const x = (contextItemWidth - maxMenuItemWidth) / 2
        _offsetX = x
        const y = dropDownwards ? item.height + triangleHeight
                                : -heights - triangleHeight - lineHeight - 6
        const point = item.mapToItem(parent, x, y)
        root.x = point.x
        root.y = point.y
    }

    Material.accent: Theme.primaryColor
    Material.background: Theme.backgroundDarkerColor
    Material.foreground: Theme.foregroundLightColor
    Material.theme: Theme.materialTheme
    topPadding: backgroundRectangle.radius + lineHeight
    bottomPadding: backgroundRectangle.radius

    background: Rectangle {
        id: backgroundRectangle
        implicitWidth: root.maxMenuItemWidth
        color: Theme.backgroundDarkerColor
        radius: Theme.sharpRadius

        Rectangle {
            id: line
            objectName: "dropMenuLine"
            width: parent.width
            height: root.lineHeight
            y: root.dropDownwards ? 0 : parent.height - height
            color: Theme.foregroundColor
        }
        KwfTriangle {
            objectName: "dropMenuTriangle"
            triangleWidth: 10
            triangleHeight: root.triangleHeight
            triangleColor: line.visible ? line.color : backgroundRectangle.color
            x: -root._offsetX + (root.contextItemWidth - 10) / 2
            y: root.dropDownwards ? -height : parent.height
            rotation: root.dropDownwards ? 0 : 180
        }
    }
}
