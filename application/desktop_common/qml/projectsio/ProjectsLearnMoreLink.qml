import QtQuick
import Theme
import KwfWidgets

// The "Learn more" link of the project archive dialogs: the help article on exporting and
// importing projects, hidden while the product gives no address.
KwfLink {
    id: link
    objectName: "projectsLearnMoreLink"
    property QtObject appManager
    readonly property string url: appManager && appManager.product && appManager.product.projectOperationsLearnMoreUrl
                                  ? String(appManager.product.projectOperationsLearnMoreUrl) : ""
    visible: url.startsWith("https://")
    link: url
    text: qsTr("Learn more")
    font: Theme.normal13
}
