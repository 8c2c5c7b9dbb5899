import QtQuick
import QtPositioning
import Theme 1.0
import com.kwarel.CommonUI 1.0 as CommonUI
import ".."

// The segmented polygons of the annotation being drawn with the segmentation tool: the current
// object highlighted, the finished ones beside it; hidden while Space is held.
AnnotationEditMarkers {
    id: root

    property var currentProject: null
    readonly property var customProperties: currentProject ? currentProject.customProperties : null
    readonly property var controller: customProperties ? (customProperties["editableSAMController"] || null) : null
    readonly property var handler: controller ? (controller.userInputHandler || null) : null
    readonly property bool hasProcessingPolygons: !!controller && !!controller.processingPolygons && controller.processingPolygons.length > 0
    // ApplicationEnum.GeometryType POLYGON and MULTIPOLYGON.
    readonly property int polygonType: 8
    readonly property int multiPolygonType: 32
    readonly property var editedGeometry: editableAnnotationItem ? editableAnnotationItem.geometry : null
    // ANNOTATION_SAM until the annotation tells its own.
    readonly property int visualType: editedGeometry ? editedGeometry.visualType : 6
    readonly property color annotationColor: editableAnnotationItem ? editableAnnotationItem.color : Theme.primaryColor

    annotationBackend: currentProject ? currentProject.annotationBackend : null
    geometryTypes: [polygonType, multiPolygonType]
    visible: !handler || handler.segmentsVisible

    component SegmentMarker: AnnotationAreaMarker {
        map: root.map
        visible: root.visible
        isReadonly: true
        filled: true
        fillType: CommonUI.VisualGeometryTypeHelper.visualAttributeFillType(root.visualType)
        holeType: CommonUI.VisualGeometryTypeHelper.visualAttributeHoleType(root.visualType)
        fillTexturePath: CommonUI.VisualGeometryTypeHelper.visualAttributeFillTexture(root.visualType)
        holeTexturePath: CommonUI.VisualGeometryTypeHelper.visualAttributeHoleTexture(root.visualType)
        fillColor: Theme.replaceAlpha(borderColor, Theme.geometryFillAlpha)
        borderColor: root.annotationColor
        showLabel: false
        showThumbnail: false
        mouseAreaEnabled: false
        customBoundingBox: root.controller ? root.controller.customBoundingBox : QtPositioning.rectangle()
    }

    editableAnnotationComponent: SegmentMarker {
        objectName: "processingSegmentsMarker"
        geoPolygons: root.controller ? root.controller.processingPolygons : []
        highlighted: true
        boundingBoxVisible: true
        z: Theme.mapAnnotationAreaSelectedZIndex
    }

    Loader {
        objectName: "completedSegmentsLoader"
        active: !!root.editableAnnotationItem && !!root.annotationBackend
                && (root.annotationBackend.addedGeometryType === root.polygonType
                    || root.annotationBackend.addedGeometryType === root.multiPolygonType)
        sourceComponent: SegmentMarker {
            objectName: "completedSegmentsMarker"
            geoPolygons: root.controller ? root.controller.completedPolygons : []
            boundingBoxVisible: !root.hasProcessingPolygons
            z: Theme.mapAnnotationAreaZIndex
        }
    }
}
