import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../../../Workspace/Sidebar"

// The steps of creating an operation layer: how the grid is pre-filled, the base layer with the
// fields and obstacles, annotations, the unit and name, the grid, and for a zonation the histogram,
// exclusion and zone steps. The back end comes from the project's targeted-operation service; each
// step is a page of its own, shown for the back end's current state.
ProjectViewSidebarContent {
    id: root
    objectName: "createOperationSidebar"

    readonly property var project: AppManager.currentProject
    readonly property var service: project && project.customProperties ? project.customProperties.tOperationService : null
    readonly property var backend: service && service.createOperationBackend ? service.createOperationBackend : null
    // The back end's step values are slots as well as properties: read them by name and follow
    // their change signals.
    property int step: 0
    property int stepIndex: 0
    property int stepCount: 0
    property bool canGoNext: false
    // The chosen pre-fill; a new back end starts with the first one.
    property int fillingType: 0
    // Set by the header's back action: the pages stop writing the grid while the wizard is left.
    property bool isHeaderBackClicked: false
    readonly property alias controller: controller
    readonly property alias zonation: zonation
    readonly property var ticks: controller.boundariesObstaclesController
    readonly property var selectedLayer: project ? project.selectedLayer : null
    readonly property var gridSetupHandler: service && service.backend ? service.backend.gridSetupHandler : null

    readonly property var pages: ["OperateOptionSelection.qml", "LayerBoundarySelection.qml", "AnnotationsSelection.qml",
                                  "PrescriptionUnitSelection.qml", "GridSetup.qml", "HistogramStep.qml",
                                  "ExclusionStep.qml", "ZonationSetup.qml"]

    headerTitle: qsTr("Create operation layer")
    isSubLevel: false
    headerBack: function() {
        root.isHeaderBackClicked = true
        if (root.backend)
            controller.exitMode()
        else if (root.project)
            root.project.goToNextProjectState()
    }

    function setFillingType(type) {
        root.fillingType = type
        controller.setFillingType(type)
    }
    function read(name) {
        const value = root.backend ? root.backend[name] : undefined
        return typeof value === "function" ? value.call(root.backend) : value
    }
    function refresh() {
        root.step = root.backend ? root.read("currentState") : 0
        root.stepIndex = root.backend ? root.read("stateIndex") : 0
        root.stepCount = root.backend ? root.read("totalStates") : 0
        root.canGoNext = root.backend ? !!root.read("canGoToNextState") : false
    }
    function showPage() {
        if (!root.backend) {
            pageLoader.source = ""
            return
        }
        const file = root.pages[Math.max(0, Math.min(root.step, root.pages.length - 1))]
        if (pageLoader.source.toString().endsWith("/" + file))
            return
        pageLoader.setSource(file, {"wizard": root})
    }
    // A new back end starts again at the first step: its pages are made afresh.
    onBackendChanged: {
        root.fillingType = 0
        root.isHeaderBackClicked = false
        pageLoader.source = ""
        refresh()
        showPage()
    }
    onStepChanged: showPage()
    Component.onCompleted: {
        refresh()
        showPage()
    }
    Connections {
        target: root.backend
        ignoreUnknownSignals: true
        function onStateChanged() { root.refresh() }
        function onCanGoToNextStateChanged() { root.refresh() }
        function onTotalStatesChanged() { root.refresh() }
    }
    // The layer choice and ticks decide whether the layer step is complete.
    Connections {
        target: root.ticks
        ignoreUnknownSignals: true
        function onIsSelectionValidChanged() { root.refresh() }
    }

    CreateOperationController {
        id: controller
        objectName: "createOperationController"
        backend: root.backend
    }

    ZonationSettingsController {
        id: zonation
        objectName: "zonationSettingsController"
        creationBackend: root.backend
        gridSetupHandler: root.gridSetupHandler
        boundariesObstaclesController: controller.boundariesObstaclesController
        colorMapData: root.selectedLayer && root.selectedLayer.colorMapData ? root.selectedLayer.colorMapData : null
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        Label {
            objectName: "createOperationUnavailable"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 12
            visible: root.backend === null
            wrapMode: Text.WordWrap
            text: qsTr("Open a project with an image layer to create an operation layer.")
            font: Theme.light12
            color: Theme.inactiveColor
        }
        Loader {
            id: pageLoader
            objectName: "createOperationPage"
            Layout.fillWidth: true
        }
    }
}
