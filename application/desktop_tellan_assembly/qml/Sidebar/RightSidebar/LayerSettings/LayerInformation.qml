import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI
import "../../LayerKinds.js" as LayerKinds

// What the selected layer is made of: kind, size, bands, ground sampling distance, coordinate
// system, file, how much of a surface model the photos measured, and the index formula or the
// processing options of the run that made it; and
// the mean, spread and area of its values. A satellite layer also names its satellite and its
// processing, credits its imagery provider and, for commercial imagery, offers the usage terms.
Column {
    id: root

    property var project: null
    property var mapLayer: null
    readonly property var info: project && mapLayer ? project.gatherImageInformationForLayer(mapLayer.id) : null
    readonly property var units: AppManager.measurementSystemHelper
    readonly property bool satelliteLayer: mapLayer !== null && mapLayer !== undefined && mapLayer.isSatelliteLayer === true
                                           && mapLayer.satelliteProviderType !== undefined
    readonly property string attribution: satelliteLayer
                                          ? SatelliteLabels.satelliteCopyRightText(mapLayer.satelliteProviderType,
                                                                                   info && info.acquisitionYear > 0 ? String(info.acquisitionYear) : "")
                                          : ""

    function sizeText(bytes) {
        if (!(bytes > 0))
            return ""
        // Base 1024, so the units are the binary ones, as everywhere else in the program.
        return bytes >= 1073741824 ? qsTr("%1 GiB").arg((bytes / 1073741824).toLocaleString(Qt.locale(), 'f', 1))
             : bytes >= 1048576 ? qsTr("%1 MiB").arg((bytes / 1048576).toLocaleString(Qt.locale(), 'f', 1))
             : qsTr("%1 KiB").arg(Math.max(1, Math.round(bytes / 1024)))
    }
    readonly property var rows: {
        const list = []
        if (!mapLayer)
            return list
        list.push([qsTr("Kind"), LayerKinds.kindText(mapLayer)])
        if (mapLayer.imageIndexFormula !== "")
            list.push([qsTr("Formula"), mapLayer.imageIndexFormula])
        if (satelliteLayer && mapLayer.satelliteType !== "")
            list.push([qsTr("Satellite"), mapLayer.satelliteType])
        if (satelliteLayer && mapLayer.satelliteProcessingInfo !== "")
            list.push([qsTr("Processing"), mapLayer.satelliteProcessingInfo])
        if (info) {
            if (info.dimensions.width > 0)
                list.push([qsTr("Size"), units ? units.pixelsSizeToString(info.dimensions)
                                               : info.dimensions.width + " × " + info.dimensions.height])
            if (info.gsd > 0)
                list.push([qsTr("Resolution"), units ? units.gsdToString(info.gsd, 2) : info.gsd.toFixed(3)])
            if (info.bandNames !== "")
                list.push([qsTr("Bands"), info.bandNames])
            if (info.dataType !== "")
                list.push([qsTr("Data type"), info.dataType])
            if (info.surfaceModelShares !== "")
                list.push([qsTr("Heights"), info.surfaceModelShares])
            if (info.epsg > 0)
                list.push([qsTr("Coordinate system"), "EPSG:" + info.epsg])
            if (info.acquisitionString !== "")
                list.push([qsTr("Captured"), info.acquisitionString])
            if (info.fileSizeBytes > 0)
                list.push([qsTr("File size"), sizeText(info.fileSizeBytes)])
        }
        if (mapLayer.fileName !== "")
            list.push([qsTr("File"), mapLayer.fileName])
        return list
    }

    spacing: 6
    topPadding: 8

    Repeater {
        model: root.rows
        Column {
            objectName: "layerInfoRow"
            width: root.width
            spacing: 1
            Text {
                text: modelData[0]
                font: Theme.light11
                color: Theme.inactiveColor
            }
            Text {
                objectName: "layerInfoValue"
                width: parent.width
                // Between words where it can, anywhere in a long file name.
                wrapMode: Text.Wrap
                text: modelData[1]
                font: Theme.normal12
                color: Theme.foregroundColor
            }
        }
    }

    Text {
        objectName: "layerSatelliteAttribution"
        width: root.width
        visible: text !== ""
        wrapMode: Text.WordWrap
        text: root.attribution
        font: Theme.light11
        color: Theme.inactiveColor
    }
    Button {
        objectName: "layerSatelliteUsageTerms"
        visible: root.satelliteLayer && root.mapLayer.satelliteProviderType === SatelliteEnums.ProviderType.MAXAR
        text: qsTr("Satellite imagery usage terms")
        font: Theme.normal11
        onClicked: AppManager.overlayController.showDialog(ApplicationEnum.OverlayControllerDialog.SATELLITE_TERMS, {})
    }

    StatisticsSummary {
        objectName: "layerStatistics"
        width: root.width
        statistics: root.mapLayer ? root.mapLayer.layerAsyncStatistics : null
        showMean: root.mapLayer !== null && (root.mapLayer.imageLayerType === ApplicationEnum.ImageLayerType.INDEX
                                             || root.mapLayer.imageLayerType === ApplicationEnum.ImageLayerType.DSM)
    }

    // The options of the processing run that made the layer.
    Column {
        width: parent.width
        spacing: 2
        visible: root.mapLayer !== null && root.mapLayer.hasProcessingOptions
        Text {
            text: qsTr("Processing options")
            font: Theme.light11
            color: Theme.inactiveColor
        }
        Repeater {
            model: root.mapLayer && root.mapLayer.hasProcessingOptions ? root.mapLayer.processingOptionsModel() : []
            Text {
                width: root.width
                wrapMode: Text.WrapAnywhere
                text: modelData
                font: Theme.normal11
                color: Theme.foregroundColor
            }
        }
    }
}
