import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KwfWidgets
import Theme
import com.kwarel.CommonUI
import com.kwarel.Common

// The chosen images hold both TIFF and JPEG files: which of them to process.
KwfDialog {
    id: root
    objectName: "restrictScannedImageTypeDialog"
    width: 420

    readonly property var scanImagesBackend: AppManager.currentProject && AppManager.currentProject.customProperties
                                             && AppManager.currentProject.customProperties.processing
                                             ? AppManager.currentProject.customProperties.processing.scanImagesBackend : null

    contentItem: ColumnLayout {
        spacing: 14
        KwfText {
            text: qsTr("Image type selection")
            font: Theme.bold16
            color: Theme.foregroundColor
        }
        KwfText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("The chosen images are TIFF and JPEG files. Which of them should be processed?")
            font: Theme.normal13
            color: Theme.foregroundColor
        }
        ButtonGroup { id: kinds }
        RadioButton {
            id: tif
            objectName: "restrictTifButton"
            ButtonGroup.group: kinds
            checked: root.scanImagesBackend !== null && root.scanImagesBackend.scanImagesSummary.hasMoreTifThanJpgImages()
            text: qsTr("TIFF images")
        }
        RadioButton {
            objectName: "restrictJpgButton"
            ButtonGroup.group: kinds
            checked: !tif.checked
            text: qsTr("JPEG images")
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                text: ButtonTexts.cancel()
                onClicked: {
                    if (AppManager.currentProject)
                        AppManager.currentProject.projectState = ApplicationEnum.ProjectState.IMPORT
                    root.close()
                }
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "restrictContinueButton"
                text: ButtonTexts.continueStr()
                highlighted: true
                onClicked: {
                    if (root.scanImagesBackend)
                        root.scanImagesBackend.restrictToScannedImageType(tif.checked ? ScanImages.ScannedImageType.TIF : ScanImages.ScannedImageType.JPG)
                    root.close()
                }
            }
        }
    }
}
