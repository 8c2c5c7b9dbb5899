import QtQuick
import Qt5Compat.GraphicalEffects
import Theme 1.0
import KwfWidgets 1.0

// A drop menu without paddings or accent line; without its triangle the background casts a drop
// shadow instead (the shadow would hide the triangle).
KwfDropMenu {
    id: root

    property bool showTriangle: false

    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    showLine: false
    triangleHeight: showTriangle ? 5 : 0

    Component.onCompleted: {
        backgroundItem.layer.enabled = Qt.binding(() => !root.showTriangle)
        backgroundItem.layer.effect = shadow
    }

    Component {
        id: shadow
        DropShadow {
            transparentBorder: true
            color: Helpers.setAlpha(Theme.backgroundShadowColor, Theme.overlayUIAlpha)
            horizontalOffset: 2
            verticalOffset: 4
            radius: 10
            samples: 17
        }
    }
}
