import QtQuick

// The zone colours of the visible part of an operation layer's zone grid: a fragment shader turns
// each cell's zone value into its colour through the colour map (one pixel per zone value), with
// soft borders between different zones. The item's own size does not matter for the drawing;
// its transform places the grid on the map.
Item {
    id: root

    // The visible part of the zone grid (a hidden Image: one pixel per cell, or fewer when cells
    // are smaller than a screen pixel) and the colour map (an Image, one pixel per zone value).
    // The map hands over its own Image items; a report gives the images' URLs instead.
    property var grayscaleGridImage: null
    property var colorMap: null
    property string grayscaleGridImageSource: ""
    property string colorMapSource: ""
    // The first visible cell and the number of visible cells of the whole grid (the whole grid
    // when no visible part is given).
    property point shift: Qt.point(0, 0)
    property size numberOfGridCells: Qt.size(0, 0)
    property size numberOfVisibleGridCells: Qt.size(0, 0)
    property size cellSizeInPixels: Qt.size(1, 1)
    property matrix4x4 gridTransformMatrix: Qt.matrix4x4()
    property real shaderOpacity: 1.0

    readonly property var gridImage: grayscaleGridImage !== null ? grayscaleGridImage
                                                                : grayscaleGridImageSource !== "" ? ownGridImage : null
    readonly property var colorMapImage: colorMap !== null ? colorMap : colorMapSource !== "" ? ownColorMap : null
    readonly property size visibleCells: numberOfVisibleGridCells.width > 0 && numberOfVisibleGridCells.height > 0
                                         ? numberOfVisibleGridCells : numberOfGridCells
    readonly property bool gridLoaded: gridImage !== null && gridImage.status === Image.Ready
    readonly property bool colorMapLoaded: colorMapImage !== null && colorMapImage.status === Image.Ready
    // The grid cells the shader sees: the image's when it has loaded, else the visible ones.
    readonly property size gridCells: gridLoaded ? Qt.size(gridImage.implicitWidth, gridImage.implicitHeight)
                                                 : visibleCells

    transform: Matrix4x4 { matrix: root.gridTransformMatrix }

    // One pixel per cell, nearest sampling, never cached (the same URL can carry a new image);
    // loaded at once, so that an offscreen grab right after creation has them.
    Image {
        id: ownGridImage
        visible: false
        smooth: false
        cache: false
        asynchronous: false
        source: root.grayscaleGridImage === null ? root.grayscaleGridImageSource : ""
    }
    Image {
        id: ownColorMap
        visible: false
        smooth: false
        cache: false
        asynchronous: false
        source: root.colorMap === null ? root.colorMapSource : ""
    }

    ShaderEffect {
        id: effect
        objectName: "topsColoredGrid"
        // "render cells": one more than the cells, offset by half a cell, so that borders can be
        // drawn across cell edges.
        x: -root.cellSizeInPixels.width / 2
        y: -root.cellSizeInPixels.height / 2
        width: (root.gridCells.width + 1) * root.cellSizeInPixels.width
        height: (root.gridCells.height + 1) * root.cellSizeInPixels.height
        // Until both textures have loaded every cell is transparent: nothing is drawn.
        visible: root.gridLoaded && root.colorMapLoaded && root.gridCells.width > 0 && root.gridCells.height > 0
        // A reduced image is stretched back over its cells, then moved to the first visible cell.
        transform: [
            Scale {
                xScale: root.gridCells.width > 0 && root.visibleCells.width > 0 ? root.visibleCells.width / root.gridCells.width : 1
                yScale: root.gridCells.height > 0 && root.visibleCells.height > 0 ? root.visibleCells.height / root.gridCells.height : 1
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
        readonly property int u_numberOfColors: root.colorMapLoaded ? root.colorMapImage.implicitWidth : 0
        readonly property int u_transparentColorIndex: 0
        readonly property real u_lineSmoothingInPixels: 1.5
        readonly property real u_opacity: root.shaderOpacity
        readonly property var u_grayscaleGridImage: root.gridImage
        readonly property var u_colorMap: root.colorMapImage
        fragmentShader: "qrc:/shaders/ColoredGridImage.frag"
    }
}
