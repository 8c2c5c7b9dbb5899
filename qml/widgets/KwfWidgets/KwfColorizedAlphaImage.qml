import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A tinted icon whose tint may be translucent: the overlay ignores alpha, so the colour's
// alpha becomes the overlay's opacity.
KwfColorizedImage {
    id: root

    property color color: Theme.foregroundLightColor

    overlay.color: Qt.rgba(root.color.r, root.color.g, root.color.b, 1)
    overlay.opacity: root.color.a
}
