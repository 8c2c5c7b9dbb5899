import QtQuick
import QtQuick.Shapes
import KwfWidgets 1.0

// A pie slice that starts at 12 o'clock and grows counter-clockwise with `progress` (0 to 1).
KwfShape {
    id: root

    property color color: "black"
    property real progress: 0

    height: width
    rotation: -90

    ShapePath {
        fillColor: root.color
        strokeWidth: -1
        startX: root.width / 2
        startY: root.height / 2
        PathAngleArc {
            centerX: root.width / 2
            centerY: root.height / 2
            radiusX: root.width / 2
            radiusY: root.height / 2
            startAngle: 0
            sweepAngle: -360 * root.progress
            moveToStart: false
        }
    }
}
