import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import Workspace.MapOverlays.SAM 1.0
import "Workspace/MapOverlays"
import "MapOverlayTools"
import com.kwarel.CommonUI

// The map tools at the top left of the map area: compare, the annotation or boundary tool and
// the place search; the basemap type button at the bottom left. The tools act only through the
// project's toolbar controller. Unfolding one tool folds the others; returning to the default
// state folds them all.
Item {
    id: root

    property var project: null
    property var toolbarController: null
    property bool busy: false
    // The map's controls along its bottom (scale bar, zoom buttons) that the tools keep clear of.
    property var mapControls: []
    // A part of the map that another overlay's controls take (the satellite panel), in this
    // item's coordinates: the basemap button and its message stand above it where they meet it.
    property rect reservedArea: Qt.rect(0, 0, 0, 0)

    readonly property int workspaceState: project ? project.projectState : ApplicationEnum.ProjectState.INVALID
    readonly property var statistics: project ? project.statistics : null
    readonly property var overlayController: project ? project.mapOverlayController : null
    readonly property bool importing: workspaceState === ApplicationEnum.ProjectState.IMPORT
                                      || workspaceState === ApplicationEnum.ProjectState.SCAN_IMAGES_SUMMARY
    readonly property bool inDefaultOrCompare: workspaceState === ApplicationEnum.ProjectState.DEFAULT
                                               || workspaceState === ApplicationEnum.ProjectState.COMPARE
    // The tool that is unfolded ("compare", "geometry", "search" or "").
    property string unfolded: ""
    // The window's Escape folds an unfolded tool first.
    readonly property bool closesOnEscape: unfolded !== ""
    function handleEscape() { unfolded = "" }

    onWorkspaceStateChanged: if (workspaceState === ApplicationEnum.ProjectState.DEFAULT) unfolded = ""

    // The segmentation tools need a model: where none can be had the user hears why before the
    // tool arms, and nothing is armed.
    readonly property var samService: project && project.customProperties && project.customProperties.samService
                                      ? project.customProperties.samService : null
    readonly property var segmentationChoices: [ApplicationEnum.ProjectToolbarButtonId.ANNOTATE_SAM,
                                                ApplicationEnum.ProjectToolbarButtonId.BOUNDARY_ADD_SAM,
                                                ApplicationEnum.ProjectToolbarButtonId.BOUNDARY_ADD_OBSTACLE_SAM]
    function send(buttonId) {
        if (segmentationChoices.indexOf(buttonId) >= 0 && samService && !samService.checkModelObtainable()) {
            unfolded = ""
            return
        }
        if (toolbarController)
            toolbarController.buttonClicked(buttonId)
        unfolded = ""
    }
    function toggle(tool) { unfolded = unfolded === tool ? "" : tool }

    readonly property var geoCodingService: project && project.customProperties && project.customProperties.geoCodingService
                                            ? project.customProperties.geoCodingService : null
    readonly property bool searchEnabled: [ApplicationEnum.ProjectState.DEFAULT, ApplicationEnum.ProjectState.IMPORT,
                                           ApplicationEnum.ProjectState.SATELLITE_IMPORT, ApplicationEnum.ProjectState.BOUNDARY,
                                           ApplicationEnum.ProjectState.ANNOTATE, ApplicationEnum.ProjectState.COMPARE]
                                          .indexOf(workspaceState) >= 0

    GeoCodingController {
        id: geoCoding
        objectName: "geoCodingController"
        service: root.geoCodingService
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 6

        ToolRow {
            tools: root
            tool: "compare"
            title: qsTr("Compare")
            toolEnabled: !root.importing && !root.busy && root.inDefaultOrCompare && root.statistics !== null
                         && (root.statistics.numAvailableMultiBandLayers + root.statistics.numAvailableSingleBandLayers) > 0
            choices: [{ text: qsTr("Double"), id: ApplicationEnum.ProjectToolbarButtonId.DOUBLE_SCREEN, name: "doubleChoice" },
                      { text: qsTr("Split"), id: ApplicationEnum.ProjectToolbarButtonId.SPLIT_SCREEN, name: "splitChoice" }]
        }
        ToolRow {
            tools: root
            // In the boundary state the geometry tool draws boundaries and obstacles.
            visible: root.workspaceState === ApplicationEnum.ProjectState.BOUNDARY
            tool: "geometry"
            title: qsTr("Draw boundary")
            // Not while a shape is drawn or reshaped, nor where holes may not be drawn (the satellite
            // panel's boundary).
            toolEnabled: !root.busy && !(root.project && root.project.boundaryBackend
                                         && (root.project.boundaryBackend.editingBoundaryGeometry
                                             || root.project.boundaryBackend.addingHolesDisabled))
            choices: [{ text: SpatialEntityTexts.boundary(), id: ApplicationEnum.ProjectToolbarButtonId.BOUNDARY_ADD_DEFAULT, name: "boundaryChoice" },
                      { text: qsTr("AI Boundary"), id: ApplicationEnum.ProjectToolbarButtonId.BOUNDARY_ADD_SAM,
                        icon: "qrc:/images/sam/boundary.svg", name: "samBoundaryChoice" },
                      { text: qsTr("Obstacle"), id: ApplicationEnum.ProjectToolbarButtonId.BOUNDARY_ADD_OBSTACLE, name: "obstacleChoice" },
                      { text: qsTr("AI Obstacle"), id: ApplicationEnum.ProjectToolbarButtonId.BOUNDARY_ADD_OBSTACLE_SAM,
                        icon: "qrc:/images/sam/obstacle.svg", name: "samObstacleChoice" }]
        }
        ToolRow {
            tools: root
            visible: root.workspaceState !== ApplicationEnum.ProjectState.BOUNDARY
            tool: "geometry"
            title: qsTr("Annotation")
            toolEnabled: root.project !== null && root.project.selectedLayer !== null && !root.busy
                         && (root.workspaceState === ApplicationEnum.ProjectState.DEFAULT
                             || root.workspaceState === ApplicationEnum.ProjectState.ANNOTATE)
            choices: [{ text: qsTr("Point"), id: ApplicationEnum.ProjectToolbarButtonId.ANNOTATE_ADD_POINT },
                      { text: qsTr("Count"), id: ApplicationEnum.ProjectToolbarButtonId.ANNOTATE_COUNT },
                      { text: qsTr("Line"), id: ApplicationEnum.ProjectToolbarButtonId.ANNOTATE_ADD_LINE, name: "lineChoice" },
                      { text: qsTr("Area"), id: ApplicationEnum.ProjectToolbarButtonId.ANNOTATE_ADD_AREA, name: "areaChoice" },
                      { text: qsTr("AI Area"), id: ApplicationEnum.ProjectToolbarButtonId.ANNOTATE_SAM,
                        icon: "qrc:/images/sam/area.svg", name: "samAreaChoice" }]
        }

        // The place search: place names and typed coordinates.
        PlaceSearchTool {
            tools: root
            controller: geoCoding
            searchEnabled: root.searchEnabled && root.geoCodingService !== null
        }
    }

    // The segmentation tool's key hints and shape-detail slider, at the bottom centre while the
    // tool runs.
    SegmentationToolState {
        id: segmentation
        project: root.project
    }
    Loader {
        objectName: "samHintsLoader"
        active: segmentation.active
        anchors.fill: parent
        sourceComponent: SAMHintsOverview {
            objectName: "samHints"
            currentProject: root.project
            avoidedItems: [mapTypeButton].concat(root.mapControls)
        }
    }

    // The basemap type: satellite pictures or the street map of the project's maps.
    BasemapTypeButton {
        id: mapTypeButton
        project: root.project
        busy: root.busy
        overlayController: root.overlayController
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: {
            const area = root.reservedArea
            const meets = area.width > 0 && area.height > 0 && area.x < mapTypeButton.width && area.x + area.width > 0
                          && area.y < root.height
            return meets ? root.height - area.y + 8 : 0
        }
    }
}
