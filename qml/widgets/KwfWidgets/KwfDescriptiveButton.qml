import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A large choice: an image, a title with a description under it, and a button.
Item {
    id: root

    readonly property alias image: imageItem
    readonly property alias text: description
    readonly property alias textTitle: title
    readonly property alias button: actionButton
    property real imageAreaSize: 100
    property real textAreaHeight: textArea.implicitHeight
    readonly property real textAreaImplicitHeight: textArea.implicitHeight

    implicitWidth: 200
    implicitHeight: imageAreaSize + textAreaHeight + actionButton.height + 30

    Item {
        id: imageArea
        objectName: "imageArea"
        width: parent.width
        height: root.imageAreaSize
        KwfColorizedAlphaImage {
            id: imageItem
            anchors.centerIn: parent
            fillMode: Image.PreserveAspectFit
            color: Theme.primaryColor
        }
    }
    Column {
        id: textArea
        objectName: "textArea"
        anchors.top: imageArea.bottom
        anchors.topMargin: 15
        width: parent.width
        height: root.textAreaHeight
        KwfText {
            id: title
            width: parent.width
            font: Theme.bold16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        KwfText {
            id: description
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }
    KwfButtonWithText {
        id: actionButton
        objectName: "descriptiveButton"
        anchors.top: textArea.bottom
        anchors.topMargin: 15
        width: parent.width
        height: Math.min(50, implicitHeight)
        fitTextToWidth: true
        textWrapMode: Text.WordWrap
    }
}
