import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI
import "../../Workspace/Sidebar"

// The index generator: a source image layer, the built-in indices its bands allow (ticked ones
// become new index layers) and the way to the custom index calculator.
ProjectViewSidebarContent {
    id: root
    objectName: "indexGeneratorPage"

    readonly property var project: AppManager.currentProject
    readonly property var indexes: project && project.customProperties ? project.customProperties.indexes : null
    readonly property var backend: indexes ? indexes.indexGeneratorBackend : null
    readonly property var sources: backend ? backend.sourceLayersModel : null
    readonly property var available: backend ? backend.availableIndicesModel : null
    readonly property int checkedCount: available ? available.numberOfCheckedItems : 0
    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4

    headerTitle: qsTr("Index generator")
    isSubLevel: false
    headerBack: function() { if (root.project) root.project.goToNextProjectState() }
    infoClicked: function() {
        if (root.backend)
            root.backend.infoIconClicked()
        root.infoShown = !root.infoShown
    }
    // The header's info button shows what the indices are for.
    property bool infoShown: false

    // The names of the project's layers, to tell which indices are already layers.
    function layerNamed(name) {
        for (let i = 0; i < layerNames.count; ++i)
            if (layerNames.itemAt(i) && layerNames.itemAt(i).name === name)
                return true
        return false
    }
    Repeater {
        id: layerNames
        model: root.project ? root.project.layersModel : null
        Item { readonly property string name: model.displayName }
    }

    Column {
        width: parent.width
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 10

        Text {
            objectName: "indexGeneratorInfo"
            width: root.contentWidth
            visible: root.infoShown
            wrapMode: Text.WordWrap
            text: qsTr("A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.")
            font: Theme.light12
            color: Theme.foregroundColor
        }
        Text {
            text: qsTr("Source layer")
            font: Theme.bold13
            color: Theme.foregroundColor
        }
        ComboBox {
            id: sourceBox
            objectName: "indexGeneratorSourceBox"
            width: root.contentWidth
            model: root.sources
            textRole: "displayName"
            currentIndex: root.sources ? root.sources.selectedIndex : -1
            displayText: currentIndex < 0 ? qsTr("No image layer") : currentText
            onActivated: function(row) { if (root.indexes) root.indexes.setIndexGeneratorSelectedSourceLayer(row) }
        }

        Text {
            text: qsTr("Indices")
            font: Theme.bold13
            color: Theme.foregroundColor
        }
        Column {
            objectName: "indexGeneratorIndices"
            width: root.contentWidth
            Repeater {
                id: indexList
                objectName: "indexGeneratorIndexList"
                model: root.available
                delegate: CheckBox {
                    objectName: "indexCheck_" + model.name
                    // An index that is already a layer is made again under a new name.
                    readonly property bool exists: root.layerNamed(model.name)
                    width: root.contentWidth
                    // Short enough for the sidebar's width; the tooltip says what generating it again does.
                    text: exists ? qsTr("%1 (already a layer)").arg(model.name) : model.name
                    checked: model.checked
                    enabled: model.enabled
                    font: Theme.normal12
                    hoverEnabled: true
                    ToolTip.visible: exists && hovered
                    ToolTip.text: qsTr("Generating it again adds a copy under a new name.")
                    onToggled: if (root.backend) root.backend.setAvaliableIndexChecked(index, checked)
                }
            }
        }
        Text {
            objectName: "indexGeneratorNoIndices"
            width: root.contentWidth
            visible: indexList.count === 0
            wrapMode: Text.WordWrap
            text: sourceBox.currentIndex < 0 ? qsTr("Add or import an image layer to generate indices from it.")
                                             : qsTr("The bands of this layer give no built-in index.")
            font: Theme.light12
            color: Theme.inactiveColor
        }

        Button {
            objectName: "generateIndicesButton"
            width: root.contentWidth
            highlighted: true
            enabled: root.backend !== null && root.checkedCount > 0
            text: root.checkedCount > 1 ? qsTr("Generate %1 indices").arg(root.checkedCount) : qsTr("Generate")
            onClicked: root.indexes.generateIndices()
        }
        Button {
            objectName: "openIndexCalculatorButton"
            width: root.contentWidth
            flat: true
            enabled: root.indexes !== null && sourceBox.currentIndex >= 0
            text: qsTr("Custom index…")
            onClicked: root.indexes.initIndexCalculatorBackend()
        }
    }
}
