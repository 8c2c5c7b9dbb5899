import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A tab of a sidebar column: image and text, highlighted while its tab is the active one.
KwfButtonWithImageText {
    id: root

    property bool isTabActive: false

    font: Theme.normal12
    textRightMargin: 0
    color: isTabActive ? Theme.foregroundLightColor : Theme.foregroundDarkColor
    background: Rectangle {
        radius: Theme.barRadius
        color: root.isTabActive ? Theme.backgroundLightColor : "transparent"
    }
}
