import QtQuick
import Tillora.MapView
import "../Workspace/MapOverlays"

// The Trimble export's map overlay: only the boundaries and point annotations that qualify for
// the chosen surface model (the export's lists in the project's custom properties), drawn and
// not editable.
MapItemGroup {
    id: root
    objectName: "exportTrimbleMapOverlay"

    property var map: null
    property var project: null
    readonly property var properties: project ? project.customProperties : null

    // Drawn without a back end of their own, so they cannot be edited here.
    component EditableBoundaries: BoundariesMapOverlay {}
    component AnnotationEditPointMarkers: AnnotationEditMapOverlay {}

    EditableBoundaries {
        objectName: "trimbleBoundariesOverlay"
        map: root.map
        boundaryModel: root.properties ? root.properties.trimbleBoundaries : null
    }
    AnnotationEditPointMarkers {
        objectName: "trimbleAnnotationsOverlay"
        annotationModel: root.properties ? root.properties.trimbleAnnotations : null
    }
}
