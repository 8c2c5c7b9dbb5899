import QtQuick
import QtPositioning
import Tillora.MapView 1.0
import Theme 1.0
import com.kwarel.GeometryWidgets 1.0

// Places the tool bar of a geometry edit on the map: its bottom centre sits verticalShift pixels
// above the settings' anchor coordinate.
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
    onLoaded: buttonsLoaded(item)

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
