import QtQuick
import QtQuick.Controls
import Theme

// How the map shows a layer: for an operation layer the opacity of its zone cells (stored with the
// layer, the editing palette's too), and for a multi-band image the band composite it is drawn
// in. An operation layer without a base layer has no image to draw in other bands.
Column {
    id: root

    property var mapLayer: null
    readonly property var composites: mapLayer && mapLayer.falseColorCompositeModel ? mapLayer.falseColorCompositeModel : null
    readonly property bool zonesLayer: mapLayer !== null && mapLayer !== undefined && mapLayer.zonesOpacity !== undefined
    readonly property var baseLayerHandler: zonesLayer && mapLayer.baseLayerHandler ? mapLayer.baseLayerHandler : null
    readonly property bool hasImage: !zonesLayer || (baseLayerHandler !== null && baseLayerHandler.hasBaseLayer)

    spacing: 6

    Text {
        visible: root.zonesLayer
        text: qsTr("Opacity")
        font: Theme.normal12
        color: Theme.foregroundColor
    }
    Row {
        visible: root.zonesLayer
        width: parent.width
        spacing: 8
        Slider {
            id: opacitySlider
            objectName: "layerOpacitySlider"
            width: parent.width - opacityText.width - parent.spacing
            from: 0
            to: 100
            stepSize: 5
            value: root.zonesLayer ? Math.round(root.mapLayer.zonesOpacity * 100) : 100
            onMoved: if (root.zonesLayer) root.mapLayer.zonesOpacity = value / 100
        }
        Text {
            id: opacityText
            objectName: "layerOpacityText"
            width: 40
            anchors.verticalCenter: opacitySlider.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: qsTr("%1 %").arg(Math.round(opacitySlider.value))
            font: Theme.normal12
            color: Theme.foregroundColor
        }
    }

    // The band composites of an orthomosaic (natural colours first, then the false-colour ones its
    // bands allow).
    Column {
        objectName: "layerCompositeSettings"
        width: parent.width
        spacing: 4
        visible: root.hasImage && compositeBox.count > 1
        Text {
            text: qsTr("Band composite")
            font: Theme.normal12
            color: Theme.foregroundColor
        }
        ComboBox {
            id: compositeBox
            objectName: "layerCompositeBox"
            width: parent.width
            model: root.composites
            textRole: "name"
            font: Theme.normal12
            // The layer's stored composite; a layer that never chose one shows in its natural
            // bands, the first entry. The rows come when the image has been analysed (often after
            // the page opened): the count makes the choice follow them.
            function storedIndex() {
                return count > 0 && root.composites && root.mapLayer
                       ? Math.max(0, root.composites.getIndex(root.mapLayer.colorCompositeType())) : -1
            }
            currentIndex: storedIndex()
            onActivated: function(row) {
                const entry = root.composites.get(row)
                root.mapLayer.setFalseColorCompositeType(entry.type)
                root.composites.updateTypesUsed(entry.type)
                currentIndex = Qt.binding(function() { return compositeBox.storedIndex() })
            }
        }
        Text {
            objectName: "layerCompositeDescription"
            width: parent.width
            wrapMode: Text.WordWrap
            readonly property var entry: root.composites && compositeBox.currentIndex >= 0
                                         ? root.composites.get(compositeBox.currentIndex) : null
            visible: text !== ""
            text: !entry ? ""
                  : (entry.displayedBands && entry.displayedBands.length > 0
                     && entry.displayedBands.length === 3
                     ? qsTr("Red shows %1, green %2, blue %3.").arg(entry.displayedBands[0]).arg(entry.displayedBands[1])
                       .arg(entry.displayedBands[2]) + "\n" : "")
                    + (entry.description ? entry.description : "")
            font: Theme.light11
            color: Theme.inactiveColor
        }
    }
}
