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
        iconSource: "qrc:/images/help.svg"
        onClicked: helpPage.sidebarState.openSubPage(Qt.resolvedUrl("QuickGuidePage.qml"))
    }

    Label { text: qsTr("Learn more"); font.bold: true; Layout.topMargin: 12 }
    Repeater {
        objectName: "learnMoreLinks"
        model: [
            { text: qsTr("Video tutorials"), key: "videoTutorialsUrl", icon: "qrc:/images/video.svg" },
            { text: qsTr("Webinars"), key: "webinarUrl", icon: "qrc:/images/webinar.svg" },
            { text: qsTr("Frequently asked questions"), key: "faqUrl", icon: "qrc:/images/question.svg" },
            { text: qsTr("Knowledge base"), key: "knowledgeBaseUrl", icon: "qrc:/images/book.svg" },
            { text: qsTr("Community"), key: "communityUrl", icon: "qrc:/images/users.svg" },
            { text: qsTr("Contact support"), key: "contactSupportUrl", icon: "qrc:/images/chat.svg" },
            { text: qsTr("Training"), key: "trainingUrl", icon: "qrc:/images/training.svg" }
        ]
        delegate: SidebarRow {
            required property var modelData
            objectName: "helpLink_" + modelData.key
            text: modelData.text
            iconSource: modelData.icon
            readonly property string link: helpPage.product && helpPage.product[modelData.key]
                                           ? helpPage.product[modelData.key].toString() : ""
            // An installation without the page says so instead of doing nothing.
            enabled: link !== ""
            rightText: link !== "" ? "" : qsTr("Not available")
            onClicked: Qt.openUrlExternally(link)
        }
    }
}
