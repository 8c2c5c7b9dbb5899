import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.CommonUI

// Cleaning the selection up: reset, the brush (add or delete, odd sizes of 1 to 41 cells) and
// the buffer that grows or shrinks the selection by one cell.
ColumnLayout {
    id: root
    property var backend: null
    spacing: 8

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Finalize your selection")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    Button {
        text: qsTr("Reset selection")
        enabled: root.backend !== null && root.backend.predictionsWereEdited
        onClicked: root.backend.resetPredictionsToStartOfCleanupState()
    }
    Label { text: qsTr("Brush") }
    RowLayout {
        readonly property bool addSide: root.backend ? root.backend.leftClickIsPositive : true
        Button {
            text: qsTr("Add")
            checkable: true
            checked: parent.addSide
            onClicked: root.backend.toggleIsLeft = !root.backend.toggleIsLeft
        }
        Button {
            text: ButtonTexts.deleteStr()
            checkable: true
            checked: !parent.addSide
            onClicked: root.backend.toggleIsLeft = !root.backend.toggleIsLeft
        }
    }
    Label { text: qsTr("Size") + " " + (root.backend ? (root.backend.predictionsBrushSize + 1) / 2 : 3) }
    Slider {
        objectName: "didarAdarBrushSize"
        Layout.fillWidth: true
        from: 1; to: 21; stepSize: 1; snapMode: Slider.SnapOnRelease
        value: root.backend ? (root.backend.predictionsBrushSize + 1) / 2 : 3
        onMoved: if (!pressed) root.backend.predictionsBrushSize = 2 * Math.round(value) - 1
        onPressedChanged: if (!pressed) root.backend.predictionsBrushSize = 2 * Math.round(value) - 1
    }
    Label { text: qsTr("Buffer") }
    RowLayout {
        Button { objectName: "didarAdarShrink"; text: "-"; onClicked: root.backend.shrinkPredictions() }
        Button { objectName: "didarAdarExpand"; text: "+"; onClicked: root.backend.expandPredictions() }
    }
}
