import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The frame of one sidebar page: a title with a close button (main pages) or a back arrow
// (sub-pages), then the page's content.
Item {
    id: sidebarPage
    property QtObject appManager
    property var controller
    property string title
    property bool subPage: false
    readonly property var sidebarState: appManager && appManager.dashboard ? appManager.dashboard.dashboardSidebarController : null
    default property alias content: body.data

    RowLayout {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        ToolButton {
            objectName: "sidebarBackButton"
            visible: sidebarPage.subPage
            text: "\u2190"
            display: AbstractButton.IconOnly
            icon.source: "qrc:/images/arrow_back.svg"
            onClicked: sidebarPage.sidebarState.back()
        }
        Label {
            objectName: "sidebarPageTitle"
            Layout.fillWidth: true
            text: sidebarPage.title
            font.bold: true
            font.pixelSize: 18
            elide: Text.ElideRight
        }
        ToolButton {
            visible: !sidebarPage.subPage
            objectName: "sidebarCloseButton"
            text: "\u2715"
            display: AbstractButton.IconOnly
            icon.source: "qrc:/images/close.svg"
            onClicked: sidebarPage.sidebarState.close()
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        contentHeight: body.implicitHeight
        clip: true
        ColumnLayout {
            id: body
            width: parent.width
            spacing: 8
        }
    }
}
