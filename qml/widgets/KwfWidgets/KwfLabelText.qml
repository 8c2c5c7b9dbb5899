import QtQuick
import Theme 1.0

// A short text on a small dark plate.
Rectangle {
    id: root

    property alias labelText: label.text
    readonly property int topBottomMargin: 5

    implicitWidth: label.implicitWidth + 14
    implicitHeight: label.implicitHeight + 2 * topBottomMargin
    radius: Theme.sharpRadius
    color: Theme.overlayBackgroundDarkColor

    KwfText {
        id: label
        anchors.centerIn: parent
        font: Theme.normal12
        color: Theme.overlayForegroundLighterColor
    }
}
