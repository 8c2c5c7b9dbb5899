import QtQuick

// One ring in one grid cell (a marked cell or the hovered one), drawn by the grid label shader.
ShaderEffect {
    property size pixelsPerGridCell: Qt.size(1, 1)
    property color ringColor: "white"
    property real smoothing: 1.5

    readonly property size u_pixelsPerGridCell: pixelsPerGridCell
    readonly property color u_color: ringColor
    readonly property real u_radiusAsRatioOfGridCellWidth: 0.25
    readonly property real u_lineThicknessInPixels: 4
    readonly property real u_lineSmoothingInPixels: smoothing
    fragmentShader: "qrc:/shaders/GridLabel.frag"
}
