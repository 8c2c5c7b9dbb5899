import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

SidebarPage {
    id: acknowledgementsPage
    objectName: "acknowledgementsPage"
    title: qsTr("Acknowledgements")
    subPage: true
    readonly property var product: appManager ? appManager.product : null

    Label { text: qsTr("Third party licenses"); font.bold: true }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:")
              .arg(product ? product.uiApplicationName : Qt.application.name).arg(product ? product.companyName : "")
    }
    Repeater {
        model: acknowledgementsPage.appManager && acknowledgementsPage.appManager.dashboard
               ? acknowledgementsPage.appManager.dashboard.thirdPartyLicenseModel : null
        delegate: ColumnLayout {
            id: entry
            required property var model
            property bool open: false
            Layout.fillWidth: true
            ItemDelegate {
                objectName: "licenseEntry"
                Layout.fillWidth: true
                text: (entry.open ? "\u25BE " : "\u25B8 ") + (entry.model.name || "")
                onClicked: entry.open = !entry.open
            }
            // The library's web site.
            Label {
                objectName: "licenseWebsite"
                visible: entry.open && (entry.model.websiteUrl || "").toString() !== ""
                Layout.fillWidth: true
                elide: Text.ElideRight
                textFormat: Text.StyledText
                linkColor: palette.highlight
                text: "<a href=\"" + entry.model.websiteUrl + "\">" + entry.model.websiteUrl + "</a>"
                onLinkActivated: (address) => Qt.openUrlExternally(address)
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
            Label {
                visible: entry.open
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                text: entry.model.license || ""
            }
        }
    }
}
