import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

SidebarPage {
    id: languagePage
    objectName: "languagePage"
    title: qsTr("Language")
    subPage: true
    readonly property var localization: appManager ? appManager.localizationService : null
    // The choices apply when the page is left.
    Component.onDestruction: if (localization) localization.updateLocalizationFromModels()

    Label { text: qsTr("Language") }
    ComboBox {
        objectName: "languageCombo"
        Layout.fillWidth: true
        model: languagePage.localization ? languagePage.localization.languageModel : null
        textRole: "display"
        currentIndex: model ? model.selectedIndex : -1
        onActivated: (index) => model.selectedIndex = index
    }
    Label { text: qsTr("Country/Region") }
    ComboBox {
        objectName: "territoryCombo"
        Layout.fillWidth: true
        model: languagePage.localization ? languagePage.localization.territoryModel : null
        textRole: "display"
        currentIndex: model ? model.selectedIndex : -1
        onActivated: (index) => model.selectedIndex = index
    }
}
