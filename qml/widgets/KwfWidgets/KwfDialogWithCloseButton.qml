import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// A dialog with a header text and a close button above content loaded from a component.
KwfDialog {
    id: root

    property string headerText: ""
    property string headerLink: ""
    property alias sourceComponent: contentLoader.sourceComponent
    readonly property alias loadedItem: contentLoader.item

    background: null
    contentItem: Rectangle {
        objectName: "dialogPanel"
        color: Theme.backgroundColor
        radius: Theme.popupRadius
        implicitWidth: Math.max(header.implicitWidth + 2 * Theme.dialogMarginSize, contentLoader.implicitWidth)
        implicitHeight: Theme.dialogMarginSize + header.implicitHeight + contentLoader.implicitHeight

        RowLayout {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: Theme.dialogMarginSize
            anchors.rightMargin: Theme.dialogMarginSize
            anchors.topMargin: Theme.dialogMarginSize

            KwfText {
                objectName: "headerText"
                visible: root.headerLink === ""
                text: root.headerText
                font: Theme.normal20
            }
            KwfTextWithLinkIcon {
                objectName: "headerLinkText"
                visible: root.headerLink !== ""
                text: root.headerText
                font: Theme.normal20
                link: root.headerLink
            }
            Item { Layout.fillWidth: true }
            KwfRoundButtonWithImage {
                objectName: "closeButton"
                showBackground: false
                buttonSize: 14
                imageSource: "qrc:/images/close.svg"
                imageSourceSize: Qt.size(14, 14)
                cursorShape: Qt.PointingHandCursor
                onClicked: root.close()
            }
        }
        Loader {
            id: contentLoader
            objectName: "dialogContent"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
        }
    }
}
