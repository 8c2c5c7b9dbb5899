import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// A dialog's title row: a question icon, the title, an optional link arrow and an optional
// right-aligned text link.
Item {
    id: root

    property alias icon: iconItem
    property alias title: titleText.text
    property url link
    property bool showTextLink: false
    property alias textLinkText: textLink.text
    readonly property real iconContentWith: (iconItem.visible ? iconItem.width + 10 : 0)
                                            + (linkButton.visible ? linkButton.width + 10 : 0)
    readonly property real contentWidth: iconContentWith + titleText.contentWidth

    implicitHeight: row.implicitHeight
    implicitWidth: row.implicitWidth

    RowLayout {
        id: row
        width: root.showTextLink ? root.width : implicitWidth
        spacing: 10

        KwfColorizedImage {
            id: iconItem
            objectName: "titleIcon"
            source: "qrc:/images/question.svg"
            sourceSize: Qt.size(20, 20)
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            color: Theme.primaryColor
        }
        KwfText {
            id: titleText
            objectName: "title"
            font: Theme.normal20
            wrapMode: Text.Wrap
            Layout.maximumWidth: Math.max(0, root.width - root.iconContentWith)
        }
        KwfLinkButton {
            id: linkButton
            objectName: "titleLink"
            link: root.link
            visible: String(root.link) !== "" && !root.showTextLink
        }
        Item { Layout.fillWidth: root.showTextLink }
        KwfTextWithLinkIcon {
            id: textLink
            objectName: "textLink"
            visible: root.showTextLink
            link: root.link
            font: Theme.normal14
            color: Theme.foregroundDarkerColor
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        }
    }
}
