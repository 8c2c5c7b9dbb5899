import QtQuick
import QtQuick.Controls
import Theme

// The field boundaries and obstacles a tool works inside, as two check lists over the boundaries
// and obstacles controller, and the warning while the ticked boundaries miss the layer.
Column {
    id: root

    // The boundaries and obstacles controller of the tool.
    property var ticks: null

    spacing: 8

    Label {
        width: parent.width
        wrapMode: Text.WordWrap
        text: qsTr("Select at least one boundary to define the area where cells will be created")
        font: Theme.normal11
        color: Theme.inactiveColor
    }
    CheckList {
        objectName: "boundariesList"
        width: parent.width
        title: qsTr("Field boundaries")
        listModel: root.ticks ? root.ticks.boundariesModel : null
        emptyText: qsTr("None. Draw or import a field boundary first: the cells are created inside it.")
    }
    CheckList {
        objectName: "obstaclesList"
        width: parent.width
        title: qsTr("Obstacles")
        listModel: root.ticks ? root.ticks.obstaclesModel : null
    }
    Label {
        objectName: "boundariesNotOnLayer"
        width: parent.width
        visible: root.ticks !== null && !root.ticks.areBoundariesOnLayer
        wrapMode: Text.WordWrap
        text: qsTr("The selected boundaries are not overlapping the layer.")
        font: Theme.normal11
        color: Theme.warningColor
    }
}
