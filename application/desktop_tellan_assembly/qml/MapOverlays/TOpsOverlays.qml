import QtQuick
import QtQuick.Window
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../Components/TOps"
import "qrc:/Components/KwImage"

// The zone overlay of one map view while it shows an operation layer: the visible part of the zone
// grid in the zone colours and the lines of its non-empty cells, placed by the grid renderer around
// the map centre. Empty while the map shows no operation layer.
Item {
    id: root
    objectName: "topsOverlays"

    property var map: null
    property var project: null
    property int mapPosition: ApplicationEnum.MapPosition.LEFT

    readonly property var service: project && project.customProperties ? project.customProperties.tOperationService : null
    readonly property var backend: service ? (mapPosition === ApplicationEnum.MapPosition.LEFT ? service.backend
                                                                                              : service.comparisonModeBackend)
                                           : null
    readonly property var manager: backend ? backend.zonesGridImageManager : null
    readonly property var grid: backend ? backend.gridRenderBackend : null
    readonly property var toolbar: backend ? backend.toolbarService : null
    readonly property var creation: service ? service.createOperationBackend : null
    readonly property bool shown: toolbar === null || toolbar.gridAndFillingVisible
    readonly property string zoneImageUrl: manager && manager.zoneImageSource ? manager.zoneImageSource.url : ""
    // The clip window's URL: the provider cuts those cells out and scales them to the image size.
    readonly property string visibleZonesUrl: grid && zoneImageUrl !== "" && grid.gridImageSize.width > 0
                                              && grid.gridImageSize.height > 0
                                              ? visibleUrl(zoneImageUrl, grid.clipStart, grid.clipEnd, grid.gridImageSize) : ""

    function visibleUrl(url, start, end, size) {
        // The clip values are arguments so that the binding follows them.
        return root.grid.getVisibleImageUrl(url)
    }

    width: map ? map.width : 0
    height: map ? map.height : 0
    visible: grid !== null && manager !== null

    // The zone grid's map item, anchored at the map centre: the zone colours, the cells under the
    // pointer for the brush and fill tools, and the lines of the non-empty cells.
    component ColoredGridImageMapItem: Item {}

    ColoredGridImageMapItem {
        x: root.width / 2
        y: root.height / 2

        // The visible cells, one pixel each (fewer when cells are smaller than a screen pixel);
        // nearest sampling, never cached: the same URL can carry a new image.
        Image {
            id: zones
            objectName: "topsVisibleZones"
            visible: false
            smooth: false
            cache: false
            asynchronous: false
            source: root.visibleZonesUrl
            sourceSize: root.grid ? root.grid.gridImageSize : Qt.size(0, 0)
        }
        Image {
            id: colours
            visible: false
            smooth: false
            cache: false
            source: root.manager && root.manager.colorMapSource ? root.manager.colorMapSource.url : ""
        }

        ShaderBasedColoredGridImage {
            objectName: "topsZoneColours"
            z: Theme.mapTopsColoredGridZIndex
            grayscaleGridImage: zones
            colorMap: colours
            shift: root.grid ? root.grid.clipStart : Qt.point(0, 0)
            numberOfVisibleGridCells: root.grid ? root.grid.numberOfVisibleGridCells : Qt.size(0, 0)
            cellSizeInPixels: root.grid ? root.grid.cellSizeInPixels : Qt.size(1, 1)
            gridTransformMatrix: root.grid ? root.grid.transformationMatrix : Qt.matrix4x4()
            shaderOpacity: root.toolbar && root.shown ? root.toolbar.opacity * 0.01 : 0
        }

        // The brush and fill tools work on the cells under the pointer, over the whole grid.
        Item {
            z: Theme.mapTopsGridZIndex + 1
            transform: Matrix4x4 { matrix: root.grid ? root.grid.transformationMatrix : Qt.matrix4x4() }
            TopsMouseArea {
                id: cellArea
                objectName: "topsMouseArea"
                visible: root.toolbar !== null && root.toolbar.action !== 0
                enabled: visible
                width: root.grid ? root.grid.cellSizeInPixels.width * (root.grid.numberOfGridCells.width + 1) : 0
                height: root.grid ? root.grid.cellSizeInPixels.height * (root.grid.numberOfGridCells.height + 1) : 0
                toolbarService: root.toolbar
                gridRenderBackend: root.grid
                map: root.map
                hotkeysEnabled: visible
                HoverHandler { id: gridHover }
            }
            // The brush's outline around the hovered cell while the brush is chosen and the pointer is over
            // the grid: before it comes the hovered cell is the corner one, where no stroke is about to go.
            ShaderEffect {
                objectName: "topsBrushOutline"
                // Drawn see-through: fully opaque, the outline hides the colour of the very cell the
                // brush is about to paint, so the user cannot see what a stroke changed.
                opacity: 0.4
                readonly property size cell: root.grid ? root.grid.cellSizeInPixels : Qt.size(1, 1)
                readonly property size cells: root.grid ? root.grid.numberOfGridCells : Qt.size(0, 0)
                x: -cell.width / 2
                y: -cell.height / 2
                width: (cells.width + 1) * cell.width
                height: (cells.height + 1) * cell.height
                visible: root.toolbar !== null && root.toolbar.action === 1 && gridHover.hovered
                readonly property size u_numberOfRenderCells: Qt.size(cells.width + 1, cells.height + 1)
                readonly property size u_pixelsPerRenderCell: cell
                readonly property size u_numberOfGridCells: cells
                readonly property int u_gridCellsValid: 0
                readonly property color u_color: Theme.foregroundColor
                readonly property real u_lineThicknessInPixels: 0.0
                readonly property real u_lineSmoothingInPixels: 1.5
                readonly property real u_gridCellGlowOpacity: 0.0
                readonly property real u_gridCellGlowWidthInPixels: 0.0
                readonly property int u_predictionsBrushSize: root.toolbar ? root.toolbar.brushSize : 0
                readonly property point u_hoveredGridCell: cellArea.hoveredGridCell
                readonly property int u_opacityHandlingEnabled: 0
                readonly property var u_gridCells: zones
                fragmentShader: "qrc:/shaders/Grid.frag"
            }
        }

        // The lines of the non-empty cells, in the same place as the colours.
        ShaderBasedGrid {
            objectName: "topsGridLines"
            z: Theme.mapTopsGridZIndex
            // The lines wait for the zone image: before it has loaded the shader would sample an empty
            // texture and draw the borders of cells that are not there.
            visible: root.manager !== null && (root.creation === null || root.creation.gridVisible) && root.shown
                     && zones.status === Image.Ready
            gridCellsImage: zones
            numberOfGridCells: root.grid ? root.grid.numberOfGridCells : Qt.size(0, 0)
            numberOfVisibleGridCells: root.grid ? root.grid.numberOfVisibleGridCells : Qt.size(0, 0)
            shift: root.grid ? root.grid.clipStart : Qt.point(0, 0)
            cellSizeInPixels: root.grid ? root.grid.cellSizeInPixels : Qt.size(1, 1)
            gridTransformMatrix: root.grid ? root.grid.transformationMatrix : Qt.matrix4x4()
            color: Theme.topsGridLineColor
            lineThicknessInPixels: 0.5
            lineSmoothingInPixels: 1.0
            // Automatic opacity (lines fading when cells are small) is off while editing.
            opacityHandlingEnabled: !(root.manager && root.manager.editableMode)
        }
    }

    // The editing palette of the main map's operation layer and its prescription summary; the zone
    // areas are counted while the palette shows the layer.
    readonly property bool editingShown: toolbar !== null && mapPosition === ApplicationEnum.MapPosition.LEFT
    // Where the palette covers the map, so that the map's own controls can keep clear of it.
    readonly property rect paletteArea: palette.visible ? Qt.rect(palette.x, palette.y, palette.width, palette.height)
                                                        : Qt.rect(0, 0, 0, 0)
    // How far the window reaches below the map: the progress strip's height while it shows under
    // the page (a zonation's "Preparing grid…"), which it takes off the map. Read again whenever
    // the map's or the window's height changes.
    readonly property real belowMap: {
        root.height
        Window.height
        return Window.window ? Math.max(0, Window.height - root.mapToItem(null, 0, root.height).y) : 0
    }
    // The palette keeps its place in the window while the strip shows, clear above it.
    TOpsPalette {
        id: palette
        objectName: "topsEditingPalette"
        visible: root.editingShown
        toolbar: root.toolbar
        narrow: root.width <= 1024
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 70 - palette.brushRowRoom - root.belowMap
    }
    // The map reaches under the sidebars (the margins are a sidebar's width and 30 pixels, room
    // for its collapse button): the statistics stay right of the map, clear of the right sidebar,
    // but never over the left sidebar and the map's tool buttons beside it. Where the table does
    // not fit beside the tools (a window of 1024 pixels) it is set narrower below them, its toggle
    // staying at the top; a still narrower map lets the right sidebar cover its far end.
    readonly property var mapService: project && mapPosition === ApplicationEnum.MapPosition.LEFT ? project.mapService : null
    readonly property int leftInset: mapService ? Math.max(0, mapService.visibleMapLeftMargin - 12) : 0
    readonly property int rightInset: mapService ? Math.max(0, mapService.visibleMapRightMargin - 12) : 0
    readonly property int mapToolsWidth: 100
    readonly property int mapToolsHeight: 170
    readonly property bool summaryUnderTools: root.width - root.rightInset - 12 - (root.leftInset + root.mapToolsWidth + 12)
                                              < summary.wideWidth
    Column {
        id: statisticsBox
        objectName: "topsStatisticsBox"
        visible: root.editingShown
        anchors.top: parent.top
        anchors.topMargin: 12
        x: Math.max(root.leftInset + 12 + (root.summaryUnderTools ? 0 : root.mapToolsWidth), root.width - root.rightInset - 12 - width)
        spacing: 6
        Rectangle {
            anchors.right: parent.right
            width: label.implicitWidth + 20
            height: 28
            radius: Theme.barRadius
            color: Theme.backgroundColor
            Text {
                id: label
                anchors.centerIn: parent
                text: root.backend && root.backend.statisticsActive ? qsTr("Hide zone statistics") : qsTr("Zone statistics")
                font: Theme.normal11
                color: Theme.foregroundColor
            }
            MouseArea {
                objectName: "topsStatisticsToggle"
                anchors.fill: parent
                onClicked: root.backend.statisticsActive = !root.backend.statisticsActive
            }
        }
        Item {
            width: 1
            height: Math.max(0, root.mapToolsHeight - 12 - 28 - 2 * statisticsBox.spacing)
            visible: root.summaryUnderTools && summary.visible
        }
        PrescriptionSummary {
            id: summary
            compact: root.summaryUnderTools
            visible: root.backend !== null && root.backend.statisticsActive
            zoneModel: root.editingShown ? root.toolbar.zoneDataModel : null
            zoneGridManager: root.editingShown ? root.manager : null
            toolbar: root.toolbar
        }
    }
}
