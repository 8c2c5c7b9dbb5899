import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common

// The first step: the selected image layer is the source; the chosen boundaries limit the grid.
ColumnLayout {
    id: root
    property var backend: null
    // The tool's sidebar controller; its check lists hand the ticked boundaries to the back end.
    property var controller: null
    readonly property var ticks: controller ? controller.boundariesObstaclesController : null
    readonly property var project: AppManager.currentProject
    spacing: 8

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Select the layer for the magic selection tool")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    Text {
        objectName: "didarAdarSourceLayer"
        Layout.fillWidth: true
        elide: Text.ElideRight
        text: root.project && root.project.selectedLayer ? root.project.selectedLayer.displayName : "-"
        color: "white"
    }
    Repeater {
        model: root.ticks ? root.ticks.boundariesModel : null
        CheckBox {
            objectName: "didarAdarBoundaryTick"
            text: model.name
            checked: model.checked
            onToggled: {
                root.ticks.boundariesModel.setItemChecked(index, checked)
                checked = Qt.binding(function() { return model.checked })
            }
        }
    }
    Text {
        visible: obstacleTicks.count > 0
        text: qsTr("Obstacles")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    Repeater {
        id: obstacleTicks
        model: root.ticks ? root.ticks.obstaclesModel : null
        CheckBox {
            objectName: "didarAdarObstacleTick"
            text: model.name
            checked: model.checked
            onToggled: {
                root.ticks.obstaclesModel.setItemChecked(index, checked)
                checked = Qt.binding(function() { return model.checked })
            }
        }
    }
    Text {
        objectName: "didarAdarBoundariesNotOnLayer"
        Layout.fillWidth: true
        visible: root.ticks !== null && !root.ticks.areBoundariesOnLayer
        wrapMode: Text.WordWrap
        text: qsTr("The selected boundaries are not overlapping the layer.")
        font: Theme.light12
        color: Theme.errorColor
    }
}
