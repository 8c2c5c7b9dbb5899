import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import "../../../Workspace/Sidebar"

// "Zonation settings": how the zone boundaries are made and the rate brackets, editable by hand in
// the manual mode. The settings controller is the one the creation sidebar publishes.
ProjectViewSidebarContent {
    id: root
    objectName: "zonationSettingsPage"

    readonly property var project: AppManager.currentProject
    readonly property var zonation: project && project.customProperties
                                    ? project.customProperties.zonationSettingsController : null
    readonly property bool manual: zonation !== null && zonation !== undefined && zonation.binGenerationMode === 2

    headerTitle: qsTr("Zonation settings")

    ColumnLayout {
        width: parent.width
        spacing: 10

        Label {
            objectName: "zonationSettingsUnavailable"
            Layout.fillWidth: true
            Layout.margins: 16
            visible: !root.zonation
            wrapMode: Text.WordWrap
            text: qsTr("The zones appear here once the zonation has been calculated.")
            font: Theme.light12
            color: Theme.inactiveColor
        }

        Label {
            Layout.leftMargin: 16
            Layout.topMargin: 12
            visible: !!root.zonation
            text: qsTr("Zone distribution")
            font: Theme.bold12
        }
        ColumnLayout {
            objectName: "zoneDistribution"
            Layout.leftMargin: 16
            visible: !!root.zonation
            Repeater {
                model: [qsTr("Equal intervals"), qsTr("Quantile"), qsTr("Manual intervals")]
                RadioButton {
                    required property int index
                    required property string modelData
                    text: modelData
                    font: Theme.normal11
                    checked: root.zonation ? root.zonation.binGenerationMode === index : index === 0
                    onClicked: root.zonation.binGenerationMode = index
                }
            }
        }

        Label {
            Layout.leftMargin: 16
            visible: !!root.zonation
            text: qsTr("Rate brackets")
            font: Theme.bold12
        }
        // One row per zone: its lower and upper boundary; in the manual mode the boundaries can be
        // typed (the lower field only in the first row), and every field from the first wrong one on
        // is marked.
        Repeater {
            objectName: "rateBrackets"
            model: root.zonation && root.zonation.ranges.length > 1 ? root.zonation.ranges.length - 1 : 0
            RowLayout {
                id: bracket
                required property int index
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 6
                Label {
                    text: qsTr("Zone %1").arg(bracket.index + 1)
                    font: Theme.normal11
                    Layout.preferredWidth: 60
                }
                TextField {
                    Layout.preferredWidth: 80
                    enabled: root.manual && bracket.index === 0
                    text: root.zonation ? Number(root.zonation.ranges[bracket.index]).toFixed(3) : ""
                    color: root.manual && root.zonation.manualIndexError >= 0
                           && bracket.index >= root.zonation.manualIndexError ? Theme.errorColor : palette.text
                    onEditingFinished: root.zonation.updateManualIndex(bracket.index, Number(text))
                }
                TextField {
                    Layout.preferredWidth: 80
                    enabled: root.manual
                    text: root.zonation ? Number(root.zonation.ranges[bracket.index + 1]).toFixed(3) : ""
                    color: root.manual && root.zonation.manualIndexError >= 0
                           && bracket.index + 1 >= root.zonation.manualIndexError ? Theme.errorColor : palette.text
                    onEditingFinished: root.zonation.updateManualIndex(bracket.index + 1, Number(text))
                }
            }
        }

        Button {
            objectName: "zonationResetAll"
            Layout.leftMargin: 16
            visible: !!root.zonation
            text: qsTr("Reset all")
            enabled: root.zonation ? !root.zonation.isDefault : false
            onClicked: root.zonation.resetToDefault()
        }
    }
}
