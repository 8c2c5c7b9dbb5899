import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// The grid: cell size, rotation and offsets of the grid editor, and its reset.
ColumnLayout {
    id: root
    property var backend: null
    readonly property var handler: backend ? backend.gridSetupHandler : null
    spacing: 8

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Define the grid that your selection will be based on")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    Label { text: qsTr("Cell size (m)") }
    SpinBox {
        objectName: "didarAdarCellSize"
        readonly property real factor: 100
        Layout.fillWidth: true
        enabled: root.handler !== null
        from: root.handler ? Math.ceil(root.handler.cellSizeMin * factor) : 0
        to: root.handler ? Math.floor(root.handler.cellSizeMax * factor) : 0
        value: root.handler ? Math.round(root.handler.cellSize * factor) : 0
        editable: true
        textFromValue: function(v) { return (v / factor).toFixed(2) }
        valueFromText: function(t) { return Math.round(parseFloat(t) * factor) }
        onValueModified: root.handler.cellSize = value / factor
    }
    Text {
        objectName: "didarAdarSmallCellWarning"
        Layout.fillWidth: true
        visible: root.handler !== null && root.handler.cellSize < root.handler.defaultCellSize / 2
        wrapMode: Text.WordWrap
        color: Theme.inactiveColor
        text: qsTr("Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.")
    }
    Label { text: qsTr("Rotation (\u00b0)") }
    Slider {
        objectName: "didarAdarRotation"
        Layout.fillWidth: true
        from: -45; to: 45
        value: root.handler ? root.handler.rotation : 0
        onMoved: root.handler.rotation = value
    }
    Label { text: qsTr("Horizontal offset (m)") }
    Slider {
        Layout.fillWidth: true
        from: root.handler ? -root.handler.cellSize : -1
        to: root.handler ? root.handler.cellSize : 1
        value: root.handler ? root.handler.offsetH : 0
        onMoved: root.handler.offsetH = value
    }
    Label { text: qsTr("Vertical offset (m)") }
    Slider {
        Layout.fillWidth: true
        from: root.handler ? -root.handler.cellSize : -1
        to: root.handler ? root.handler.cellSize : 1
        value: root.handler ? root.handler.offsetV : 0
        onMoved: root.handler.offsetV = value
    }
    Button {
        text: qsTr("Reset")
        enabled: root.handler !== null && !root.handler.isDefaultGridSetup
        onClicked: root.handler.resetGridSetupValues()
    }
}
