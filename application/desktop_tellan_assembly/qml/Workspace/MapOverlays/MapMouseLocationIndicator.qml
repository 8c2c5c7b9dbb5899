import QtQuick
import QtPositioning
import Tillora.MapView
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import KwfWidgets 1.0
import "../../Components/Common"

// The location marker of one map view: the widget library's marker and bubble at the clicked
// coordinate, holding the coordinate in the user's notation and the selected layer's value there
// (a height, an index value or a table of bands). Its close button and the window's Escape hide it.
KwfMapMouseLocationIndicator {
    id: indicator
    objectName: "locationMarker"

    // The map's MapMouseLocationIndicatorController: where the marker stands and what it shows.
    property var controller: null
    property var overlayController: null
    // The project's map service, which moves the map so that a new bubble is seen whole.
    property var mapService: null
    readonly property var marker: controller
    // What the bubble shows; none while the map has no controller (the marker is suppressed).
    readonly property int valueType: marker ? marker.valueType : MapMouse.SpectralBandsType.None
    readonly property var firstValue: marker ? marker.firstVariantValue : undefined
    readonly property var bands: marker ? marker.spectralBandsData : []
    // On an operation layer: its map's operation back end; the bubble then gives the zone of the
    // grid cell under the marker and the zone's rate instead of the base image's value.
    property var operationBackend: null
    readonly property var zoneGrid: operationBackend ? operationBackend.zonesGridImageManager : null
    readonly property var zoneModel: operationBackend && operationBackend.toolbarService
                                     ? operationBackend.toolbarService.zoneDataModel : null
    readonly property int cellValue: zoneGrid && marker && marker.coordinate.isValid ? zoneGrid.zoneAt(marker.coordinate) : -1
    readonly property bool overZoneGrid: indicator.zoneModel ? indicator.cellValue >= 0 : false
    readonly property bool inZone: indicator.overZoneGrid && indicator.cellValue >= 1
                                   && indicator.cellValue <= indicator.zoneModel.maximalNumberOfZones

    // With the controller's leave, the map moves until the marker and its bubble are in view.
    function keepInView() {
        if (!visible || !marker || !marker.animateMapEnabled || !mapService || !marker.coordinate.isValid)
            return
        mapService.animateMapUntilBoundsVisible(marker.coordinate, marker.coordinate,
                                                Qt.size(Math.ceil(bottomLeftMargin.width), Math.ceil(bottomLeftMargin.height)),
                                                Qt.size(Math.ceil(topRightMargin.width), Math.ceil(topRightMargin.height)), false)
    }
    onVisibleChanged: keepInView()
    Connections {
        target: indicator.marker
        function onCoordinateChanged() { indicator.keepInView() }
    }
    // The window's Escape closes the bubble before anything else.
    readonly property bool closesOnEscape: true
    function handleEscape() { if (marker) marker.showLocator = false }
    visible: marker !== null && marker.showLocator
             && (!indicator.overlayController || indicator.overlayController.locationIndicatorCanBePlaced)
    coordinate: marker ? marker.coordinate : QtPositioning.coordinate()
    z: Theme.mapLocationMouseZIndex
    // No marker is saved from a map view's bubble.
    buttonVisible: false
    onCloseButtonClicked: if (indicator.marker) indicator.marker.showLocator = false
    // The bubble holds this view's own content instead of the plain text.
    Component.onCompleted: indicator.speechHolder.children = [content]

    Column {
        id: content
        spacing: 4
        Text {
            objectName: "markerCoordinate"
            text: AppManager.measurementSystemHelper ? AppManager.measurementSystemHelper.formatCoord(indicator.coordinate)
                                                     : indicator.coordinate.latitude.toFixed(6) + ", " + indicator.coordinate.longitude.toFixed(6)
            font: Theme.normal11
            color: Theme.overlayForegroundLightColor
        }
        Text {
            objectName: "markerZone"
            visible: indicator.overZoneGrid
            text: indicator.inZone ? qsTr("Zone %1").arg(indicator.cellValue)
                                   : indicator.cellValue === 251 ? qsTr("Empty cell") : qsTr("Not treated")
            font: Theme.bold11
            color: Theme.overlayForegroundLightColor
        }
        Text {
            objectName: "markerZoneRate"
            visible: indicator.inZone
            // The zone list's rate (role "rate"), in the unit per area of its table.
            readonly property var rate: indicator.inZone
                                        ? indicator.zoneModel.data(indicator.zoneModel.index(indicator.cellValue - 1, 0), Qt.UserRole + 2)
                                        : undefined
            readonly property int unit: indicator.zoneModel ? indicator.zoneModel.prescriptionUnit : 0
            text: rate === undefined || rate === null ? ""
                  : qsTr("Rate %1 %2").arg(Number(MeasurementTOpsHelper.ratePerArea(unit, rate)).toLocaleString(Qt.locale(), "f", 2))
                                      .arg(MeasurementTOpsHelper.prescriptionUnitPerAreaTextBehindValue(unit))
            font: Theme.normal11
            color: Theme.overlayForegroundLightColor
        }
        Text {
            visible: indicator.valueType !== MapMouse.SpectralBandsType.None && !indicator.overZoneGrid
            text: qsTr("Pixel value")
            font: Theme.light10
            color: Theme.overlayForegroundLighterColor
        }
        Text {
            objectName: "markerSingleValue"
            visible: (indicator.valueType === MapMouse.SpectralBandsType.DSM
                      || indicator.valueType === MapMouse.SpectralBandsType.INDEX) && !indicator.overZoneGrid
            // Heights in the user's unit; index values as the legend writes them.
            readonly property var units: AppManager.measurementSystemHelper
            text: !units ? Number(indicator.firstValue).toFixed(5)
                  : indicator.valueType === MapMouse.SpectralBandsType.DSM
                    ? units.lengthToString(Number(indicator.firstValue), 5, true)
                    : units.formatLegendValue(Number(indicator.firstValue), 0, true, 5)
            font: Theme.bold11
            color: Theme.overlayForegroundLightColor
        }
        VariantValueTable {
            objectName: "markerBandTable"
            visible: indicator.valueType === MapMouse.SpectralBandsType.MULTIBANDS && !indicator.overZoneGrid
            rows: indicator.bands
            textColor: Theme.overlayForegroundLightColor
        }
    }
}
