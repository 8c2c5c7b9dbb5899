import QtQuick
import KwfWidgets 1.0

// A mouse area with a tooltip shown while it is hovered.
KwfMouseAreaWithPressAndHold {
    id: root

    readonly property bool isHovered: containsMouse
    readonly property alias toolTip: tip
    property alias text: tip.text
    property alias maxWidth: tip.maxWidth

    hoverEnabled: true

    KwfToolTip {
        id: tip
    }
}
