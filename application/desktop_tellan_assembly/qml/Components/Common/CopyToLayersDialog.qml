import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI

// The image layers a copy goes to: one box a layer, as the copy controller's layer list offers
// them; Save hands the ticked layers to `save`, which copies onto them.
Dialog {
    id: root

    // A copy controller with its layer list (layersCheckableModel).
    property var copies: null
    // Copies onto the ticked layers.
    property var save: null
    readonly property var layers: copies ? copies.layersCheckableModel() : null
    readonly property int checkedCount: layers ? layers.numberOfCheckedItems : 0

    title: qsTr("Copy to layers")
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(360, (parent ? parent.width : 360) - 40)

    onAboutToShow: if (copies) copies.refresh()

    Column {
        width: parent.width
        spacing: 4
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: layerList.count > 0 ? qsTr("Select the layers to copy to")
                                      : qsTr("There is no other image layer to copy to.")
            font: Theme.normal12
            color: Theme.foregroundColor
        }
        ListView {
            id: layerList
            objectName: "copyToLayersList"
            width: parent.width
            height: Math.min(contentHeight, 240)
            clip: true
            model: root.layers
            delegate: CheckBox {
                objectName: "copyToLayerCheck_" + index
                width: ListView.view.width
                text: model.name
                checked: model.checked
                font: Theme.normal12
                onToggled: if (root.layers) root.layers.setItemChecked(index, checked)
            }
        }
        Row {
            spacing: 6
            Button {
                objectName: "copyToLayersSave"
                highlighted: true
                enabled: root.checkedCount > 0
                text: ButtonTexts.save()
                font: Theme.normal12
                onClicked: {
                    if (root.save)
                        root.save()
                    root.close()
                }
            }
            Button {
                objectName: "copyToLayersCancel"
                flat: true
                text: ButtonTexts.cancel()
                font: Theme.normal12
                onClicked: root.close()
            }
        }
    }
}
