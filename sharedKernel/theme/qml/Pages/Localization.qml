import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// The page on which a newly signed-in user chooses language, country and units once. It stores
// nothing itself: it edits the localization service's lists and hands the decision to the
// login controller.
Rectangle {
    id: root

    property var loginController: typeof AppManager !== "undefined" ? AppManager.loginController : null
    property var localizationService: typeof AppManager !== "undefined" ? AppManager.localizationService : null
    property var product: typeof AppManager !== "undefined" ? AppManager.product : null
    readonly property var languageModel: localizationService ? localizationService.languageModel : null
    readonly property var territoryModel: localizationService ? localizationService.territoryModel : null

    color: Theme.backgroundDarkColor

    RowLayout {
        id: header
        objectName: "localizationHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 16
        anchors.leftMargin: 13
        spacing: 30
        Image {
            source: root.product && root.product.logoTextHorizontalPath ? root.product.logoTextHorizontalPath : ""
        }
        Text {
            //: Title of the first-login localization page
            text: qsTr("Welcome")
            color: Theme.foregroundLighterColor
            font: Theme.light24
        }
    }

    // The content column sits in the middle of the space between the header and the buttons.
    ColumnLayout {
        anchors.top: header.bottom
        anchors.topMargin: 32
        anchors.bottom: buttons.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: 620
        spacing: 0
        Item { Layout.fillHeight: true }
        ColumnLayout {
            id: content
            objectName: "localizationContent"
            Layout.preferredWidth: 620
            spacing: 32

            Text {
                //: Subtitle of the localization page
                text: qsTr("Language, unit and country/region settings")
                color: Theme.foregroundLighterColor
                font: Theme.bold16
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                //: Description on the localization page
                text: qsTr("Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.")
                color: Theme.foregroundLighterColor
                font: Theme.light14
            }
            Column {
                spacing: 6
                //: Label of the language list
                Text { text: qsTr("Language"); color: Theme.foregroundLighterColor; font: Theme.normal14 }
                ComboBox {
                    id: languageBox
                    objectName: "languageBox"
                    width: 300
                    height: 40
                    model: root.languageModel
                    textRole: "display"
                    currentIndex: root.languageModel ? root.languageModel.selectedIndex : -1
                    onActivated: index => {
                        if (root.languageModel && index !== -1)
                            root.languageModel.selectedIndex = index
                    }
                }
            }
            RowLayout {
                spacing: 15
                Column {
                    spacing: 6
                    //: Label of the country list
                    Text { text: qsTr("Country/Region"); color: Theme.foregroundLighterColor; font: Theme.normal14 }
                    ComboBox {
                        id: territoryBox
                        objectName: "territoryBox"
                        width: 300
                        height: 40
                        model: root.territoryModel
                        textRole: "display"
                        currentIndex: root.territoryModel ? root.territoryModel.selectedIndex : -1
                        onActivated: index => {
                            if (root.territoryModel && index !== -1)
                                root.territoryModel.selectedIndex = index
                        }
                    }
                    Text {
                        //: Note under the country list
                        text: qsTr("(defines date, number and time format)")
                        color: Theme.foregroundDarkColor
                        font: Theme.light12
                    }
                }
                Column {
                    Layout.alignment: Qt.AlignTop
                    spacing: 6
                    //: Label of the unit list
                    Text { text: qsTr("Unit"); color: Theme.foregroundLighterColor; font: Theme.normal14 }
                    ComboBox {
                        id: unitBox
                        objectName: "unitBox"
                        width: 300
                        height: 40
                        model: [
                            //: Entry of the unit list: metres, hectares
                            qsTr("Metric"),
                            //: Entry of the unit list: feet, acres
                            qsTr("Imperial")
                        ]
                        currentIndex: root.localizationService ? root.localizationService.measurementSystemIndex : -1
                        onCurrentIndexChanged: {
                            if (root.localizationService && currentIndex !== -1)
                                root.localizationService.measurementSystemIndex = currentIndex
                        }
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }

    RowLayout {
        id: buttons
        objectName: "localizationButtons"
        anchors.right: parent.horizontalCenter
        anchors.rightMargin: -310
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        spacing: 20
        Button {
            objectName: "logoutButton"
            Layout.minimumWidth: Theme.dialogButtonWidth
            //: Button of the localization page
            text: qsTr("Log out")
            flat: true
            palette.buttonText: Theme.foregroundColor
            // A bordered button: the outline beside the filled "Apply".
            background: Rectangle {
                objectName: "logoutBorder"
                implicitWidth: Theme.dialogButtonWidth
                implicitHeight: 36
                radius: 4
                color: "transparent"
                border.width: 2
                border.color: parent.enabled ? Theme.foregroundColor : Theme.inactiveColor
            }
            enabled: root.loginController !== null && root.loginController.canLogout
            onClicked: root.loginController.logout()
        }
        Button {
            objectName: "applyButton"
            Layout.minimumWidth: Theme.dialogButtonWidth
            //: Button of the localization page
            text: qsTr("Apply")
            onClicked: root.loginController.userSavedLocalization()
        }
    }
}
