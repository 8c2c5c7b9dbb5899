import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// "Learn more": opens the product's web page of the topic; absent when the installation has none.
Label {
    id: link
    objectName: "learnMoreLink"
    property string url
    visible: url !== ""
    Layout.topMargin: 6
    text: "<a href=\"" + url + "\">" + qsTr("Learn more") + "</a>"
    textFormat: Text.StyledText
    linkColor: palette.highlight
    onLinkActivated: (address) => Qt.openUrlExternally(address)
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
