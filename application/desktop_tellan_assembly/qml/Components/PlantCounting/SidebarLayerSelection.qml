import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common

// The first step: the selected image layer is the source; at least one boundary is chosen.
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
        text: qsTr("Select the layer for the plant counting tool")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    Text {
        objectName: "plantCountingSourceLayer"
        Layout.fillWidth: true
        elide: Text.ElideRight
        text: root.project && root.project.selectedLayer ? root.project.selectedLayer.displayName : "-"
        color: "white"
    }
    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Select at least one boundary to define the area where plants will be counted")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    Repeater {
        model: root.ticks ? root.ticks.boundariesModel : null
        CheckBox {
            objectName: "plantCountingBoundaryTick"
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
            objectName: "plantCountingObstacleTick"
            text: model.name
            checked: model.checked
            onToggled: {
                root.ticks.obstaclesModel.setItemChecked(index, checked)
                checked = Qt.binding(function() { return model.checked })
            }
        }
    }
    Text {
        objectName: "plantCountingBoundariesNotOnLayer"
        Layout.fillWidth: true
        visible: root.ticks !== null && !root.ticks.areBoundariesOnLayer
        wrapMode: Text.WordWrap
        text: qsTr("The selected boundaries are not overlapping the layer.")
        font: Theme.light12
        color: Theme.errorColor
    }
}
