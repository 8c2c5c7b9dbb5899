import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../../../Workspace/Sidebar"
import "../../RightSidebar/TargetedOperations"

// The steps of creating an operation layer: how the grid is pre-filled, the base layer with the
// fields and obstacles, annotations, the layer's name, the grid, and for a zonation the histogram,
// exclusion and zone steps. The back end comes from the project's targeted-operation service.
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
    readonly property var ticks: controller.boundariesObstaclesController
    readonly property var selectedLayer: project ? project.selectedLayer : null

    headerTitle: qsTr("Create operation layer")
    isSubLevel: false
    headerBack: function() {
        if (root.backend)
            controller.exitMode()
        else if (root.project)
            root.project.goToNextProjectState()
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
    onBackendChanged: refresh()
    Component.onCompleted: refresh()
    Connections {
        target: root.backend
        ignoreUnknownSignals: true
        function onStateChanged() { root.refresh() }
        function onCanGoToNextStateChanged() { root.refresh() }
        function onTotalStatesChanged() { root.refresh() }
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
        gridSetupHandler: root.service && root.service.backend ? root.service.backend.gridSetupHandler : null
        boundariesObstaclesController: controller.boundariesObstaclesController
        colorMapData: root.selectedLayer && root.selectedLayer.colorMapData ? root.selectedLayer.colorMapData : null
    }

    // A titled list of check boxes over a check list model.
    component CheckList: Column {
        id: list
        property string title
        property var listModel: null
        width: parent ? parent.width : 0
        spacing: 2
        Label {
            text: list.title
            font: Theme.bold12
        }
        Repeater {
            id: entries
            model: list.listModel
            CheckBox {
                text: model.name
                font: Theme.normal11
                checked: model.checked
                onToggled: {
                    list.listModel.setItemChecked(index, checked)
                    checked = Qt.binding(function() { return model.checked })
                }
            }
        }
        Label {
            visible: entries.count === 0
            text: qsTr("None")
            font: Theme.light11
            color: Theme.inactiveColor
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        Label {
            objectName: "createOperationStepIndicator"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.topMargin: 12
            visible: root.backend !== null
            text: root.backend ? qsTr("Step %1 of %2").arg(root.stepIndex + 1).arg(root.stepCount) : ""
            font: Theme.normal11
            color: Theme.inactiveColor
        }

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

        // How the grid cells are pre-filled.
        ColumnLayout {
            objectName: "fillingTypeStep"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.backend !== null && root.step === 0
            Repeater {
                model: [qsTr("Do not pre-fill grid cells"),
                        qsTr("Use existing annotations to pre-fill the grid"),
                        qsTr("Zonation (pre-fill grid with an index layer)"),
                        qsTr("Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)")]
                RadioButton {
                    id: option
                    required property int index
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    font: Theme.normal11
                    checked: index === 0
                    onClicked: controller.setFillingType(index)
                    // The long option texts wrap instead of being cut.
                    contentItem: Text {
                        text: option.text
                        font: option.font
                        color: Theme.foregroundColor
                        wrapMode: Text.WordWrap
                        verticalAlignment: Text.AlignVCenter
                        leftPadding: option.indicator.width + option.spacing
                    }
                }
            }
        }

        // The base layer and the fields and obstacles the operation covers.
        ColumnLayout {
            objectName: "layerBoundaryStep"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.backend !== null && root.step === 1
            Label {
                text: qsTr("Base layer")
                font: Theme.bold12
            }
            ComboBox {
                objectName: "sourceLayerCombo"
                Layout.fillWidth: true
                model: controller.sourceLayersModel
                textRole: "displayName"
                currentIndex: controller.sourceLayersModel ? controller.sourceLayersModel.selectedIndex : -1
                onActivated: function(index) { controller.setSelectedLayer(index) }
            }
            CheckList {
                objectName: "boundariesList"
                title: qsTr("Field boundaries")
                listModel: root.ticks ? root.ticks.boundariesModel : null
            }
            CheckList {
                objectName: "obstaclesList"
                title: qsTr("Obstacles")
                listModel: root.ticks ? root.ticks.obstaclesModel : null
            }
            Label {
                objectName: "boundariesNotOnLayer"
                Layout.fillWidth: true
                visible: root.ticks !== null && !root.ticks.areBoundariesOnLayer
                wrapMode: Text.WordWrap
                text: qsTr("The selected boundaries are not overlapping the layer.")
                font: Theme.normal11
                color: Theme.warningColor
            }
        }

        // Annotations that pre-fill the grid.
        ColumnLayout {
            objectName: "annotationsStep"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.backend !== null && root.step === 2
            CheckList {
                title: qsTr("Annotations")
                listModel: controller.annotationsModel
            }
        }

        // The operation layer's name.
        ColumnLayout {
            objectName: "prescriptionUnitStep"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.backend !== null && root.step === 3
            Label {
                text: qsTr("Operation layer name")
                font: Theme.bold12
            }
            TextField {
                objectName: "operationLayerName"
                Layout.fillWidth: true
                font: Theme.normal11
                onTextChanged: controller.setLayerName(text.trim())
            }
        }

        // The grid, the histogram range and the exclusion.
        Label {
            objectName: "gridStepNote"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.backend !== null && root.step === 4
            wrapMode: Text.WordWrap
            text: controller.layerHasSprayAreas() ? qsTr("Adjust the grid over the spray areas.")
                                                 : qsTr("Adjust the grid's cell size, rotation and offset on the map.")
            font: Theme.normal11
        }
        // The histogram step: the layer's own colour map sets the range of the zonation.
        ColumnLayout {
            objectName: "histogramStep"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.backend !== null && root.step === 5
            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.")
                font: Theme.normal11
            }
            ZonationHistogram {
                Layout.fillWidth: true
                visible: root.selectedLayer !== null && root.selectedLayer.imageLayerType !== undefined
                         && (root.selectedLayer.imageLayerType === ApplicationEnum.ImageLayerType.INDEX
                             || root.selectedLayer.imageLayerType === ApplicationEnum.ImageLayerType.DSM)
                colorMapData: root.selectedLayer && root.selectedLayer.colorMapData ? root.selectedLayer.colorMapData : null
                legendData: zonation.histogramLegendData
                ratesNumber: zonation.numberOfRates
                generationMode: zonation.binGenerationMode
                lines: zonation.lineRanges
            }
        }

        // The exclusion step: cells with fewer visible pixels than this share stay empty.
        ColumnLayout {
            id: exclusion
            objectName: "exclusionStep"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.backend !== null && root.step === 6
            readonly property bool usable: zonation.maxExclusionPixels > 1
            readonly property real percent: usable ? Math.min(Math.ceil(zonation.exclusionPixels / zonation.maxExclusionPixels * 100), 100) : 0
            function setPercent(value) {
                zonation.exclusionPixels = Math.round(value * zonation.maxExclusionPixels / 100)
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.")
                font: Theme.normal11
            }
            Label {
                text: qsTr("Minimum visible pixels per cell")
                font: Theme.bold12
            }
            RowLayout {
                Layout.fillWidth: true
                Slider {
                    id: exclusionSlider
                    objectName: "exclusionSlider"
                    Layout.fillWidth: true
                    from: 0
                    to: 100
                    stepSize: 1
                    snapMode: Slider.SnapOnRelease
                    enabled: exclusion.usable
                    value: exclusion.percent
                    onMoved: exclusion.setPercent(value)
                }
                TextField {
                    objectName: "exclusionValue"
                    Layout.preferredWidth: 60
                    enabled: exclusionSlider.enabled
                    text: Number(exclusion.percent).toFixed(1)
                    validator: DoubleValidator { bottom: 0; top: 100; decimals: 1 }
                    onEditingFinished: exclusion.setPercent(Math.min(100, Math.max(0, Number(text))))
                }
                Label { text: "%"; font: Theme.normal11 }
            }
            RowLayout {
                Layout.fillWidth: true
                Label { text: qsTr("No exclusion"); font: Theme.light10; color: Theme.inactiveColor }
                Item { Layout.fillWidth: true }
                Label { text: qsTr("Full exclusion"); font: Theme.light10; color: Theme.inactiveColor }
            }
        }

        // The zones: how many, which value of a cell, how much detail.
        ColumnLayout {
            objectName: "zonationStep"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.backend !== null && root.step === 7
            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Configure how the cells are pre-filled based on the index layer")
                font: Theme.normal11
            }
            Label {
                objectName: "zonationLearnMore"
                readonly property string url: AppManager.product && AppManager.product.zonationTopsLearnMoreUrl !== undefined
                                              ? String(AppManager.product.zonationTopsLearnMoreUrl) : ""
                visible: url !== ""
                text: "<a href=\"" + url + "\">" + qsTr("Learn more") + "</a>"
                textFormat: Text.RichText
                font: Theme.normal11
                onLinkActivated: function(link) { if (link.startsWith("https://")) Qt.openUrlExternally(link) }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                Label {
                    text: qsTr("Number of zones")
                    font: Theme.normal11
                }
                ComboBox {
                    objectName: "numberOfZones"
                    model: [1, 2, 3, 4, 5, 6, 7]
                    currentIndex: Math.max(0, zonation.numberOfRates - 1)
                    onActivated: function(index) { zonation.numberOfRates = index + 1 }
                }
                Label {
                    text: qsTr("Index value of cell")
                    font: Theme.normal11
                }
                ComboBox {
                    objectName: "indexValueOfCell"
                    model: [qsTr("Mean"), qsTr("Min"), qsTr("Max")]
                    currentIndex: zonation.indexCellMode
                    onActivated: function(index) { zonation.indexCellMode = index }
                }
            }
            Label {
                text: qsTr("Zone detail") + ":"
                font: Theme.normal11
            }
            Slider {
                objectName: "zoneDetail"
                Layout.fillWidth: true
                from: zonation.minMergeCells
                to: zonation.maxMergeCells
                stepSize: 1
                snapMode: Slider.SnapOnRelease
                enabled: zonation.minMergeCells !== zonation.maxMergeCells
                value: zonation.mergeCells
                onMoved: zonation.mergeCells = value
                onPressedChanged: zonation.isSliderPressed = pressed
            }
            RowLayout {
                Layout.fillWidth: true
                Label { text: qsTr("Fine"); font: Theme.light10; color: Theme.inactiveColor }
                Item { Layout.fillWidth: true }
                Label { text: qsTr("Coarse"); font: Theme.light10; color: Theme.inactiveColor }
            }
        }

        Button {
            objectName: "createOperationNextButton"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 16
            // The zonation step has no next button: the panel's "Create operation layer" ends it.
            visible: root.backend !== null && root.step !== 7
            text: qsTr("Next")
            enabled: root.backend !== null && root.canGoNext
                     && (root.step !== 1 || (root.ticks !== null && root.ticks.isSelectionValid))
                     && (root.step !== 7 || zonation.canCreateLayer)
            onClicked: root.backend.goToNextState()
        }
    }
}
