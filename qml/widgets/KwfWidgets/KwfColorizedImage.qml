import QtQuick
import Qt5Compat.GraphicalEffects
import Theme 1.0

// An icon tinted with one colour. While tinting only the overlay is drawn, which avoids the
// image's edges showing around the tint.
Item {
    id: root

    property alias source: image.source
    property alias sourceSize: image.sourceSize
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    property alias cache: image.cache
    property alias asynchronous: image.asynchronous
    property alias rotation: image.rotation
    property color color: Theme.foregroundLightColor
    property bool enableColorization: true
    readonly property alias overlay: overlay

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Image {
        id: image
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        opacity: root.enableColorization ? 0 : 1
    }

    ColorOverlay {
        id: overlay
        anchors.fill: parent
        source: image
        color: root.color
        rotation: image.rotation
        cached: true
        visible: root.enableColorization
    }
}
