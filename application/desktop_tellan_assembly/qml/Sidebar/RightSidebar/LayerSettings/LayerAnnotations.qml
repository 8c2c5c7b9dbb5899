import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Theme
import KwfWidgets
import com.kwarel.Common
import com.kwarel.CommonUI
import com.kwarel.ExportPaths
import com.kwarel.Tellan 1.0
import "../../../Components/Common"
import "../Export"
import "../../../TellanHelpers.js" as Helpers

// The annotations of the selected layer: whether the map shows them and their labels, a list to
// pick one from (it is selected on the map) in
// the order of their names, the import of a vector file or of geotagged photographs, the
// deletion of them all, and the editor of the one being edited: name, colour, fill of an area,
// description, attached photographs, shape, the values under it, copying a multi-part one as
// single parts, delete. Each annotation, and all of them at once, can be duplicated on the layer,
// copied to other image layers, and an area copied as a boundary or an obstacle of the project.
Column {
    id: root
    objectName: "layerAnnotationsTab"

    property var project: null
    property var mapLayer: null
    readonly property var backend: project ? project.annotationBackend : null
    readonly property var annotations: mapLayer && mapLayer.annotationModel ? mapLayer.annotationModel : null
    readonly property var edited: backend ? backend.editableAnnotation : null
    // The attachments of the annotation being edited (of its working copy).
    readonly property var attachmentController: backend ? backend.attachmentController : null
    readonly property var attachments: attachmentController ? attachmentController.attachmentModel : null
    // The list in the order of the names; the back end sorts the selected layer's annotations.
    readonly property var sortedAnnotations: backend && backend.annotationModel === annotations && annotations
                                             ? backend.sortedAnnotationModel : annotations
    // The colours an annotation can take: the annotation palette, whose colours the reports and
    // exports group annotations by.
    readonly property var palette: Theme.annotationsColorItemList

    function startEditing(id) {
        if (!backend)
            return
        if (project.projectState !== ApplicationEnum.ProjectState.ANNOTATE)
            project.projectState = ApplicationEnum.ProjectState.ANNOTATE
        backend.editAnnotationStart(id)
    }

    // Keeps the edited annotation, when its shape is not being drawn (as the Save button).
    function saveEdited() {
        if (backend && edited && !backend.editingGeometry)
            backend.editAnnotationFinish()
    }

    // The attachment shown large over the window; a missing file is reported instead.
    function showAttachment(index) {
        if (!attachments)
            return
        if (!attachments.canShowAttachment(index)) {
            attachmentController.notifyMissingData()
            return
        }
        attachments.selectedIndex = index
        AppManager.mediaController.showImagesWithMediaOverlay(attachments)
        AppManager.overlayController.showOverlayView(ApplicationEnum.OverlayView.ATTACHMENTS_VIEWER, {})
    }

    spacing: 6
    topPadding: 8

    // The buttons of an annotation's row take the width of their texts, not the style's 64 pixels
    // each, so that the name keeps most of the row in the narrow sidebar.
    component RowButton: Button {
        flat: true
        leftPadding: 6
        rightPadding: 6
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
    }

    // The copy controller follows the item list of the layer selected when it is made, and a
    // layer's list is made when its annotations are first shown: one controller per list.
    Instantiator {
        id: copier
        model: root.annotations ? [root.annotations] : []
        delegate: AnnotationCopyController {
            objectName: "annotationCopyController"
        }
    }
    readonly property var copies: copier.object
    // The other image layers a copy goes to; `copiedId` is the annotation copied, or none for all.
    CopyToLayersDialog {
        id: copyToLayersDialog
        objectName: "annotationCopyToLayersDialog"
        property var copiedId: undefined
        parent: Overlay.overlay
        copies: root.copies
        save: function() {
            if (!root.copies)
                return
            if (copiedId !== undefined)
                root.copies.doCopyAnnotationToCheckedLayers(copiedId)
            else
                root.copies.doCopyToCheckedLayers()
        }
    }
    function isArea(type) {
        return type === ApplicationEnum.GeometryType.POLYGON || type === ApplicationEnum.GeometryType.MULTIPOLYGON
    }

    // The vector file to import as annotations of the layer (GeoJSON, KML or a zipped shapefile).
    ExportPathDialog {
        id: importDialog
        objectName: "importAnnotationFileDialog"
        signal chosen(url file)
        title: FileDialogTexts.selectFiles()
        selectFiles: true
        oneFile: true
        remembersFolder: false
        openKind: "shapes"
        fileFilters: [FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.GEOMETRY)]
        onAccepted: if (selectedFiles.length > 0) chosen(selectedFiles[0])
        onChosen: (file) => { if (root.backend) root.backend.importAnnotations(file) }
    }

    // Photographs whose position is recorded in them: each becomes a point annotation there,
    // named after its file, with the photograph attached.
    ExportPathDialog {
        id: photosDialog
        objectName: "importAnnotationPhotosDialog"
        signal chosen(var files)
        title: FileDialogTexts.selectFiles()
        selectFiles: true
        remembersFolder: false
        openKind: "photos"
        fileFilters: [FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.TIF_AND_JPG)]
        onAccepted: chosen(selectedFiles)
        onChosen: (files) => { if (root.backend) root.backend.importGeoTaggedImagesAsPointAnnotations(files) }
    }

    // A picture to attach to the annotation being edited; it is copied into the project's data.
    FileDialog {
        id: attachmentDialog
        objectName: "addAttachmentDialog"
        signal chosen(url file)
        title: FileDialogTexts.selectFiles()
        fileMode: FileDialog.OpenFile
        currentFolder: root.attachmentController ? root.attachmentController.lastImportPath : ""
        nameFilters: paths.anyCaseNameFilters([FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.ATTACHMENT_IMAGE)])
        onAccepted: chosen(selectedFile)
        onChosen: (file) => {
            if (root.attachmentController && !root.attachmentController.addAttachment(file))
                root.attachmentController.notifyUnsupportedAttachmentType(file.toString())
        }
    }
    ExportPathResolver { id: paths }

    // How the map shows the layer's annotations: at all, and with their labels. The layer keeps
    // the choice.
    readonly property int displayState: backend ? backend.annotationDisplayState : ApplicationEnum.AnnotationDisplayState.INVISIBLE
    Switch {
        id: showAnnotations
        objectName: "showAnnotationsSwitch"
        leftPadding: 0
        visible: root.edited === null
        enabled: root.backend !== null
        text: ToggleSwitchLabels.showAnnotations()
        font: Theme.normal12
        checked: root.displayState !== ApplicationEnum.AnnotationDisplayState.INVISIBLE
        onToggled: {
            root.backend.setAnnotationDisplayStateOnController(checked ? ApplicationEnum.AnnotationDisplayState.VISIBLE
                                                                       : ApplicationEnum.AnnotationDisplayState.INVISIBLE)
            checked = Qt.binding(function() { return root.displayState !== ApplicationEnum.AnnotationDisplayState.INVISIBLE })
        }
    }
    Switch {
        objectName: "showAnnotationLabelsSwitch"
        leftPadding: 0
        visible: root.edited === null
        enabled: root.backend !== null && showAnnotations.checked
        text: ToggleSwitchLabels.showLabels()
        font: Theme.normal12
        checked: root.displayState === ApplicationEnum.AnnotationDisplayState.VISIBLE
        onToggled: {
            root.backend.setAnnotationDisplayStateOnController(checked ? ApplicationEnum.AnnotationDisplayState.VISIBLE
                                                                       : ApplicationEnum.AnnotationDisplayState.VISIBLE_WITHOUT_TEXT)
            checked = Qt.binding(function() { return root.displayState === ApplicationEnum.AnnotationDisplayState.VISIBLE })
        }
    }

    Flow {
        width: parent.width
        spacing: 4
        visible: root.edited === null
        Button {
            objectName: "importAnnotationPhotosButton"
            enabled: root.backend !== null
            flat: true
            text: qsTr("Import photos")
            font: Theme.normal11
            onClicked: photosDialog.open()
        }
        Button {
            objectName: "importAnnotationsButton"
            enabled: root.backend !== null
            flat: true
            text: qsTr("Import file")
            font: Theme.normal11
            onClicked: importDialog.open()
        }
        Button {
            objectName: "copyAllAnnotationsButton"
            visible: list.count > 0
            flat: true
            text: qsTr("Copy all")
            font: Theme.normal11
            onClicked: copyAllMenu.open()
            FittingMenu {
                id: copyAllMenu
                objectName: "copyAllAnnotationsMenu"
                MenuItem {
                    objectName: "duplicateAllAnnotations"
                    text: qsTr("Duplicate all on this layer")
                    onTriggered: if (root.copies) root.copies.askCopyAnnotations()
                }
                MenuItem {
                    objectName: "copyAllAnnotationsToLayers"
                    enabled: !!root.copies && root.copies.copyToDifferentLayersEnabled
                    text: qsTr("Copy all to different layer")
                    onTriggered: {
                        copyToLayersDialog.copiedId = undefined
                        copyToLayersDialog.open()
                    }
                }
                MenuItem {
                    objectName: "convertAllAnnotationsToBoundaries"
                    enabled: !!root.copies && root.copies.copyToBoundariesEnabled
                    text: qsTr("Convert all to boundaries (makes copies)")
                    onTriggered: if (root.copies) root.copies.doCopyToBoundaries()
                }
                MenuItem {
                    objectName: "convertAllAnnotationsToObstacles"
                    enabled: !!root.copies && root.copies.copyToBoundariesEnabled
                    text: qsTr("Convert all to obstacles (makes copies)")
                    onTriggered: if (root.copies) root.copies.doCopyToObstacles()
                }
            }
        }
        Button {
            objectName: "deleteAllAnnotationsButton"
            visible: list.count > 0
            flat: true
            text: ButtonTexts.deleteAllStr()
            font: Theme.normal11
            onClicked: if (root.backend) root.backend.removeAllAnnotation()
        }
    }

    Text {
        objectName: "noAnnotationsText"
        width: parent.width
        visible: root.edited === null && list.count === 0
        wrapMode: Text.WordWrap
        text: qsTr("No annotations yet. Add points, lines or areas with the Annotation tool over the map.")
        font: Theme.light12
        color: Theme.inactiveColor
    }

    ListView {
        id: list
        objectName: "layerAnnotationList"
        width: parent.width
        height: contentHeight
        interactive: false
        visible: root.edited === null
        model: root.sortedAnnotations
        delegate: ItemDelegate {
            id: row
            objectName: "annotationRow"
            width: ListView.view.width
            height: 36
            leftPadding: 4
            rightPadding: 4
            // Selected, and brought to the middle of the map.
            onClicked: {
                if (!root.backend)
                    return
                root.backend.selectAnnotation(model.id)
                root.backend.invokeCenterOnSelectedAnnotation()
            }
            contentItem: Row {
                spacing: 6
                Rectangle {
                    width: 12
                    height: 12
                    radius: 6
                    anchors.verticalCenter: parent.verticalCenter
                    color: model.color
                }
                Text {
                    objectName: "annotationRowName"
                    width: row.availableWidth - 12 - editButton.width - deleteButton.width - rowMenuButton.width - 4 * parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    // The label: the name on one line, shortened past 60 characters.
                    text: model.labelText !== undefined && model.labelText !== "" ? model.labelText : qsTr("Unnamed")
                    font: Theme.normal12
                    color: Theme.foregroundColor
                }
                RowButton {
                    id: rowMenuButton
                    objectName: "annotationRowMenuButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u22EE"
                    font: Theme.bold12
                    onClicked: rowMenu.open()
                    FittingMenu {
                        id: rowMenu
                        objectName: "annotationRowMenu"
                        MenuItem {
                            objectName: "duplicateAnnotation"
                            text: qsTr("Duplicate on this layer")
                            onTriggered: if (root.copies) root.copies.doCopyAnnotation(model.id)
                        }
                        MenuItem {
                            objectName: "copyAnnotationToLayers"
                            enabled: !!root.copies && root.copies.copyToDifferentLayersEnabled
                            text: qsTr("Copy to different layer")
                            onTriggered: {
                                copyToLayersDialog.copiedId = model.id
                                copyToLayersDialog.open()
                            }
                        }
                        MenuItem {
                            objectName: "convertAnnotationToBoundary"
                            enabled: !!root.copies && root.isArea(model.type)
                            text: qsTr("Convert to boundary (makes copy)")
                            onTriggered: if (root.copies) root.copies.doCopyToBoundary(model.id)
                        }
                        MenuItem {
                            objectName: "convertAnnotationToObstacle"
                            enabled: !!root.copies && root.isArea(model.type)
                            text: qsTr("Convert to obstacle (makes copy)")
                            onTriggered: if (root.copies) root.copies.doCopyToObstacle(model.id)
                        }
                    }
                }
                RowButton {
                    id: editButton
                    objectName: "editAnnotationButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Edit")
                    font: Theme.normal11
                    onClicked: root.startEditing(model.id)
                }
                RowButton {
                    id: deleteButton
                    objectName: "deleteAnnotationButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: ButtonTexts.deleteStr()
                    font: Theme.normal11
                    onClicked: if (root.backend) root.backend.removeAnnotation(model.id)
                }
            }
        }
    }

    // The annotation being edited (a working copy: nothing is kept before Save).
    Column {
        objectName: "annotationEditor"
        width: parent.width
        spacing: 6
        visible: root.edited !== null

        Text {
            text: qsTr("Name")
            font: Theme.normal12
            color: Theme.foregroundColor
        }
        TextField {
            objectName: "annotationNameField"
            width: parent.width
            font: Theme.normal12
            text: root.edited ? root.edited.labelText : ""
            onTextEdited: if (root.edited) root.edited.labelText = text
            // Enter keeps the annotation, as Save does.
            onAccepted: root.saveEdited()
        }
        Text {
            text: qsTr("Colour")
            font: Theme.normal12
            color: Theme.foregroundColor
        }
        Flow {
            objectName: "annotationColors"
            width: parent.width
            spacing: 6
            Repeater {
                model: root.palette
                Rectangle {
                    objectName: "annotationColor_" + index
                    readonly property bool chosen: root.edited !== null && Qt.colorEqual(root.edited.color, modelData.color)
                    width: 22
                    height: 22
                    radius: 11
                    color: modelData.color
                    border.width: chosen ? 3 : 1
                    border.color: chosen ? Theme.primaryColor : Theme.inactiveColor
                    MouseArea {
                        id: colourArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: if (root.edited) root.edited.color = modelData.color
                    }
                    // Not left behind when Save or Cancel hides the editor under a still pointer.
                    ToolTip.visible: colourArea.containsMouse && root.edited !== null
                    ToolTip.text: modelData.colorNameTitleCase
                }
            }
        }
        Switch {
            objectName: "annotationFilledSwitch"
            leftPadding: 0
            visible: root.edited !== null && (root.edited.type === ApplicationEnum.GeometryType.POLYGON
                                              || root.edited.type === ApplicationEnum.GeometryType.MULTIPOLYGON)
            text: qsTr("Filled")
            font: Theme.normal12
            checked: root.edited !== null && root.edited.filled
            onToggled: if (root.edited) root.edited.filled = checked
        }
        Text {
            text: qsTr("Description")
            font: Theme.normal12
            color: Theme.foregroundColor
        }
        KwfTextArea {
            objectName: "annotationDescriptionField"
            width: parent.width
            height: Math.max(60, implicitHeight)
            font: Theme.normal12
            textBinding: root.edited ? root.edited.description : ""
            onTextChanged: if (root.edited && root.edited.description !== text) root.edited.description = text
            // Tab and Shift+Tab move on to the next or previous control instead of typing a tab;
            // Ctrl+Enter keeps the annotation (Enter alone starts a new line).
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                    const next = nextItemInFocusChain(event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier))
                    if (next)
                        next.forceActiveFocus(Qt.TabFocusReason)
                    event.accepted = true
                } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                           && (event.modifiers & Qt.ControlModifier)) {
                    root.saveEdited()
                    event.accepted = true
                }
            }
        }
        // The attached photographs, a thumbnail each: a click on it shows the photograph large.
        Text {
            text: qsTr("Attachments")
            font: Theme.normal12
            color: Theme.foregroundColor
        }
        Column {
            objectName: "annotationAttachments"
            width: parent.width
            spacing: 4
            Repeater {
                model: root.attachments
                delegate: Item {
                    id: attachmentRow
                    objectName: "attachmentRow"
                    width: parent ? parent.width : 0
                    height: Math.max(52, attachmentDetails.implicitHeight)
                    readonly property bool showable: model.attachmentType === 1 && model.attachmentFileExists

                    Rectangle {
                        id: thumbnail
                        objectName: "attachmentThumbnail"
                        width: 64
                        height: 48
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.backgroundDarkColor
                        border.width: 1
                        border.color: Theme.inactiveColor
                        clip: true
                        Image {
                            objectName: "attachmentThumbnailImage"
                            anchors.fill: parent
                            anchors.margins: 1
                            asynchronous: true
                            fillMode: Image.PreserveAspectCrop
                            sourceSize: Qt.size(128, 96)
                            source: attachmentRow.showable ? model.attachmentFileUrl : ""
                        }
                        Text {
                            anchors.fill: parent
                            visible: !attachmentRow.showable
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WordWrap
                            text: qsTr("Missing")
                            font: Theme.light11
                            color: Theme.inactiveColor
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.showAttachment(index)
                        }
                    }
                    // The name on its own line above the row's buttons, so that it has the width.
                    Column {
                        id: attachmentDetails
                        anchors.left: thumbnail.right
                        anchors.leftMargin: 8
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            objectName: "attachmentName"
                            width: parent.width
                            leftPadding: 6
                            elide: Text.ElideRight
                            text: model.displayName
                            font: Theme.normal12
                            color: Theme.foregroundColor
                        }
                        Row {
                            Button {
                                objectName: "renameAttachmentButton"
                                flat: true
                                text: qsTr("Rename")
                                font: Theme.normal11
                                onClicked: AppManager.overlayController.showDialog(
                                               ApplicationEnum.OverlayControllerDialog.RENAME_ATTACHMENT,
                                               { attachmentId: model.id, displayName: model.displayName })
                            }
                            Button {
                                objectName: "removeAttachmentButton"
                                flat: true
                                text: qsTr("Remove")
                                font: Theme.normal11
                                onClicked: if (root.attachmentController) root.attachmentController.confirmRemove(model.id)
                            }
                        }
                    }
                }
            }
        }
        Button {
            objectName: "addAttachmentButton"
            enabled: root.attachmentController !== null
            flat: true
            text: qsTr("Add photo")
            font: Theme.normal11
            onClicked: attachmentDialog.open()
        }
        Flow {
            width: parent.width
            spacing: 6
            Button {
                objectName: "editAnnotationShapeButton"
                visible: root.edited !== null && root.edited.isEditGeometrySupported && root.backend && !root.backend.editingGeometry
                text: qsTr("Edit shape")
                font: Theme.normal12
                onClicked: root.backend.editAnnotationGeometryStart()
            }
            Button {
                objectName: "finishAnnotationShapeButton"
                visible: root.backend !== null && root.backend.editingGeometry
                text: qsTr("Finish shape")
                font: Theme.normal12
                onClicked: root.backend.editGeometryFinish()
            }
            // A multi-part annotation (areas or points) is copied as one annotation per part; it
            // stays as it is.
            Button {
                objectName: "explodeAnnotationButton"
                visible: root.edited !== null && root.edited.canExplode && root.backend && !root.backend.editingGeometry
                text: qsTr("Copy as single parts")
                font: Theme.normal12
                onClicked: root.backend.explodeAnnotation()
            }
            Button {
                objectName: "cancelAnnotationShapeButton"
                visible: root.backend !== null && root.backend.editingGeometry
                flat: true
                text: qsTr("Undo shape changes")
                font: Theme.normal12
                onClicked: root.backend.editGeometryCancel()
            }
        }
        Text {
            width: parent.width
            visible: root.backend !== null && root.backend.editingGeometry
            wrapMode: Text.WordWrap
            text: qsTr("Drag the corners on the map to change the shape.")
            font: Theme.light11
            color: Theme.inactiveColor
        }
        // The values of an index or surface model under the stored annotation (not while its
        // shape is being changed).
        StatisticsSummary {
            objectName: "annotationStatistics"
            width: parent.width
            readonly property var stored: root.annotations && root.edited && root.annotations.selectedItem
                                          && root.annotations.selectedItem.id === root.edited.id
                                          ? root.annotations.selectedItem : null
            statistics: stored && root.backend && !root.backend.editingGeometry && stored.isEligibleForStatistics()
                        ? stored.annotationAsyncStatistics : null
        }
        Row {
            spacing: 6
            Button {
                objectName: "saveAnnotationButton"
                highlighted: true
                enabled: root.backend !== null && !root.backend.editingGeometry
                text: ButtonTexts.save()
                font: Theme.normal12
                onClicked: root.saveEdited()
            }
            Button {
                objectName: "cancelAnnotationButton"
                flat: true
                text: ButtonTexts.cancel()
                font: Theme.normal12
                onClicked: root.backend.editAnnotationCancel()
            }
            Button {
                objectName: "deleteEditedAnnotationButton"
                flat: true
                text: ButtonTexts.deleteStr()
                font: Theme.normal12
                onClicked: {
                    const id = root.edited.id
                    root.backend.editAnnotationCancel()
                    root.backend.removeAnnotation(id)
                }
            }
        }
    }
}
