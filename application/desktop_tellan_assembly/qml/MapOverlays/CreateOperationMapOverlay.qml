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

    AnnotationEditMapOverlay {
        objectName: "createOperationAreas"
        annotationModel: root.properties && root.properties.createTOpsAreasModel ? root.properties.createTOpsAreasModel : null
    }
    AnnotationEditMapOverlay {
        objectName: "createOperationPoints"
        annotationModel: root.properties && root.properties.createTOpsPointsModel ? root.properties.createTOpsPointsModel : null
    }
    AnnotationEditMapOverlay {
        objectName: "createOperationMultiPoints"
        annotationModel: root.properties && root.properties.createTOpsMultiPointsModel
                         ? root.properties.createTOpsMultiPointsModel : null
    }
}
