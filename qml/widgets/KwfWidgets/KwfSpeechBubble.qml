import QtQuick
import Theme 1.0
import com.kwarel.Widgets 1.0 as NativeWidgets

// A speech bubble with its content: the content area covers the bubble body (not the pointer),
// and the pointer sits in the middle of the side it points from.
NativeWidgets.KwfSpeechBubble {
    id: root

    default property alias content: contentHolder.data

    radius: Theme.sharpRadius
    width: contentWidth
    height: contentHeight
    triangleOffset: trianglePosition === NativeWidgets.KwfSpeechBubble.BOTTOM ? Math.round(bubbleWidth / 2)
                                                                              : Math.round(bubbleHeight / 2)

    Item {
        id: contentHolder
        width: root.bubbleWidth
        height: root.bubbleHeight
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: root.trianglePosition === NativeWidgets.KwfSpeechBubble.LEFT
                                        ? Math.round(root.triangleHeight / 2) : 0
        anchors.verticalCenterOffset: root.trianglePosition === NativeWidgets.KwfSpeechBubble.BOTTOM
                                      ? -Math.round(root.triangleHeight / 2) : 0
    }
}
