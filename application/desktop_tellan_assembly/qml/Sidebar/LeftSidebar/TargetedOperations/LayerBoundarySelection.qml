import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// The base layer and the fields and obstacles the operation covers; at least one field boundary
// that overlaps the layer is needed, since the cells are made inside the boundaries.
StateSidebarBase {
    id: page
    objectName: "layerBoundarySelection"

    readonly property var ticks: wizard ? wizard.ticks : null
    readonly property bool noSource: layers.count === 0

    description: qsTr("Choose the layer you want to use as a base layer for your operation")
    pageComplete: !noSource && ticks !== null && ticks.isSelectionValid

    ColumnLayout {
        objectName: "noIndexLayer"
        Layout.fillWidth: true
        visible: page.noSource
        Label {
            text: qsTr("No index layer yet")
            font: Theme.bold12
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("To pre-fill your operation with a zonation you need an index layer.")
            font: Theme.normal11
        }
    }
    Label {
        visible: !page.noSource
        text: qsTr("Base layer")
        font: Theme.bold12
    }
    ComboBox {
        id: layers
        objectName: "sourceLayerCombo"
        Layout.fillWidth: true
        visible: !page.noSource
        model: page.wizard ? page.wizard.controller.sourceLayersModel : null
        textRole: "displayName"
        currentIndex: model ? model.selectedIndex : -1
        onActivated: function(index) { page.wizard.controller.setSelectedLayer(index) }
    }
    BoundariesSelection {
        Layout.fillWidth: true
        visible: !page.noSource
        ticks: page.ticks
    }
}
