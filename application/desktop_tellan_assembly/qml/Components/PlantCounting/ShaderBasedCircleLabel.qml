import QtQuick

// A filled, smooth-edged disc drawn by the scene-graph shader of plant counting labels.
Item {
    id: root
    required property real radiusInPixels
    required property color color
    required property real edgeSmoothingInPixels

    width: 2 * radiusInPixels
    height: 2 * radiusInPixels

    ShaderEffect {
        anchors.fill: parent
        blending: true
        property real u_radiusInPixels: root.radiusInPixels
        property color u_color: root.color
        property real u_edgeSmoothingInPixels: root.edgeSmoothingInPixels
        fragmentShader: "qrc:/shaders/PlantCountingCircleLabel.frag"
    }
}
