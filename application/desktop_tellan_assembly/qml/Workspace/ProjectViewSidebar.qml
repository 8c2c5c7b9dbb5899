import QtQuick
import QtQuick.Controls
import Theme

// The frame of a project-view sidebar: loads the page its controller names, shows the page's
// header with its back and info buttons, and the collapse button outside its inner edge.
Item {
    id: frame

    // The sidebar controller (left or right); the frame writes its collapsed flag.
    property var controller: null
    // The right sidebar's inner edge is its left side.
    property bool rightSide: false

    readonly property var page: loader.status === Loader.Ready ? loader.item : null
    readonly property bool payloadVisible: page !== null && page.sidebarPayloadVisible
    readonly property bool collapsed: controller ? controller.sidebarCollapsed : false
    readonly property bool busy: AppManager.busyStateController ? AppManager.busyStateController.isBusy : false
    readonly property bool headerVisible: page !== null && page.headerTitle !== "" && !collapsed
    readonly property bool backVisible: headerVisible && page.headerBack !== null && page.headerBack !== undefined
    readonly property string pagePath: controller ? controller.sidebarContentPath : ""

    visible: payloadVisible
    width: payloadVisible && !collapsed ? Theme.sidebarWidth : 0

    Behavior on width { NumberAnimation { duration: Theme.sidebarSlideDuration } }

    Rectangle {
        id: background
        anchors.fill: parent
        color: Theme.backgroundColor
        clip: true

        Item {
            id: header
            objectName: "sidebarHeader"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: frame.headerVisible ? frame.page.headerTitleHeight : 0
            visible: frame.headerVisible

            Button {
                id: backButton
                objectName: "sidebarBackButton"
                anchors.left: parent.left
                anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                visible: frame.backVisible
                enabled: !frame.busy
                flat: true
                padding: 0
                icon.source: frame.page && frame.page.isSubLevel ? "qrc:/images/arrow_back.svg" : "qrc:/images/close.svg"
                icon.width: frame.page && frame.page.isSubLevel ? 24 : 15
                icon.height: frame.page && frame.page.isSubLevel ? 24 : 15
                icon.color: Theme.foregroundColor
                onClicked: frame.page.headerBack()
            }
            Text {
                id: title
                objectName: "sidebarTitle"
                anchors.left: backButton.visible ? backButton.right : parent.left
                anchors.leftMargin: Theme.sidebarMenuSideMargin
                anchors.right: infoButton.visible ? infoButton.left : parent.right
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: frame.page ? frame.page.headerTitle : ""
                font: Theme.bold15
                color: Theme.foregroundColor
            }
            Button {
                id: infoButton
                objectName: "sidebarInfoButton"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                flat: true
                visible: frame.page !== null && frame.page.infoClicked !== null && frame.page.infoClicked !== undefined
                // The information icon, not a letter: the button's font would capitalise one.
                padding: 0
                topInset: 0
                bottomInset: 0
                leftInset: 0
                rightInset: 0
                icon.source: "qrc:/images/info.svg"
                icon.width: 18
                icon.height: 18
                icon.color: Theme.foregroundColor
                display: AbstractButton.IconOnly
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Information")
                onClicked: frame.page.infoClicked()
            }
        }

        Loader {
            id: loader
            objectName: "sidebarPageLoader"
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: Theme.sidebarWidth
            source: frame.pagePath
            onLoaded: {
                item.sidebarController = frame.controller
                item.headerTitleWidth = title.width
                item.headerBackWidth = backButton.visible ? backButton.width : 0
            }
        }
    }

    // The collapse button outside the inner edge, in a click area a little larger than itself.
    MouseArea {
        id: collapseArea
        objectName: "sidebarCollapseButton"
        width: collapseButton.width + 10
        height: collapseButton.height + 20
        x: frame.rightSide ? -width : frame.width
        anchors.verticalCenter: parent.verticalCenter
        visible: frame.page !== null && frame.page.collapseButtonVisible && !frame.backVisible
        cursorShape: Qt.PointingHandCursor
        onClicked: if (frame.controller) frame.controller.sidebarCollapsed = !frame.controller.sidebarCollapsed

        Rectangle {
            id: collapseButton
            anchors.centerIn: parent
            width: 14
            height: 48
            radius: Theme.smallRadius
            color: Theme.backgroundColor
            Text {
                anchors.centerIn: parent
                // Points the way the sidebar will move.
                text: (frame.collapsed !== frame.rightSide) ? "\u203A" : "\u2039"
                font: Theme.bold16
                color: Theme.foregroundColor
            }
        }
    }
}
