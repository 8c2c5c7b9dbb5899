import QtQuick
import Theme
import QtPositioning
import Tillora.MapView
import com.kwarel.Common

// Over every project map: the label layer while labels are placed, the prediction circles after.
// Empty while the plant counting back end shows neither.
MapItemGroup {
    id: root
    objectName: "plantCountingMapOverlays"
    property var map: null
    readonly property var service: AppManager.currentProject && AppManager.currentProject.customProperties
                                   ? AppManager.currentProject.customProperties.plantCountingService : null
    readonly property var backend: service ? service.plantCountingBackend : null

    width: map ? map.width : 0
    height: map ? map.height : 0

    Loader {
        objectName: "plantCountingLabelLayer"
        anchors.fill: parent
        active: root.backend !== null && root.backend.circleLabelsVisible
        sourceComponent: PlantCountingLabelsMapItem {
            map: root.map
            backend: root.backend
            model: root.backend ? root.backend.circleLabels : []
            opacity: root.backend ? root.backend.overlayOpacity : 1
        }
    }
    Loader {
        objectName: "plantCountingPredictionLayer"
        anchors.fill: parent
        active: root.backend !== null && root.backend.predictionsVisible
        sourceComponent: MapItemGroup {
            Repeater {
                objectName: "plantCountingPredictions"
                model: root.backend ? root.backend.predictionCircles : []
                PlantCountingCircle {
                    map: root.map
                    center: modelData.centerCoordinate
                    radiusInMeters: modelData.radiusInMeters
                    fillColor: Theme.plantCountingPredictionOverlayColor
                    borderColor: Qt.darker(Theme.plantCountingPredictionOverlayColor, 1.2)
                    borderWidth: 1
                    opacity: (root.backend ? root.backend.overlayOpacity : 1) * 0.6
                }
            }
        }
    }
}
