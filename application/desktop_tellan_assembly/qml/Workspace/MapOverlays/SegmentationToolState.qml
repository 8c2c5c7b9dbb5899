import QtQuick
import com.kwarel.Common

// Whether the segmentation tool runs: an annotation of the segmentation kind being added (before
// or after its first click), or a boundary or obstacle of the segmentation kind being added or
// its geometry edited. The map overlay and the map tools' key hints follow it.
QtObject {
    property var project: null

    // The segmentation kinds of geometry::VisualGeometryType: ANNOTATION_SAM, BOUNDARY_SAM, OBSTACLE_SAM.
    readonly property int annotationSam: 6
    readonly property var boundarySamTypes: [7, 8]

    readonly property var annotationBackend: project ? project.annotationBackend : null
    readonly property var boundaryBackend: project ? project.boundaryBackend : null
    readonly property int workspaceState: project ? project.projectState : ApplicationEnum.ProjectState.INVALID

    readonly property bool annotating: annotationBackend !== null
                                       && workspaceState === ApplicationEnum.ProjectState.ANNOTATE
                                       && annotationBackend.currentVisualMode === annotationSam
                                       && (annotationBackend.annotationState === ApplicationEnum.AnnotationState.ADD
                                           || annotationBackend.annotationState === ApplicationEnum.AnnotationState.EDIT_GEOMETRY_ADD)
    readonly property bool outliningBoundary: boundaryBackend !== null
                                              && workspaceState === ApplicationEnum.ProjectState.BOUNDARY
                                              && boundarySamTypes.indexOf(boundaryBackend.selectedVisualType) >= 0
                                              && (boundaryBackend.addingBoundary || boundaryBackend.editingBoundaryGeometry)
                                              && !boundaryBackend.editingBoundaryContent
    readonly property bool active: annotating || outliningBoundary
}
