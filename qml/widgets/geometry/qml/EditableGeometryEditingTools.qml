import QtQuick
import Qt5Compat.GraphicalEffects
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.GeometryWidgets 1.0

// The tool bar of a geometry edit: cancel and accept in the middle, hole and sub-polygon tools on
// the left, measurement, delete and colour on the right, all following the controller's settings.
EditableGeometryButtons {
    id: root

    required property EditableGeometryItemController controller
    readonly property var settings: controller ? controller.editingToolsSettings : false
    required property bool isGeometryValid
    property bool measurementsEnabled: false
    property int margins: 5

    QtObject {
        id: internal
        function send(button) {
            if (root.controller)
                root.controller.buttonClicked(button)
        }
    }

    acceptButtonEnabled: !!settings && settings.acceptButtonEnabled && isGeometryValid
    enableDeleteOnAcceptButton: !!settings && settings.removingOnAcceptButton
    onAcceptClicked: {
        if (settings)
            internal.send(settings.removingOnAcceptButton ? EditingToolEnums.ButtonId.DELETE : EditingToolEnums.ButtonId.ACCEPT)
    }
    onCancelClicked: internal.send(EditingToolEnums.ButtonId.CANCEL)

    component ToolShadow: DropShadow {
        transparentBorder: true
        color: Helpers.setAlpha(Theme.overlayBackgroundDarkerColor, Theme.overlayUIAlpha)
        horizontalOffset: 2
        verticalOffset: 2
    }

    Loader {
        id: leftTools
        objectName: "leftTools"
        anchors.right: parent.left
        anchors.rightMargin: root.margins
        layer.enabled: true
        layer.effect: ToolShadow {}
        active: !!root.settings && root.isGeometryValid
                && (root.settings.addingHoleVisible || root.settings.addingSubPolygonEnabled)
        sourceComponent: Row {
            spacing: root.margins
            EditableGeometryEditingToolBubble {
                objectName: "holeTool"
                visible: root.settings.addingHoleEnabled && root.isGeometryValid && root.settings.addingHoleVisible
                bubbleHeight: root.bubble.bubbleHeight
                bubbleWidth: root.bubble.bubbleWidth
                imageSource: "qrc:/images/subtract.svg"
                //: Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation
                toolTip: qsTr("Add hole")
                onHoveredChanged: root.hoveredChanged(hovered)
                onClicked: internal.send(EditingToolEnums.ButtonId.ADD_HOLE)
            }
            EditableGeometryEditingToolBubble {
                objectName: "subPolygonTool"
                visible: root.settings.addingSubPolygonEnabled && root.isGeometryValid
                bubbleHeight: root.bubble.bubbleHeight
                bubbleWidth: root.bubble.bubbleWidth
                imageSource: "qrc:/images/add_box-16.svg"
                //: Tooltip for a button that allows adding a sub-polygon to an area annotation
                toolTip: qsTr("Add sub-polygon")
                onHoveredChanged: root.hoveredChanged(hovered)
                onClicked: internal.send(EditingToolEnums.ButtonId.ADD_SUB_POLYGON)
            }
        }
    }

    Loader {
        id: rightTools
        objectName: "rightTools"
        anchors.left: parent.right
        anchors.leftMargin: root.margins
        layer.enabled: true
        layer.effect: ToolShadow {}
        active: !!root.settings
                && (root.settings.removingSelectedVisible || root.settings.measurementsVisible || root.settings.colorPickerVisible)
        sourceComponent: Row {
            spacing: 3 * root.margins
            height: root.bubble.bubbleHeight
            EditableGeometryEditingToolBubble {
                objectName: "measurementTool"
                visible: root.settings.measurementsVisible
                bubbleEnabled: root.settings.measurementsEnabled
                bubbleHeight: root.bubble.bubbleHeight
                bubbleWidth: root.bubble.bubbleWidth
                //: Tooltip for a button that allows showing measurements of an geometry item
                toolTip: qsTr("Show measurements")
                imageSource: "qrc:/images/measure.svg"
                onHoveredChanged: root.hoveredChanged(hovered)
                onClicked: internal.send(EditingToolEnums.ButtonId.MEASUREMENT)
            }
            EditableGeometryEditingToolBubble {
                objectName: "deleteTool"
                visible: root.settings.removingSelectedVisible
                enabled: root.settings.removingSelectedEnabled
                bubbleHeight: root.bubble.bubbleHeight
                bubbleWidth: root.bubble.bubbleWidth
                imageSource: "qrc:/images/delete-16.svg"
                //: Tooltip for a button that allows the deletion of a sub-polygon of an area annotation
                toolTip: qsTr("Delete selected item")
                onHoveredChanged: root.hoveredChanged(hovered)
                onClicked: internal.send(EditingToolEnums.ButtonId.DELETE)
            }
            KwfColorPicker {
                id: picker
                objectName: "colorTool"
                visible: root.settings.colorPickerVisible
                swatchBorder.color: Theme.overlayBackgroundDarkerColor
                swatchBorder.width: 1
                menuPopsSide: KwfColorPicker.MenuPopsSide.TOP
                width: Math.round(root.bubble.bubbleWidth / 2)
                height: root.bubble.bubbleHeight - 2
                y: 1
                delegateSize: 24
                numberOfRows: 2
                mouseAreaEnabled: true
                model: Theme.annotationsColorItemList
                initialIndex: root.controller && root.controller.color.valid ? getColorIndex(root.controller.color) : -1
                onSwatchColorChanged: {
                    // Without a chosen swatch the picker shows its placeholder; writing that would lose the geometry's colour.
                    if (root.controller && currentIndex >= 0)
                        root.controller.setColor(swatchColor)
                }
            }
        }
    }
}
