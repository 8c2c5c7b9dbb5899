import QtQuick

// The zone colours of the visible part of an operation layer's zone grid: a fragment shader turns
// each cell's zone value into its colour through the colour map (one pixel per zone value), with
// soft borders between different zones. The item's own size does not matter for the drawing;
// its transform places the grid on the map.
Item {
    id: root

    // The visible part of the zone grid (a hidden Image: one pixel per cell, or fewer when cells
    // are smaller than a screen pixel) and the colour map (an Image, one pixel per zone value).
    property var grayscaleGridImage: null
    property var colorMap: null
    // The first visible cell and the number of visible cells of the whole grid.
    property point shift: Qt.point(0, 0)
    property size numberOfVisibleGridCells: Qt.size(0, 0)
    property size cellSizeInPixels: Qt.size(1, 1)
    property matrix4x4 transformationMatrix: Qt.matrix4x4()
    property real overlayOpacity: 1.0

    readonly property bool gridLoaded: grayscaleGridImage !== null && grayscaleGridImage.status === Image.Ready
    readonly property bool colorMapLoaded: colorMap !== null && colorMap.status === Image.Ready
    // The grid cells the shader sees: the image's when it has loaded, else the visible ones.
    readonly property size gridCells: gridLoaded ? Qt.size(grayscaleGridImage.implicitWidth, grayscaleGridImage.implicitHeight)
                                                 : numberOfVisibleGridCells

    transform: Matrix4x4 { matrix: root.transformationMatrix }

    ShaderEffect {
        id: effect
        objectName: "topsColoredGrid"
        // One render cell more than cells, offset by half a cell, so that borders can be drawn
        // across cell edges.
        x: -root.cellSizeInPixels.width / 2
        y: -root.cellSizeInPixels.height / 2
        width: (root.gridCells.width + 1) * root.cellSizeInPixels.width
        height: (root.gridCells.height + 1) * root.cellSizeInPixels.height
        // Until both textures have loaded every cell is transparent: nothing is drawn.
        visible: root.gridLoaded && root.colorMapLoaded && root.gridCells.width > 0 && root.gridCells.height > 0
        // A reduced image is stretched back over its cells, then moved to the first visible cell.
        transform: [
            Scale {
                xScale: root.gridCells.width > 0 ? root.numberOfVisibleGridCells.width / root.gridCells.width : 1
                yScale: root.gridCells.height > 0 ? root.numberOfVisibleGridCells.height / root.gridCells.height : 1
            },
            Translate {
                x: root.shift.x * root.cellSizeInPixels.width
                y: root.shift.y * root.cellSizeInPixels.height
            }
        ]

        readonly property size u_numberOfRenderCells: Qt.size(root.gridCells.width + 1, root.gridCells.height + 1)
        readonly property size u_pixelsPerRenderCell: Qt.size(width / Math.max(1, u_numberOfRenderCells.width),
                                                              height / Math.max(1, u_numberOfRenderCells.height))
        readonly property size u_numberOfGridCells: root.gridCells
        readonly property int u_grayscaleGridImageValid: root.gridLoaded ? 1 : 0
        readonly property int u_colorMapValid: root.gridLoaded && root.colorMapLoaded ? 1 : 0
        readonly property int u_numberOfColors: root.colorMapLoaded ? root.colorMap.implicitWidth : 0
        readonly property int u_transparentColorIndex: 0
        readonly property real u_lineSmoothingInPixels: 1.5
        readonly property real u_opacity: root.overlayOpacity
        readonly property var u_grayscaleGridImage: root.grayscaleGridImage
        readonly property var u_colorMap: root.colorMap
        fragmentShader: "qrc:/shaders/ColoredGridImage.frag"
    }
}
