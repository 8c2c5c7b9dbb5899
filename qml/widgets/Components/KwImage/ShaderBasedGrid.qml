import QtQuick

// The lines around the grid cells whose pixel in the cell image is not zero (one pixel per cell),
// drawn by a fragment shader, with an optional glow inside the cells and an optional round brush
// outline around a hovered cell. The item's origin is the top-left corner of cell (0, 0); its
// transform places the grid on the map. Nothing is drawn until the cell image has loaded.
Item {
    id: root

    // The cell image: an Image item of the caller (the map shares its own) or the image's URL.
    property var gridCellsImage: null
    property string gridCellsImageSource: ""
    // The whole grid's cells; the first visible cell and the visible cells when only a part of the
    // grid is in the image (the whole grid when no visible part is given).
    property size numberOfGridCells: Qt.size(0, 0)
    property size numberOfVisibleGridCells: Qt.size(0, 0)
    property point shift: Qt.point(0, 0)
    property size cellSizeInPixels: Qt.size(1, 1)
    property matrix4x4 gridTransformMatrix: Qt.matrix4x4()
    property color color: "#80FFFFFF"
    property real lineThicknessInPixels: 0.5
    property real lineSmoothingInPixels: 1.0
    property real gridCellGlowOpacity: 0.0
    property real gridCellGlowWidthInPixels: 0.0
    // Lines fade out where cells get small (below 16 pixels).
    property bool opacityHandlingEnabled: false
    property int predictionsBrushSize: 0
    property point hoveredGridCell: Qt.point(-1, -1)

    readonly property var cellImage: gridCellsImage !== null ? gridCellsImage : gridCellsImageSource !== "" ? ownCellImage : null
    readonly property bool cellImageLoaded: cellImage !== null && cellImage.status === Image.Ready
    readonly property size visibleCells: numberOfVisibleGridCells.width > 0 && numberOfVisibleGridCells.height > 0
                                         ? numberOfVisibleGridCells : numberOfGridCells
    readonly property size cells: cellImageLoaded ? Qt.size(cellImage.implicitWidth, cellImage.implicitHeight) : visibleCells

    transform: Matrix4x4 { matrix: root.gridTransformMatrix }

    // One pixel per cell, nearest sampling, never cached; loaded at once, so that an offscreen
    // grab right after creation has it.
    Image {
        id: ownCellImage
        visible: false
        smooth: false
        cache: false
        asynchronous: false
        source: root.gridCellsImage === null ? root.gridCellsImageSource : ""
    }

    ShaderEffect {
        id: lines
        objectName: "gridLinesShader"
        // One render cell more than cells, offset by half a cell: each render cell is centred on
        // a grid corner.
        x: -root.cellSizeInPixels.width / 2
        y: -root.cellSizeInPixels.height / 2
        width: (root.cells.width + 1) * root.cellSizeInPixels.width
        height: (root.cells.height + 1) * root.cellSizeInPixels.height
        visible: root.cellImageLoaded && root.cells.width > 0 && root.cells.height > 0
        // A reduced image is stretched back over its cells, then moved to the first visible cell.
        transform: [
            Scale {
                xScale: root.cells.width > 0 && root.visibleCells.width > 0 ? root.visibleCells.width / root.cells.width : 1
                yScale: root.cells.height > 0 && root.visibleCells.height > 0 ? root.visibleCells.height / root.cells.height : 1
            },
            Translate {
                x: root.shift.x * root.cellSizeInPixels.width
                y: root.shift.y * root.cellSizeInPixels.height
            }
        ]
        readonly property size u_numberOfRenderCells: Qt.size(root.cells.width + 1, root.cells.height + 1)
        readonly property size u_pixelsPerRenderCell: Qt.size(width / Math.max(1, u_numberOfRenderCells.width),
                                                              height / Math.max(1, u_numberOfRenderCells.height))
        readonly property size u_numberOfGridCells: root.cells
        readonly property int u_gridCellsValid: 1
        readonly property color u_color: root.color
        readonly property real u_lineThicknessInPixels: root.lineThicknessInPixels
        readonly property real u_lineSmoothingInPixels: root.lineSmoothingInPixels
        readonly property real u_gridCellGlowOpacity: root.gridCellGlowOpacity
        readonly property real u_gridCellGlowWidthInPixels: root.gridCellGlowWidthInPixels
        readonly property int u_predictionsBrushSize: root.predictionsBrushSize
        readonly property point u_hoveredGridCell: root.hoveredGridCell
        readonly property int u_opacityHandlingEnabled: root.opacityHandlingEnabled ? 1 : 0
        readonly property var u_gridCells: root.cellImage
        fragmentShader: "qrc:/shaders/Grid.frag"
    }
}
