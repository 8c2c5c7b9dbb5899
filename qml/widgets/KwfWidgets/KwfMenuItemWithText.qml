import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A menu entry showing a text.
KwfMenuItem {
    id: root

    property alias menuText: label.text
    property alias textColor: label.color
    property alias textFont: label.font
    property alias textHorizontalAlignment: label.horizontalAlignment

    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    contentItem: KwfText {
        id: label
        width: root.availableWidth
        verticalAlignment: Text.AlignVCenter
        color: root.enabled ? Theme.foregroundLightColor : Theme.inactiveColor
    }
}
