import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Tellan 1.0

// The editing palette of an operation layer's zone grid: pointer, brush and fill, denoise, buffer,
// undo, clear all and the colour set; the empty-cells button and one square per zone with its rate;
// the brush size while the brush is chosen and the overlay opacity beside it.
Item {
    id: root
    objectName: "topsPalette"

    property var toolbar: null
    property bool narrow: false
    readonly property var zones: toolbar ? toolbar.zoneDataModel : null
    readonly property int action: toolbar ? toolbar.action : 0

    implicitWidth: panel.width + opacityPlate.width + 8
    // The brush size's row has its room below the panel whether it shows or not, so that choosing
    // the brush moves none of the palette's buttons away from the pointer. The palette is placed
    // lower by that room, the row taking the map's margin under the panel.
    readonly property int brushRowRoom: brushRow.height + 6
    implicitHeight: Math.max(panel.height + brushRowRoom, opacityPlate.height)

    // Clicks and drags on the palette's own surfaces stay there: they never reach the zone grid
    // underneath, where the brush and fill tools would paint.
    component Backstop: MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: (wheel) => { wheel.accepted = true }
    }

    component ToolButtonBox: Rectangle {
        id: box
        property string label
        property string tip
        property bool selected: false
        property bool active: true
        signal clicked()
        width: Math.max(root.narrow ? 28 : 32, caption.implicitWidth + 12)
        height: 32
        radius: Theme.smallRadius
        color: selected ? Theme.primaryColor : (area.containsMouse && active ? Theme.foregroundDarkerColor : "transparent")
        opacity: active ? 1 : 0.4
        Text {
            id: caption
            anchors.centerIn: parent
            text: box.label
            font: Theme.normal11
            color: Theme.foregroundColor
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            enabled: box.active
            onClicked: box.clicked()
        }
        ToolTip.visible: tip !== "" && area.containsMouse
        ToolTip.text: tip
    }

    Rectangle {
        id: panel
        objectName: "topsPalettePanel"
        // Taller should the tools wrap onto a second line (narrow, longer translated labels), so
        // that the zone rates stay inside it.
        width: root.narrow ? 300 : 400
        height: Math.max(120, paletteContent.implicitHeight + 16)
        radius: Theme.barRadius
        color: Theme.backgroundColor
        Backstop {}

        Column {
            id: paletteContent
            x: 8
            y: 8
            width: parent.width - 16
            spacing: 8
            Flow {
                width: parent.width
                spacing: 4
                ToolButtonBox { objectName: "topsPointerTool"; label: "\u2196"; selected: root.action === 0; onClicked: root.toolbar.action = 0 }
                ToolButtonBox { objectName: "topsBrushTool"; label: "\u270E"; selected: root.action === 1; onClicked: root.toolbar.action = 1 }
                ToolButtonBox { objectName: "topsFillTool"; label: "\u25A7"; selected: root.action === 2; onClicked: root.toolbar.action = 2 }
                ToolButtonBox {
                    objectName: "topsDenoise"
                    label: "\u2237"
                    tip: qsTr("Fill single cells of the selected rate with surrounding rate")
                    onClicked: root.toolbar.denoise()
                }
                ToolButtonBox {
                    objectName: "topsBuffer"
                    label: "\u25A3"
                    tip: qsTr("Add buffer around cells of the selected rate")
                    onClicked: root.toolbar.expand()
                }
                ToolButtonBox {
                    objectName: "topsUndo"
                    label: "\u21B6"
                    active: root.toolbar !== null && root.toolbar.undoPossible
                    onClicked: root.toolbar.undo()
                }
                ToolButtonBox {
                    objectName: "topsClearAll"
                    label: qsTr("Clear all")
                    active: root.toolbar !== null && root.toolbar.clearAllPossible
                    onClicked: root.toolbar.clearAll()
                }
                // The current colour set; a click opens the picker.
                Rectangle {
                    id: colorsetButton
                    objectName: "topsColorsetButton"
                    width: root.narrow ? 28 : 32
                    height: 32
                    radius: Theme.smallRadius
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: colorsetButton.colorsetStops.length > 0 ? colorsetButton.colorsetStops[0] : "gray" }
                        GradientStop {
                            position: 1.0
                            color: colorsetButton.colorsetStops.length > 0
                                   ? colorsetButton.colorsetStops[colorsetButton.colorsetStops.length - 1] : "gray"
                        }
                    }
                    readonly property var colorsetStops: root.zones && root.toolbar ? root.zones.gradientColorsFromMode(root.toolbar.colorset) : []
                    MouseArea { anchors.fill: parent; onClicked: root.toolbar.showColorsets = !root.toolbar.showColorsets }
                }
            }
            Row {
                spacing: 6
                // Empty cells: a red cross.
                Rectangle {
                    objectName: "topsEmptyCells"
                    width: 28
                    height: 28
                    color: "transparent"
                    border.color: root.zones && root.zones.emptyCellsSelected ? Theme.primaryColor : Theme.inactiveColor
                    border.width: root.zones && root.zones.emptyCellsSelected ? 3 : 1
                    Text { anchors.centerIn: parent; text: "\u2715"; color: Theme.errorColor; font: Theme.bold13 }
                    MouseArea { anchors.fill: parent; onClicked: root.zones.emptyCellsSelected = true }
                }
                Repeater {
                    objectName: "topsZoneSquares"
                    model: root.zones
                    Column {
                        id: zone
                        required property int index
                        required property var model
                        readonly property bool square: root.zones !== null && index < root.zones.maximalNumberOfZones
                        readonly property bool exists: square && index < root.zones.prescriptionRatesCount
                        readonly property bool addable: square && index === root.zones.prescriptionRatesCount
                        readonly property bool selected: exists && !root.zones.emptyCellsSelected && root.zones.selectedIndex === index
                        visible: square
                        spacing: 2
                        Rectangle {
                            width: 28
                            height: 28
                            opacity: zone.exists || zone.addable ? 1 : 0.3
                            color: zone.exists && zone.model.color !== undefined ? zone.model.color : "transparent"
                            border.color: zone.selected ? Theme.primaryColor : Theme.inactiveColor
                            border.width: zone.selected ? 3 : 1
                            Text {
                                anchors.centerIn: parent
                                visible: zone.addable
                                text: "+"
                                color: Theme.foregroundColor
                                font: Theme.bold13
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: zone.exists || zone.addable
                                onClicked: {
                                    if (zone.exists) {
                                        root.zones.emptyCellsSelected = false
                                        root.zones.selectedIndex = zone.index
                                    } else {
                                        root.zones.addZoneColor(zone.index)
                                    }
                                }
                            }
                        }
                        // A long rate ("10000") is set smaller to stay under its own square.
                        Text {
                            objectName: "topsZoneRate"
                            width: 28
                            horizontalAlignment: Text.AlignHCenter
                            text: zone.exists && zone.model.rate !== undefined
                                  ? MeasurementTOpsHelper.ratePerArea(root.zones.prescriptionUnit, zone.model.rate, 1) : "-"
                            font: Theme.light10
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 6
                            minimumPointSize: 5
                            color: Theme.foregroundColor
                        }
                    }
                }
            }
        }
    }

    // The brush size while the brush is chosen; narrow, only its slider, clear of the map's
    // buttons in the corners below.
    Rectangle {
        id: brushRow
        objectName: "topsBrushSize"
        anchors.horizontalCenter: panel.horizontalCenter
        anchors.top: panel.bottom
        anchors.topMargin: 6
        visible: root.action === 1
        width: brushControls.implicitWidth + 16
        height: brushControls.height + 4
        radius: Theme.barRadius
        color: Theme.backgroundColor
        Backstop {}
        Row {
            id: brushControls
            x: 8
            y: 2
            spacing: 6
            Text {
                visible: !root.narrow
                text: qsTr("Brush size")
                font: Theme.normal11
                color: Theme.foregroundColor
                anchors.verticalCenter: parent.verticalCenter
            }
            Slider {
                width: root.narrow ? 120 : 200
                height: 32
                ToolTip.visible: root.narrow && hovered
                ToolTip.text: qsTr("Brush size")
                from: 1
                to: root.toolbar ? root.toolbar.maxBrushSize : 10
                stepSize: 1
                value: root.toolbar ? root.toolbar.brushSize : 1
                onMoved: root.toolbar.brushSize = value
            }
        }
    }

    // The overlay's opacity, upright beside the palette, on a plate of its own: its labels stay
    // legible over a bright map, and clicks on it never reach the grid.
    Rectangle {
        id: opacityPlate
        objectName: "topsOpacityPlate"
        anchors.left: panel.right
        anchors.leftMargin: 8
        width: opacityColumn.implicitWidth + 12
        height: opacityColumn.implicitHeight + 12
        radius: Theme.barRadius
        color: Theme.backgroundColor
        Backstop {}
        Column {
            id: opacityColumn
            objectName: "topsOpacity"
            x: 6
            y: 6
            spacing: 2
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "100%"; font: Theme.light10; color: Theme.foregroundColor }
            Slider {
                objectName: "topsOpacitySlider"
                anchors.horizontalCenter: parent.horizontalCenter
                orientation: Qt.Vertical
                // No wider than its handle: the plate keeps clear of the map's zoom buttons.
                width: 32
                height: 84
                from: 0
                to: 100
                stepSize: 5
                value: root.toolbar ? root.toolbar.opacity : 100
                onMoved: root.toolbar.opacity = value
            }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "0%"; font: Theme.light10; color: Theme.foregroundColor }
        }
    }

    // The colour sets, two columns, each as its gradient and name.
    Rectangle {
        objectName: "topsColorsetPicker"
        visible: root.toolbar !== null && root.toolbar.showColorsets
        anchors.bottom: panel.top
        anchors.bottomMargin: 6
        width: 260
        height: pickerColumn.implicitHeight + 16
        radius: Theme.barRadius
        color: Theme.backgroundColor
        Column {
            id: pickerColumn
            x: 8
            y: 8
            spacing: 6
            Text { text: qsTr("Grid colors"); font: Theme.bold12; color: Theme.foregroundColor }
            Grid {
                columns: 2
                spacing: 8
                Repeater {
                    model: root.zones ? root.zones.supportedColorsets() : []
                    Column {
                        id: colorset
                        required property var modelData
                        readonly property var stops: root.zones.gradientColorsFromMode(modelData)
                        spacing: 2
                        Rectangle {
                            width: 110
                            height: 14
                            border.width: root.toolbar && root.toolbar.colorset === colorset.modelData ? 2 : 0
                            border.color: Theme.primaryColor
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0.0; color: colorset.stops.length > 0 ? colorset.stops[0] : "gray" }
                                GradientStop { position: 0.5; color: colorset.stops.length > 1 ? colorset.stops[Math.floor(colorset.stops.length / 2)] : "gray" }
                                GradientStop { position: 1.0; color: colorset.stops.length > 0 ? colorset.stops[colorset.stops.length - 1] : "gray" }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    root.toolbar.colorset = colorset.modelData
                                    root.toolbar.showColorsets = false
                                }
                            }
                        }
                        Text { text: root.zones.displayNameFromMode(colorset.modelData); font: Theme.light10; color: Theme.foregroundColor }
                    }
                }
            }
        }
    }
}
