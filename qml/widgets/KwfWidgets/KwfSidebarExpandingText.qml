import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A title with a small arrow button that reveals a longer text under it.
Item {
    id: root

    property bool isExpanded: false
    property string titleText: ""
    property string fullText: ""

    implicitWidth: parent ? parent.width : Theme.sidebarWidth
    implicitHeight: childrenRect.height

    KwfTextSelectable {
        id: title
        objectName: "title"
        text: root.titleText
        font: Theme.light12
        wrapMode: Text.WordWrap
        color: Theme.foregroundLightColor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: expandButton.width + 6
    }
    KwfRoundButtonWithImage {
        id: expandButton
        objectName: "expandButton"
        visible: root.fullText !== ""
        buttonSize: 12
        buttonInteractionOffset: 4
        showBackground: false
        imageSource: root.isExpanded ? "qrc:/images/arrow_up.svg" : "qrc:/images/arrow_down.svg"
        imageSourceSize: Qt.size(20, 20)
        buttonColor: Theme.foregroundColor
        buttonHoverColor: Theme.foregroundLighterColor
        // Just after the end of the title's last line.
        readonly property rect textEnd: title.positionToRectangle(title.length)
        x: Math.min(title.x + textEnd.x + 6, root.width - width)
        y: title.y + textEnd.y + (textEnd.height - height) / 2
        onClicked: root.isExpanded = !root.isExpanded
    }
    KwfTextSelectable {
        id: full
        objectName: "fullText"
        visible: root.isExpanded
        text: root.fullText
        font: Theme.light12
        wrapMode: Text.WordWrap
        color: Theme.foregroundDarkColor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.topMargin: 3
        height: visible ? implicitHeight : 0
    }
}
