import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

SidebarPage {
    id: helpPage
    objectName: "helpPage"
    title: qsTr("Help and resources")

    Label { text: qsTr("Version"); font.bold: true }
    Label { text: qsTr("Version %1").arg(Qt.application.version) }
    Label { text: qsTr("Learn more"); font.bold: true; Layout.topMargin: 12 }
    Repeater {
        model: [
            { text: qsTr("Video tutorials"), key: "videoTutorialsUrl" },
            { text: qsTr("Webinars"), key: "webinarUrl" },
            { text: qsTr("Frequently asked questions"), key: "faqUrl" },
            { text: qsTr("Knowledge base"), key: "knowledgeBaseUrl" },
            { text: qsTr("Community"), key: "communityUrl" },
            { text: qsTr("Contact support"), key: "contactSupportUrl" },
            { text: qsTr("Training"), key: "trainingUrl" }
        ]
        delegate: SidebarRow {
            required property var modelData
            text: modelData.text
            readonly property var product: helpPage.appManager ? helpPage.appManager.product : null
            readonly property string link: product && product[modelData.key] ? product[modelData.key].toString() : ""
            enabled: link !== ""
            onClicked: Qt.openUrlExternally(link)
        }
    }
}
