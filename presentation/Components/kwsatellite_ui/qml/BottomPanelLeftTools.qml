import QtQuick
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.CommonUI
import com.kwarel.KwSatellite
// The workspace's dialogs.
import "qrc:/Workspace/Dialogs"

// The panel's left column: close button and heading, the boundary choice with its create and
// import buttons, and the buffer option of high-resolution areas.
Item {
    id: root

    required property SatelliteController controller
    readonly property bool small: width < 200
    readonly property int sideMargin: small ? 3 : 10
    readonly property var satelliteModel: controller ? controller.satelliteData : null
    readonly property int boundaryState: controller ? controller.boundaryState : SatelliteController.BoundaryState.MODEL_NOT_INITIALIZED
    readonly property string selectorTitle: qsTr("Select existing boundary")
    readonly property bool titleWithAsterisk: boundaryState === SatelliteController.BoundaryState.MODEL_EMPTY
                                              || boundaryState === SatelliteController.BoundaryState.BOUNDARY_NOT_SELECTED
    readonly property string placeholder: boundaryState === SatelliteController.BoundaryState.MODEL_EMPTY ? qsTr("No boundaries available")
                                          : boundaryState === SatelliteController.BoundaryState.BOUNDARY_NOT_SELECTED ? "\u2014" : ""
    readonly property var measurement: AppManager.measurementSystemHelper

    ImportFileDialog {
        id: importDialog
        objectName: "importShapeDialog"
        title: qsTr("Import shape")
        nameFilters: [FileDialogTexts.geometryFiles() + FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.GEOMETRY)]
        updateLastFileImportPath: true
        openKind: "shapes"
        onAccepted: (fileUrl) => {
            if (root.controller)
                root.controller.importBoundary(fileUrl)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: root.sideMargin
        anchors.rightMargin: root.sideMargin
        anchors.topMargin: 18
        anchors.bottomMargin: 18
        spacing: 15

        RowLayout {
            spacing: 6
            KwfRoundButtonWithImage {
                objectName: "satelliteCloseButton"
                buttonSize: 26
                height: 26
                showBackground: false
                imageSource: "qrc:/images/close.svg"
                imageSourceSize: Qt.size(15, 15)
                imageColor: Theme.foregroundLightColor
                Layout.preferredWidth: 26
                Layout.preferredHeight: 26
                onClicked: AppManager.exitCurrentMode()
            }
            KwfText {
                objectName: "satelliteHeading"
                text: qsTr("Select satellite imagery")
                font: Theme.normalUpper14
                color: Theme.foregroundColor
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                Layout.fillWidth: true
            }
        }

        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true
            // 10 below the header: the column's spacing of 15, less 5
            Layout.topMargin: -5

            KwfTitleWithTextBGCombobox {
                id: selector
                objectName: "boundarySelector"
                Layout.fillWidth: true
                titleIcon: "qrc:/images/boundary.svg"
                titleText: root.titleWithAsterisk
                           ? root.selectorTitle + " <font color=\"" + Theme.primaryColor + "\">*</font>"
                           : root.selectorTitle
                model: root.controller ? root.controller.satelliteBoundaryModel : null
                textRole: "displayName"
                currentIndexBinding: root.controller && root.controller.satelliteBoundaryModel
                                     ? root.controller.satelliteBoundaryModel.selectedProxyIndex : -1
                emptyComboboxText.text: root.placeholder
                emptyComboboxText.horizontalAlignment: root.boundaryState === SatelliteController.BoundaryState.BOUNDARY_NOT_SELECTED
                                                       ? Text.AlignLeft : Text.AlignHCenter
                onActivated: (index) => {
                    if (index >= 0 && root.controller)
                        root.controller.setSelectedBoundary(index)
                }
            }

            // Side by side, half the width each; a text that does not fit is elided in its middle.
            RowLayout {
                id: boundaryButtons
                spacing: root.small ? 1 : 4
                Layout.fillWidth: true
                KwfButtonWithImageText {
                    id: createButton
                    objectName: "createBoundaryButton"
                    text: ButtonTexts.createNew()
                    imageSource: "qrc:/images/add_box-outline-16.svg"
                    imageSourceSize: Qt.size(16, 16)
                    font: Theme.normal12
                    textElide: Text.ElideMiddle
                    margin: 2
                    textRightMargin: 2
                    topInset: 1
                    bottomInset: 1
                    leftInset: 1
                    rightInset: 1
                    Layout.preferredHeight: 25
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onClicked: if (root.controller) root.controller.createNewBoundary()
                }
                KwfButtonWithImageText {
                    id: importButton
                    objectName: "importBoundaryButton"
                    text: ButtonTexts.importShape()
                    imageSource: "qrc:/images/import-16.svg"
                    imageSourceSize: Qt.size(16, 16)
                    imageRotation: 90
                    font: Theme.normal12
                    textElide: Text.ElideMiddle
                    margin: 2
                    textRightMargin: 2
                    topInset: 1
                    bottomInset: 1
                    leftInset: 1
                    rightInset: 1
                    Layout.preferredHeight: 25
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onClicked: importDialog.open()
                }
            }
        }

        KwfCheckBox {
            objectName: "bufferCheckBox"
            Layout.fillWidth: true
            padding: 0
            visible: root.satelliteModel !== null && rowsChanged.rows > 0
                     && root.controller.resolution === SatelliteEnum.Resolution.HIGH_RESOLUTION
                     && root.controller.bufferOptionEnabled
            text: qsTr("Buffer to %1").arg(root.measurement && root.controller ? root.measurement.areaToString(root.controller.minimumArea, 0) : "")
            checked: root.controller ? root.controller.addBuffer : false
            onToggled: if (root.controller) root.controller.addBuffer = checked
        }
        Item { Layout.fillHeight: true }
    }

    // Follows the preview model's row count (the check box shows only over a listed result).
    QtObject {
        id: rowsChanged
        property int rows: 0
    }
    Connections {
        target: root.satelliteModel
        ignoreUnknownSignals: true
        function onModelReset() { rowsChanged.rows = root.satelliteModel.rowCount() }
        function onRowsInserted() { rowsChanged.rows = root.satelliteModel.rowCount() }
        function onRowsRemoved() { rowsChanged.rows = root.satelliteModel.rowCount() }
    }
    onSatelliteModelChanged: rowsChanged.rows = satelliteModel ? satelliteModel.rowCount() : 0
}
