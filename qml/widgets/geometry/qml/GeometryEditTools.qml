import QtQuick
import QtPositioning
import Tillora.MapView 1.0
import Theme 1.0
import com.kwarel.GeometryWidgets 1.0

// Places the tool bar of a geometry edit on the map: its bottom centre sits verticalShift pixels
// above the settings' anchor coordinate. A finished shape opened for reshaping has usually just
// been fitted to the map, which puts the bar above the map's top edge, under the project toolbar:
// the bar's accept and cancel could not be clicked, so the edit could be neither kept nor dropped
// and the shape stayed locked in its edit. The map therefore moves until the shape and the bar
// above it are in view. A shape still being drawn is not moved under the pointer: while its anchor
// lies near the map's top or under a sidebar, the bar slides back inside the part of the map that
// is shown, where the map does not cut it off and its clicks reach it (the same fault otherwise).
Loader {
    id: root

    required property Item map
    required property EditableGeometryItemController controller
    readonly property var editableGeometryItem: controller ? controller.editableGeometryItem : null
    property bool editingGeometry: false
    property bool isGeometryValid: true
    property int verticalShift: 0

    signal buttonsLoaded(var buttonsItem)
    signal hoveredChanged(bool hovered)

    active: editingGeometry && !!editableGeometryItem && !!controller && !!controller.editingToolsSettings
            && controller.editingToolsSettings.isVisible && visible
    readonly property var mapService: {
        try {
            if (typeof AppManager !== "undefined" && AppManager.currentProject)
                return AppManager.currentProject.mapService
        } catch (error) {
        }
        return null
    }

    function _revealBar() {
        if (!mapService || !item || !editableGeometryItem || !editableGeometryItem.completed)
            return
        const box = editableGeometryItem.geoBoundingBox
        if (box && box.isValid)
            mapService.animateMapUntilBoundsVisible(box, Qt.size(0, 0),
                                                    Qt.size(0, Math.round(item.sourceItem.height + verticalShift)), false)
    }

    onLoaded: {
        buttonsLoaded(item)
        _revealBar()
    }

    sourceComponent: MapQuickItem {
        id: holder
        z: Theme.mapPopupZIndex
        coordinate: root.controller && root.controller.editingToolsSettings
                    ? root.controller.editingToolsSettings.anchorCoordinate : QtPositioning.coordinate(0, 0)
        anchorPoint.x: Math.round(tools.width / 2)
        anchorPoint.y: Math.round(tools.height + root.verticalShift)
        Component.onCompleted: root.map.addMapItem(holder)
        Component.onDestruction: root.map.removeMapItem(holder)

        // The bar with its side tools, in the map's coordinates (the item stands at the anchor
        // coordinate, the bar at minus the anchor point from it), and how far it must move to lie
        // inside the shown part of the map (clear of the sidebars the map service names).
        readonly property real barLeft: x - anchorPoint.x + tools.childrenRect.x
        readonly property real barTop: y - anchorPoint.y
        readonly property real barRight: barLeft + tools.childrenRect.width
        readonly property real shownLeft: root.mapService ? root.mapService.visibleMapLeftMargin : 0
        readonly property real shownRight: root.map.width - (root.mapService ? root.mapService.visibleMapRightMargin : 0)
        readonly property real insideShift: 4
        readonly property real shiftX: barLeft < shownLeft ? shownLeft - barLeft
                                                           : Math.min(0, shownRight - barRight)
        readonly property real shiftY: Math.max(0, insideShift - barTop)

        sourceItem: EditableGeometryEditingTools {
            id: tools
            objectName: "editingTools"
            transform: Translate {
                x: holder.shiftX
                y: holder.shiftY
            }
            controller: root.controller
            isGeometryValid: root.isGeometryValid
            onHoveredChanged: (hovered) => root.hoveredChanged(hovered)
            Component.onDestruction: root.hoveredChanged(false)
        }
    }
}
