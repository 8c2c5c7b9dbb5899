import QtQuick
import Theme
import Tillora.MapView
import com.kwarel.Common
import com.kwarel.CommonUI
import KwfWidgets
import QtQuick.Controls
import com.kwarel.Tellan 1.0

// The project's field boundaries and obstacles over a map (or those of another boundary list),
// and, on the left map of the boundary state, the boundary or obstacle being drawn or reshaped
// with the boundary back end: in add mode a click on the map starts a new shape, further clicks
// add its vertices, and ACCEPT or a double click stores it.
MapItemGroup {
    id: root

    property var project: null
    property var map: null
    property int mapPosition: ApplicationEnum.MapPosition.LEFT
    property var boundaryModel: root.project ? root.project.boundaryModel : null

    readonly property var backend: project ? project.boundaryBackend : null
    readonly property var picker: project ? project.mapItemPicker : null
    readonly property var overlayController: project ? project.mapOverlayController : null
    // The segmentation kinds (BOUNDARY_SAM 7, OBSTACLE_SAM 8) are drawn by the segmentation overlay.
    readonly property bool segmentationKind: !!backend && (backend.selectedVisualType === 7 || backend.selectedVisualType === 8)
    readonly property bool editsHere: !!backend && !!map && mapPosition === ApplicationEnum.MapPosition.LEFT
                                      && project.projectState === ApplicationEnum.ProjectState.BOUNDARY
                                      && !segmentationKind
    readonly property var editedItem: editsHere && backend.editingBoundaryGeometry ? backend.editableBoundary : null
    readonly property var editedGeometry: editedItem ? editedItem.geometry : null
    // The stored item that the working copy reshapes is hidden meanwhile.
    readonly property var hiddenId: editedItem && !backend.addingBoundary ? editedItem.id : undefined
    readonly property var selectedId: boundaryModel && boundaryModel.selectedItem ? boundaryModel.selectedItem.id : undefined

    width: map ? map.width : 0
    height: map ? map.height : 0

    Repeater {
        model: root.boundaryModel
        delegate: MapItemGroup {
            id: boundary
            required property var model
            readonly property bool selected: root.overlayController && root.overlayController.highlightSelectedBoundary
                                             && root.selectedId !== undefined && model.id === root.selectedId
            // The item's role decides how its inside and its holes are drawn: boundaries show
            // only their outline (holes tinted), obstacles a cross-hatched texture.
            readonly property int fillType: VisualGeometryTypeHelper.visualAttributeFillType(model.visualType)
            readonly property int holeType: VisualGeometryTypeHelper.visualAttributeHoleType(model.visualType)
            // The items' own colour ("#FB40F4" for boundaries and obstacles).
            readonly property color shade: model.color !== undefined && model.color.a > 0 ? model.color : "#FB40F4"
            visible: root.hiddenId === undefined || model.id !== root.hiddenId
            KwfComplexMapPolygon {
                objectName: "boundaryFill"
                map: root.map
                visible: !!root.map && (boundary.fillType !== GeometryEnum.VisualGeometryFillType.INVISIBLE
                                        || boundary.holeType !== GeometryEnum.VisualGeometryFillType.INVISIBLE)
                geoPolygons: boundary.model.polygons !== undefined ? boundary.model.polygons : []
                filled: true
                fillType: boundary.fillType
                holeType: boundary.holeType
                fillTexturePath: VisualGeometryTypeHelper.visualAttributeFillTexture(boundary.model.visualType)
                holeTexturePath: VisualGeometryTypeHelper.visualAttributeHoleTexture(boundary.model.visualType)
                color: Qt.rgba(boundary.shade.r, boundary.shade.g, boundary.shade.b, 0.3)
                border.width: 0
                border.color: "transparent"
                editableIndex: -1
            }
            Repeater {
                model: boundary.model.polygons !== undefined ? boundary.model.polygons : []
                delegate: MapItemGroup {
                    id: part
                    required property var modelData
                    // The selected one has a light halo under its outline.
                    MapPolygon {
                        objectName: "boundaryHighlight"
                        visible: boundary.selected
                        path: visible ? part.modelData.perimeter : []
                        color: "transparent"
                        borderColor: Theme.boundaryHighlightColor
                        borderWidth: 7
                    }
                    MapPolygon {
                        objectName: "boundaryOutline"
                        path: part.modelData.perimeter
                        color: "transparent"
                        borderColor: boundary.shade
                        borderWidth: 3
                    }
                    // A hole (a pond, a yard) is outlined, and haloed when selected, as its field is.
                    Repeater {
                        model: part.modelData.holesCount()
                        delegate: MapItemGroup {
                            id: hole
                            required property int index
                            MapPolygon {
                                objectName: "boundaryHoleHighlight"
                                visible: boundary.selected
                                path: visible ? part.modelData.hole(hole.index) : []
                                color: "transparent"
                                borderColor: Theme.boundaryHighlightColor
                                borderWidth: 7
                            }
                            MapPolygon {
                                objectName: "boundaryHoleOutline"
                                path: part.modelData.hole(hole.index)
                                color: "transparent"
                                borderColor: boundary.shade
                                borderWidth: 3
                            }
                        }
                    }
                }
            }
        }
    }

    // Outside add mode a click on a stored boundary selects it; in add mode every click on the map
    // starts the new shape, also one on another boundary's outline.
    property double lastDoubleClick: 0
    Connections {
        target: root.picker
        enabled: root.editsHere && !root.backend.addingBoundary && !root.backend.editingBoundaryGeometry
        function onClickBoundary(id, mouseButton) {
            if (mouseButton === Qt.LeftButton)
                root.backend.selectBoundary(id)
        }
    }
    function startShape(coordinate) {
        if (!editsHere || !backend.addingBoundary || backend.editableBoundary)
            return
        backend.addBoundaryGeometry(coordinate)
    }
    Connections {
        target: root.map
        enabled: root.editsHere
        ignoreUnknownSignals: true
        function onClicked(position, button) {
            // The release that ends a double click is no new start.
            if (button !== Qt.LeftButton || Date.now() - root.lastDoubleClick < 600)
                return
            Qt.callLater(root.startShape, root.map.toCoordinate(position, false))
        }
        function onDoubleClicked(position, button) { root.lastDoubleClick = Date.now() }
    }

    function acceptShape() {
        if (!backend)
            return
        backend.editGeometryFinish()
        backend.editBoundaryFinish()
    }

    // "Use to trim" while a boundary (not an obstacle) is drawn or reshaped: the edit is finished
    // and the image layers are trimmed with the boundary, or the user hears that none overlaps it.
    TrimChecker {
        id: trimChecker
        objectName: "mapTrimChecker"
    }
    function useToTrim() {
        acceptShape()
        const boundary = boundaryModel ? boundaryModel.selectedItem : null
        if (trimChecker.isTrimPossible(boundary))
            trimChecker.openTrimLayersSidebar()
        else
            trimChecker.notifyTrimIsNotPossible()
    }
    Button {
        objectName: "useToTrimButton"
        visible: !!root.editedGeometry && root.backend.trimEnabled
                 && root.backend.selectedVisualType !== 4 && root.backend.selectedVisualType !== 5
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        text: qsTr("Use to trim")
        font: Theme.normal12
        onClicked: root.useToTrim()
    }

    Loader {
        objectName: "boundaryEditLoader"
        active: !!root.editedGeometry
        width: root.width
        height: root.height
        sourceComponent: EditableGeometryMapOverlay {
            objectName: "boundaryEditOverlay"
            map: root.map
            mapItemPicker: root.picker
            editableGeometryItem: root.editedGeometry
            drawing: root.backend.addingBoundary
            addingHolesDisabled: root.backend.addingHolesDisabled
            dashed: root.backend.selectedVisualType === 4
            coordinateToPixelFn: Misc.geoCoordinateToMapPixelPoints
            pathColor: Theme.boundaryHighlightColor
            fillColor: root.backend.selectedVisualType === 4 ? Qt.rgba(1, 0.85, 0, 0.3) : "transparent"
            onFinished: root.acceptShape()
            onCanceled: if (root.backend) root.backend.editGeometryCancel()
        }
    }
}
