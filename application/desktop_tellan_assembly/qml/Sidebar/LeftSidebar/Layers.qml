import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI
import KwfWidgets 1.0 as Kwf
import "../../Workspace/Sidebar"
import "../../Components/Common"
import "../LayerKinds.js" as LayerKinds

// The project's layers; a click selects a layer for the left map, and a layer with annotations
// has a box that shows or hides them on the map. The annotate and boundary
// states show the same list under their own header.
ProjectViewSidebarContent {
    id: root
    objectName: "layersPage"

    readonly property var project: AppManager.currentProject
    readonly property int workspaceState: project ? project.projectState : ApplicationEnum.ProjectState.INVALID
    readonly property var ordersMonitor: project && project.customProperties && project.customProperties.ordersMonitor
                                         ? project.customProperties.ordersMonitor : null

    readonly property var toolbarController: project && project.customProperties
                                             ? project.customProperties.toolbarController : null
    readonly property bool busy: AppManager.busyStateController ? AppManager.busyStateController.isBusy : false
    // The tools that work on an image layer start once the project has one to show.
    readonly property bool hasImageLayer: project && project.layersModel
                                          ? project.layersModel.contains(ApplicationEnum.LayerType.IMAGE) : false
    readonly property bool imageToolsEnabled: hasImageLayer && toolbarController !== null && !busy

    headerTitle: workspaceState === ApplicationEnum.ProjectState.ANNOTATE ? qsTr("Annotate")
               : workspaceState === ApplicationEnum.ProjectState.BOUNDARY ? SpatialEntityTexts.boundaries()
               : qsTr("Layers")
    headerBack: workspaceState === ApplicationEnum.ProjectState.DEFAULT ? null
              : function() { if (root.project) root.project.goToNextProjectState() }

    Column {
        width: parent.width

        // Whether the map shows the field boundaries (remembered by the map overlay).
        Switch {
            objectName: "showBoundariesSwitch"
            x: Theme.sidebarMenuSideMargin
            visible: root.project !== null && root.project.boundaryModel !== null && root.project.boundaryModel.rowCount() > 0
            text: qsTr("Show boundaries")
            font: Theme.normal12
            checked: root.project !== null && root.project.mapOverlayController.boundariesVisible
            onToggled: if (root.project) root.project.mapOverlayController.setBoundariesVisible(checked)
        }

        Text {
            objectName: "noLayersText"
            width: parent.width
            visible: layerList.count === 0
            padding: Theme.sidebarMenuSideMargin * 2
            wrapMode: Text.WordWrap
            text: qsTr("No layers yet. Use Import to add drone images or a GeoTIFF map.")
            font: Theme.light12
            color: Theme.inactiveColor
        }

        ListView {
            id: layerList
            objectName: "layerList"
            width: parent.width
            height: contentHeight
            interactive: false
            model: root.project ? root.project.layersModel : null
            // The model keeps the selected row; the up and down keys move the selection to the
            // previous or next layer that can be shown, wrapping around the list.
            currentIndex: model ? model.selectedIndex : -1
            function moveSelection(forward) {
                if (!model || !root.project)
                    return
                const id = forward ? model.nextLayerWithAvailableDataItem(currentIndex)
                                   : model.previousLayerWithAvailableDataItem(currentIndex)
                // No other layer to go to: the null id names none.
                if (model.layerDisplayName(id) !== "")
                    root.project.setSelectedLayer(id)
            }
            Keys.onUpPressed: moveSelection(false)
            Keys.onDownPressed: moveSelection(true)
            delegate: Item {
                id: rowHolder
                width: ListView.view.width
                height: Theme.sidebarMenuItemHeight
                ItemDelegate {
                    id: row
                    objectName: "layerRow"
                    anchors.fill: parent
                    highlighted: root.project && root.project.selectedLayer && root.project.selectedLayer.id === model.id
                    enabled: model.dataItemAvailable
                    // A layer made from another (an index from its orthomosaic) sits under it, indented.
                    readonly property bool child: layerList.model ? layerList.model.isChild(index) : false
                    leftPadding: horizontalPadding + (child ? 16 : 0)
                    readonly property real annotationsWidth: annotationsToggle.visible ? annotationsToggle.width + annotationsMark.width : 0
                    rightPadding: horizontalPadding + menuButton.width + 18 + annotationsWidth
                    // The number of the layer's annotations.
                    Repeater {
                        id: annotationCount
                        model: row.layerAnnotations
                        delegate: Item {}
                    }
                    readonly property var layerAnnotations: model.annotationModel ? model.annotationModel : null
                    // A pin before the annotations box says what it shows.
                    Image {
                        id: annotationsMark
                        objectName: "layerAnnotationsMark"
                        anchors.right: annotationsToggle.left
                        anchors.verticalCenter: parent.verticalCenter
                        visible: annotationsToggle.visible
                        width: 14
                        height: 14
                        sourceSize: Qt.size(14, 14)
                        source: "qrc:/images/annotation_pin.svg"
                        opacity: annotationsToggle.checked ? 0.9 : 0.4
                    }
                    CheckBox {
                        id: annotationsToggle
                        objectName: "layerAnnotationsToggle"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: annotationCount.count > 0
                        checked: model.annotationsVisible
                        onToggled: {
                            model.annotationsVisible = checked
                            checked = Qt.binding(function() { return model.annotationsVisible })
                        }
                        ToolTip.visible: hovered
                        // An operation layer's items are its field boundaries and obstacles.
                        ToolTip.text: model.layerType === ApplicationEnum.LayerType.TARGETED_OPERATION
                                      ? qsTr("Show boundaries and obstacles") : ToggleSwitchLabels.showAnnotations()
                    }
                    // Rename and delete from the row's menu (right click); the name is edited in place.
                    property bool renaming: false
                    function commitRename() {
                        if (!renaming)
                            return
                        renaming = false
                        if (root.project && nameField.text.trim() !== "")
                            root.project.renameLayer(model.id, nameField.text)
                    }
                    TextField {
                        id: nameField
                        objectName: "layerRowNameField"
                        visible: row.renaming
                        z: 1
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: row.leftPadding
                        anchors.rightMargin: row.rightPadding
                        anchors.verticalCenter: parent.verticalCenter
                        font: Theme.normal13
                        onAccepted: row.commitRename()
                        onActiveFocusChanged: if (!activeFocus) row.commitRename()
                        Keys.onEscapePressed: row.renaming = false
                        Keys.onShortcutOverride: (event) => { if (event.key === Qt.Key_Escape) event.accepted = true }
                    }
                    contentItem: Column {
                        spacing: 2
                        opacity: row.renaming ? 0 : 1
                        Text {
                            objectName: "layerRowName"
                            width: parent.width
                            elide: Text.ElideRight
                            text: model.displayName
                            font: row.highlighted ? Theme.bold13 : Theme.normal13
                            color: Theme.foregroundColor
                        }
                        Text {
                            objectName: "layerRowSubtitle"
                            width: parent.width
                            elide: Text.ElideRight
                            visible: text !== ""
                            // The kind of layer, unless its name already says it.
                            text: model.isProcessing ? qsTr("Processing…")
                                  : LayerKinds.rowSubtitle(model.displayName, LayerKinds.kindText({
                                        layerType: model.layerType, imageLayerType: model.imageLayerType,
                                        imageIndexName: "", isSatelliteLayer: false, isBasemapLayer: false }))
                            font: Theme.light11
                            color: Theme.inactiveColor
                        }
                    }
                    onClicked: {
                        layerList.forceActiveFocus()
                        if (root.project)
                            root.project.setSelectedLayer(model.id)
                    }
                }
                // The row's menu lies over the row, beside the annotations box.
                Kwf.KwfMenuVerticalButton {
                    id: menuButton
                    objectName: "layerRowMenuButton"
                    // Clear of the page's scroll bar along the right edge, which takes the clicks there.
                    anchors.right: parent.right
                    anchors.rightMargin: row.annotationsWidth + 18
                    anchors.verticalCenter: parent.verticalCenter
                    // Small, so that it stays on the row's line.
                    buttonSize: 20
                    buttonInteractionOffset: 4
                    dotSize: 3
                    dotSpacing: 2
                    enabled: !root.busy && row.enabled
                    onClicked: layerMenu.open()
                    FittingMenu {
                        id: layerMenu
                        objectName: "layerRowMenu"
                        MenuItem {
                            objectName: "renameLayerItem"
                            text: qsTr("Rename")
                            onTriggered: {
                                nameField.text = model.displayName
                                row.renaming = true
                                nameField.forceActiveFocus()
                                nameField.selectAll()
                            }
                        }
                        MenuItem {
                            objectName: "deleteLayerItem"
                            text: qsTr("Delete")
                            onTriggered: if (root.project) root.project.askRemoveLayer(model.id)
                        }
                    }
                }
            }
        }

        // The image tools: the magic selection tool and, when switched on, plant counting.
        Row {
            x: Theme.sidebarMenuSideMargin
            spacing: 8
            visible: root.workspaceState === ApplicationEnum.ProjectState.DEFAULT
            Kwf.KwfRoundButtonWithImageText {
                objectName: "layersMagicButton"
                visible: root.project !== null && root.project.customProperties
                         && root.project.customProperties.didarAdarService !== undefined
                         && root.project.customProperties.didarAdarService !== null
                labelText: qsTr("Magic")
                imageSource: "qrc:/images/magic.svg"
                imageSourceSize: Qt.size(22, 22)
                showBackground: false
                buttonSize: 32
                enabled: root.imageToolsEnabled
                tooltipText: qsTr("Magic selection tool")
                onClicked: root.toolbarController.buttonClicked(ApplicationEnum.ProjectToolbarButtonId.MAGIC_TOOL)
            }
            Kwf.KwfRoundButtonWithImageText {
                objectName: "layersPlantButton"
                visible: AppManager.settings.plantCountingEnabled || showWipUi
                labelText: qsTr("Plant")
                imageSource: "qrc:/images/crop_type.svg"
                imageSourceSize: Qt.size(22, 22)
                showBackground: false
                buttonSize: 32
                enabled: root.imageToolsEnabled
                tooltipText: qsTr("Plant counting tool")
                onClicked: root.toolbarController.buttonClicked(ApplicationEnum.ProjectToolbarButtonId.PLANT_COUNTING)
            }
        }

        // Satellite imagery: the import panel, and the project's satellite orders while the orders
        // monitor has any to show in the default workspace.
        Button {
            objectName: "layersSatelliteButton"
            x: Theme.sidebarMenuSideMargin
            text: MiscTexts.satellite()
            font: Theme.normal12
            icon.source: "qrc:/images/satellite.svg"
            enabled: root.project !== null
            onClicked: if (root.project) root.project.projectState = ApplicationEnum.ProjectState.SATELLITE_IMPORT
        }
        Loader {
            objectName: "layersOrdersList"
            width: parent.width
            height: 155
            active: root.ordersMonitor !== null && root.ordersMonitor.visible
                    && root.workspaceState === ApplicationEnum.ProjectState.DEFAULT
            source: "qrc:/com/kwarel/KwSatellite/qml/OrdersList.qml"
        }
    }
}
