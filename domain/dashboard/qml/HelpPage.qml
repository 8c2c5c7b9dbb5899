import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KwfWidgets

SidebarPage {
    id: helpPage
    objectName: "helpPage"
    title: qsTr("Help and resources")

    readonly property var product: appManager ? appManager.product : null

    Label { text: qsTr("Version"); font.bold: true }
    Label { objectName: "versionText"; text: qsTr("Version %1").arg(Qt.application.version) }

    Label {
        objectName: "learnMoreHeader"
        text: qsTr("Learn more")
        font.bold: true
        Layout.topMargin: 12
        visible: learnMoreLinks.shownCount > 0
    }
    KwfSidebarMenu {
        Layout.fillWidth: true
        Repeater {
            id: learnMoreLinks
            objectName: "learnMoreLinks"
            // How many of the links this installation has an address for.
            property int shownCount: 0
            function recount() {
                let shown = 0
                for (let i = 0; i < count; ++i)
                    if (itemAt(i) && String(itemAt(i).link) !== "")
                        ++shown
                shownCount = shown
            }
            onItemAdded: recount()
            onItemRemoved: recount()
            model: [
                { text: qsTr("Video tutorials"), key: "videoTutorialsUrl", icon: "qrc:/images/video.svg" },
                { text: qsTr("Webinars"), key: "webinarUrl", icon: "qrc:/images/webinar.svg" },
                { text: qsTr("Frequently asked questions"), key: "faqUrl", icon: "qrc:/images/question.svg" },
                { text: qsTr("Knowledge base"), key: "knowledgeBaseUrl", icon: "qrc:/images/book.svg" },
                { text: qsTr("Community"), key: "communityUrl", icon: "qrc:/images/users.svg" },
                { text: qsTr("Contact support"), key: "contactSupportUrl", icon: "qrc:/images/chat.svg" },
                { text: qsTr("Training"), key: "trainingUrl", icon: "qrc:/images/training.svg" }
            ]
            // A link row hides itself when the installation has no address for its page.
            delegate: KwfSidebarMenuLink {
                required property var modelData
                objectName: "helpLink_" + modelData.key
                width: parent ? parent.width : 0
                leftText: modelData.text
                leftIconSource: modelData.icon
                link: helpPage.product && helpPage.product[modelData.key] ? helpPage.product[modelData.key] : ""
                onLinkChanged: learnMoreLinks.recount()
            }
        }
    }
}
