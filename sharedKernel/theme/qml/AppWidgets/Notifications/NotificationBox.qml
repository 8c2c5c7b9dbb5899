import QtQuick
import QtQuick.Layouts
import Theme 1.0

// An inline panel: a type icon, an optional header, a text with links and an optional
// "Learn more" link. Every link in the text opens `learnMoreLink`.
Rectangle {
    id: root

    enum Type { INFO, WARNING, ERROR }

    property int type: NotificationBox.Type.INFO
    property alias headerText: header.text
    property alias text: body.text
    property alias textFont: body.font
    property string learnMoreLink: ""
    property bool hasRoundCorners: false
    readonly property color typeColor: type === NotificationBox.Type.WARNING ? Theme.warningColor
                                     : type === NotificationBox.Type.ERROR ? Theme.errorColor : Theme.primaryColor

    signal linkOpened(string link)

    function openLearnMore() {
        if (learnMoreLink === "")
            return
        linkOpened(learnMoreLink)
        Qt.openUrlExternally(learnMoreLink)
    }

    color: Theme.backgroundDarkColor
    radius: hasRoundCorners ? Theme.smallRadius : 0
    implicitWidth: layout.implicitWidth + 2 * Theme.sidebarMenuSideMargin
    implicitHeight: layout.implicitHeight + 2 * Theme.sidebarMenuSideMargin

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Theme.sidebarMenuSideMargin
        spacing: 8

        Image {
            source: root.type === NotificationBox.Type.WARNING ? "qrc:/images/warning-16.svg"
                  : root.type === NotificationBox.Type.ERROR ? "qrc:/images/error-16.svg" : "qrc:/images/info-16.svg"
            sourceSize: Qt.size(16, 16)
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            Text {
                id: header
                objectName: "header"
                visible: text !== ""
                font: Theme.bold13
                color: root.typeColor
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
            Text {
                id: body
                objectName: "body"
                visible: text !== ""
                font: Theme.normal13
                color: Theme.overlayForegroundLighterColor
                textFormat: Text.StyledText
                linkColor: Theme.primaryColor
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                // Whichever link was clicked, the box's own link is opened.
                onLinkActivated: root.openLearnMore()
            }
            Text {
                objectName: "learnMore"
                visible: root.learnMoreLink !== ""
                text: "<a href=\"" + root.learnMoreLink + "\">" + qsTr("Learn more") + "</a>"
                textFormat: Text.StyledText
                linkColor: Theme.primaryColor
                font: Theme.normal13
                Layout.alignment: Qt.AlignRight
                onLinkActivated: root.openLearnMore()
            }
        }
    }
}
