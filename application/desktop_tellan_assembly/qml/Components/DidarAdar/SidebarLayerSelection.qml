import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common

// The first step: the selected image layer is the source; the chosen boundaries limit the grid.
ColumnLayout {
    id: root
    property var backend: null
    readonly property var project: AppManager.currentProject
    spacing: 8

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Select the layer for the magic selection tool")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    Text {
        objectName: "didarAdarSourceLayer"
        Layout.fillWidth: true
        elide: Text.ElideRight
        text: root.project && root.project.selectedLayer ? root.project.selectedLayer.displayName : "-"
        color: "white"
    }
    Repeater {
        model: root.backend ? root.backend.boundaryChoices : []
        CheckBox {
            objectName: "didarAdarBoundary"
            text: modelData.name
            checked: modelData.selected
            onToggled: root.backend.setBoundarySelected(modelData.id, checked)
        }
    }
}
