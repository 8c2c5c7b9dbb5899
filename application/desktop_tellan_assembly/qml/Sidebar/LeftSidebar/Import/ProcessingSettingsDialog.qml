import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KwfWidgets
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI
import com.kwarel.Tellan 1.0
import AppWidgets.Notifications

// The processing options of a scanned dataset: fast or accurate workflow, weather, resolution and
// the advanced switches. Opened after a scan (mode NEW) or to edit the options (mode EDIT).
KwfDialog {
    id: root
    objectName: "processingSettingsDialog"
    width: 600
    height: Math.min(parent ? parent.height - 40 : 700, 760)

    // The dialog modes of the processing settings.
    readonly property int modeNew: ProcessingSettings.NEW
    readonly property int modeEdit: ProcessingSettings.EDIT
    // The workflows and weather conditions as the controller takes them.
    readonly property int workflowFast: ProcessingSettings.FAST
    readonly property int workflowAccurate: ProcessingSettings.ACCURATE
    readonly property int weatherUnset: ProcessingSettings.UNSET
    readonly property int weatherOvercast: ProcessingSettings.OVERCAST
    readonly property int weatherSunny: ProcessingSettings.SUNNY

    readonly property var processingService: AppManager.currentProject && AppManager.currentProject.customProperties
                                             && AppManager.currentProject.customProperties.processing
                                             ? AppManager.currentProject.customProperties.processing : null
    readonly property var scanImagesBackend: processingService ? processingService.scanImagesBackend : null
    readonly property int mode: AppManager.overlayController && AppManager.overlayController.dialogProperties
                                && AppManager.overlayController.dialogProperties.ProcessingSettingsMode !== undefined
                                ? AppManager.overlayController.dialogProperties.ProcessingSettingsMode : modeNew
    readonly property var product: AppManager.product

    function focusApply() { buttons.selectButton(KwfDialogButtonRow.Button.RIGHT) }
    function productUrl(name) { return product && product[name] !== undefined ? String(product[name]) : "" }
    function apply() { controller.saveProcessingOptions(true) }
    function cancelDialog() {
        if (mode === modeNew)
            controller.saveProcessingOptions(false)
        root.close()
    }

    onVisibleChanged: if (visible) focusApply()
    // The apply button takes the keys back when a notification (the weather warning) closes.
    Connections {
        target: AppManager.notificationWindowBackend ? AppManager.notificationWindowBackend : null
        function onVisibleChanged() {
            if (root.visible && !AppManager.notificationWindowBackend.visible)
                root.focusApply()
        }
    }

    ProcessingOptionsController {
        id: controller
        objectName: "processingOptionsController"
        scanImagesBackend: root.scanImagesBackend
        onProcessingOptionsSaved: root.close()
    }

    contentItem: ColumnLayout {
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            KwfColorizedAlphaImage {
                source: "qrc:/images/settings.svg"
                sourceSize: Qt.size(20, 20)
                color: Theme.foregroundColor
            }
            KwfText {
                Layout.fillWidth: true
                text: qsTr("Processing options")
                font: Theme.bold16
                color: Theme.foregroundColor
            }
            KwfText {
                text: "<a href=\"" + root.productUrl("processingSettingsKnowledgeBaseUrl") + "\">" + LinkTexts.learnMore() + "</a>"
                textFormat: Text.RichText
                font: Theme.normal12
                onLinkActivated: function(link) { Qt.openUrlExternally(link) }
            }
        }

        ScrollView {
            id: scroll
            objectName: "processingOptionsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth

            ColumnLayout {
                objectName: "processingOptionsContent"
                // The vertical scroll bar lies over the content: the switches at the right end stay
                // clear of it.
                width: scroll.availableWidth - (scroll.ScrollBar.vertical.visible ? scroll.ScrollBar.vertical.width + 4 : 0)
                spacing: 14

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 80
                    ButtonGroup { id: workflows }
                    ColumnLayout {
                        Layout.preferredWidth: (parent.width - 80) / 2
                        Layout.alignment: Qt.AlignTop
                        RadioButtonWithExplanation {
                            id: fastButton
                            objectName: "fastProcessingButton"
                            Layout.fillWidth: true
                            text: qsTr("Fast processing")
                            checked: controller.workFlowType === root.workflowFast
                            ButtonGroup.group: workflows
                            explanationText: "<i>" + qsTr("Rapid results. Good orthomosaic and coarse height model.") + "</i><br>"
                                             + setBold(qsTr("Ideal for:")) + spaceTr()
                                             + qsTr("In field results for scouting & variable rate applications")
                            onClicked: controller.workFlowType = root.workflowFast
                        }
                        NotificationBox {
                            Layout.fillWidth: true
                            Layout.leftMargin: 28
                            Layout.rightMargin: -80
                            visible: root.scanImagesBackend !== null && root.scanImagesBackend.unsuportedCamerasDetected
                            type: NotificationBox.Type.WARNING
                            hasRoundCorners: true
                            textFont: Theme.normal12
                            learnMoreLink: root.productUrl("cameraNotOfficiallySuportedLearnMoreUrl")
                            text: qsTr("The \"fast\" processing option is not officially supported for this camera. Location errors are possible. Use \"accurate\" if possible.")
                        }
                    }
                    RadioButtonWithExplanation {
                        id: accurateButton
                        objectName: "accurateProcessingButton"
                        Layout.preferredWidth: (parent.width - 80) / 2
                        Layout.alignment: Qt.AlignTop
                        text: qsTr("Accurate processing")
                        checked: controller.workFlowType === root.workflowAccurate
                        ButtonGroup.group: workflows
                        explanationText: "<i>" + qsTr("Accurate orthomosaic & detailed height model.") + "</i><br>"
                                         + setBold(qsTr("Ideal for:")) + spaceTr()
                                         + qsTr("Measurements, trial plots, spot applications, elevation analysis")
                        onClicked: controller.workFlowType = root.workflowAccurate
                    }
                }

                Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.backgroundDarkColor }

                // The weather row: its information button tells why the weather matters, the two
                // radio buttons at its right end choose it.
                KwfSidebarMenuItemInformative {
                    objectName: "weatherRow"
                    Layout.fillWidth: true
                    enabled: controller.enableWeatherButtons
                    leftText: qsTr("Weather conditions during capture")
                    leftTextFont: Theme.normal13
                    toolTipText: qsTr("For more accurate radiometric correction, the weather condition during the flight should be specified.")
                                 + "\n" + qsTr("If weather conditions are unknown, leave unselected.")
                    rightIconVisible: true
                    rightIconComponent: Row {
                        spacing: 12
                        KwfRadioButton {
                            objectName: "overcastButton"
                            autoExclusive: false
                            text: qsTr("Overcast")
                            font: Theme.bold10
                            checked: controller.weatherCondition === root.weatherOvercast
                            onClicked: controller.weatherCondition = checked ? root.weatherOvercast : root.weatherUnset
                        }
                        KwfRadioButton {
                            objectName: "clearSkyButton"
                            autoExclusive: false
                            text: qsTr("Clear sky")
                            font: Theme.bold10
                            checked: controller.weatherCondition === root.weatherSunny
                            onClicked: controller.weatherCondition = checked ? root.weatherSunny : root.weatherUnset
                        }
                    }
                }

                Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.backgroundDarkColor }

                ProcessingOptionsItemSection {
                    objectName: "resolutionSection"
                    Layout.fillWidth: true
                    title: qsTr("Resolution")
                    iconSource: "qrc:/images/image_size.svg"
                    iconSize: Qt.size(22, 22)
                    ResolutionSettings {
                        Layout.fillWidth: true
                        Layout.leftMargin: 36
                        Layout.rightMargin: 36
                        controller: controller
                    }
                }

                Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.backgroundDarkColor }

                ProcessingOptionsItemSection {
                    objectName: "advancedSettings"
                    Layout.fillWidth: true
                    title: qsTr("Advanced settings")
                    collapsible: true
                    collapsed: true // collapsed when created

                    ProcessingOptionsAdvancedItem {
                        objectName: "fullBlendingItem"
                        Layout.fillWidth: true
                        title: qsTr("Full blending")
                        descriptionText: "<i>" + qsTr("Slightly slower, but can improve color transitions and reduce \"honeycomb\" artifacts in some exceptional cases.")
                                         + "</i><br><br><i>" + qsTr("See example on the right.") + "</i>"
                        imageSource: "qrc:/images/processing_option_full_blending.png"
                        isChecked: controller.enableFullBlending
                        onClicked: controller.enableFullBlending = !controller.enableFullBlending
                    }
                    Rectangle {
                        Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.backgroundDarkColor
                        visible: rigItem.visible
                    }
                    ProcessingOptionsAdvancedItem {
                        id: rigItem
                        objectName: "rigRelativeItem"
                        Layout.fillWidth: true
                        visible: controller.workFlowType === root.workflowFast
                        enabled: controller.enableRigRelativesSwitch
                        title: qsTr("Rig relative calibration")
                        descriptionText: "<i>" + qsTr("Slightly slower, but can reduce \"rainbow\" artifacts caused by misaligned color bands.")
                                         + "</i><br><br><i>" + qsTr("See example on the right.") + "</i>"
                        imageSource: "qrc:/images/processing_option_rig_relative_calibration.png"
                        isChecked: controller.enableRigRelative
                        onClicked: controller.enableRigRelative = !controller.enableRigRelative
                    }
                    KwfSidebarMenuSwitch {
                        objectName: "radiometrySwitch"
                        Layout.fillWidth: true
                        enabled: controller.enableRadiometrySwitch
                        leftText: qsTr("Radiometric correction")
                        leftTextFont: Theme.normal13
                        isChecked: controller.enableRadiometry
                        onClicked: controller.enableRadiometry = !controller.enableRadiometry
                    }
                    KwfSidebarMenuSwitchInformative {
                        objectName: "gpuSwitch"
                        Layout.fillWidth: true
                        enabled: controller.enableGPUSwitch
                        leftText: qsTr("GPU acceleration")
                        leftTextFont: Theme.normal13
                        toolTipText: qsTr("GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.")
                        isChecked: controller.enableGPU
                        onClicked: controller.enableGPU = !controller.enableGPU
                    }
                }
            }
        }

        KwfDialogButtonRow {
            id: buttons
            Layout.fillWidth: true
            leftButton.objectName: "processingCancelButton"
            leftButton.text: ButtonTexts.cancel()
            leftButton.enabled: rightButton.enabled
            rightButton.objectName: "processingApplyButton"
            rightButton.text: qsTr("Apply")
            rightButton.enabled: root.scanImagesBackend !== null
            onLeftButtonClicked: root.cancelDialog()
            onRightButtonClicked: root.apply()
            onEscapePressed: root.cancelDialog()
        }
    }

    // The window's Escape acts as Cancel.
    function handleEscape() { cancelDialog() }
}
