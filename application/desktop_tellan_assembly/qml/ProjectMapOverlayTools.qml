import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import Workspace.MapOverlays.SAM 1.0
import "Workspace/MapOverlays"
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

    // The style's buttons are translucent: over a bright layer the map would show through them and
    // wash out their labels. Each sits on an opaque plate of the window's background.
    component MapToolButton: Button {
        id: button
        Rectangle {
            z: -2
            x: button.leftInset
            y: button.topInset
            width: button.width - button.leftInset - button.rightInset
            height: button.height - button.topInset - button.bottomInset
            radius: button.background && button.background.radius !== undefined ? button.background.radius : 0
            color: Theme.backgroundColor
        }
    }

    // A tool's button with its choices after it. Where the map between the sidebars is too narrow
    // for the row (a window of 1024 pixels), the choices that have an icon show only the icon, their
    // text as a tooltip, and the others are no wider than their text, so that the row stays one
    // line; what still does not fit wraps onto further lines rather than lie under the right
    // sidebar.
    component ToolRow: Flow {
        id: toolRow
        property string tool
        property string title
        property var choices: [] // [{ text, id, icon (optional), name (optional object name) }]
        property bool toolEnabled: true
        // The row's width with every text shown, measured by a copy of it that is laid out but
        // never seen nor clicked.
        readonly property bool compact: fullRow.implicitWidth > width
        width: root.width
        spacing: 4
        MapToolButton {
            objectName: toolRow.tool + "Tool"
            text: toolRow.title
            enabled: toolRow.toolEnabled
            highlighted: root.unfolded === toolRow.tool
            onClicked: root.toggle(toolRow.tool)
            Row {
                id: fullRow
                opacity: 0
                enabled: false
                spacing: toolRow.spacing
                MapToolButton { text: toolRow.title }
                Repeater {
                    model: toolRow.choices
                    delegate: MapToolButton {
                        text: modelData.text
                        icon.source: modelData.icon !== undefined ? modelData.icon : ""
                    }
                }
            }
        }
        Repeater {
            model: root.unfolded === toolRow.tool ? toolRow.choices : []
            delegate: MapToolButton {
                readonly property bool iconOnly: toolRow.compact && modelData.icon !== undefined
                objectName: modelData.name !== undefined ? modelData.name : "toolChoice"
                text: modelData.text
                icon.source: modelData.icon !== undefined ? modelData.icon : ""
                display: iconOnly ? AbstractButton.IconOnly : AbstractButton.TextBesideIcon
                // No wider than the icon or text and a little room: the style's least button
                // width would take back what the narrow row gave.
                Binding on implicitWidth {
                    when: toolRow.compact
                    value: implicitContentWidth + (iconOnly ? 16 : leftPadding + rightPadding)
                }
                ToolTip.visible: iconOnly && hovered
                ToolTip.text: modelData.text
                onClicked: root.send(modelData.id)
            }
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 6

        ToolRow {
            tool: "compare"
            title: qsTr("Compare")
            toolEnabled: !root.importing && !root.busy && root.inDefaultOrCompare && root.statistics !== null
                         && (root.statistics.numAvailableMultiBandLayers + root.statistics.numAvailableSingleBandLayers) > 0
            choices: [{ text: qsTr("Double"), id: ApplicationEnum.ProjectToolbarButtonId.DOUBLE_SCREEN, name: "doubleChoice" },
                      { text: qsTr("Split"), id: ApplicationEnum.ProjectToolbarButtonId.SPLIT_SCREEN, name: "splitChoice" }]
        }
        ToolRow {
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
        Row {
            spacing: 4
            MapToolButton {
                id: searchButton
                objectName: "searchTool"
                text: qsTr("Search")
                enabled: root.searchEnabled && root.geoCodingService !== null
                highlighted: root.unfolded === "search"
                onClicked: root.toggle("search")
            }
            Column {
                visible: root.unfolded === "search"
                TextField {
                    id: searchField
                    objectName: "searchField"
                    // Beside the Search button, short of the right sidebar.
                    width: Math.max(120, Math.min(260, root.width - searchButton.width - 4))
                    placeholderText: qsTr("Search place or coordinates")
                    text: geoCoding.searchString
                    onTextEdited: geoCoding.searchString = text
                    onAccepted: if (geoCoding.geoLocations.rowCount() > 0)
                                    geoCoding.selectSearchResult(Math.max(0, geoCoding.geoLocations.selectedIndex))
                }
                Repeater {
                    model: geoCoding.geoLocations
                    delegate: ItemDelegate {
                        objectName: "searchResult"
                        width: searchField.width
                        text: model.name !== undefined ? model.name : ""
                        font: Theme.normal12
                        onClicked: geoCoding.selectSearchResult(index)
                    }
                }
            }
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
    MapToolButton {
        id: mapTypeButton
        objectName: "mapTypeButton"
        readonly property var mapService: root.project ? root.project.mapService : null
        readonly property int mapType: mapService ? mapService.mapType : ApplicationEnum.MapType.NONE
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: {
            const area = root.reservedArea
            const meets = area.width > 0 && area.height > 0 && area.x < mapTypeButton.width && area.x + area.width > 0
                          && area.y < root.height
            return meets ? root.height - area.y + 8 : 0
        }
        enabled: !root.busy && mapService !== null && root.overlayController !== null
                 && root.overlayController.mapTypeButtonEnabled
        text: mapType === ApplicationEnum.MapType.STREET ? qsTr("Street") : MiscTexts.satellite()
        onClicked: mapTypeMenu.open()
        Menu {
            id: mapTypeMenu
            objectName: "mapTypeMenu"
            y: -height
            Repeater {
                model: [{ text: MiscTexts.satellite(), type: ApplicationEnum.MapType.SATELLITE },
                        { text: qsTr("Street"), type: ApplicationEnum.MapType.STREET }]
                MenuItem {
                    objectName: "mapTypeChoice"
                    text: modelData.text
                    checkable: true
                    checked: mapTypeButton.mapType === modelData.type
                    onTriggered: {
                        if (mapTypeButton.mapService)
                            mapTypeButton.mapService.mapType = modelData.type
                        // A type whose tiles have no address shows nothing: say so at once.
                        mapTypeProblem.text = AppManager.mapSettings
                                              ? AppManager.mapSettings.basemapMissingReason(modelData.type) : ""
                        if (mapTypeProblem.text !== "")
                            mapTypeProblemTimer.restart()
                    }
                }
            }
        }
    }
    Label {
        id: mapTypeProblem
        objectName: "mapTypeProblem"
        anchors.left: mapTypeButton.left
        anchors.bottom: mapTypeButton.top
        anchors.bottomMargin: 8
        width: Math.min(implicitWidth, 340)
        visible: text !== ""
        wrapMode: Text.WordWrap
        padding: 6
        font: Theme.normal12
        color: Theme.foregroundColor
        background: Rectangle { color: Theme.backgroundColor; radius: 4; border.color: Theme.errorColor }
        Timer {
            id: mapTypeProblemTimer
            interval: 10000
            onTriggered: mapTypeProblem.text = ""
        }
    }
}
