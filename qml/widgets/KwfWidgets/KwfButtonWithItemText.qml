import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A flat button with an item (an image, say) before its text; by default the content is centred.
KwfButton {
    id: root

    readonly property alias leftItem: leftBox
    readonly property alias textItem: label
    property alias leftItemContent: leftBox.data
    property alias textElide: label.elide
    readonly property real textImplicitWidth: label.implicitWidth
    property color color: Theme.foregroundColor
    property color hoverColor: Theme.foregroundLighterColor
    property color disabledColor: Theme.inactiveColor
    property color buttonColor: Theme.backgroundColor
    property color buttonHoverColor: Theme.backgroundLightColor
    property real minimumWidth: 20
    property real minimumHeight: 10
    property real margin: Theme.sidebarItemMargin
    property real textLeftMargin: margin
    property real textRightMargin: 0
    property bool isCenterAligned: true
    readonly property real contentsMargin: leftBox.x

    radius: Theme.sharpRadius
    leftPadding: 0
    rightPadding: 0

    background: Rectangle {
        implicitWidth: root.minimumWidth
        implicitHeight: root.minimumHeight
        color: root.isHovered ? root.buttonHoverColor : root.buttonColor
        radius: root.radius
    }
    contentItem: Item {
        implicitWidth: leftBox.width + root.textLeftMargin + label.implicitWidth + root.textRightMargin
        implicitHeight: Math.max(leftBox.height, label.implicitHeight)
        Item {
            id: leftBox
            objectName: "leftItem"
            width: childrenRect.width
            height: childrenRect.height
            anchors.verticalCenter: parent.verticalCenter
            x: root.isCenterAligned
               ? Math.round((root.width - (width + root.textLeftMargin + label.contentWidth + root.textRightMargin)) / 2)
               : root.margin
        }
        KwfButtonText {
            id: label
            objectName: "buttonText"
            buttonItem: root
            visible: text !== ""
            anchors.left: leftBox.right
            anchors.leftMargin: root.textLeftMargin
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: Helpers.getTextVerticalCenterOffset(root.height,
                                                  font.capitalization === Font.AllUppercase, font.pixelSize)
            width: Math.min(implicitWidth, root.width - leftBox.width - root.textLeftMargin - root.textRightMargin)
        }
    }
}
