import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../../../Workspace/Sidebar"

// "Zonation settings": the histogram with the zone boundaries, how the boundaries are made, the
// rate brackets of the zones (typed by hand in the manual mode), resetting and creating the layer.
// The settings controller is the one the creation sidebar publishes.
ProjectViewSidebarContent {
    id: root
    objectName: "zonationSettingsPage"

    readonly property var project: AppManager.currentProject
    readonly property var zonation: project && project.customProperties
                                    ? project.customProperties.zonationSettingsController : null
    readonly property var service: project && project.customProperties ? project.customProperties.tOperationService : null
    readonly property var operation: service ? service.backend : null
    readonly property bool manual: zonation !== null && zonation !== undefined && zonation.binGenerationMode === Zonation.BinGenerationMode.MANUAL

    readonly property var creation: service ? service.createOperationBackend : null

    headerTitle: qsTr("Zonation settings")
    collapseButtonVisible: false
    // Only the zonation step of the creation wizard shows the panel.
    sidebarPayloadVisible: creation !== null && creation !== undefined && creation.zonationSettingsVisible

    ColumnLayout {
        width: parent.width
        spacing: 10

        Histogram {
            objectName: "zonationSettingsHistogram"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 12
            visible: !!root.zonation && root.zonation.histogramColorMapData !== null
            colorMapData: root.zonation ? root.zonation.histogramColorMapData : null
            histogramLegendData: root.zonation ? root.zonation.histogramLegendData : null
            ratesNumber: root.zonation ? root.zonation.numberOfRates : 0
            generationMode: root.zonation ? root.zonation.binGenerationMode : 0
            customLines: root.zonation ? root.zonation.lineRanges : []
            sliderEnabled: !root.manual
            onUserMinValueChanged: function(newValue) { root.zonation.histogramMinValue = newValue }
            onUserMaxValueChanged: function(newValue) { root.zonation.histogramMaxValue = newValue }
            onSliderPressedChanged: root.zonation.isSliderPressed = sliderPressed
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
                model: [{ text: qsTr("Equal intervals"), mode: Zonation.BinGenerationMode.LINEAR },
                        { text: qsTr("Quantile"), mode: Zonation.BinGenerationMode.QUANTILE },
                        { text: qsTr("Manual intervals"), mode: Zonation.BinGenerationMode.MANUAL }]
                RadioButton {
                    required property var modelData
                    text: modelData.text
                    font: Theme.normal11
                    checked: root.zonation ? root.zonation.binGenerationMode === modelData.mode
                                           : modelData.mode === Zonation.BinGenerationMode.LINEAR
                    onClicked: root.zonation.binGenerationMode = modelData.mode
                }
            }
        }

        Label {
            Layout.leftMargin: 16
            visible: !!root.zonation
            text: qsTr("Rate brackets")
            font: Theme.bold12
        }
        RatesIntervals {
            controller: root.zonation
            creationBackend: root.creation
        }
    }

    // One button a row, as wide as the panel, so that neither text is cut; under the scrolled
    // settings, in sight also where the window is too low for all of them.
    footer: Column {
        x: 16
        width: root.width - 32
        topPadding: 8
        bottomPadding: 16
        visible: !!root.zonation
        spacing: 8
        Button {
            id: reset
            objectName: "zonationResetAll"
            width: parent.width
            text: "\u21BA " + qsTr("Reset all")
            enabled: root.zonation ? !root.zonation.isDefault : false
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Reset to default values")
            onClicked: {
                if (root.operation) {
                    root.operation.finishEditing()
                    if (root.operation.toolbarService)
                        root.operation.toolbarService.clearAll()
                }
                root.zonation.resetToDefault()
            }
        }
        Button {
            objectName: "zonationCreateLayer"
            width: parent.width
            text: qsTr("Create operation layer")
            highlighted: true
            enabled: root.zonation ? root.zonation.canCreateLayer : false
            onClicked: if (root.zonation.creationBackend) root.zonation.creationBackend.goToNextState()
        }
    }
}
