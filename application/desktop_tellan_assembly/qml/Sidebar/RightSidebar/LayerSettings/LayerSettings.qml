import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import "../../../Workspace/Sidebar"
import "../../../Components/VadudOravurov"
import "../../LayerKinds.js" as LayerKinds
import com.kwarel.CommonUI

// The selected layer's settings: its name and kind, how the map shows it (shown or hidden,
// opacity, band composite), and the tabs the layer offers: colours, annotations and information,
// or an operation layer's base layer and boundaries.
ProjectViewSidebarContent {
    id: root
    objectName: "layerSettingsPage"

    readonly property var project: AppManager.currentProject
    readonly property var selectedLayer: project ? project.selectedLayer : null
    readonly property var layerSettings: sidebarController ? sidebarController.layerSettingsController : null
    readonly property var fieldReportService: project && project.customProperties
                                              ? project.customProperties.vadudOravurovService : null
    readonly property bool isImageLayer: selectedLayer !== null && selectedLayer !== undefined
                                         && selectedLayer.layerType === ApplicationEnum.LayerType.IMAGE
    readonly property int imageType: isImageLayer ? selectedLayer.imageLayerType : ApplicationEnum.ImageLayerType.INVALID

    // The tab flags of the layer settings controller.
    readonly property int tabNone: 0
    readonly property int tabVisual: 1
    readonly property int tabAnnotate: 2
    readonly property int tabInfo: 4
    readonly property int tabOperation: 8
    readonly property int tabTopsBoundary: 16
    readonly property bool isOperationLayer: selectedLayer !== null && selectedLayer !== undefined
                                             && selectedLayer.layerType === ApplicationEnum.LayerType.TARGETED_OPERATION
    // The tabs an image layer offers, as the controller offers them: colours for index and surface
    // model layers, annotations and information for every image layer.
    readonly property var offeredTabs: isOperationLayer ? [tabOperation, tabTopsBoundary]
                                       : !isImageLayer ? []
                                       : imageType === ApplicationEnum.ImageLayerType.INDEX
                                         || imageType === ApplicationEnum.ImageLayerType.DSM ? [tabVisual, tabAnnotate, tabInfo]
                                       : imageType === ApplicationEnum.ImageLayerType.ORTHOMOSAIC ? [tabAnnotate, tabInfo]
                                       : []
    // The controller's open tab; a layer with a single tab here shows that one, and an operation
    // layer shows its first tab for one it does not offer here (its colours, asked for after a new
    // base was chosen).
    readonly property int selectedTab: {
        const chosen = layerSettings ? layerSettings.selectedTab : tabNone
        return offeredTabs.indexOf(chosen) < 0 && (offeredTabs.length === 1 || isOperationLayer) ? offeredTabs[0] : chosen
    }

    function tabTitle(tab) {
        return tab === tabVisual ? qsTr("Colours") : tab === tabAnnotate ? qsTr("Annotations")
             : tab === tabOperation ? qsTr("Base layer")
             : tab === tabTopsBoundary ? SpatialEntityTexts.boundaries() : qsTr("Info")
    }

    headerTitle: qsTr("Layer settings")

    Column {
        width: parent.width
        topPadding: Theme.sidebarMenuSideMargin
        // The last lines (the field-insights note) end clear of the window's bottom edge.
        bottomPadding: Theme.sidebarMenuSideMargin * 2
        spacing: 8

        Column {
            x: Theme.sidebarMenuSideMargin * 2
            width: parent.width - Theme.sidebarMenuSideMargin * 4
            spacing: 4
            Text {
                objectName: "layerSettingsName"
                width: parent.width
                elide: Text.ElideRight
                text: root.selectedLayer ? root.selectedLayer.displayName : ""
                font: Theme.bold14
                color: Theme.foregroundColor
            }
            Text {
                objectName: "layerSettingsKind"
                width: parent.width
                wrapMode: Text.WordWrap
                text: !root.selectedLayer ? ""
                      : root.selectedLayer.processing ? qsTr("This layer is being processed.")
                      : root.selectedLayer.layerType === ApplicationEnum.LayerType.TARGETED_OPERATION ? qsTr("Targeted operation")
                      : LayerKinds.rowSubtitle(root.selectedLayer.displayName, LayerKinds.kindText(root.selectedLayer))
                visible: text !== ""
                font: Theme.normal12
                color: Theme.inactiveColor
            }
        }

        LayerDisplaySettings {
            x: Theme.sidebarMenuSideMargin * 2
            width: parent.width - Theme.sidebarMenuSideMargin * 4
            visible: root.selectedLayer !== null && root.selectedLayer.isImageOrTOpsLayer && !root.selectedLayer.processing
            mapLayer: root.selectedLayer
        }

        // The tabs the layer offers; the controller keeps which one is open.
        TabBar {
            id: tabs
            objectName: "layerSettingsTabs"
            x: Theme.sidebarMenuSideMargin
            width: parent.width - Theme.sidebarMenuSideMargin * 2
            visible: root.offeredTabs.length > 0 && !root.selectedLayer.processing
            currentIndex: root.offeredTabs.indexOf(root.selectedTab)
            Repeater {
                model: root.offeredTabs
                TabButton {
                    objectName: "layerSettingsTab_" + modelData
                    leftPadding: 2
                    rightPadding: 2
                    text: root.tabTitle(modelData)
                    font: Theme.normal11
                    onClicked: if (root.layerSettings) root.layerSettings.selectedTab = modelData
                }
            }
        }

        Loader {
            objectName: "layerSettingsTabContent"
            x: Theme.sidebarMenuSideMargin * 2
            width: parent.width - Theme.sidebarMenuSideMargin * 4
            active: tabs.visible && tabs.currentIndex >= 0
            sourceComponent: root.selectedTab === root.tabVisual ? colorsTab
                           : root.selectedTab === root.tabAnnotate ? annotationsTab
                           : root.selectedTab === root.tabInfo ? infoTab
                           : root.selectedTab === root.tabOperation ? baseLayerTab
                           : root.selectedTab === root.tabTopsBoundary ? operationBoundaryTab : null
        }

        // Field insights of an image layer (the project's field report service is there).
        Loader {
            x: Theme.sidebarMenuSideMargin * 2
            width: parent.width - Theme.sidebarMenuSideMargin * 4
            active: root.fieldReportService !== null && root.fieldReportService !== undefined && root.isImageLayer
            sourceComponent: FieldInsightsButtons { service: root.fieldReportService }
        }
    }

    Component {
        id: colorsTab
        LayerColorMapSettings { mapLayer: root.selectedLayer }
    }
    Component {
        id: annotationsTab
        LayerAnnotations { project: root.project; mapLayer: root.selectedLayer }
    }
    Component {
        id: baseLayerTab
        BaseLayerSelection { mapLayer: root.selectedLayer; layerSettings: root.layerSettings }
    }
    Component {
        id: operationBoundaryTab
        OperationBoundary {}
    }
    Component {
        id: infoTab
        LayerInformation { project: root.project; mapLayer: root.selectedLayer }
    }
}
