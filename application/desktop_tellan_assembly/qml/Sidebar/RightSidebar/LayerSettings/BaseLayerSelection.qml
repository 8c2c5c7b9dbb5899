import QtQuick
import QtQuick.Controls
import Theme

// The image an operation layer is drawn over: another image layer of the project, or none. The
// list is made anew whenever the base changes, so its selected row always names the base shown.
Column {
    id: root

    property var mapLayer: null
    property var layerSettings: null
    readonly property var handler: mapLayer && mapLayer.baseLayerHandler ? mapLayer.baseLayerHandler : null
    property var baseList: null

    function refreshList() {
        baseList = handler ? handler.getBaseLayerList() : null
    }

    spacing: 6
    topPadding: 8

    onHandlerChanged: refreshList()
    Component.onCompleted: refreshList()

    Connections {
        target: root.handler
        function onHasBaseLayerChanged() { root.refreshList() }
    }

    Text {
        text: qsTr("Base layer")
        font: Theme.normal12
        color: Theme.foregroundColor
    }
    ComboBox {
        id: baseBox
        objectName: "baseLayerBox"
        width: parent.width
        font: Theme.normal12
        enabled: root.baseList !== null
        model: root.baseList
        textRole: "displayName"
        currentIndex: root.baseList ? root.baseList.selectedIndex : -1
        onActivated: function(index) {
            if (!root.handler || !root.baseList || index === root.baseList.selectedIndex)
                return
            if (root.handler.isSwitchBaseLayerNeeded(index) && root.layerSettings)
                root.layerSettings.setPreferVisualTabOnNextTopsSelection(true)
            root.baseList.selectedIndex = index
            // A new base selects its layer for a moment, which takes this page away: the change
            // starts once the selector has finished with the key or click.
            const handler = root.handler
            Qt.callLater(function() { handler.changeBaseLayer(index) })
        }
    }
    Text {
        objectName: "baseLayerNotInProjectText"
        width: parent.width
        visible: root.handler !== null && root.handler.baseLayerNotInProject
        wrapMode: Text.WordWrap
        text: qsTr("Base layer not in project. Changing the base layer back will not be possible.")
        font: Theme.normal11
        color: Theme.inactiveColor
    }
}
