import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

SidebarPage {
    id: unitsPage
    objectName: "unitsPage"
    title: qsTr("Units")
    subPage: true
    readonly property var localization: appManager ? appManager.localizationService : null
    Component.onDestruction: if (localization) localization.updateLocalizationFromModels()

    Repeater {
        model: [
            { text: qsTr("Metric"), detail: qsTr("E.g. meter, hectare, liter") },
            { text: qsTr("Imperial"), detail: qsTr("E.g. foot, acre, gallon") }
        ]
        delegate: ColumnLayout {
            required property var modelData
            required property int index
            RadioButton {
                text: modelData.text
                checked: unitsPage.localization ? unitsPage.localization.measurementSystemIndex === index : index === 0
                onToggled: if (checked && unitsPage.localization) unitsPage.localization.measurementSystemIndex = index
            }
            Label { text: modelData.detail; color: "#6b7580"; leftPadding: 32 }
        }
    }
}
