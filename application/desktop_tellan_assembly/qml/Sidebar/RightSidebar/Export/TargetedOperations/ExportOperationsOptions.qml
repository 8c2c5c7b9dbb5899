import QtQuick
import Theme
import KwfWidgets
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import ".."
import "../../../../Workspace/Sidebar"
import com.kwarel.CommonUI
import "ExportOperationsChoices.js" as Choices

// Export operations (prescriptions) in two steps: the operation layer, the machine or drone family
// and its file format, with the warnings the controller derives from them; then the option of the
// chosen writer (zero-rate zone, holes, cell size, or the drone's flight height and spray width,
// which the export writes into the mission). The disclaimer is asked first unless switched off
// or already accepted since the program started; the page opens on the target and format chosen
// last. Export asks for the folder.
ProjectViewSidebarContent {
    id: root
    objectName: "exportOperationsPage"

    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4
    readonly property alias controller: controller
    readonly property var project: AppManager.currentProject
    readonly property var service: project && project.customProperties ? project.customProperties.tOperationService : null
    readonly property bool onFirstStep: controller.state === TOpsEnums.ExportPageState.LAYER_SELECTION
    readonly property bool onFlightStep: controller.state === TOpsEnums.ExportPageState.FLIGHT_PARAMS
    // The operation layer whose flight parameters the flight step edits (read again on each step).
    readonly property var flightLayer: onFlightStep ? controller.selectedLayer : null
    readonly property var measurement: AppManager.measurementSystemHelper
    readonly property string disclaimerPath: "qrc:/Sidebar/RightSidebar/Export/TargetedOperations/DisclaimerDialog.qml"
    // Nothing is exported before the disclaimer is accepted (or switched off for good).
    property bool disclaimerAccepted: Choices.disclaimerAccepted
    readonly property bool exportAllowed: disclaimerAccepted || controller.disclaimerDialogDisabled

    // The targets in the order the panel lists them, each with its format choices (the first is
    // preselected; none when the target has one format only).
    readonly property var targets: [
        { name: "XAG", text: qsTr("XAG"), value: TOpsEnums.ExportTarget.XAG, formats: [
            { text: qsTr("XAG boundary mission"), value: TOpsEnums.ExportFormat.KML },
            { text: qsTr("XAG VRA mission"), value: TOpsEnums.ExportFormat.JSON }] },
        { name: "DJI", text: qsTr("DJI Agras (T-series)"), value: TOpsEnums.ExportTarget.DJI_T_SERIES, formats: [
            { text: qsTr("DJI Agras boundary mission"), value: TOpsEnums.ExportFormat.SHAPEFILE },
            { text: qsTr("DJI Agras VRA mission"), value: TOpsEnums.ExportFormat.GEOTIFF }] },
        { name: "TopXGun", text: qsTr("TopXGun"), value: TOpsEnums.ExportTarget.TOPXGUN, formats: [
            { text: qsTr("TopXGun boundary mission"), value: TOpsEnums.ExportFormat.SHAPEFILE },
            { text: qsTr("TopXGun VRA mission"), value: TOpsEnums.ExportFormat.GEOTIFF }] },
        { name: "Talos", text: qsTr("Talos drones"), value: TOpsEnums.ExportTarget.TALOS, formats: [
            { text: qsTr("Talos boundary mission"), value: TOpsEnums.ExportFormat.SHAPEFILE },
            { text: qsTr("Talos VRA mission"), value: TOpsEnums.ExportFormat.GEOTIFF }] },
        { name: "Amazone", text: qsTr("AMAZONE"), value: TOpsEnums.ExportTarget.AMAZONE, formats: [
            { text: qsTr("AmaTron 4 Spot-Spraying"), value: TOpsEnums.ExportFormat.SHAPEFILE },
            { text: qsTr("ISOXML"), value: TOpsEnums.ExportFormat.ISOXML }] },
        { name: "Hardi", text: qsTr("HARDI"), value: TOpsEnums.ExportTarget.HARDI, formats: [
            { text: qsTr("GeoSelect"), value: TOpsEnums.ExportFormat.SHAPEFILE },
            { text: qsTr("ISOXML"), value: TOpsEnums.ExportFormat.ISOXML }] },
        { name: "Agrifac", text: qsTr("Agrifac"), value: TOpsEnums.ExportTarget.AGRIFAC, formats: [] },
        { name: "Hylio", text: qsTr("Hylio"), value: TOpsEnums.ExportTarget.HYLIO, formats: [
            { text: qsTr("AgroSol GCS boundary mission"), value: TOpsEnums.ExportFormat.SHAPEFILE }] },
        { name: "Horsch", text: qsTr("HORSCH"), value: TOpsEnums.ExportTarget.HORSCH, formats: [
            { text: qsTr("eosT10Pro Spot-Spraying"), value: TOpsEnums.ExportFormat.SHAPEFILE },
            { text: qsTr("eosT10Pro VRA-ISOXML"), value: TOpsEnums.ExportFormat.ISOXML }] },
        { name: "EAVision", text: qsTr("EAVision"), value: TOpsEnums.ExportTarget.EAVISION, formats: [
            { text: qsTr("EAVision boundary mission"), value: TOpsEnums.ExportFormat.KML },
            { text: qsTr("EAVision VRA mission"), value: TOpsEnums.ExportFormat.JSON }] },
        { name: "Abz", text: qsTr("ABZ Innovation (L & S series)"), value: TOpsEnums.ExportTarget.ABZ_INNOVATION, formats: [] },
        { name: "JohnDeere", text: qsTr("John Deere"), value: TOpsEnums.ExportTarget.JOHNDEERE, formats: [] },
        { name: "Generic", text: qsTr("Generic tractor/sprayer"), value: TOpsEnums.ExportTarget.GENERIC, formats: [
            { text: qsTr("Shapefile"), value: TOpsEnums.ExportFormat.SHAPEFILE },
            { text: qsTr("GeoTIFF"), value: TOpsEnums.ExportFormat.GEOTIFF },
            { text: qsTr("ISOXML"), value: TOpsEnums.ExportFormat.ISOXML }] }
    ]
    readonly property int targetIndex: {
        for (let i = 0; i < targets.length; ++i)
            if (targets[i].value === controller.exportTarget)
                return i
        return 0
    }
    readonly property var formats: targets[targetIndex].formats

    function isTarget(target) { return controller.exportTarget === target }
    function isVraMission() {
        return (isTarget(TOpsEnums.ExportTarget.XAG) || isTarget(TOpsEnums.ExportTarget.EAVISION))
               && controller.exportFormat === TOpsEnums.ExportFormat.JSON
    }
    function lengthText(meters) { return measurement ? measurement.lengthToString(meters, 2) : String(meters) }
    function areaText(squareMeters) { return measurement ? measurement.areaToString(squareMeters, 2) : String(squareMeters) }
    function clamp(value, low, high) { return Math.min(high, Math.max(low, value)) }
    // The disclaimer's answer: accepted lets the page export, declined goes back to the menu.
    function disclaimerAnswered(accepted) {
        root.disclaimerAccepted = accepted
        Choices.disclaimerAccepted = accepted
        if (!accepted && sidebarController)
            sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU)
    }
    // The layer's flight parameters kept within the limits the drones accept.
    function clampFlightParameters() {
        const layer = controller.selectedLayer
        if (!layer)
            return
        layer.flightHeight = clamp(layer.flightHeight, controller.minFlightHeight, controller.maxFlightHeight)
        layer.sprayWidth = clamp(layer.sprayWidth, controller.minSprayWidth, controller.maxSprayWidth)
    }
    function chooseTarget(index) {
        controller.exportTarget = targets[index].value
        if (targets[index].formats.length > 0)
            controller.exportFormat = targets[index].formats[0].value
        Choices.remember(controller.exportTarget, controller.exportFormat)
    }
    function chooseFormat(index) {
        controller.exportFormat = formats[index].value
        Choices.remember(controller.exportTarget, controller.exportFormat)
    }
    // The page that follows the first for the chosen target and format.
    function nextState() {
        const t = controller.exportTarget
        if (controller.exportFormat === TOpsEnums.ExportFormat.ISOXML)
            return TOpsEnums.ExportPageState.ISOXML_SETUP
        if (t === TOpsEnums.ExportTarget.DJI_T_SERIES || t === TOpsEnums.ExportTarget.TOPXGUN || t === TOpsEnums.ExportTarget.TALOS)
            return TOpsEnums.ExportPageState.FLIGHT_PARAMS
        if (t === TOpsEnums.ExportTarget.XAG || t === TOpsEnums.ExportTarget.EAVISION)
            return TOpsEnums.ExportPageState.XAG_HOLE_SETUP
        if (t === TOpsEnums.ExportTarget.ABZ_INNOVATION)
            return TOpsEnums.ExportPageState.PRESCRIPTION_RATE_ABZ
        if (t === TOpsEnums.ExportTarget.GENERIC && controller.exportFormat === TOpsEnums.ExportFormat.SHAPEFILE)
            return TOpsEnums.ExportPageState.ZERO_RATE_SETUP
        return TOpsEnums.ExportPageState.PRESCRIPTION_RATE
    }

    // Each visit of the flight step shows the selected layer's values.
    onFlightLayerChanged: {
        if (!flightLayer)
            return
        flightHeightField.value = clamp(flightLayer.flightHeight, controller.minFlightHeight, controller.maxFlightHeight)
        sprayWidthField.value = clamp(flightLayer.sprayWidth, controller.minSprayWidth, controller.maxSprayWidth)
    }
    Component.onCompleted: {
        for (let i = 0; i < targets.length; ++i)
            if (targets[i].value === Choices.target) {
                controller.exportTarget = Choices.target
                if (targets[i].formats.some(function(f) { return f.value === Choices.format }))
                    controller.exportFormat = Choices.format
            }
        if (!controller.disclaimerDialogDisabled && !root.disclaimerAccepted && AppManager.overlayController)
            AppManager.overlayController.showDialog(ApplicationEnum.OverlayControllerDialog.EXPORT_TOPS_DISCLAIMER, { page: root })
    }
    Component.onDestruction: {
        if (AppManager.overlayController && AppManager.overlayController.dialogPath === root.disclaimerPath)
            AppManager.overlayController.showDialog(ApplicationEnum.OverlayControllerDialog.NONE, {})
    }

    headerTitle: qsTr("Export operations")
    isSubLevel: true
    headerBack: function() {
        if (!root.onFirstStep)
            controller.state = TOpsEnums.ExportPageState.LAYER_SELECTION
        else if (sidebarController)
            sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU)
    }

    ExportOperationController {
        id: controller
        objectName: "exportOperationController"
        backend: root.service ? root.service.backend : null
    }

    Column {
        width: parent.width
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 12

        // The first step: layer, target and format.
        Column {
            objectName: "exportOperationsLayerStep"
            visible: root.onFirstStep
            spacing: 4
            KwfText {
                text: qsTr("Operation layer")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            KwfText {
                objectName: "exportOperationsEmpty"
                width: root.contentWidth
                visible: layerBox.count === 0
                wrapMode: Text.WordWrap
                text: qsTr("This project has no operation layers: create one in the operations tool first.")
                font: Theme.light12
                color: Theme.inactiveColor
            }
            KwfComboBox {
                id: layerBox
                objectName: "exportOperationsLayerBox"
                width: root.contentWidth
                visible: count > 0
                model: controller.layersToExportModel
                textRole: "displayName"
                currentIndexBinding: controller.layersToExportModel ? controller.layersToExportModel.selectedIndex : -1
                onActivated: function(index) { controller.layersToExportModel.selectedIndex = index }
            }
            KwfText {
                text: qsTr("Export for")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            KwfComboBox {
                objectName: "exportOperationsTargetBox"
                width: root.contentWidth
                textRole: "text"
                model: root.targets
                currentIndexBinding: root.targetIndex
                onActivated: function(index) { root.chooseTarget(index) }
            }
            KwfText {
                visible: controller.isFormatSelectorVisible && root.formats.length > 0
                text: qsTr("File format")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            KwfComboBox {
                objectName: "exportOperationsFormatBox"
                width: root.contentWidth
                visible: controller.isFormatSelectorVisible && root.formats.length > 0
                textRole: "text"
                model: root.formats
                currentIndexBinding: {
                    for (let i = 0; i < root.formats.length; ++i)
                        if (root.formats[i].value === controller.exportFormat)
                            return i
                    return 0
                }
                onActivated: function(index) { root.chooseFormat(index) }
            }
            KwfLink {
                objectName: "exportOperationsLearnMore"
                visible: controller.learnMoreLinkVisible && controller.learnMoreLink.toString().startsWith("https://")
                text: LinkTexts.learnMore()
                link: visible ? controller.learnMoreLink : ""
            }
        }

        // The warnings of the current choice.
        Column {
            objectName: "exportOperationsWarnings"
            spacing: 4
            Repeater {
                model: [
                    { shown: controller.shapefileExportDisabled,
                      text: qsTr("Shapefile export can not be used with this distribution of rates") },
                    { shown: controller.isAppliedAreaEmpty && root.onFirstStep && layerBox.count > 0,
                      text: qsTr("There are no rates assigned to any cell") },
                    { shown: controller.numberOfPointsExceeded,
                      text: qsTr("This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.") },
                    { shown: root.isTarget(TOpsEnums.ExportTarget.XAG) && root.isVraMission() && controller.xagTooManyRates,
                      text: qsTr("This export format supports a maximum of 3 rates.") },
                    { shown: root.isVraMission() && controller.xagNotSupportedUnit,
                      text: qsTr("This export format supports only the following rate units: %1 and %2.").arg(qsTr("volume")).arg(qsTr("weight")) },
                    { shown: root.isTarget(TOpsEnums.ExportTarget.XAG) && root.isVraMission() && controller.xagAreaTooBig,
                      text: qsTr("This export format only supports areas up to %1. The current area is %2.")
                            .arg(root.areaText(controller.xagAreaLimit)).arg(root.areaText(controller.boundariesArea)) },
                    { shown: root.isTarget(TOpsEnums.ExportTarget.EAVISION) && root.isVraMission() && controller.eavisionAreaTooBig,
                      text: qsTr("This export format only supports areas up to %1. The current area is %2.")
                            .arg(root.areaText(controller.eavisionAreaLimit)).arg(root.areaText(controller.boundariesArea)) },
                    { shown: root.isTarget(TOpsEnums.ExportTarget.EAVISION) && !controller.eavisionValidExportName,
                      text: qsTr("Invalid characters in operation name, %1 not permitted. Please rename and try again.").arg(controller.eavisionInvalidChars) },
                    { shown: root.isTarget(TOpsEnums.ExportTarget.HYLIO) && controller.hylioTooManyRates,
                      text: qsTr("This export format supports only one rate.") },
                    { shown: (root.isTarget(TOpsEnums.ExportTarget.XAG) || root.isTarget(TOpsEnums.ExportTarget.TOPXGUN)
                              || root.isTarget(TOpsEnums.ExportTarget.EAVISION)) && controller.isMultipolygonBoundary,
                      text: qsTr("%1 missions do not support multiple boundaries or MultiPolygon boundaries.").arg(root.targets[root.targetIndex].text) },
                    { shown: controller.cellSizeTooSmall,
                      text: qsTr("This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.")
                            .arg(root.lengthText(controller.amazoneSpotSprayingMinCellSizeInMeters)) },
                    { shown: controller.cellSizeTooLarge,
                      text: qsTr("This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.")
                            .arg(root.lengthText(controller.amazoneSpotSprayingMaxCellSizeInMeters)) }
                ]
                delegate: KwfText {
                    required property var modelData
                    objectName: "exportOperationsWarning"
                    width: root.contentWidth
                    visible: modelData.shown
                    wrapMode: Text.WordWrap
                    text: modelData.text
                    font: Theme.light12
                    color: Theme.warningColor
                }
            }
        }

        // The second step: the option of the chosen writer.
        Column {
            objectName: "exportOperationsOptionsStep"
            visible: !root.onFirstStep
            spacing: 4
            KwfCheckBox {
                objectName: "exportOperationsZeroRate"
                width: root.contentWidth
                visible: controller.state === TOpsEnums.ExportPageState.ZERO_RATE_SETUP
                text: qsTr("Add a zero-rate zone")
                checked: controller.addZeroRateZone
                onToggled: controller.addZeroRateZone = checked
            }
            Repeater {
                model: controller.state === TOpsEnums.ExportPageState.XAG_HOLE_SETUP ? [
                    { name: "Obstacles", text: qsTr("Holes as obstacles"), value: TOpsEnums.HoleExportMode.OBSTACLES },
                    { name: "NoSpray", text: qsTr("Holes as no-spray areas"), value: TOpsEnums.HoleExportMode.NO_SPRAY_AREA }
                ] : []
                delegate: KwfRadioButton {
                    required property var modelData
                    objectName: "exportOperationsHoles" + modelData.name
                    text: modelData.text
                    checked: controller.holeExportMode === modelData.value
                    onClicked: controller.holeExportMode = modelData.value
                }
            }
            Column {
                visible: controller.state === TOpsEnums.ExportPageState.ISOXML_SETUP
                         || controller.state === TOpsEnums.ExportPageState.PRESCRIPTION_RATE
                         || controller.state === TOpsEnums.ExportPageState.PRESCRIPTION_RATE_ABZ
                spacing: 4
                KwfText {
                    text: qsTr("Cell size (m)")
                    font: Theme.bold13
                    color: Theme.foregroundColor
                }
                KwfTextField {
                    // An ISOXML grid takes cells from half the operation's cell size up to the
                    // format's largest; a size outside is brought to the nearer end.
                    readonly property bool bounded: controller.state === TOpsEnums.ExportPageState.ISOXML_SETUP
                                                    && controller.isoxmlMinCellSize > 0
                    objectName: "exportOperationsCellSize"
                    width: root.contentWidth
                    validator: DoubleValidator { bottom: 0 }
                    textBinding: controller.cellSize > 0 ? Number(controller.cellSize).toLocaleString(Qt.locale(), "f", 2) : ""
                    onEnterPressedOrFocusLost: {
                        let size = NaN
                        try { size = Number.fromLocaleString(Qt.locale(), text) } catch (error) {}
                        if (isNaN(size) || size <= 0) {
                            text = textBinding
                            return
                        }
                        if (bounded)
                            size = Math.min(controller.isoxmlMaxCellSize, Math.max(controller.isoxmlMinCellSize, size))
                        controller.cellSize = size
                        text = textBinding
                    }
                }
            }
            Column {
                objectName: "exportOperationsFlightParameters"
                visible: root.onFlightStep && root.flightLayer !== null
                width: root.contentWidth
                spacing: 4
                KwfSliderWithTextField {
                    id: flightHeightField
                    objectName: "exportOperationsFlightHeight"
                    width: parent.width
                    titleText: qsTr("Flight height")
                    titleUnit: qsTr("m")
                    decimalDigitsValue: 1
                    bottomValue: controller.minFlightHeight
                    topValue: controller.maxFlightHeight
                    onValueChanged: if (root.flightLayer && root.flightLayer.flightHeight !== value) root.flightLayer.flightHeight = value
                }
                KwfSliderWithTextField {
                    id: sprayWidthField
                    objectName: "exportOperationsSprayWidth"
                    width: parent.width
                    titleText: qsTr("Spray width")
                    titleUnit: qsTr("m")
                    decimalDigitsValue: 1
                    bottomValue: controller.minSprayWidth
                    topValue: controller.maxSprayWidth
                    onValueChanged: if (root.flightLayer && root.flightLayer.sprayWidth !== value) root.flightLayer.sprayWidth = value
                }
                KwfText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTr("The mission flies at this height and sprays lanes of this width.")
                    font: Theme.light12
                    color: Theme.inactiveColor
                }
            }
        }

        KwfButtonWithText {
            objectName: "exportOperationsContinue"
            width: root.contentWidth
            visible: root.onFirstStep && controller.isContinueButtonVisible
            enabled: root.exportAllowed && controller.isContinueButtonEnabled && layerBox.count > 0
            text: ButtonTexts.continueStr()
            onClicked: {
                if (controller.cellSize <= 0)
                    controller.cellSize = controller.defaultCellSize
                const next = root.nextState()
                if (next === TOpsEnums.ExportPageState.FLIGHT_PARAMS)
                    root.clampFlightParameters()
                controller.state = next
            }
        }
        KwfButtonWithText {
            objectName: "exportOperationsStart"
            width: root.contentWidth
            visible: !root.onFirstStep || controller.isExportButtonVisible
            enabled: root.exportAllowed && layerBox.count > 0 && (!root.onFirstStep || controller.isExportButtonEnabled)
            text: qsTr("Export")
            onClicked: folderDialog.open()
        }
    }

    ExportFolderDialog {
        id: folderDialog
        onChosen: function(folder) { controller.exportOperation(folder) }
    }
}
