import QtQuick
import QtPositioning
import Tillora.MapView 1.0
import Theme 1.0
import com.kwarel.GeometryWidgets 1.0

// Places the tool bar of a geometry edit on the map: its bottom centre sits verticalShift pixels
// above the settings' anchor coordinate. A finished shape opened for reshaping has usually just
// been fitted to the map, which puts the bar above the map's top edge, out of reach: the map then
// moves until the shape and the bar above it are in view.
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

    function revealBar() {
        if (!mapService || !item || !editableGeometryItem || !editableGeometryItem.completed)
            return
        const box = editableGeometryItem.geoBoundingBox
        if (box && box.isValid)
            mapService.animateMapUntilBoundsVisible(box, Qt.size(0, 0),
                                                    Qt.size(0, Math.round(item.sourceItem.height + verticalShift)), false)
    }

    onLoaded: {
        buttonsLoaded(item)
        revealBar()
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

        sourceItem: EditableGeometryEditingTools {
            id: tools
            objectName: "editingTools"
            controller: root.controller
            isGeometryValid: root.isGeometryValid
            onHoveredChanged: (hovered) => root.hoveredChanged(hovered)
            Component.onDestruction: root.hoveredChanged(false)
        }
    }
}
