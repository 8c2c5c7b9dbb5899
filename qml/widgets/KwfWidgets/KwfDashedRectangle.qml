import QtQuick
import QtQuick.Shapes
import KwfWidgets 1.0

// A rectangle inset by `offset` with rounded corners, its border dashed or solid.
KwfShape {
    id: root

    property real offset: 1
    property real radius: 0
    property bool dashed: true
    property alias borderWidth: path.strokeWidth
    property alias borderColor: path.strokeColor
    property alias color: path.fillColor

    ShapePath {
        id: path
        strokeWidth: 2
        strokeStyle: root.dashed ? ShapePath.DashLine : ShapePath.SolidLine
        readonly property real left: root.offset
        readonly property real top: root.offset
        readonly property real right: root.width - root.offset
        readonly property real bottom: root.height - root.offset
        startX: left + root.radius + (root.dashed ? 2 * strokeWidth : 0)
        startY: top
        PathLine { x: path.right - root.radius; y: path.top }
        PathArc { x: path.right; y: path.top + root.radius; radiusX: root.radius; radiusY: root.radius }
        PathLine { x: path.right; y: path.bottom - root.radius }
        PathArc { x: path.right - root.radius; y: path.bottom; radiusX: root.radius; radiusY: root.radius }
        PathLine { x: path.left + root.radius; y: path.bottom }
        PathArc { x: path.left; y: path.bottom - root.radius; radiusX: root.radius; radiusY: root.radius }
        PathLine { x: path.left; y: path.top + root.radius }
        PathArc { x: path.left + root.radius; y: path.top; radiusX: root.radius; radiusY: root.radius }
        PathLine { x: path.startX; y: path.top }
    }
}
