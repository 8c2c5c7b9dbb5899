import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// The segmented polygons of the annotation being drawn with the segmentation tool: the current
// object highlighted, the finished ones beside it; hidden while Space is held.
Item {
    id: root

    property var currentProject: null
    property var map: null
    property color annotationColor: Theme.primaryColor
    readonly property var customProperties: currentProject ? currentProject.customProperties : null
    readonly property var controller: customProperties ? (customProperties["editableSAMController"] || null) : null
    readonly property var handler: controller ? (controller.userInputHandler || null) : null
    readonly property bool hasProcessingPolygons: !!controller && controller.processingPolygons.length > 0

    visible: !handler || handler.segmentsVisible

    Component {
        id: markerComponent
        KwfComplexMapPolygon {
            property bool processing: true
            map: root.map
            visible: root.visible
            geoPolygons: root.controller ? (processing ? root.controller.processingPolygons
                                                       : root.controller.completedPolygons) : []
            color: Theme.replaceAlpha(root.annotationColor, Theme.geometryFillAlpha)
            filled: true
            z: processing ? Theme.mapAnnotationAreaSelectedZIndex : Theme.mapAnnotationAreaZIndex
            Component.onCompleted: if (root.map) root.map.addMapItem(this)
            Component.onDestruction: if (root.map) root.map.removeMapItem(this)
        }
    }

    Loader {
        active: !!root.controller
        sourceComponent: markerComponent
        onLoaded: item.processing = true
    }
    Loader {
        active: !!root.controller
        sourceComponent: markerComponent
        onLoaded: item.processing = false
    }
}
