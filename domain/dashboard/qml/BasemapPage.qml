import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

SidebarPage {
    id: basemapPage
    objectName: "basemapPage"
    title: qsTr("Basemap")
    subPage: true
    readonly property var mapSettings: appManager ? appManager.mapSettings : null
    readonly property bool custom: mapSettings ? mapSettings.customBasemapUrlValid : false
    readonly property bool standardConfigured: mapSettings ? mapSettings.standardBasemapConfigured : false

    RadioButton {
        objectName: "standardBasemapChoice"
        text: qsTr("Standard basemap")
        // Without a tile address for it there is nothing to choose: the custom one is the way.
        enabled: basemapPage.standardConfigured
        checked: !basemapPage.custom && basemapPage.standardConfigured
        onToggled: {
            if (!checked || !basemapPage.mapSettings)
                return
            basemapPage.mapSettings.customBasemapUrl = ""
            if (basemapPage.mapSettings.mapType === -1)
                basemapPage.mapSettings.mapType = 1
        }
    }
    Label {
        objectName: "standardBasemapMissing"
        visible: !basemapPage.standardConfigured
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.")
    }
    RadioButton {
        id: customChoice
        objectName: "customBasemapChoice"
        text: qsTr("Your custom basemap")
        checked: basemapPage.custom || !basemapPage.standardConfigured
    }
    TextField {
        id: urlField
        Layout.fillWidth: true
        enabled: customChoice.checked
        placeholderText: qsTr("e.g.") + " https://tiles.example.org/{z}/{x}/{y}.png"
        text: basemapPage.mapSettings ? basemapPage.mapSettings.customBasemapUrl : ""
        readonly property string error: text.trim() === "" || !basemapPage.mapSettings
                                        ? "" : basemapPage.mapSettings.getCustomBasemapUrlError(text.trim())
        function commit() {
            if (error !== "" || !basemapPage.mapSettings)
                return
            basemapPage.mapSettings.customBasemapUrl = text.trim()
            if (basemapPage.mapSettings.customBasemapUrlValid)
                basemapPage.mapSettings.mapType = -1
        }
        onAccepted: commit()
        onActiveFocusChanged: if (!activeFocus) commit()
    }
    Label { visible: urlField.error !== ""; text: urlField.error; color: "#d0342c"; Layout.fillWidth: true; wrapMode: Text.WordWrap }
    Label {
        visible: customChoice.checked
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.")
    }
    LearnMoreLink {
        url: basemapPage.appManager && basemapPage.appManager.product && basemapPage.appManager.product.basemapsKnowledgeBaseLearnMoreUrl
             ? basemapPage.appManager.product.basemapsKnowledgeBaseLearnMoreUrl.toString() : ""
    }
}
