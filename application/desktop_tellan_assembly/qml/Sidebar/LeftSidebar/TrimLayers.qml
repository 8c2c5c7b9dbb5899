import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../../Workspace/Sidebar"

// Trim layers: the field boundary to cut with, the image layers that overlap it (ticked ones are
// cut into new layers) and the Trim button.
ProjectViewSidebarContent {
    id: root
    objectName: "trimLayersPage"

    readonly property var project: AppManager.currentProject
    readonly property var boundaries: trim.sortedBoundaryModel
    readonly property var layersToTrim: trim.layersToTrimModel
    readonly property int checkedCount: layersToTrim ? layersToTrim.numberOfCheckedItems : 0
    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4

    headerTitle: qsTr("Trim layers")
    isSubLevel: false
    headerBack: function() { if (root.project) root.project.goToNextProjectState() }

    function trimChecked() {
        if (root.checkedCount > 0)
            trim.doTrim()
    }

    TrimLayersController {
        id: trim
        objectName: "trimLayersController"
    }

    Column {
        width: parent.width
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 10

        Text {
            text: qsTr("Field boundary")
            font: Theme.bold13
            color: Theme.foregroundColor
        }
        ComboBox {
            id: boundaryBox
            objectName: "trimBoundaryBox"
            width: root.contentWidth
            model: root.boundaries
            textRole: "displayName"
            currentIndex: root.boundaries ? root.boundaries.selectedProxyIndex : -1
            onActivated: function(row) {
                if (!root.boundaries)
                    return
                root.boundaries.selectedProxyIndex = row
                const id = trim.boundaryId(row)
                if (root.project)
                    root.project.selectAndCenterBoundary(id)
            }
        }

        Text {
            objectName: "trimLayersTitle"
            width: root.contentWidth
            wrapMode: Text.WordWrap
            text: layerList.count > 0 ? qsTr("Select layers to trim")
                                      : qsTr("This boundary does not intersect with any layer.")
            font: layerList.count > 0 ? Theme.bold13 : Theme.light12
            color: layerList.count > 0 ? Theme.foregroundColor : Theme.inactiveColor
        }
        ListView {
            id: layerList
            objectName: "trimLayersList"
            width: root.contentWidth
            height: contentHeight
            interactive: false
            focus: true
            model: root.layersToTrim
            currentIndex: -1
            onCurrentIndexChanged: {
                if (currentIndex < 0 || !root.project)
                    return
                root.project.selectAndCenterLayer(trim.layerId(currentIndex))
            }
            Keys.onReturnPressed: root.trimChecked()
            Keys.onEnterPressed: root.trimChecked()
            delegate: CheckBox {
                objectName: "trimLayerCheck_" + index
                width: ListView.view.width
                text: model.name
                checked: model.checked
                // A row its model marks disabled cannot be ticked: a layer the model refuses would
                // otherwise be handed to the trim and fail there after the others were cut.
                enabled: model.enabled === undefined || model.enabled
                font: Theme.normal12
                onToggled: {
                    layerList.currentIndex = index
                    if (root.layersToTrim)
                        root.layersToTrim.setItemChecked(index, checked)
                }
            }
        }

        Button {
            objectName: "trimButton"
            width: root.contentWidth
            highlighted: true
            enabled: root.checkedCount > 0
            text: qsTr("Trim")
            onClicked: root.trimChecked()
        }
    }
}
