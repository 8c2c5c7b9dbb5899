import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI

// The project toolbar: the workspace's tool buttons, the project's title with its edit button,
// the Export button and the close button. Every tool acts through the project's toolbar
// controller.
Rectangle {
    id: root
    objectName: "projectToolbar"
    color: Theme.backgroundColor

    property var project: null
    property var toolbarController: null

    readonly property int workspaceState: project ? project.projectState : ApplicationEnum.ProjectState.INVALID
    readonly property bool busy: AppManager.busyStateController ? AppManager.busyStateController.isBusy : false
    readonly property bool importing: workspaceState === ApplicationEnum.ProjectState.IMPORT
                                      || workspaceState === ApplicationEnum.ProjectState.SCAN_IMAGES_SUMMARY
    // A run that streams photos from the drone keeps the project open and nothing else exported.
    readonly property var processImages: project && project.customProperties && project.customProperties.processing
                                         ? project.customProperties.processing.processImagesBackend : null
    readonly property bool photoStreaming: processImages !== null && processImages.processingPhotoStreaming === true
    readonly property bool editing: project !== null
                                    && ((project.annotationBackend && project.annotationBackend.editing === true)
                                        || (project.boundaryBackend && project.boundaryBackend.editing === true))

    readonly property int measuredType: project && project.measurementBackend ? project.measurementBackend.geometryType
                                                                               : ApplicationEnum.GeometryType.INVALID

    function send(buttonId) {
        if (toolbarController)
            toolbarController.buttonClicked(buttonId)
    }

    component ToolButton: Button {
        property int buttonId: ApplicationEnum.ProjectToolbarButtonId.INVALID
        property int activeState: ApplicationEnum.ProjectState.INVALID
        flat: true
        checkable: false
        highlighted: root.workspaceState === activeState
        enabled: root.toolbarController !== null && !root.busy
        font: Theme.normal12
        onClicked: root.send(buttonId)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 2

        ToolButton {
            objectName: "importButton"
            text: qsTr("Import")
            buttonId: ApplicationEnum.ProjectToolbarButtonId.IMPORT
            activeState: ApplicationEnum.ProjectState.IMPORT
        }
        ToolButton {
            objectName: "indicesButton"
            text: qsTr("Indices")
            buttonId: ApplicationEnum.ProjectToolbarButtonId.CREATE_INDICES
            activeState: ApplicationEnum.ProjectState.INDEX
        }
        ToolButton {
            objectName: "boundaryButton"
            text: SpatialEntityTexts.boundaries()
            buttonId: ApplicationEnum.ProjectToolbarButtonId.BOUNDARY
            activeState: ApplicationEnum.ProjectState.BOUNDARY
        }
        ToolButton {
            objectName: "operationButton"
            text: qsTr("Operation")
            buttonId: ApplicationEnum.ProjectToolbarButtonId.CREATE_OPERATION
            activeState: ApplicationEnum.ProjectState.TARGETED_OPERATION
        }
        // Distance and area measuring; the one measuring now is highlighted.
        ToolButton {
            objectName: "measureButton"
            text: qsTr("Measure")
            buttonId: ApplicationEnum.ProjectToolbarButtonId.MEASURE_LINE
            activeState: ApplicationEnum.ProjectState.MEASURE
            highlighted: root.workspaceState === activeState && root.measuredType === ApplicationEnum.GeometryType.LINE
        }
        ToolButton {
            objectName: "measureAreaButton"
            text: qsTr("Measure area")
            buttonId: ApplicationEnum.ProjectToolbarButtonId.MEASURE_AREA
            activeState: ApplicationEnum.ProjectState.MEASURE
            highlighted: root.workspaceState === activeState && root.measuredType === ApplicationEnum.GeometryType.POLYGON
        }

        Item { Layout.preferredWidth: 12 }

        // The project's name, and its description on one line under it when it has one.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                id: title
                objectName: "projectTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: root.project ? root.project.name : ""
                font: Theme.normal16
                color: Theme.foregroundColor
            }
            Label {
                objectName: "projectDescription"
                Layout.fillWidth: true
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                // One line: the description's line breaks become spaces.
                text: root.project && root.project.description ? root.project.description.replace(/\s+/g, " ").trim() : ""
                font: Theme.light11
                color: Theme.foregroundDarkerColor
            }
        }
        Button {
            objectName: "editProjectButton"
            flat: true
            text: qsTr("Edit")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Edit name & description")
            enabled: !root.busy && AppManager.overlayController !== null
            onClicked: AppManager.overlayController.showDialog(ApplicationEnum.OverlayControllerDialog.RENAME_PROJECT, {})
        }

        Item { Layout.preferredWidth: 12 }

        Button {
            objectName: "exportButton"
            text: qsTr("Export")
            visible: !root.importing
            enabled: root.toolbarController !== null && !root.editing && !root.busy && !root.photoStreaming
                     && (root.workspaceState === ApplicationEnum.ProjectState.DEFAULT
                         || root.workspaceState === ApplicationEnum.ProjectState.ANNOTATE
                         || root.workspaceState === ApplicationEnum.ProjectState.BOUNDARY
                         || root.workspaceState === ApplicationEnum.ProjectState.COMPARE)
            onClicked: root.send(ApplicationEnum.ProjectToolbarButtonId.EXPORT)
        }
        Button {
            objectName: "closeProjectButton"
            text: qsTr("Close project")
            enabled: !root.busy && !root.photoStreaming
            onClicked: AppManager.projects.askCloseCurrentProject()
        }
    }
}
