import QtQuick
import QtQuick.Controls

// The "Learn more" link of the project archive dialogs: the help article on exporting and
// importing projects, hidden while the product gives no address.
Label {
    id: link
    objectName: "projectsLearnMoreLink"
    property QtObject appManager
    readonly property string url: appManager && appManager.product && appManager.product.projectOperationsLearnMoreUrl
                                  ? String(appManager.product.projectOperationsLearnMoreUrl) : ""
    visible: url !== ""
    text: "<a href=\"" + url + "\">" + qsTr("Learn more") + "</a>"
    textFormat: Text.RichText
    onLinkActivated: function(address) { if (address.startsWith("https://")) Qt.openUrlExternally(address) }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
