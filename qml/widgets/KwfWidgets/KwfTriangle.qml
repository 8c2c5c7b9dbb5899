import QtQuick
import QtQuick.Shapes
import KwfWidgets 1.0

// An upward triangle filling its width and height.
KwfShape {
    id: root

    property color triangleColor: "black"
    property real triangleHeight: 0
    property real triangleWidth: 0

    width: triangleWidth
    height: triangleHeight

    ShapePath {
        fillColor: root.triangleColor
        strokeWidth: -1
        startX: root.width / 2
        startY: 0
        PathLine { x: 0; y: root.height }
        PathLine { x: root.width; y: root.height }
        PathLine { x: root.width / 2; y: 0 }
    }
}
