import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A round button with a tinted image in its middle.
KwfRoundButton {
    id: root

    property color imageColor: showBorder ? borderColor : (!showBackground ? buttonColor : Theme.backgroundDarkColor)
    property color imageHoverColor: showBorder ? borderColor : (!showBackground ? buttonHoverColor : Theme.backgroundDarkColor)
    property color imageDisabledColor: showBackground ? Theme.foregroundColor : Theme.inactiveColor
    property alias imageSource: image.source
    property alias imageSourceSize: image.sourceSize
    property alias imageOpacity: image.opacity
    property alias imageColorize: image.enableColorization
    property alias imageFillMode: image.fillMode

    KwfColorizedImage {
        id: image
        anchors.centerIn: parent
        sourceSize: Qt.size(32, 32)
        color: !root.enabled ? root.imageDisabledColor : (root.isHovered ? root.imageHoverColor : root.imageColor)
    }
}
