import QtQuick
import Tillora.MapView
import "../Workspace/MapOverlays"

// While an operation layer is being created: the checked spray areas and the new layer's own
// boundaries and obstacles, from the wizard's preview models in the project's properties.
MapItemGroup {
    id: root
    objectName: "CreateOperationMapOverlay"
    property var map: null
    property var project: null
    readonly property var properties: project && project.customProperties ? project.customProperties : null

    // The markers of one preview model: the wizard hands each its own kinds of shape.
    component AnnotationEditAreaMarkers: AnnotationEditMapOverlay {
        property var filteredAnnotationModel: null
        annotationModel: filteredAnnotationModel
    }
    component AnnotationEditPointMarkers: AnnotationEditMapOverlay {
        property var filteredAnnotationModel: null
        annotationModel: filteredAnnotationModel
    }
    component AnnotationEditMultiPointMarkers: AnnotationEditMapOverlay {
        property var filteredAnnotationModel: null
        annotationModel: filteredAnnotationModel
    }

    AnnotationEditAreaMarkers {
        objectName: "createOperationAreas"
        map: root.map
        project: root.project
        filteredAnnotationModel: root.properties && root.properties.createTOpsAreasModel ? root.properties.createTOpsAreasModel : null
    }
    AnnotationEditPointMarkers {
        objectName: "createOperationPoints"
        map: root.map
        project: root.project
        filteredAnnotationModel: root.properties && root.properties.createTOpsPointsModel ? root.properties.createTOpsPointsModel : null
    }
    AnnotationEditMultiPointMarkers {
        objectName: "createOperationMultiPoints"
        map: root.map
        project: root.project
        filteredAnnotationModel: root.properties && root.properties.createTOpsMultiPointsModel
                         ? root.properties.createTOpsMultiPointsModel : null
    }
}
