import QtQuick
import QtQuick.Controls.Material.impl
import Theme 1.0

// The press ripple of the Material style over its parent.
Ripple {
    property bool displayRipple: false

    anchors.fill: parent
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    clipRadius: 0
    active: displayRipple
    pressed: displayRipple
    color: Theme.rippleColor
}
