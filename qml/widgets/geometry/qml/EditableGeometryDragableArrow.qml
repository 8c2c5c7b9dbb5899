import QtQuick
import QtPositioning
import Tillora.MapView 1.0
import Theme 1.0
import com.kwarel.GeometryWidgets 1.0

// A four-way arrow on the map that moves the whole geometry while it is dragged. A press on the
// arrow is handed to a map-wide area, which then follows the pointer; presses elsewhere pass on
// to the map and the items below.
Loader {
    id: root

    required property Map map
    required property EditableGeometryItemController editingController
    readonly property var editableGeometry: editingController ? editingController.editableGeometryItem : null
    readonly property var settings: editingController ? editingController.editingToolsSettings : null
    property bool isReadonly: false
    property bool allowDragging: true

    signal hoveredChanged(bool hovered)

    active: !isReadonly && allowDragging && !!settings && settings.dragableArrowVisible

    sourceComponent: MapItemGroup {
        id: group
        anchors.fill: parent
        z: root.z

        property bool dragging: false
        property var lastCoordinate: QtPositioning.coordinate()
        property int fallbackMapCursor: -1
        // The map cursor is the current project's map service's when there is one, else our own.
        readonly property var service: {
            try {
                if (typeof AppManager !== "undefined" && AppManager.currentProject)
                    return AppManager.currentProject.mapService
            } catch (error) {
            }
            return null
        }
        readonly property int mapCursor: service ? service.mapCursor : fallbackMapCursor
        function setMapCursor(shape) {
            if (service)
                service.mapCursor = shape
            else
                fallbackMapCursor = shape
        }

        Component.onCompleted: root.map.addMapItemGroup(group)
        Component.onDestruction: root.map.removeMapItemGroup(group)

        function moveTo(mouse) {
            const here = root.map.toCoordinate(Qt.point(mouse.x, mouse.y), false)
            if (root.editableGeometry)
                root.editableGeometry.movePoints(here.latitude - lastCoordinate.latitude,
                                                 here.longitude - lastCoordinate.longitude)
            lastCoordinate = here
        }

        // Declared first so that the arrow lies above it and sees its presses first.
        MouseArea {
            objectName: "dragGroupArea"
            anchors.fill: parent
            preventStealing: true
            z: Theme.mapAnnotationSelectedZIndex
            cursorShape: group.mapCursor < 0 ? Qt.ArrowCursor : group.mapCursor
            onPressed: (mouse) => {
                group.dragging = false
                if (arrow.requiresDrag) {
                    arrow.requiresDrag = false
                    group.dragging = true
                    group.lastCoordinate = root.map.toCoordinate(Qt.point(mouse.x, mouse.y), false)
                } else {
                    mouse.accepted = false
                }
            }
            onPositionChanged: (mouse) => {
                if (!group.dragging)
                    return
                group.moveTo(mouse)
                mouse.accepted = true
            }
            onReleased: (mouse) => {
                if (!group.dragging)
                    return
                group.moveTo(mouse)
                mouse.accepted = true
                group.dragging = false
            }
            onCanceled: group.dragging = false
        }

        MapQuickItem {
            id: arrow
            objectName: "dragArrow"
            property bool requiresDrag: false
            z: Theme.mapAnnotationSelectedZIndex
            coordinate: root.settings ? root.settings.dragableArrowPosition : QtPositioning.coordinate()
            anchorPoint.x: root.settings && root.settings.dragableArrowCentered ? image.width / 2 : image.width
            anchorPoint.y: root.settings && root.settings.dragableArrowCentered ? image.height / 2 : image.height
            sourceItem: Image {
                id: image
                objectName: "dragArrowImage"
                source: "qrc:/images/editable_polygon_arrows.svg"
                sourceSize: Qt.size(50, 50)
                width: 50
                height: 50
                opacity: group.dragging ? 0.75 : 0.5

                MouseArea {
                    id: arrowArea
                    objectName: "dragArrowArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: group.dragging ? Theme.holdingMapItemCursorShape : Theme.draggableMapItemCursorShape
                    property int rememberedCursor: -1
                    onPressed: (mouse) => {
                        arrow.requiresDrag = true
                        mouse.accepted = false
                    }
                    onEntered: {
                        rememberedCursor = group.mapCursor
                        group.setMapCursor(cursorShape)
                        root.hoveredChanged(true)
                    }
                    onExited: {
                        group.setMapCursor(rememberedCursor)
                        root.hoveredChanged(false)
                    }
                    onCursorShapeChanged: {
                        console.error("arrowCrossMouseArea cursor changed " + cursorShape)
                        if (containsMouse)
                            group.setMapCursor(cursorShape)
                    }
                }
            }
        }
    }
}
