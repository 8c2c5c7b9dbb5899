import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A text followed (or topped) by an outward arrow; a click anywhere opens the link.
Item {
    id: root

    property alias text: label.text
    property alias font: label.font
    property color color: enabled ? Theme.foregroundLightColor : Theme.inactiveColor
    property bool linkVerticallyCentered: true
    property bool textVerticallyCentered: false
    property url link

    signal linkActivated()

    implicitWidth: label.implicitWidth + icon.width + 10
    implicitHeight: linkVerticallyCentered ? Math.max(label.implicitHeight, icon.height)
                                           : label.implicitHeight + icon.height

    KwfTextWithLink {
        id: label
        objectName: "linkText"
        width: Math.min(implicitWidth, Math.max(0, root.width - (root.linkVerticallyCentered ? icon.width + 10 : 0)))
        font: Theme.normal13
        color: root.color
        wrapMode: Text.WrapAnywhere
        anchors.verticalCenter: root.textVerticallyCentered ? parent.verticalCenter : undefined
        onLinkActivated: (link) => Qt.openUrlExternally(link)
    }
    KwfColorizedImage {
        id: icon
        objectName: "linkIcon"
        source: "qrc:/images/arrow_back.svg"
        sourceSize: Qt.size(18, 18)
        width: 18
        height: 18
        rotation: 135
        color: Theme.foregroundDarkerColor
        x: root.linkVerticallyCentered ? label.width + 10 : 0
        y: root.linkVerticallyCentered ? (root.height - height) / 2 + 1 : label.height
    }
    MouseArea {
        objectName: "linkArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            root.linkActivated()
            if (String(root.link) !== "")
                Qt.openUrlExternally(root.link)
        }
    }
}
