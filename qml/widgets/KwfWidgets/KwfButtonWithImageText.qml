import QtQuick
import KwfWidgets 1.0

// A flat button with a tinted image before its text.
KwfButtonWithItemText {
    id: root

    readonly property alias image: image
    property alias imageSource: image.source
    property alias imageSourceSize: image.sourceSize
    property alias imageRotation: image.rotation

    leftItemContent: KwfColorizedImage {
        id: image
        objectName: "buttonImage"
        fillMode: Image.PreserveAspectFit
        color: !root.enabled ? root.disabledColor : (root.isHovered ? root.hoverColor : root.color)
    }
}
