import QtQuick
import QtQuick.Controls
// The program's own folder picker.
import "Sidebar/RightSidebar/Export"
import KwfWidgets
import Theme

// The current application page with the busy indicator over it and the global progress bar
// along the bottom edge.
Item {
    id: root

    // The page the page service names.
    readonly property string pageSource: AppManager.pages.currentPageSource

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: progressStrip.visible ? progressStrip.top : parent.bottom
        source: root.pageSource
    }

    MainBusyIndicator {
        anchors.fill: parent
        barTicks: progressStrip.ticks
    }

    // A short notice (what an import of archives left out) for a few seconds above the progress strip.
    Rectangle {
        id: noticeBanner
        objectName: "noticeBanner"
        property string text
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: progressStrip.visible ? progressStrip.top : parent.bottom
        anchors.bottomMargin: 16
        width: Math.min(parent.width - 40, noticeRow.implicitWidth + 32)
        height: noticeRow.implicitHeight + 20
        radius: 6
        color: Theme.backgroundLightColor
        border.color: Theme.okayColor
        visible: false
        z: 10
        Row {
            id: noticeRow
            anchors.centerIn: parent
            spacing: 12
            Label {
                objectName: "noticeText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, noticeBanner.parent.width - 140)
                elide: Text.ElideMiddle
                text: noticeBanner.text
                color: Theme.foregroundLightColor
            }
            ToolButton {
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2715"
                onClicked: noticeBanner.visible = false
            }
        }
        Timer {
            id: noticeTimer
            interval: 8000
            onTriggered: noticeBanner.visible = false
        }
    }
    function showNotice(text) {
        noticeBanner.text = text
        noticeBanner.visible = true
        noticeTimer.restart()
    }
    Connections {
        target: AppManager.notificationWindowBackend
        function onNoticeShown(text) { root.showNotice(text) }
    }

    MainStatusBar {
        id: progressStrip
        objectName: "progressStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
