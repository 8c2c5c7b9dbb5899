import QtQuick
import Tillora.MapView 1.0
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.Widgets 1.0 as NativeWidgets

// A target marker at one map coordinate with a speech bubble above it: a text (or the caller's
// own content), a close button and an optional "Save as marker" button.
MapQuickItem {
    id: root

    property bool buttonVisible: true
    property string speechText: ""
    readonly property alias speechHolder: contentHolder
    property bool targetMouseVisible: true
    readonly property real margin: Theme.dialogMarginSize
    readonly property size topRightMargin: Qt.size(bubble.width / 2, bubble.height + target.height / 2)
    readonly property size bottomLeftMargin: Qt.size(bubble.width / 2, target.height / 2)

    signal locationIndicatorButtonClicked()
    signal closeButtonClicked()

    anchorPoint: Qt.point(target.width / 2, target.height / 2)

    sourceItem: KwfCircle {
        id: target
        width: 24
        color: root.targetMouseVisible ? Helpers.setAlpha(Theme.overlayBackgroundDarkerColor, Theme.overlayPopupAlpha)
                                       : "transparent"

        KwfColorizedImage {
            anchors.centerIn: parent
            visible: root.targetMouseVisible
            source: "qrc:/images/target_mouse.svg"
            sourceSize: Qt.size(22, 22)
            color: Theme.overlayForegroundLightColor
        }

        KwfSpeechBubble {
            id: bubble
            objectName: "bubble"
            anchors.bottom: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            color: Helpers.setAlpha(Theme.overlayBackgroundDarkerColor, Theme.overlayPopupAlpha)
            radius: Theme.barRadius
            trianglePosition: NativeWidgets.KwfSpeechBubble.BOTTOM
            bubbleWidth: (root.buttonVisible ? Math.max(saveButton.implicitWidth, contentHolder.implicitWidth)
                                             : contentHolder.implicitWidth) + 2 * root.margin
            bubbleHeight: (root.buttonVisible ? saveButton.implicitHeight : 0)
                          + contentHolder.height + 2 * root.margin

            KwfRoundButtonWithImage {
                objectName: "closeButton"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: 3
                anchors.rightMargin: 3
                showBackground: false
                imageSource: "qrc:/images/close.svg"
                imageSourceSize: Qt.size(8, 10)
                buttonSize: 16
                buttonColor: Theme.overlayForegroundLightColor
                buttonHoverColor: Theme.overlayForegroundLighterColor
                onClicked: root.closeButtonClicked()
            }
            Item {
                id: contentHolder
                objectName: "speechHolder"
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
                width: implicitWidth
                height: implicitHeight
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.buttonVisible ? root.margin : (bubble.bubbleHeight - height) / 2

                KwfTextSelectable {
                    text: root.speechText
                    font: Theme.bold11
                    color: Theme.overlayForegroundLightColor
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            KwfButtonWithText {
                id: saveButton
                objectName: "saveButton"
                visible: root.buttonVisible
                anchors.top: contentHolder.bottom
                anchors.topMargin: root.margin - 4
                anchors.bottomMargin: root.margin - 4
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Save as marker")
                font: Theme.normal13
                showBorder: true
                onClicked: root.locationIndicatorButtonClicked()
            }
        }
    }
}
