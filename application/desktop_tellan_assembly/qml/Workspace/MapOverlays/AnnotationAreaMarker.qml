import QtQuick
import QtPositioning
import Theme
import KwfWidgets

// The area of an annotation on the map, drawn in the scene graph with the fill and hole textures
// of its visual type; read-only, or with its first polygon editable. The dashed frame shows the
// custom bounding box when one is given and boundingBoxVisible is set.
KwfComplexMapPolygon {
    id: root

    property color fillColor: "transparent"
    property color borderColor: "transparent"
    property bool isReadonly: true
    property bool highlighted: false
    property var customBoundingBox: QtPositioning.rectangle()
    property bool boundingBoxVisible: false
    // This marker draws no label, no thumbnail and takes no clicks: the flags tell the
    // decorations a caller may add whether they are wanted.
    property bool showLabel: true
    property bool showThumbnail: true
    property bool mouseAreaEnabled: false

    color: fillColor
    border.color: borderColor
    border.width: highlighted ? Theme.boundarySize + 2 : Theme.boundarySize
    editableIndex: isReadonly ? -1 : 0
    boundingBox.visible: boundingBoxVisible && !!customBoundingBox && customBoundingBox.isValid
    boundingBox.customBoundingBox: customBoundingBox ? customBoundingBox : QtPositioning.rectangle()
    Component.onCompleted: if (root.map) root.map.addMapItem(root)
    Component.onDestruction: if (root.map) root.map.removeMapItem(root)
}
