import QtQuick
import Theme
import KwfWidgets
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import ".."
import "../../../../Workspace/Sidebar"

// Export operations (prescriptions) in two steps: the operation layer, the machine or drone family
// and its file format, with the warnings the controller derives from them; then the option of the
// chosen writer (zero-rate zone, holes, cell size or the flight limits). Export asks for the folder.
ProjectViewSidebarContent {
    id: root
    objectName: "exportOperationsPage"

    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4
    readonly property alias controller: controller
    readonly property var project: AppManager.currentProject
    readonly property var service: project && project.customProperties ? project.customProperties.tOperationService : null
    readonly property bool onFirstStep: controller.state === TOpsEnums.ExportPageState.LAYER_SELECTION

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
    function chooseTarget(index) {
        controller.exportTarget = targets[index].value
        if (targets[index].formats.length > 0)
            controller.exportFormat = targets[index].formats[0].value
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
                onActivated: function(index) { controller.exportFormat = root.formats[index].value }
            }
            KwfLink {
                objectName: "exportOperationsLearnMore"
                visible: controller.learnMoreLinkVisible && controller.learnMoreLink.toString().startsWith("https://")
                text: qsTr("Learn more")
                link: visible ? controller.learnMoreLink : ""
            }
        }

        // The warnings of the current choice.
        Column {
            objectName: "exportOperationsWarnings"
            spacing: 4
            Repeater {
                model: [
                    { shown: controller.shapefileExportDisabled, text: qsTr("This layer's zones cannot be written as a boundary mission.") },
                    { shown: controller.isAppliedAreaEmpty && root.onFirstStep && layerBox.count > 0, text: qsTr("No zone of this layer is applied.") },
                    { shown: controller.numberOfPointsExceeded, text: qsTr("The prescription has more points than the machine accepts.") },
                    { shown: root.isTarget(TOpsEnums.ExportTarget.XAG) && controller.xagTooManyRates, text: qsTr("XAG missions take at most 5 different rates.") },
                    { shown: root.isTarget(TOpsEnums.ExportTarget.XAG) && controller.xagNotSupportedUnit, text: qsTr("XAG missions do not take rates in pieces.") },
                    { shown: root.isTarget(TOpsEnums.ExportTarget.XAG) && controller.xagAreaTooBig, text: qsTr("The field is too large for an XAG mission.") },
                    { shown: root.isTarget(TOpsEnums.ExportTarget.EAVISION) && controller.eavisionAreaTooBig, text: qsTr("The field is too large for an EAVision mission.") },
                    { shown: root.isTarget(TOpsEnums.ExportTarget.EAVISION) && !controller.eavisionValidExportName,
                      text: qsTr("EAVision refuses these characters in the layer's name: %1").arg(controller.eavisionInvalidChars) },
                    { shown: root.isTarget(TOpsEnums.ExportTarget.HYLIO) && controller.hylioTooManyRates, text: qsTr("Hylio missions take fewer rates.") },
                    { shown: root.isTarget(TOpsEnums.ExportTarget.XAG) && controller.isMultipolygonBoundary,
                      text: qsTr("XAG missions take one field boundary only.") },
                    { shown: controller.cellSizeTooSmall, text: qsTr("The cell size is too small.") },
                    { shown: controller.cellSizeTooLarge, text: qsTr("The cell size is too large.") }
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
                    objectName: "exportOperationsCellSize"
                    width: root.contentWidth
                    validator: DoubleValidator { bottom: 0 }
                    textBinding: controller.cellSize > 0 ? Number(controller.cellSize).toLocaleString(Qt.locale(), "f", 2) : ""
                    onEnterPressedOrFocusLost: {
                        const size = Number.fromLocaleString(Qt.locale(), text)
                        if (!isNaN(size))
                            controller.cellSize = size
                    }
                }
            }
            KwfText {
                objectName: "exportOperationsFlightLimits"
                visible: controller.state === TOpsEnums.ExportPageState.FLIGHT_PARAMS
                width: root.contentWidth
                wrapMode: Text.WordWrap
                text: qsTr("Flight height %1 to %2 m, spray width %3 to %4 m: set them in the drone's ground station.")
                      .arg(controller.minFlightHeight).arg(controller.maxFlightHeight)
                      .arg(controller.minSprayWidth).arg(controller.maxSprayWidth)
                font: Theme.light12
                color: Theme.foregroundColor
            }
        }

        KwfButtonWithText {
            objectName: "exportOperationsContinue"
            width: root.contentWidth
            visible: root.onFirstStep && controller.isContinueButtonVisible
            enabled: controller.isContinueButtonEnabled && layerBox.count > 0
            text: qsTr("Continue")
            onClicked: {
                if (controller.cellSize <= 0)
                    controller.cellSize = controller.defaultCellSize
                controller.state = root.nextState()
            }
        }
        KwfButtonWithText {
            objectName: "exportOperationsStart"
            width: root.contentWidth
            visible: !root.onFirstStep || controller.isExportButtonVisible
            enabled: layerBox.count > 0 && (!root.onFirstStep || controller.isExportButtonEnabled)
            text: qsTr("Export")
            onClicked: folderDialog.open()
        }
    }

    ExportFolderDialog {
        id: folderDialog
        onChosen: function(folder) { controller.exportOperation(folder) }
    }
}
