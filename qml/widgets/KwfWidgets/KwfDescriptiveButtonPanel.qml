import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A panel offering three large choices under a header, with a close button in its corner; the
// three text areas are as high as the highest, so that the buttons line up.
Rectangle {
    id: root

    property alias headerText: header.text
    readonly property alias leftButton: left
    readonly property alias middleButton: middle
    readonly property alias rightButton: right
    readonly property real textAreaHeight: Math.max(left.textAreaImplicitHeight, middle.textAreaImplicitHeight,
                                                    right.textAreaImplicitHeight)

    signal closeButtonClicked()
    signal leftButtonClicked()
    signal middleButtonClicked()
    signal rightButtonClicked()

    color: Theme.backgroundDarkColor

    KwfRoundButtonWithImage {
        objectName: "panelCloseButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 25
        buttonSize: 46
        showBackground: false
        imageSource: "qrc:/images/close.svg"
        imageSourceSize: Qt.size(20, 20)
        onClicked: root.closeButtonClicked()
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 60)
        spacing: 60
        KwfText {
            id: header
            objectName: "panelHeader"
            width: parent.width
            font: Theme.light42
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40
            KwfDescriptiveButton { id: left; objectName: "leftChoice" }
            KwfDescriptiveButton { id: middle; objectName: "middleChoice" }
            KwfDescriptiveButton { id: right; objectName: "rightChoice" }
        }
    }
    Connections { target: left.button; function onClicked() { root.leftButtonClicked() } }
    Connections { target: middle.button; function onClicked() { root.middleButtonClicked() } }
    Connections { target: right.button; function onClicked() { root.rightButtonClicked() } }

    // The shared look of the three choices.
    Component.onCompleted: {
        for (const choice of [left, middle, right]) {
            choice.width = 200
            choice.imageAreaSize = 130
            choice.textAreaHeight = Qt.binding(() => root.textAreaHeight)
            choice.text.color = Helpers.setAlpha(Theme.foregroundLightColor, 0.6)
            choice.textTitle.color = Helpers.setAlpha(Theme.foregroundLightColor, 0.6)
            choice.button.font = Theme.normalUpper18
            choice.image.color = Helpers.setAlpha(Theme.foregroundLightColor, 0.3)
        }
    }
}
