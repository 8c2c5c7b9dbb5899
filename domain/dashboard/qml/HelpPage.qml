import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

SidebarPage {
    id: helpPage
    objectName: "helpPage"
    title: qsTr("Help and resources")

    readonly property var product: appManager ? appManager.product : null

    Label { text: qsTr("Version"); font.bold: true }
    Label { objectName: "versionText"; text: qsTr("Version %1").arg(Qt.application.version) }

    Label { text: qsTr("Getting started"); font.bold: true; Layout.topMargin: 12 }
    // Shipped with the program: readable without any web page.
    SidebarRow {
        objectName: "quickGuideRow"
        text: qsTr("Quick guide")
        onClicked: helpPage.sidebarState.openSubPage(Qt.resolvedUrl("QuickGuidePage.qml"))
    }

    Label { text: qsTr("Learn more"); font.bold: true; Layout.topMargin: 12 }
    Repeater {
        objectName: "learnMoreLinks"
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
            objectName: "helpLink_" + modelData.key
            text: modelData.text
            readonly property string link: helpPage.product && helpPage.product[modelData.key]
                                           ? helpPage.product[modelData.key].toString() : ""
            // An installation without the page says so instead of doing nothing.
            enabled: link !== ""
            rightText: link !== "" ? "" : qsTr("Not available")
            onClicked: Qt.openUrlExternally(link)
        }
    }
}
