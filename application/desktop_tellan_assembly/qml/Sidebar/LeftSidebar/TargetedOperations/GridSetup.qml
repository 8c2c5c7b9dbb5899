import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// The grid of the operation layer: cell size, rotation and offsets, their reset, and which of the
// spray areas and boundaries the map shows meanwhile.
StateSidebarBase {
    id: page
    objectName: "gridSetup"

    readonly property var backend: wizard ? wizard.backend : null
    readonly property var handler: wizard ? wizard.gridSetupHandler : null
    // After the header's back action the wizard is being left: the grid is no longer changed.
    readonly property bool writable: handler !== null && wizard !== null && !wizard.isHeaderBackClicked

    description: qsTr("Define the grid that will determine the granularity of the operation layer")
    // The grid as it will be: masked with the layer's boundaries, obstacles and spray areas. The
    // sliders mask it only when released: a step left without touching them would otherwise store
    // a zone grid that was never masked, and the layer's cells would run past the field and over
    // its obstacles into the prescription files.
    Component.onCompleted: if (backend) backend.showFinalGrid()

    Switch {
        objectName: "showAnnotationsSwitch"
        visible: page.backend !== null && !page.backend.zonationSettingsVisible && page.wizard.controller.layerHasSprayAreas()
        text: qsTr("Show annotations")
        font: Theme.normal11
        // The switch shows the flag and writes its own state: with the negated state it would hide
        // the spray areas when turned on and leave them shown when turned off.
        checked: page.backend ? page.backend.sprayAreaVisible : true
        onToggled: page.backend.setSpayAreaVisible(checked)
    }
    Switch {
        objectName: "showBoundariesSwitch"
        text: qsTr("Show boundaries")
        font: Theme.normal11
        // As above: "Show boundaries" on shows them.
        checked: page.backend ? page.backend.boundariesAndObstaclesVisible : true
        onToggled: page.backend.setBoundariesAndObstaclesVisible(checked)
    }
    GridSlider {
        objectName: "gridCellSize"
        Layout.fillWidth: true
        title: qsTr("Cell size")
        unitText: "m"
        decimals: 2
        writable: page.writable
        from: page.handler ? page.handler.cellSizeMin : 0
        to: page.handler ? page.handler.cellSizeMax : 1
        value: page.handler ? page.handler.cellSize : 0
        onMoved: function(value) { if (page.writable) page.handler.cellSize = value }
        onDragged: page.backend.showFullGrid()
        onCommitted: page.backend.showFinalGrid()
    }
    GridSlider {
        objectName: "gridRotation"
        Layout.fillWidth: true
        title: qsTr("Rotation")
        unitText: "\u00b0"
        writable: page.writable
        from: -90
        to: 90
        value: page.handler ? page.handler.rotation : 0
        onMoved: function(value) { if (page.writable) page.handler.rotation = value }
        onDragged: page.backend.showFullGrid()
        onCommitted: page.backend.showFinalGrid()
    }
    GridSlider {
        objectName: "gridOffsetH"
        Layout.fillWidth: true
        title: qsTr("Horizontal offset")
        unitText: "m"
        decimals: 2
        writable: page.writable
        from: page.handler ? -page.handler.cellSize : -1
        to: page.handler ? page.handler.cellSize : 1
        value: page.handler ? page.handler.offsetH : 0
        onMoved: function(value) { if (page.writable) page.handler.offsetH = value }
        onDragged: page.backend.showFullGrid()
        onCommitted: page.backend.showFinalGrid()
    }
    GridSlider {
        objectName: "gridOffsetV"
        Layout.fillWidth: true
        title: qsTr("Vertical offset")
        unitText: "m"
        decimals: 2
        writable: page.writable
        from: page.handler ? -page.handler.cellSize : -1
        to: page.handler ? page.handler.cellSize : 1
        value: page.handler ? page.handler.offsetV : 0
        onMoved: function(value) { if (page.writable) page.handler.offsetV = value }
        onDragged: page.backend.showFullGrid()
        onCommitted: page.backend.showFinalGrid()
    }
    Button {
        objectName: "gridReset"
        text: "\u21BA " + qsTr("Reset")
        enabled: page.writable && !page.handler.isDefaultGridSetup
        onClicked: {
            page.handler.resetGridSetupValues()
            page.backend.showFinalGrid()
        }
    }
}
