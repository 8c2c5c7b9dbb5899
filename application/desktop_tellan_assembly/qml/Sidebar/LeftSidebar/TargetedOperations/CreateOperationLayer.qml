import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../MultiStatesSidebar"

// The steps of creating an operation layer: how the grid is pre-filled, the base layer with the
// fields and obstacles, annotations, the unit and name, the grid, and for a zonation the histogram,
// exclusion and zone steps. The back end comes from the project's targeted-operation service; each
// step is a page of its own, shown for the back end's current state.
MultiStatesSidebar {
    id: root
    objectName: "createOperationSidebar"

    readonly property var project: AppManager.currentProject
    readonly property var service: project && project.customProperties ? project.customProperties.tOperationService : null
    readonly property var backend: service && service.createOperationBackend ? service.createOperationBackend : null
    // The chosen pre-fill; a new back end starts with the first one.
    property int fillingType: 0
    readonly property alias controller: controller
    readonly property alias zonation: zonation
    readonly property var ticks: controller.boundariesObstaclesController
    readonly property var selectedLayer: project ? project.selectedLayer : null
    readonly property var gridSetupHandler: service && service.backend ? service.backend.gridSetupHandler : null

    stateController: backend
    modeController: controller
    pages: [Qt.resolvedUrl("OperateOptionSelection.qml"), Qt.resolvedUrl("LayerBoundarySelection.qml"),
            Qt.resolvedUrl("AnnotationsSelection.qml"), Qt.resolvedUrl("PrescriptionUnitSelection.qml"),
            Qt.resolvedUrl("GridSetup.qml"), Qt.resolvedUrl("HistogramStep.qml"),
            Qt.resolvedUrl("ExclusionStep.qml"), Qt.resolvedUrl("ZonationSetup.qml")]
    pageObjectName: "createOperationPage"
    unavailableObjectName: "createOperationUnavailable"
    unavailableText: qsTr("Open a project with an image layer to create an operation layer.")
    leaveWithoutController: function() { if (root.project) root.project.goToNextProjectState() }

    headerTitle: qsTr("Create operation layer")

    function setFillingType(type) {
        root.fillingType = type
        controller.setFillingType(type)
    }
    onBackendChanged: root.fillingType = 0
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
}
