import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Theme
import com.kwarel.CommonUI
import com.kwarel.Tellan 1.0
import "../../../Components/Common"
import "../../../Workspace/Sidebar"
import "../Export"
import "../../../TellanHelpers.js" as Helpers

// The project's boundaries and obstacles, each with its area, and the import of boundary files.
// A click on a row selects it and centres the map on it; the selected row offers reshaping its
// outline on the map, renaming, deleting and trimming the image layers with it.
ProjectViewSidebarContent {
    id: root
    objectName: "boundariesPage"

    readonly property var project: AppManager.currentProject
    readonly property var backend: boundaries.backend
    readonly property var boundaryModel: project ? project.boundaryModel : null
    readonly property var selectedId: boundaryModel && boundaryModel.selectedItem ? boundaryModel.selectedItem.id : undefined
    readonly property bool busyEditing: !!backend && (backend.editingBoundaryGeometry || backend.editingBoundaryContent)
    // geometry::VisualGeometryType of the two lists.
    readonly property int boundaryKind: 2
    readonly property int obstacleKind: 4

    headerTitle: SpatialEntityTexts.boundaries()

    BoundariesController {
        id: boundaries
        objectName: "boundariesController"
    }

    TrimChecker {
        id: trimChecker
        objectName: "trimChecker"
    }

    BoundaryCopyController {
        id: copies
        objectName: "boundaryCopyController"
    }
    // The image layers a boundary or an obstacle is copied to as an annotation: `copiedId` is
    // the item copied, or none for all items of `copiedKind`.
    CopyToLayersDialog {
        id: copyToLayersDialog
        objectName: "boundaryCopyToLayersDialog"
        property var copiedId: undefined
        property int copiedKind: root.boundaryKind
        parent: Overlay.overlay
        copies: copies
        save: function() {
            if (copiedId !== undefined)
                copies.doCopyToAnnotation(copiedId)
            else if (copiedKind === root.boundaryKind)
                copies.doCopyBoundariesToAnnotations()
            else
                copies.doCopyObstaclesToAnnotations()
        }
    }
    function copyToAnnotations(id, kind) {
        copyToLayersDialog.copiedId = id
        copyToLayersDialog.copiedKind = kind
        copyToLayersDialog.open()
    }

    // The vector file to import as boundaries or obstacles (GeoJSON, KML or a zipped shapefile),
    // picked in the program's own dialog where shape files were last picked.
    ExportPathDialog {
        id: importDialog
        objectName: "importBoundaryFileDialog"
        property int visualType: root.boundaryKind
        signal chosen(url file)
        title: FileDialogTexts.selectFiles()
        selectFiles: true
        oneFile: true
        remembersFolder: false
        openKind: "shapes"
        fileFilters: [FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.GEOMETRY)]
        onAccepted: if (selectedFiles.length > 0) chosen(selectedFiles[0])
        onChosen: (file) => { if (root.backend) root.backend.importBoundaries(file, visualType, true) }
    }

    // The row whose name is being edited, by item id.
    property var renamingId: undefined

    function rename(id, name) {
        renamingId = undefined
        const text = name.trim()
        if (!backend || text.length === 0)
            return
        backend.editBoundaryStart(id)
        if (!backend.editableBoundary || backend.editableBoundary.id !== id)
            return
        backend.editableBoundary.displayName = text
        backend.editBoundaryFinish()
    }
    function reshape(id) {
        if (!backend)
            return
        backend.editBoundaryStart(id)
        backend.editBoundaryGeometryStart()
    }
    // The page edits a name in its row and a shape on the map, never an item's content in an
    // editor of its own: a shape change thrown away ("Revert?", Yes) leaves the working copy in
    // content editing, which would grey out the page; that edit, now without changes, ends here.
    function endLeftoverContentEdit() {
        if (backend && backend.editingBoundaryContent && !backend.editingBoundaryGeometry && !backend.addingBoundary)
            backend.editBoundaryCancel()
    }
    Connections {
        target: root.backend
        function onEditStatesChanged() { Qt.callLater(root.endLeftoverContentEdit) }
    }

    // One list of the page: its title with the import button, the rows, or the empty text.
    component Section: ColumnLayout {
        id: section
        property string title
        property string emptyText
        property string namePrefix
        property int visualType
        property var listModel: null
        readonly property alias count: entries.count
        property alias list: entries

        width: parent ? parent.width : 0
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.sidebarMenuSideMargin * 2
            Layout.rightMargin: Theme.sidebarMenuSideMargin
            Label {
                Layout.fillWidth: true
                text: section.title
                font: Theme.bold12
            }
            Button {
                objectName: section.namePrefix + "ImportButton"
                text: ButtonTexts.importShape()
                font: Theme.normal11
                flat: true
                enabled: !root.busyEditing
                onClicked: {
                    importDialog.visualType = section.visualType
                    importDialog.open()
                }
            }
        }
        Text {
            Layout.fillWidth: true
            visible: entries.count === 0
            leftPadding: Theme.sidebarMenuSideMargin * 2
            wrapMode: Text.WordWrap
            text: section.emptyText
            font: Theme.light12
            color: Theme.inactiveColor
        }
        ListView {
            id: entries
            objectName: section.namePrefix + "List"
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            interactive: false
            model: section.listModel
            delegate: Rectangle {
                id: row
                objectName: section.namePrefix + "Row"
                required property var model
                required property int index
                readonly property var itemId: model.id
                readonly property bool selected: root.selectedId !== undefined && itemId === root.selectedId
                readonly property bool renaming: root.renamingId !== undefined && itemId === root.renamingId
                readonly property double area: model.geometry ? model.geometry.sizeInMetric : 0
                readonly property string areaText: AppManager.measurementSystemHelper
                                                   ? AppManager.measurementSystemHelper.areaToString(area)
                                                   : (area / 10000).toFixed(3) + " ha"

                width: ListView.view.width
                height: content.implicitHeight + 8
                color: selected ? Qt.rgba(Theme.primaryColor.r, Theme.primaryColor.g, Theme.primaryColor.b, 0.2) : "transparent"

                MouseArea {
                    anchors.fill: parent
                    enabled: !root.busyEditing
                    onClicked: if (root.project && row.itemId !== undefined) root.project.selectAndCenterBoundary(row.itemId)
                }

                ColumnLayout {
                    id: content
                    x: Theme.sidebarMenuSideMargin * 2
                    y: 4
                    width: parent.width - x - Theme.sidebarMenuSideMargin
                    spacing: 2
                    RowLayout {
                        Layout.fillWidth: true
                        visible: !row.renaming
                        Label {
                            objectName: "boundaryName"
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            text: row.model.displayName !== undefined ? row.model.displayName : ""
                            font: row.selected ? Theme.bold13 : Theme.normal13
                        }
                        Label {
                            objectName: "boundaryArea"
                            text: row.areaText
                            font: Theme.normal11
                            color: Theme.inactiveColor
                        }
                        // Trims the image layers with this boundary (selected first); obstacles cut nothing.
                        Button {
                            objectName: "trimWithBoundary"
                            visible: section.visualType === root.boundaryKind && (!root.backend || root.backend.trimEnabled)
                            flat: true
                            text: qsTr("Trim")
                            font: Theme.normal11
                            enabled: !root.busyEditing
                            onClicked: {
                                if (!root.project || row.itemId === undefined)
                                    return
                                root.project.selectAndCenterBoundary(row.itemId)
                                const boundary = root.boundaryModel ? root.boundaryModel.selectedItem : null
                                if (trimChecker.isTrimPossible(boundary))
                                    trimChecker.openTrimLayersSidebar()
                                else
                                    trimChecker.notifyTrimIsNotPossible()
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: row.renaming
                        TextField {
                            id: nameField
                            objectName: "boundaryNameField"
                            Layout.fillWidth: true
                            font: Theme.normal12
                            selectByMouse: true
                            onVisibleChanged: if (visible) { text = row.model.displayName; forceActiveFocus(); selectAll() }
                            onAccepted: root.rename(row.itemId, text)
                            Keys.onEscapePressed: root.renamingId = undefined
                        }
                        Button {
                            objectName: "confirmRenameBoundary"
                            text: ButtonTexts.save()
                            font: Theme.normal11
                            onClicked: root.rename(row.itemId, nameField.text)
                        }
                    }
                    // The selected row's actions.
                    Flow {
                        Layout.fillWidth: true
                        visible: row.selected && !row.renaming
                        spacing: 4
                        Button {
                            objectName: "editBoundaryShape"
                            text: ButtonTexts.editArea()
                            font: Theme.normal11
                            enabled: !root.busyEditing
                            onClicked: root.reshape(row.itemId)
                        }
                        Button {
                            objectName: "renameBoundary"
                            text: qsTr("Rename")
                            font: Theme.normal11
                            enabled: !root.busyEditing
                            onClicked: root.renamingId = row.itemId
                        }
                        Button {
                            objectName: "deleteBoundary"
                            text: ButtonTexts.deleteStr()
                            font: Theme.normal11
                            enabled: !root.busyEditing
                            onClicked: if (root.backend) root.backend.askRemoveBoundary(row.itemId)
                        }
                        // Copies of the row's item: on the page, as the other kind, or as an
                        // annotation of image layers; the item itself stays.
                        Button {
                            objectName: "boundaryRowMenuButton"
                            // Narrow, so that it stays on the line of the row's other actions.
                            width: 28
                            leftPadding: 0
                            rightPadding: 0
                            text: "\u22EE"
                            font: Theme.bold12
                            enabled: !root.busyEditing
                            onClicked: rowMenu.open()
                            FittingMenu {
                                id: rowMenu
                                objectName: "boundaryRowMenu"
                                MenuItem {
                                    objectName: "duplicateBoundary"
                                    text: qsTr("Duplicate")
                                    onTriggered: section.visualType === root.boundaryKind ? copies.reuseBoundary(row.itemId)
                                                                                        : copies.reuseObstacle(row.itemId)
                                }
                                MenuItem {
                                    objectName: "convertBoundaryKind"
                                    text: section.visualType === root.boundaryKind ? qsTr("Convert to obstacle (makes copy)")
                                                                                   : qsTr("Convert to boundary (makes copy)")
                                    onTriggered: section.visualType === root.boundaryKind ? copies.doCopyToObstacle(row.itemId)
                                                                                        : copies.doCopyToBoundary(row.itemId)
                                }
                                MenuItem {
                                    objectName: "convertBoundaryToAnnotation"
                                    enabled: copies.copyToAnnotationsEnabled
                                    text: qsTr("Convert to annotation (makes copy)")
                                    onTriggered: root.copyToAnnotations(row.itemId, section.visualType)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Column {
        width: parent.width
        spacing: 10
        // The "Copy all" menu of the project's boundaries.
        Flow {
            width: parent.width
            padding: Theme.sidebarMenuSideMargin
            spacing: 4
            visible: boundarySection.count > 0
            enabled: !root.busyEditing
            Button {
                objectName: "duplicateAllBoundaries"
                text: qsTr("Duplicate all")
                font: Theme.normal11
                onClicked: copies.askReuseAllBoundary()
            }
            Button {
                objectName: "convertAllToObstacles"
                text: qsTr("Convert all to obstacles (makes copies)")
                font: Theme.normal11
                onClicked: copies.doCopyToObstacles()
            }
            Button {
                objectName: "deleteAllBoundaries"
                text: ButtonTexts.deleteAllStr()
                font: Theme.normal11
                onClicked: copies.askRemoveAllBoundary()
            }
            Button {
                objectName: "boundariesCopyAllMenuButton"
                text: "\u22EE"
                font: Theme.bold12
                onClicked: boundariesCopyAllMenu.open()
                FittingMenu {
                    id: boundariesCopyAllMenu
                    MenuItem {
                        objectName: "convertAllBoundariesToAnnotations"
                        enabled: copies.copyToAnnotationsEnabled
                        text: qsTr("Convert all to annotations (makes copies)")
                        onTriggered: root.copyToAnnotations(undefined, root.boundaryKind)
                    }
                }
            }
        }
        Section {
            id: boundarySection
            objectName: "boundariesSection"
            namePrefix: "boundary"
            title: SpatialEntityTexts.boundaries()
            emptyText: ListLabels.noBoundariesYet()
            visualType: root.boundaryKind
            listModel: boundaries.boundariesModel
        }
        Section {
            id: obstacleSection
            objectName: "obstaclesSection"
            namePrefix: "obstacle"
            title: SpatialEntityTexts.obstacles()
            emptyText: ListLabels.noObstaclesYet()
            visualType: root.obstacleKind
            listModel: boundaries.obstaclesModel
        }
        // The "Copy all" menu of the project's obstacles.
        Flow {
            width: parent.width
            padding: Theme.sidebarMenuSideMargin
            spacing: 4
            visible: obstacleSection.count > 0
            enabled: !root.busyEditing
            Button {
                objectName: "duplicateAllObstacles"
                text: qsTr("Duplicate all")
                font: Theme.normal11
                onClicked: copies.askReuseAllObstacle()
            }
            Button {
                objectName: "convertAllToBoundaries"
                text: qsTr("Convert all to boundaries (makes copies)")
                font: Theme.normal11
                onClicked: copies.doCopyToBoundaries()
            }
            Button {
                objectName: "deleteAllObstacles"
                text: ButtonTexts.deleteAllStr()
                font: Theme.normal11
                onClicked: copies.askRemoveAllObstacle()
            }
            Button {
                objectName: "obstaclesCopyAllMenuButton"
                text: "\u22EE"
                font: Theme.bold12
                onClicked: obstaclesCopyAllMenu.open()
                FittingMenu {
                    id: obstaclesCopyAllMenu
                    MenuItem {
                        objectName: "convertAllObstaclesToAnnotations"
                        enabled: copies.copyToAnnotationsEnabled
                        text: qsTr("Convert all to annotations (makes copies)")
                        onTriggered: root.copyToAnnotations(undefined, root.obstacleKind)
                    }
                }
            }
        }
    }
    readonly property alias boundaryList: boundarySection.list
    readonly property alias obstacleList: obstacleSection.list
}
