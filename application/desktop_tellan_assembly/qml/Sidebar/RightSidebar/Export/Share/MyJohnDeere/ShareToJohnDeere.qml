import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../../../../../Workspace/Sidebar"
import "../../../../../Components/VadudOravurov"
import com.kwarel.CommonUI

// Upload to John Deere: sign-in, then organisation, client, farm and field, then a map layer, a
// prescription or a boundary. One connection controller and one page controller per opening;
// the page controller decides which page shows and whether its button may be used.
ProjectViewSidebarContent {
    id: root
    objectName: "shareToJohnDeerePage"

    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4
    readonly property var project: AppManager ? AppManager.currentProject : null
    readonly property var layersModel: project ? project.layersModel : null
    readonly property var tOpsService: project && project.customProperties ? project.customProperties.tOperationService : null
    property alias controller: mjd
    property alias pages: pageController

    headerTitle: qsTr("Upload to John Deere")
    isSubLevel: true
    headerBack: function() {
        switch (pageController.pageState) {
        case MJDEnums.SidebarPageState.LAYER_SELECTION:
        case MJDEnums.SidebarPageState.OPERATION_SELECTION:
        case MJDEnums.SidebarPageState.BOUNDARY_SELECTION:
            pageController.pageState = MJDEnums.SidebarPageState.TARGET_SELECTION
            break
        case MJDEnums.SidebarPageState.LAYER_INFORMATION:
            pageController.pageState = MJDEnums.SidebarPageState.LAYER_SELECTION
            break
        case MJDEnums.SidebarPageState.PRESCRIPTION_RATES_SETUP:
            if (tOpsService && tOpsService.backend)
                tOpsService.backend.cancelEditing()
            pageController.pageState = MJDEnums.SidebarPageState.OPERATION_SELECTION
            break
        default:
            if (sidebarController)
                sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.SHARE_MENU)
        }
    }

    MyJohnDeereController {
        id: mjd
        objectName: "mjdController"
    }
    SidebarPageController {
        id: pageController
        objectName: "mjdPageController"
        mjdController: mjd
    }

    function hasImageLayerType(type) { return layersModel ? layersModel.containsImageLayerType(type) : false }

    Column {
        width: parent.width
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 10

        Text {
            objectName: "mjdUploadTarget"
            width: root.contentWidth
            visible: pageController.pageState > MJDEnums.SidebarPageState.TARGET_SELECTION
            wrapMode: Text.WrapAnywhere
            // Read again on every page change: the target is fixed while the later pages show.
            text: pageController.pageState > MJDEnums.SidebarPageState.TARGET_SELECTION
                  ? qsTr("Upload to") + "\n" + mjd.uploadTargetAsString() : ""
            font: Theme.light12
            color: Theme.foregroundColor
        }

        Loader {
            id: pageLoader
            objectName: "mjdPageLoader"
            width: root.contentWidth
            sourceComponent: {
                switch (pageController.pageState) {
                case MJDEnums.SidebarPageState.LOGIN: return loginPage
                case MJDEnums.SidebarPageState.TARGET_SELECTION: return targetPage
                case MJDEnums.SidebarPageState.LAYER_SELECTION: return layerPage
                case MJDEnums.SidebarPageState.LAYER_INFORMATION: return layerInformationPage
                case MJDEnums.SidebarPageState.OPERATION_SELECTION: return operationPage
                case MJDEnums.SidebarPageState.PRESCRIPTION_RATES_SETUP: return ratesPage
                case MJDEnums.SidebarPageState.BOUNDARY_SELECTION: return boundaryPage
                default: return null
                }
            }
        }

        Button {
            objectName: "mjdDisconnectButton"
            visible: pageController.pageState > MJDEnums.SidebarPageState.LOGIN
            text: qsTr("Disconnect from John Deere")
            onClicked: mjd.logoutJohnDeere()
        }
    }

    component Caption: Text {
        width: root.contentWidth
        wrapMode: Text.WordWrap
        font: Theme.bold13
        color: Theme.foregroundColor
    }
    component Note: Text {
        width: root.contentWidth
        wrapMode: Text.WordWrap
        font: Theme.light12
        color: Theme.inactiveColor
    }
    component ErrorNote: Text {
        width: root.contentWidth
        wrapMode: Text.WordWrap
        font: Theme.light12
        color: "#d32f2f"
    }
    // A combo box over one of the target models: shows "displayName", follows selectedIndex.
    component TargetBox: ComboBox {
        property var target: null
        width: root.contentWidth
        model: target
        textRole: "displayName"
        currentIndex: target ? target.selectedIndex : -1
        onActivated: function(index) { if (target) target.selectedIndex = index }
    }
    component Choice: RadioButton {
        palette.windowText: Theme.foregroundColor
        font: Theme.light12
    }
    component LayerList: ListView {
        width: root.contentWidth
        height: Math.min(contentHeight, 200)
        clip: true
        model: mjd.layers
        currentIndex: mjd.layers ? mjd.layers.selectedIndex : -1
        delegate: ItemDelegate {
            objectName: "mjdLayerRow"
            required property int index
            required property string displayName
            width: ListView.view.width
            text: displayName
            highlighted: ListView.isCurrentItem
            onClicked: mjd.layers.selectedIndex = index
        }
    }

    Component {
        id: loginPage
        Column {
            spacing: 10
            Note {
                text: qsTr("You are not connected yet with the John Deere operation center.")
            }
            ErrorNote {
                visible: !pageController.canGoToNextPage
                text: qsTr("Something went wrong, please contact the support team.")
            }
            Button {
                objectName: "mjdConnectButton"
                text: qsTr("Connect with John Deere")
                enabled: pageController.canGoToNextPage
                onClicked: mjd.authorize()
            }
        }
    }

    Component {
        id: targetPage
        Column {
            id: targets
            spacing: 6
            readonly property bool orgEnabled: mjd.organizations ? mjd.organizations.isSelectedOrgEnabled : false
            readonly property bool hasImage: layersModel ? layersModel.contains(ApplicationEnum.LayerType.IMAGE) : false
            readonly property bool hasOperation: layersModel ? layersModel.contains(ApplicationEnum.LayerType.TARGETED_OPERATION) : false
            readonly property bool hasBoundaries: mjd.boundaries ? mjd.boundaries.boundariesModel.rowCount() > 0 : false
            property int uploadType: hasImage ? MJDEnums.UploadDataType.LAYER
                                              : hasOperation ? MJDEnums.UploadDataType.PRESCRIPTION
                                                             : MJDEnums.UploadDataType.BOUNDARY

            Caption { text: qsTr("Organization") }
            TargetBox {
                objectName: "mjdOrganizationBox"
                target: mjd.organizations
                delegate: ItemDelegate {
                    required property int index
                    required property string displayName
                    required property bool isPartnerOrg
                    width: root.contentWidth
                    text: displayName + (isPartnerOrg ? "  \u21c4" : "")
                }
            }
            Column {
                spacing: 6
                visible: targets.orgEnabled
                Caption { text: qsTr("Client") }
                TargetBox { objectName: "mjdClientBox"; target: mjd.clients }
                Caption { text: qsTr("Farm") }
                TargetBox { objectName: "mjdFarmBox"; target: mjd.farms }
                Caption { text: qsTr("Field") }
                TargetBox { objectName: "mjdFieldBox"; target: mjd.fields }
                Caption { text: qsTr("What do you want to upload?") }
                Repeater {
                    model: [
                        { text: qsTr("Layer"), type: MJDEnums.UploadDataType.LAYER, on: targets.hasImage },
                        { text: qsTr("Prescription map"), type: MJDEnums.UploadDataType.PRESCRIPTION, on: targets.hasOperation },
                        { text: SpatialEntityTexts.boundaries(), type: MJDEnums.UploadDataType.BOUNDARY, on: targets.hasBoundaries }
                    ]
                    delegate: Choice {
                        required property var modelData
                        objectName: "mjdUploadType" + modelData.type
                        text: modelData.text
                        enabled: modelData.on
                        checked: targets.uploadType === modelData.type
                        onClicked: targets.uploadType = modelData.type
                    }
                }
            }
            Column {
                spacing: 6
                visible: !targets.orgEnabled && mjd.organizations !== null
                ErrorNote { text: qsTr("The selected organization is not connected") }
                Button {
                    objectName: "mjdRetryButton"
                    text: ButtonTexts.retry()
                    onClicked: mjd.refreshTargets()
                }
            }
            ErrorNote {
                visible: pageController.hasInvalidPermissions
                text: qsTr("The selected partner organization does not have permission to upload files.")
            }
            Button {
                objectName: "mjdContinueButton"
                text: ButtonTexts.continueStr()
                enabled: pageController.canGoToNextPage
                onClicked: {
                    mjd.setUploadItemByDataType(targets.uploadType)
                    pageController.pageState = targets.uploadType === MJDEnums.UploadDataType.LAYER
                            ? MJDEnums.SidebarPageState.LAYER_SELECTION
                            : targets.uploadType === MJDEnums.UploadDataType.PRESCRIPTION
                              ? MJDEnums.SidebarPageState.OPERATION_SELECTION
                              : MJDEnums.SidebarPageState.BOUNDARY_SELECTION
                }
            }
        }
    }

    Component {
        id: layerPage
        Column {
            id: layerChoice
            spacing: 6
            readonly property var types: [
                { text: LayerTypeTexts.orthomosaic(), type: MJDEnums.UploadLayerType.ORTHOMOSAIC, on: hasImageLayerType(ApplicationEnum.ImageLayerType.ORTHOMOSAIC) },
                { text: qsTr("DSM"), type: MJDEnums.UploadLayerType.DSM, on: hasImageLayerType(ApplicationEnum.ImageLayerType.DSM) },
                { text: LayerTypeTexts.index(), type: MJDEnums.UploadLayerType.INDEX, on: hasImageLayerType(ApplicationEnum.ImageLayerType.INDEX) }
            ]
            property int layerType: types[0].on ? types[0].type : types[1].on ? types[1].type : types[2].type
            Component.onCompleted: mjd.setLayersByLayerType(layerType)

            Caption { text: qsTr("Type of layer to upload") }
            Repeater {
                model: layerChoice.types
                delegate: Choice {
                    required property var modelData
                    objectName: "mjdLayerType" + modelData.type
                    text: modelData.text
                    enabled: modelData.on
                    checked: layerChoice.layerType === modelData.type
                    onClicked: { layerChoice.layerType = modelData.type; mjd.setLayersByLayerType(modelData.type) }
                }
            }
            LayerList { objectName: "mjdLayerList" }
            Note {
                visible: mjd.selectedLayerRatio < 100
                text: qsTr("We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.").arg(mjd.selectedLayerRatio)
            }
            Button {
                objectName: "mjdContinueButton"
                text: ButtonTexts.continueStr()
                enabled: pageController.canGoToNextPage
                onClicked: pageController.pageState = MJDEnums.SidebarPageState.LAYER_INFORMATION
            }
        }
    }

    Component {
        id: layerInformationPage
        Column {
            id: information
            spacing: 6
            readonly property var entry: mjd.layerToUpload
            readonly property bool nameValid: entry && entry.mapLayerSummaryName.trim().length > 0
            readonly property bool descriptionValid: entry && entry.mapLayerSummaryDescription.split("\n").length <= 20
            property bool datePicked: entry ? !entry.isManualAcquisitionDateNeeded : false

            Caption { text: qsTr("Selected layer") }
            Note { text: information.entry ? information.entry.uploadLayerName : "" }
            Caption { text: qsTr("Summary name on John Deere") }
            TextField {
                objectName: "mjdSummaryName"
                width: root.contentWidth
                maximumLength: 100
                text: information.entry ? information.entry.mapLayerSummaryName : ""
                onTextEdited: if (information.entry) information.entry.mapLayerSummaryName = text
            }
            ErrorNote { visible: !information.nameValid; text: qsTr("Layer summary name is empty") }
            Caption { text: qsTr("Description:") }
            TextArea {
                objectName: "mjdSummaryDescription"
                width: root.contentWidth
                wrapMode: TextArea.Wrap
                color: Theme.foregroundColor
                text: information.entry ? information.entry.mapLayerSummaryDescription : ""
                onTextChanged: if (information.entry) information.entry.mapLayerSummaryDescription = text
            }
            ErrorNote { visible: !information.descriptionValid; text: qsTr("Description too long") }
            Caption { text: qsTr("Acquisition time") }
            Note {
                objectName: "mjdAcquisitionTime"
                text: information.entry && information.entry.acquisitionDateTime ? information.entry.acquisitionDateTimeToString() : ""
            }
            ReportDateButton {
                objectName: "mjdAcquisitionDate"
                visible: information.entry && information.entry.isManualAcquisitionDateNeeded
                width: root.contentWidth
                onChosen: function(value) {
                    date = value
                    if (information.entry) {
                        // The day as chosen, at midnight UTC, whatever the machine's time zone.
                        information.entry.acquisitionDateTime =
                            new Date(Date.UTC(value.getFullYear(), value.getMonth(), value.getDate()))
                        information.datePicked = true
                    }
                }
            }
            Button {
                objectName: "mjdUploadButton"
                text: qsTr("Upload")
                enabled: pageController.canGoToNextPage && information.nameValid && information.descriptionValid
                         && information.datePicked
                onClicked: mjd.showTermsAndUpload()
            }
        }
    }

    Component {
        id: operationPage
        Column {
            id: operations
            spacing: 6
            readonly property var entry: mjd.uploadPrescriptionItem
            readonly property string name: entry ? entry.shapefileName : ""
            Caption { text: qsTr("Prescription map file name") }
            TextField {
                objectName: "mjdShapefileName"
                width: root.contentWidth
                maximumLength: 65
                placeholderText: qsTr("Max. 65 charaters")
                text: operations.name
                onTextEdited: if (operations.entry) operations.entry.shapefileName = text.trim()
            }
            ErrorNote { visible: operations.name.length < 5; text: qsTr("Too short. Minimum 5 characters.") }
            // The name is also refused when it is not one safe path component (a slash, "." or
            // ".."), so the note lists those too: otherwise it named none of what the user typed.
            ErrorNote {
                visible: operations.entry && !operations.entry.validShapefileName
                text: qsTr("Invalid characters, %1 not permitted").arg(operations.entry ? operations.entry.invalidChars + " / . .." : "")
            }
            Caption { text: qsTr("Select operation for upload") }
            LayerList { objectName: "mjdOperationList" }
            Note {
                visible: mjd.somelayersWereExcluded
                text: qsTr("Some operation layers were excluded because all cells are empty.")
            }
            Button {
                objectName: "mjdContinueButton"
                text: ButtonTexts.continueStr()
                enabled: pageController.canGoToNextPage && operations.entry && operations.entry.validShapefileName
                         && operations.name.length >= 5
                onClicked: {
                    const backend = tOpsService ? tOpsService.backend : null
                    if (backend) {
                        operations.entry.tOpsBackend = backend
                        backend.startEditing()
                    }
                    pageController.pageState = MJDEnums.SidebarPageState.PRESCRIPTION_RATES_SETUP
                }
            }
        }
    }

    Component {
        id: ratesPage
        Column {
            id: rates
            spacing: 6
            readonly property var entry: mjd.uploadPrescriptionItem
            readonly property var zones: entry ? entry.zoneDataModel : null
            readonly property var backend: entry ? entry.tOpsBackend : null
            readonly property var gridSetup: backend ? backend.gridSetupHandler : null
            readonly property bool allZero: zones ? zones.ratesAreEmpty : true
            property bool previewNeeded: false
            Caption { text: qsTr("Prescription rates") }
            Note { text: qsTr("Note: Changes to rates only apply to this export and are not saved.") }
            Repeater {
                objectName: "mjdRatesTable"
                model: rates.zones ? rates.zones.createdItems() : null
                delegate: Row {
                    required property int index
                    required property var rate
                    spacing: 8
                    Text {
                        width: root.contentWidth / 2
                        text: qsTr("Zone %1").arg(index + 1)
                        font: Theme.light12
                        color: Theme.foregroundColor
                    }
                    TextField {
                        objectName: "mjdRate" + index
                        width: root.contentWidth / 3
                        text: Number(rate).toString()
                        validator: DoubleValidator { bottom: 0 }
                        onEditingFinished: rates.zones.setPrescriptionRate(index, Number(text))
                    }
                }
            }
            Note {
                visible: rates.zones !== null
                text: rates.zones ? qsTr("Total amount: %1").arg(rates.zones.totalAmount) : ""
            }
            Caption { visible: rates.gridSetup !== null; text: qsTr("Cell size") }
            Slider {
                objectName: "mjdCellSize"
                visible: rates.gridSetup !== null
                width: root.contentWidth
                from: 1
                to: 50
                value: rates.gridSetup ? rates.gridSetup.cellSize : 1
                onMoved: { rates.gridSetup.cellSize = value; rates.previewNeeded = true }
            }
            Button {
                objectName: "mjdPreviewButton"
                text: qsTr("Preview")
                enabled: rates.previewNeeded
                onClicked: { if (rates.entry) rates.entry.gridPreview(); rates.previewNeeded = false }
            }
            ErrorNote {
                visible: rates.allZero
                text: qsTr("All rates are set to zero. Change at least one rate to upload.")
            }
            Button {
                objectName: "mjdUploadButton"
                text: qsTr("Upload")
                enabled: pageController.canGoToNextPage && rates.entry !== null && !rates.allZero && !rates.previewNeeded
                onClicked: mjd.uploadPrescription()
            }
        }
    }

    Component {
        id: boundaryPage
        Column {
            id: boundaryChoice
            spacing: 6
            readonly property var entry: mjd.uploadBoundaryItem
            readonly property var boundariesModel: mjd.boundaries ? mjd.boundaries.boundariesModel : null
            readonly property var obstaclesModel: mjd.boundaries ? mjd.boundaries.obstaclesModel : null
            readonly property string name: entry ? entry.boundaryName : ""
            readonly property var overlay: project ? project.mapOverlayController : null
            property bool boundariesWereVisible: true
            Component.onCompleted: {
                if (overlay) {
                    boundariesWereVisible = overlay.boundariesVisible
                    overlay.setBoundariesVisible(true)
                }
                if (boundariesModel && boundariesModel.rowCount() > 0)
                    boundariesModel.setItemExclusivelyChecked(0)
            }
            Component.onDestruction: if (overlay) overlay.setBoundariesVisible(boundariesWereVisible)

            Caption { text: qsTr("John Deere boundary name") }
            TextField {
                objectName: "mjdBoundaryName"
                width: root.contentWidth
                maximumLength: 100
                placeholderText: qsTr("Max. 100 charaters")
                text: boundaryChoice.name
                onTextEdited: if (boundaryChoice.entry) boundaryChoice.entry.boundaryName = text.trim()
            }
            ErrorNote { visible: boundaryChoice.name.length === 0; text: qsTr("Boundary name is empty") }
            ErrorNote {
                visible: boundaryChoice.entry && boundaryChoice.name.length > 0 && !boundaryChoice.entry.isValidBoundaryName
                text: qsTr("Boundary name already exists")
            }
            Caption { text: SpatialEntityTexts.boundary() }
            ComboBox {
                objectName: "mjdBoundaryBox"
                width: root.contentWidth
                model: boundaryChoice.boundariesModel
                textRole: "name"
                currentIndex: 0
                onActivated: function(index) { boundaryChoice.boundariesModel.setItemExclusivelyChecked(index) }
            }
            Caption { text: qsTr("Style of boundary holes") }
            Row {
                spacing: 10
                enabled: boundaryChoice.entry && boundaryChoice.entry.enableHoleStyleOption
                Choice {
                    objectName: "mjdHoleStyleHole"
                    text: qsTr("Keep as hole")
                    checked: boundaryChoice.entry && boundaryChoice.entry.holeStyle === MJDEnums.BoundaryHoleStyle.HOLE
                    onClicked: boundaryChoice.entry.holeStyle = MJDEnums.BoundaryHoleStyle.HOLE
                }
                Choice {
                    objectName: "mjdHoleStyleObstacle"
                    text: qsTr("Convert to obstacle")
                    checked: boundaryChoice.entry && boundaryChoice.entry.holeStyle === MJDEnums.BoundaryHoleStyle.OBSTACLE
                    onClicked: boundaryChoice.entry.holeStyle = MJDEnums.BoundaryHoleStyle.OBSTACLE
                }
            }
            Caption { text: qsTr("Obstacles") }
            Repeater {
                model: boundaryChoice.obstaclesModel
                delegate: CheckBox {
                    palette.windowText: Theme.foregroundColor
                    required property var model
                    required property int index
                    objectName: "mjdObstacle"
                    text: model.name
                    checked: model.checked
                    onClicked: boundaryChoice.obstaclesModel.setItemChecked(index, checked)
                }
            }
            Caption { text: qsTr("Obstacle style on John Deere") }
            Row {
                spacing: 10
                enabled: boundaryChoice.entry && boundaryChoice.entry.enableObstacleStyleOption
                Choice {
                    objectName: "mjdObstacleImpassable"
                    text: qsTr("Impassable")
                    checked: boundaryChoice.entry && boundaryChoice.entry.obstacleStyle === MJDEnums.ObstacleStyle.IMPASSABLE
                    onClicked: boundaryChoice.entry.obstacleStyle = MJDEnums.ObstacleStyle.IMPASSABLE
                }
                Choice {
                    objectName: "mjdObstaclePassable"
                    text: qsTr("Passable")
                    checked: boundaryChoice.entry && boundaryChoice.entry.obstacleStyle === MJDEnums.ObstacleStyle.PASSABLE
                    onClicked: boundaryChoice.entry.obstacleStyle = MJDEnums.ObstacleStyle.PASSABLE
                }
            }
            Button {
                objectName: "mjdUploadButton"
                text: qsTr("Upload")
                enabled: pageController.canGoToNextPage && boundaryChoice.entry && boundaryChoice.name.length > 0
                         && boundaryChoice.entry.isValidBoundaryName
                onClicked: mjd.uploadBoundary()
            }
        }
    }
}
