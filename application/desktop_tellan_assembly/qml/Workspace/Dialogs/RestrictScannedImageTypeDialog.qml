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
    // TIFF is chosen at first when there are at least as many TIFF images as JPEG images.
    readonly property bool moreTif: scanImagesBackend !== null && scanImagesBackend.scanImagesSummary.hasMoreTifThanJpgImages()
    // Both kinds together only where RGB and multispectral images may be processed in one run.
    readonly property bool bothKindsOffered: AppManager.settings !== undefined && AppManager.settings !== null
                                             && AppManager.settings.isCombinedRGBandMSPEnabled()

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
            checked: root.moreTif
            text: qsTr("TIFF images")
        }
        RadioButton {
            id: jpg
            objectName: "restrictJpgButton"
            ButtonGroup.group: kinds
            checked: !root.moreTif
            text: qsTr("JPEG images")
        }
        RadioButton {
            id: both
            objectName: "restrictBothButton"
            visible: root.bothKindsOffered
            ButtonGroup.group: kinds
            text: qsTr("TIFF and JPG images")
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
                        root.scanImagesBackend.restrictToScannedImageType(
                            tif.checked ? ScanImages.ScannedImageType.TIF
                                        : both.checked ? ScanImages.ScannedImageType.MIXED : ScanImages.ScannedImageType.JPG)
                    root.close()
                }
            }
        }
    }
}
