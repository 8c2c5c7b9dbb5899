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
    readonly property var zoneModel: operation && operation.toolbarService ? operation.toolbarService.zoneDataModel : null
    readonly property bool manual: zonation !== null && zonation !== undefined && zonation.binGenerationMode === 2

    // At most three decimals and six digits in all.
    function bracketText(value) {
        if (value === undefined || value === null || isNaN(value))
            return ""
        const whole = Math.max(1, Math.floor(Math.abs(value)).toString().length)
        return Number(value).toFixed(Math.max(0, Math.min(3, 6 - whole)))
    }

    readonly property var creation: service ? service.createOperationBackend : null

    headerTitle: qsTr("Zonation settings")
    collapseButtonVisible: false
    // Only the zonation step of the creation wizard shows the panel.
    sidebarPayloadVisible: creation !== null && creation !== undefined && creation.zonationSettingsVisible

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

        ZonationHistogram {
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
        // One row per zone: its number and colour, its lower and upper boundary; in the manual mode
        // the boundaries can be typed (the lower one only in the first row), and every box from the
        // first wrong boundary on is marked.
        Repeater {
            objectName: "rateBrackets"
            model: root.zonation && root.zonation.ranges.length > 1 ? root.zonation.ranges.length - 1 : 0
            RowLayout {
                id: bracket
                required property int index
                readonly property bool lowerWrong: root.manual && root.zonation.manualIndexError >= 0
                                                   && bracket.index >= root.zonation.manualIndexError
                readonly property bool upperWrong: root.manual && root.zonation.manualIndexError >= 0
                                                   && bracket.index + 1 >= root.zonation.manualIndexError
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 6
                Label {
                    text: (bracket.index + 1) + "."
                    font: Theme.normal11
                    Layout.preferredWidth: 18
                }
                Rectangle {
                    objectName: "rateBracketColour"
                    width: 14
                    height: 14
                    color: "transparent"
                    // The zone's colour from the operation layer's zone list.
                    Repeater {
                        model: root.zoneModel
                        Rectangle {
                            required property int index
                            required property var model
                            visible: index === bracket.index
                            anchors.fill: parent
                            color: model.color
                        }
                    }
                }
                TextField {
                    objectName: "rateBracketLower"
                    Layout.preferredWidth: 80
                    // Only the boxes that can be typed in are enabled, so that Tab goes from one to
                    // the next and passes over the others.
                    enabled: root.manual && bracket.index === 0
                    text: root.zonation ? root.bracketText(root.zonation.ranges[bracket.index]) : ""
                    Layout.preferredHeight: 30
                    topPadding: 4
                    bottomPadding: 4
                    // Inside the frame the number keeps off its sides.
                    leftPadding: 6
                    rightPadding: 6
                    font: Theme.normal11
                    color: bracket.lowerWrong ? Theme.errorColor : Theme.foregroundColor
                    background: Rectangle {
                        color: "transparent"
                        border.width: 1
                        border.color: bracket.lowerWrong ? Theme.errorColor : Theme.inactiveColor
                        radius: Theme.smallRadius
                    }
                    onEditingFinished: if (enabled) root.zonation.updateManualIndex(bracket.index, Number(text))
                }
                Image {
                    objectName: "rateBracketInterval"
                    Layout.alignment: Qt.AlignVCenter
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    source: "qrc:/images/targeted_operation/interval-15.svg"
                    sourceSize: Qt.size(16, 16)
                }
                TextField {
                    objectName: "rateBracketUpper"
                    Layout.preferredWidth: 80
                    enabled: root.manual
                    text: root.zonation ? root.bracketText(root.zonation.ranges[bracket.index + 1]) : ""
                    Layout.preferredHeight: 30
                    topPadding: 4
                    bottomPadding: 4
                    // Inside the frame the number keeps off its sides.
                    leftPadding: 6
                    rightPadding: 6
                    font: Theme.normal11
                    color: bracket.upperWrong ? Theme.errorColor : Theme.foregroundColor
                    background: Rectangle {
                        color: "transparent"
                        border.width: 1
                        border.color: bracket.upperWrong ? Theme.errorColor : Theme.inactiveColor
                        radius: Theme.smallRadius
                    }
                    onEditingFinished: if (enabled) root.zonation.updateManualIndex(bracket.index + 1, Number(text))
                }
            }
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
