import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KwfWidgets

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
        // One expandable row per library: its name, its web site behind the link arrow and, opened,
        // its licence text.
        delegate: KwfSidebarExpandingItemWithLink {
            required property var model
            objectName: "licenseEntry"
            Layout.fillWidth: true
            titleText: model.name || ""
            fullText: model.license || ""
            link: model.websiteUrl || ""
        }
    }
}
