import QtQuick

// The markers of the annotation being added or edited: while the annotation back end holds an
// editable annotation whose geometry is of a type this component accepts, the editable
// component draws it. Components for particular tools extend it with their own markers.
Item {
    id: root

    property var map: null
    property var annotationBackend: null
    // The geometry types (ApplicationEnum.GeometryType) this component draws.
    property var geometryTypes: []
    // Drawn for the annotation item being edited.
    property Component editableAnnotationComponent: null
    readonly property var editableAnnotationItem: annotationBackend ? annotationBackend.editableAnnotation : null
    readonly property bool annotationsClickable: !!annotationBackend && annotationBackend.annotationsClickable
    // Whether the geometry the editable component draws is one that can be stored.
    readonly property bool renderedGeometryIsValid: !!editableLoader.item && editableLoader.item.isValid === true

    function haveSameGeometryType(item) {
        return !!item && !!item.geometry && geometryTypes.indexOf(item.geometry.type) >= 0
    }

    Loader {
        id: editableLoader
        objectName: "editableAnnotationLoader"
        active: !!root.editableAnnotationComponent && root.haveSameGeometryType(root.editableAnnotationItem)
        sourceComponent: root.editableAnnotationComponent
    }
}
