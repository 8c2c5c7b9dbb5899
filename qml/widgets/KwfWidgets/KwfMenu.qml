import QtQuick
import QtQuick.Controls.Material
import Theme 1.0

// A context menu as wide as its widest item (at least 100 pixels).
Menu {
    id: root

    property real maxMenuItemWidth: 0

    function showContext(item, x, y) {
        let width = 100
        for (let i = 0; i < count; ++i)
            width = Math.max(width, itemAt(i).implicitWidth)
        maxMenuItemWidth = width
        for (let i = 0; i < count; ++i)
            itemAt(i).width = width
        const point = item.mapToItem(parent, x, y)
        popup(point.x, point.y)
    }

    Material.accent: Theme.primaryColor
    Material.background: Theme.backgroundDarkerColor
    Material.foreground: Theme.foregroundLightColor
    Material.theme: Theme.materialTheme
    topPadding: Theme.sharpRadius
    bottomPadding: Theme.sharpRadius

    background: Rectangle {
        implicitWidth: root.maxMenuItemWidth
        color: Theme.backgroundDarkerColor
        radius: Theme.sharpRadius
    }
}
