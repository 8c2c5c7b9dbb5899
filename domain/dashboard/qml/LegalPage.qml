import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

SidebarPage {
    id: legalPage
    objectName: "legalPage"
    title: qsTr("Legal")
    subPage: true
    readonly property var product: appManager ? appManager.product : null
    readonly property string appName: product ? product.uiApplicationName : Qt.application.name

    Label { text: qsTr("Terms of Use"); font.bold: true }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.").arg(legalPage.appName)
    }
    SidebarRow {
        text: qsTr("Terms of Use")
        enabled: !!legalPage.product && legalPage.product.eulaUrl.toString() !== ""
        onClicked: Qt.openUrlExternally(legalPage.product.eulaUrl)
    }
    Label { text: qsTr("Privacy Policy"); font.bold: true; Layout.topMargin: 12 }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.").arg(legalPage.product ? legalPage.product.companyName : "")
    }
    SidebarRow {
        text: qsTr("Privacy Policy")
        enabled: !!legalPage.product && legalPage.product.privacyPolicyUrl.toString() !== ""
        onClicked: Qt.openUrlExternally(legalPage.product.privacyPolicyUrl)
    }
}
