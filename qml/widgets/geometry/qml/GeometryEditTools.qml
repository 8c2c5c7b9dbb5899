import QtQuick
import QtPositioning
import Tillora.MapView 1.0
import Theme 1.0
import com.kwarel.GeometryWidgets 1.0

// Places the tool bar of a geometry edit on the map: its bottom centre sits verticalShift pixels
// above the settings' anchor coordinate.
Loader {
    id: root

    required property Map map
    required property EditableGeometryItemController controller
    readonly property var editableGeometryItem: controller ? controller.editableGeometryItem : null
    property bool editingGeometry: false
    property bool isGeometryValid: true
    property int verticalShift: 0

    signal buttonsLoaded(var buttonsItem)
    signal hoveredChanged(bool hovered)

    active: editingGeometry && !!editableGeometryItem && !!controller && !!controller.editingToolsSettings
            && controller.editingToolsSettings.isVisible && visible

    QtObject {
        id: internal
        readonly property var mapService: {
            try {
                if (typeof AppManager !== "undefined" && AppManager.currentProject)
                    return AppManager.currentProject.mapService
            } catch (error) {
            }
            return null
        }

        // A bar above the map's top edge or under a sidebar takes no clicks, so the edit could be
        // neither accepted nor cancelled (a boundary just fitted to the map puts the bar under the
        // project toolbar, and its reshape could never be stored): the map moves until the shape
        // and its bar are in view.
        function revealBar() {
            const shape = root.editableGeometryItem
            if (!mapService || !root.item || !shape || !shape.completed)
                return
            const box = shape.geoBoundingBox
            if (box && box.isValid)
                mapService.animateMapUntilBoundsVisible(box, Qt.size(0, 0),
                                                        Qt.size(0, Math.round(root.item.sourceItem.height + root.verticalShift)), false)
        }
    }

    onLoaded: {
        buttonsLoaded(item)
        internal.revealBar()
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

        // A shape being drawn is not moved under the pointer: its bar slides back inside the shown
        // part of the map instead, where its clicks reach it (the same fault otherwise).
        readonly property real barLeft: x - anchorPoint.x + tools.childrenRect.x
        readonly property real barTop: y - anchorPoint.y
        readonly property real barRight: barLeft + tools.childrenRect.width
        readonly property real shownLeft: internal.mapService ? internal.mapService.visibleMapLeftMargin : 0
        readonly property real shownRight: root.map.width - (internal.mapService ? internal.mapService.visibleMapRightMargin : 0)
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
