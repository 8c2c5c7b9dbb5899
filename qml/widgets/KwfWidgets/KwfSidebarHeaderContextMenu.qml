import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A sidebar header with a three-dot context menu at its right.
Rectangle {
    id: root

    default property alias contentData: contextMenu.contentData
    property alias text: header.text
    property alias font: header.font
    property alias leftPadding: header.leftPadding
    property alias rightPadding: header.rightPadding
    property alias menuEnabled: contextMenu.enabled

    color: Theme.backgroundColor
    implicitHeight: header.implicitHeight

    KwfSidebarHeader {
        id: header
        objectName: "header"
        anchors.left: parent.left
        anchors.right: contextMenu.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
    }
    KwfSidebarContextMenu {
        id: contextMenu
        objectName: "contextMenuButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.sidebarMenuSideMargin
        anchors.verticalCenter: parent.verticalCenter
    }
}
