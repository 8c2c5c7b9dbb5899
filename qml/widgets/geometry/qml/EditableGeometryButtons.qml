import QtQuick
import Qt5Compat.GraphicalEffects
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.Widgets 1.0 as NativeWidgets
import com.kwarel.CommonUI 1.0

// The cancel and accept buttons of a geometry edit, in a speech bubble pointing at the geometry.
Item {
    id: root

    property alias acceptButtonEnabled: acceptButton.enabled
    property alias acceptButtonSource: acceptButton.imageSource
    property alias acceptButtonSourceSize: acceptButton.imageSourceSize
    property alias acceptButtonToolTip: acceptTip.text
    property bool enableDeleteOnAcceptButton: false
    property bool showTriangle: true
    readonly property int buttonSize: 25
    readonly property alias bubble: bubble

    signal acceptClicked()
    signal cancelClicked()
    signal hoveredChanged(bool hovered)

    implicitWidth: bubble.contentWidth
    implicitHeight: bubble.contentHeight

    layer.enabled: true
    layer.effect: DropShadow {
        transparentBorder: true
        color: Helpers.setAlpha(Theme.overlayBackgroundDarkerColor, Theme.overlayUIAlpha)
        horizontalOffset: 2
        verticalOffset: 2
    }

    KwfSpeechBubble {
        id: bubble
        objectName: "buttonsBubble"
        triangleHeight: 8
        triangleWidth: 10
        trianglePosition: root.showTriangle ? NativeWidgets.KwfSpeechBubble.BOTTOM : NativeWidgets.KwfSpeechBubble.NONE
        bubbleWidth: buttons.width + 5
        bubbleHeight: buttons.height + 8
        color: Theme.overlayForegroundLighterColor
        borderColor: Theme.overlayBackgroundDarkerColor
        borderWidth: 1

        Row {
            id: buttons
            anchors.centerIn: parent
            spacing: 0

            KwfButtonWithImage {
                id: cancelButton
                objectName: "cancelButton"
                width: root.buttonSize
                height: root.buttonSize
                anchors.verticalCenter: parent.verticalCenter
                radius: 0
                imageColor: Theme.backgroundDarkerColor
                imageHoverColor: Theme.backgroundLighterColor
                hoverEnabled: true
                highlightedOnHover: true
                imageSource: "qrc:/images/close.svg"
                imageSourceSize: Qt.size(12, 12)
                onClicked: root.cancelClicked()
                onHoveredChanged: root.hoveredChanged(hovered)
                KwfToolTip { text: ButtonTexts.cancel() }
            }
            KwfButtonWithImage {
                id: acceptButton
                objectName: "acceptButton"
                width: root.buttonSize
                height: root.buttonSize
                anchors.verticalCenter: parent.verticalCenter
                radius: 0
                imageColor: Theme.backgroundDarkerColor
                imageHoverColor: Theme.backgroundLighterColor
                hoverEnabled: true
                highlightedOnHover: true
                imageSource: root.enableDeleteOnAcceptButton ? "qrc:/images/delete-16.svg" : "qrc:/images/tick.svg"
                imageSourceSize: root.enableDeleteOnAcceptButton ? Qt.size(18, 18) : Qt.size(12, 12)
                onClicked: root.acceptClicked()
                onHoveredChanged: root.hoveredChanged(hovered)
                KwfToolTip {
                    id: acceptTip
                    //: Tooltip text for a button that will accept the changes to an annotation (verb)
                    text: root.enableDeleteOnAcceptButton ? ButtonTexts.deleteStr() : qsTr("Accept")
                }
            }
        }
    }
}
