import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KwfWidgets
import Theme
import com.kwarel.Common

// "Import details": what the scan of the chosen images found (folders, counts, warnings and
// errors), the processing options, and the start of processing.
ProjectViewSidebarContent {
    id: root
    objectName: "scanImagesSummaryPage"

    readonly property var project: AppManager.currentProject
    readonly property var processingService: project && project.customProperties && project.customProperties.processing
                                             ? project.customProperties.processing : null
    readonly property var scanImagesBackend: processingService ? processingService.scanImagesBackend : null
    readonly property var summary: scanImagesBackend ? scanImagesBackend.scanImagesSummary : null
    readonly property bool reportReady: scanImagesBackend !== null && scanImagesBackend.datasetReportAvailable
    readonly property bool hasErrors: scanImagesBackend !== null && scanImagesBackend.importedDataHasError
    // A scan with errors shows them instead of the summary.
    readonly property bool summaryShown: !hasErrors
    // An entry's headline in bold, with its explanation under it when it has one.
    function entryText(summary, description) {
        return "<b>" + summary + "</b>" + (description !== "" ? "<br>" + description : "")
    }
    // The dialog modes of the processing settings.
    readonly property int modeNew: 0
    readonly property int modeEdit: 1

    function showProcessingSettings(mode) {
        if (AppManager.overlayController)
            AppManager.overlayController.showDialog(ApplicationEnum.OverlayControllerDialog.PROCESSING_SETTINGS,
                                                    { "ProcessingSettingsMode": mode })
    }
    // What the scan warned about is shown first; the warnings dialog's Continue starts the run.
    function startProcessing() {
        if (!processingService)
            return
        const warnings = scanImagesBackend ? scanImagesBackend.warningsModel : null
        if (warnings && warnings.rowCount() > 0 && AppManager.overlayController)
            AppManager.overlayController.showDialog(ApplicationEnum.OverlayControllerDialog.SCAN_IMAGES_WARNINGS, {})
        else
            processingService.startProcessing(false)
    }

    headerTitle: qsTr("Import details")
    isSubLevel: true
    headerBack: function() { if (root.project) root.project.goToNextProjectState() }

    // The scan asks for the options dialog after its first report, and for the image type when
    // it found both TIFF and JPEG images.
    Connections {
        target: root.scanImagesBackend
        ignoreUnknownSignals: true
        function onShowProcessingSettings() { root.showProcessingSettings(root.modeNew) }
        function onShowRestrictScannedImageTypeDialog() {
            if (AppManager.overlayController)
                AppManager.overlayController.showDialog(ApplicationEnum.OverlayControllerDialog.RESTRICT_SCANNED_IMAGE_TYPE, {})
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 10

        Item { Layout.preferredHeight: 4 }

        KwfText {
            objectName: "scanStatusText"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.sidebarMenuSideMargin * 2
            Layout.rightMargin: Theme.sidebarMenuSideMargin * 2
            wrapMode: Text.WordWrap
            text: !root.scanImagesBackend ? qsTr("No images chosen.")
                  : root.reportReady ? qsTr("Images scanned.") : qsTr("Scanning images…")
            font: Theme.bold13
            color: Theme.foregroundColor
        }
        KwfText {
            objectName: "scanFoldersText"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.sidebarMenuSideMargin * 2
            Layout.rightMargin: Theme.sidebarMenuSideMargin * 2
            visible: root.summaryShown && text !== ""
            wrapMode: Text.WrapAnywhere
            text: root.summary ? root.summary.imagesImportFolders : ""
            font: Theme.light12
            color: Theme.foregroundColor
        }
        KwfText {
            objectName: "scanStatsText"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.sidebarMenuSideMargin * 2
            Layout.rightMargin: Theme.sidebarMenuSideMargin * 2
            visible: root.summaryShown && text !== ""
            wrapMode: Text.WordWrap
            text: root.summary ? root.summary.imagesFileStatsString : ""
            font: Theme.normal12
            color: Theme.foregroundColor
        }
        KwfText {
            objectName: "scanAcquisitionText"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.sidebarMenuSideMargin * 2
            Layout.rightMargin: Theme.sidebarMenuSideMargin * 2
            visible: root.summaryShown && root.reportReady && root.summary !== null
            wrapMode: Text.WordWrap
            text: root.summary ? qsTr("Acquisition time") + noTr(": ") + root.summary.imageAcquisitionString : ""
            font: Theme.normal12
            color: Theme.foregroundColor
        }
        // Whether reflectance targets take part in the correction (empty without one).
        KwfText {
            objectName: "scanReflectanceTargetText"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.sidebarMenuSideMargin * 2
            Layout.rightMargin: Theme.sidebarMenuSideMargin * 2
            visible: root.summaryShown && text !== ""
            wrapMode: Text.WordWrap
            text: root.reportReady ? root.scanImagesBackend.reflectanceTargetDetectionDescription : ""
            font: Theme.normal12
            color: Theme.foregroundColor
        }

        // Errors first, then warnings.
        Repeater {
            model: root.scanImagesBackend ? root.scanImagesBackend.errorsModel : null
            delegate: KwfText {
                objectName: "scanErrorText"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.sidebarMenuSideMargin * 2
                Layout.rightMargin: Theme.sidebarMenuSideMargin * 2
                wrapMode: Text.WordWrap
                text: root.entryText(model.summary, model.description)
                textFormat: Text.StyledText
                font: Theme.normal12
                color: Theme.errorColor
            }
        }
        Repeater {
            model: root.summaryShown && root.scanImagesBackend ? root.scanImagesBackend.warningsModel : null
            delegate: KwfText {
                objectName: "scanWarningText"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.sidebarMenuSideMargin * 2
                Layout.rightMargin: Theme.sidebarMenuSideMargin * 2
                wrapMode: Text.WordWrap
                text: root.entryText(model.summary, model.description)
                textFormat: Text.StyledText
                font: Theme.normal12
                color: Theme.warningColor
            }
        }

        Button {
            objectName: "processingOptionsButton"
            Layout.leftMargin: Theme.sidebarMenuSideMargin * 2
            text: qsTr("Processing options")
            enabled: root.reportReady
            onClicked: root.showProcessingSettings(root.modeEdit)
        }
        Button {
            objectName: "startProcessingButton"
            Layout.leftMargin: Theme.sidebarMenuSideMargin * 2
            text: qsTr("Start processing")
            highlighted: true
            enabled: root.reportReady && !root.hasErrors
            onClicked: root.startProcessing()
        }
    }
}
