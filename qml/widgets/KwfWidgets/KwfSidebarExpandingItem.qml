import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A sidebar row whose header toggles a longer text below it.
Rectangle {
    id: root

    property bool isExpanded: false
    property string titleText: ""
    property alias titleTextRightIcon: titleRight.data
    property string fullText: ""
    property alias fullTextRightContent: fullRight.data
    property real leftMargin: Theme.sidebarMenuSideMargin
    property real rightMargin: Theme.sidebarMenuSideMargin
    readonly property alias headerMouseArea: headerArea
    property bool isHovered: headerArea.containsMouse

    color: Theme.backgroundDarkColor
    implicitWidth: parent ? parent.width : Theme.sidebarWidth
    implicitHeight: isExpanded ? fullTextItem.height + header.height + 30 : header.height
    clip: true

    Rectangle {
        id: header
        objectName: "expandingHeader"
        width: parent.width
        height: Theme.sidebarMenuItemHeight
        color: root.isHovered ? Theme.selectionColor : Theme.backgroundColor

        KwfText {
            objectName: "title"
            text: root.titleText
            font: Theme.light12
            color: Theme.foregroundLightColor
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.minimumFontPixelSize
            verticalAlignment: Text.AlignVCenter
            anchors.left: parent.left
            anchors.leftMargin: root.leftMargin
            anchors.right: titleRight.left
            anchors.rightMargin: 10
            anchors.top: parent.top
            anchors.bottom: parent.bottom
        }
        Row {
            id: titleRight
            z: 1 // above the header's area, so that its content takes its own clicks
            anchors.right: expandIcon.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
        }
        KwfColorizedImage {
            id: expandIcon
            objectName: "expandIcon"
            source: root.isExpanded ? "qrc:/images/arrow_up.svg" : "qrc:/images/arrow_down.svg"
            sourceSize: Qt.size(20, 20)
            width: 20
            height: 20
            color: Theme.foregroundLightColor
            anchors.right: parent.right
            anchors.rightMargin: root.rightMargin
            anchors.verticalCenter: parent.verticalCenter
        }
        MouseArea {
            id: headerArea
            objectName: "headerArea"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.isExpanded = !root.isExpanded
        }
        KwfHorizontalLine {
            anchors.bottom: parent.bottom
            width: parent.width
            color: Theme.backgroundDarkColor
        }
    }

    KwfText {
        id: fullTextItem
        objectName: "fullText"
        visible: root.isExpanded
        text: root.fullText
        font: Theme.light12
        color: Theme.foregroundLightColor
        wrapMode: Text.Wrap
        anchors.top: header.bottom
        anchors.topMargin: 15
        anchors.left: parent.left
        anchors.leftMargin: root.leftMargin
        anchors.right: fullRight.left
    }
    Row {
        id: fullRight
        visible: root.isExpanded
        anchors.top: fullTextItem.top
        anchors.right: parent.right
        anchors.rightMargin: root.rightMargin
    }

    KwfHorizontalLine {
        anchors.bottom: parent.bottom
        width: parent.width
        color: Theme.backgroundDarkColor
    }
}
