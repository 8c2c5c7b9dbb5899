import QtQuick
import Qt5Compat.GraphicalEffects
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.Widgets 1.0 as NativeWidgets

// One square tool of the geometry edit bar in its own bubble; marked while the tool is active.
Item {
    id: root

    property alias imageSource: button.imageSource
    property alias toolTip: tip.text
    property alias hovered: button.hovered
    property bool bubbleEnabled: false
    property int bubbleHeight: 0
    property int bubbleWidth: 0

    signal clicked()

    width: button.width
    height: button.height

    layer.effect: DropShadow {
        transparentBorder: true
        color: Helpers.setAlpha(Theme.overlayBackgroundDarkerColor, Theme.overlayUIAlpha)
        horizontalOffset: 2
        verticalOffset: 2
    }

    KwfSpeechBubble {
        id: bubble
        trianglePosition: NativeWidgets.KwfSpeechBubble.NONE
        bubbleWidth: Math.round(root.bubbleWidth / 2)
        bubbleHeight: root.bubbleHeight
        color: root.bubbleEnabled ? Theme.selectionLightColor : Theme.overlayForegroundLighterColor
        borderColor: Theme.overlayBackgroundDarkerColor
        borderWidth: 1

        KwfButtonWithImage {
            id: button
            objectName: "toolButton"
            anchors.fill: parent
            radius: 0
            imageColor: Theme.backgroundDarkerColor
            imageHoverColor: Theme.backgroundLighterColor
            hoverEnabled: true
            highlightedOnHover: true
            imageSourceSize: Qt.size(18, 18)
            onClicked: root.clicked()
            KwfToolTip { id: tip }
        }
    }
}
