import QtQuick
import Qt5Compat.GraphicalEffects

// A linear gradient through `gradientColors`, evenly spaced, optionally masked by a layer effect.
// One colour gives a single stop at 0 and no colours no stops.
Item {
    id: root

    property var gradientColors: []
    property real gradientWidth: width
    property real gradientHeight: height
    property point gradientStart: Qt.point(gradientWidth, gradientHeight)
    property point gradientEnd: Qt.point(0, 0)
    property Component gradientMask: null

    implicitWidth: 20
    implicitHeight: 20

    // Rebuilt from scratch whenever the colours change.
    onGradientColorsChanged: {
        loader.active = false
        loader.active = true
    }

    Component {
        id: stopComponent
        GradientStop {}
    }

    Loader {
        id: loader
        objectName: "gradientLoader"
        anchors.centerIn: parent
        sourceComponent: Rectangle {
            width: root.gradientWidth
            height: root.gradientHeight
            color: "transparent"
            layer.enabled: root.gradientMask !== null
            layer.effect: root.gradientMask

            LinearGradient {
                id: linear
                objectName: "linearGradient"
                anchors.fill: parent
                start: root.gradientStart
                end: root.gradientEnd
                gradient: Gradient {}
                Component.onCompleted: {
                    const colors = root.gradientColors || []
                    const stops = []
                    // With fewer than two colours the spacing 1 / (count - 1) would divide by zero: the
                    // one stop sits at 0.
                    const spacing = colors.length > 1 ? 1 / (colors.length - 1) : 0
                    for (let i = 0; i < colors.length; ++i)
                        stops.push(stopComponent.createObject(linear.gradient, { position: i * spacing, color: colors[i] }))
                    linear.gradient.stops = stops
                }
            }
        }
    }
}
