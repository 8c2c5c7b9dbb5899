import QtQuick
import Theme
import com.kwarel.Common

// Over every project map while the magic tool runs: the grid, the predicted cells, the rings of
// the marked cells and of the hovered one, and the mouse and keyboard handling of the labelling
// and clean-up steps. Empty outside the tool.
Item {
    id: root
    objectName: "didarAdarMapOverlays"
    property var map: null
    readonly property var service: AppManager.currentProject && AppManager.currentProject.customProperties
                                   ? AppManager.currentProject.customProperties.didarAdarService : null
    readonly property var backend: service ? service.didarAdarBackend : null
    readonly property var grid: backend ? backend.gridRenderBackend : null
    readonly property size cells: grid ? grid.numberOfGridCells : Qt.size(0, 0)
    readonly property size cellPixels: grid ? grid.cellSizeInPixels : Qt.size(1, 1)
    readonly property bool labelling: backend !== null && backend.gridLabelsVisible
    readonly property bool cleaningUp: backend !== null && backend.cleanUpOverlayVisible
    // The cell under the pointer (whole grid coordinates) and whether it may be marked or painted.
    property point hoveredCell: Qt.point(-1, -1)
    property bool hoveredValid: false
    property bool overLabel: false
    property point lastPainted: Qt.point(-1, -1)

    width: map ? map.width : 0
    height: map ? map.height : 0
    visible: grid !== null && cells.width > 0
    focus: labelling || cleaningUp
    z: Theme.mapGridZIndex

    function cellAt(x, y) {
        const p = gridSpace.mapFromItem(root, x, y)
        return Qt.point(Math.floor(p.x), Math.floor(p.y))
    }
    function track(x, y) {
        hoveredCell = cellAt(x, y)
        hoveredValid = backend ? backend.isGridCellValid(hoveredCell) : false
        overLabel = false
        if (backend)
            for (const label of backend.gridLabels)
                if (label.cellCoord.x === hoveredCell.x && label.cellCoord.y === hoveredCell.y)
                    overLabel = true
    }
    function paint() {
        if (!hoveredValid || (hoveredCell.x === lastPainted.x && hoveredCell.y === lastPainted.y))
            return
        lastPainted = hoveredCell
        backend.setOrResetPrediction(hoveredCell, backend.leftClickIsPositive)
    }

    Connections {
        target: AppManager.notificationWindowBackend ? AppManager.notificationWindowBackend : null
        ignoreUnknownSignals: true
        function onModalNotificationClosed() {
            if (root.backend)
                root.backend.shiftKeyIsHeld = false
            root.forceActiveFocus()
        }
    }

    Keys.onPressed: (event) => {
        if (!backend)
            return
        if (event.key === Qt.Key_Shift) {
            backend.shiftKeyIsHeld = cleaningUp ? !backend.shiftKeyIsHeld : true
            event.accepted = true
        } else if (event.key === Qt.Key_Space && !event.isAutoRepeat) {
            backend.forceZeroOverlayOpacity = true
            backend.hideBoundaries(true)
            event.accepted = true
        }
    }
    Keys.onReleased: (event) => {
        if (!backend)
            return
        if (event.key === Qt.Key_Shift) {
            backend.shiftKeyIsHeld = cleaningUp ? !backend.shiftKeyIsHeld : false
            event.accepted = true
        } else if (event.key === Qt.Key_Space && !event.isAutoRepeat) {
            backend.forceZeroOverlayOpacity = false
            backend.hideBoundaries(false)
            event.accepted = true
        }
    }

    // Grid space: one unit per cell, placed by the grid's transform around the map centre.
    Item {
        x: root.width / 2
        y: root.height / 2
        Item {
            id: gridSpace
            objectName: "didarAdarGridSpace"
            width: root.cells.width
            height: root.cells.height
            // Cells to the grid's pixels (the cell size on screen), then the grid's rotation and
            // place relative to the map centre.
            transform: [
                Scale { xScale: root.cellPixels.width; yScale: root.cellPixels.height },
                Matrix4x4 { matrix: root.grid ? root.grid.transformationMatrix : Qt.matrix4x4() }
            ]
            opacity: root.backend ? root.backend.overlayOpacity : 1

            // The selected cells, as the colour map's second colour over an index image.
            Image {
                id: predictionsTexture
                source: root.backend && root.backend.predictionsImageSource ? root.backend.predictionsImageSource.url : ""
                smooth: false
                visible: false
            }
            Row {
                id: colorMap
                Rectangle { width: 1; height: 1; color: "transparent" }
                Rectangle { width: 1; height: 1; color: Theme.didarAdarPredictionOverlayColor }
            }
            ShaderEffect {
                objectName: "didarAdarPredictions"
                x: -0.5
                y: -0.5
                width: root.cells.width + 1
                height: root.cells.height + 1
                visible: root.backend !== null && root.backend.predictionsVisible && predictionsTexture.status === Image.Ready
                readonly property size u_numberOfRenderCells: Qt.size(width, height)
                readonly property size u_pixelsPerRenderCell: root.cellPixels
                readonly property size u_numberOfGridCells: root.cells
                readonly property int u_grayscaleGridImageValid: 1
                readonly property int u_colorMapValid: 1
                readonly property int u_numberOfColors: 2
                readonly property int u_transparentColorIndex: 0
                readonly property real u_lineSmoothingInPixels: 1.0
                readonly property real u_opacity: 0.6
                readonly property var u_grayscaleGridImage: predictionsTexture
                readonly property var u_colorMap: ShaderEffectSource { sourceItem: colorMap; hideSource: true; smooth: false }
                fragmentShader: "qrc:/shaders/ColoredGridImage.frag"
            }

            // The grid lines of the valid cells; in the clean-up step the brush under the pointer.
            Image {
                id: validCellsTexture
                source: root.backend && root.backend.availableGridCellsImageSource
                        ? root.backend.availableGridCellsImageSource.url : ""
                smooth: false
                visible: false
            }
            ShaderEffect {
                objectName: "didarAdarGrid"
                x: -0.5
                y: -0.5
                width: root.cells.width + 1
                height: root.cells.height + 1
                visible: root.backend !== null && root.backend.gridVisible
                readonly property size u_numberOfRenderCells: Qt.size(width, height)
                readonly property size u_pixelsPerRenderCell: root.cellPixels
                readonly property size u_numberOfGridCells: root.cells
                readonly property int u_gridCellsValid: validCellsTexture.status === Image.Ready ? 1 : 0
                readonly property color u_color: Theme.didarAdarGridLineColor
                readonly property real u_lineThicknessInPixels: 0.5
                readonly property real u_lineSmoothingInPixels: 1.0
                readonly property real u_gridCellGlowOpacity: 0.0
                readonly property real u_gridCellGlowWidthInPixels: 0.0
                readonly property int u_predictionsBrushSize: 0
                readonly property point u_hoveredGridCell: root.hoveredCell
                readonly property int u_opacityHandlingEnabled: 0
                readonly property var u_gridCells: validCellsTexture
                fragmentShader: "qrc:/shaders/Grid.frag"
            }
            ShaderEffect {
                objectName: "didarAdarBrush"
                x: -0.5
                y: -0.5
                width: root.cells.width + 1
                height: root.cells.height + 1
                visible: root.cleaningUp && root.hoveredValid
                readonly property size u_numberOfRenderCells: Qt.size(width, height)
                readonly property size u_pixelsPerRenderCell: root.cellPixels
                readonly property size u_numberOfGridCells: root.cells
                readonly property int u_gridCellsValid: 0
                readonly property color u_color: root.backend && root.backend.leftClickIsPositive
                                                 ? Theme.didarAdarCleanBrushPosColor : Theme.didarAdarCleanBrushNegColor
                readonly property real u_lineThicknessInPixels: 1.0
                readonly property real u_lineSmoothingInPixels: 1.0
                readonly property real u_gridCellGlowOpacity: 0.0
                readonly property real u_gridCellGlowWidthInPixels: 0.0
                readonly property int u_predictionsBrushSize: root.backend ? root.backend.predictionsBrushSize : 0
                readonly property point u_hoveredGridCell: root.hoveredCell
                readonly property int u_opacityHandlingEnabled: 0
                readonly property var u_gridCells: validCellsTexture
                fragmentShader: "qrc:/shaders/Grid.frag"
            }

            // The marked cells and the hovered one.
            Repeater {
                objectName: "didarAdarGridLabels"
                model: root.labelling ? root.backend.gridLabels : []
                GridLabelRing {
                    x: modelData.cellCoord.x
                    y: modelData.cellCoord.y
                    width: 1
                    height: 1
                    pixelsPerGridCell: root.cellPixels
                    ringColor: modelData.isPositive ? Theme.didarAdarPosLabelColor : Theme.didarAdarNegLabelColor
                }
            }
            GridLabelRing {
                x: root.hoveredCell.x
                y: root.hoveredCell.y
                width: 1
                height: 1
                visible: root.labelling && root.hoveredValid
                pixelsPerGridCell: root.cellPixels
                ringColor: Theme.didarAdarLabelHoverColor
                smoothing: root.overLabel ? 4.5 : 2.0
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.labelling || root.cleaningUp
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        onPositionChanged: (mouse) => {
            root.track(mouse.x, mouse.y)
            if (root.cleaningUp && (mouse.buttons & Qt.LeftButton) && !(mouse.modifiers & Qt.ControlModifier))
                root.paint()
        }
        onPressed: (mouse) => {
            root.forceActiveFocus()
            if (mouse.modifiers & Qt.ControlModifier) {
                mouse.accepted = false
                return
            }
            root.track(mouse.x, mouse.y)
            root.lastPainted = Qt.point(-1, -1)
            if (root.cleaningUp)
                root.paint()
        }
        onClicked: (mouse) => {
            if (root.labelling && root.hoveredValid)
                root.backend.setOrResetLabel(root.hoveredCell, root.backend.leftClickIsPositive)
        }
        onExited: root.hoveredValid = false
    }
}
