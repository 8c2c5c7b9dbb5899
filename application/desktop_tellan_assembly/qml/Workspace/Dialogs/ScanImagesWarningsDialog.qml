import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import KwfWidgets
import Theme
import com.kwarel.CommonUI
import com.kwarel.Common

// What the scan found that may spoil the processing, shown before it starts: each warning with
// its explanation, a help link where one is given, and for a camera whose thermal calibration
// file is missing the way to locate it (the entry then shows as solved).
KwfDialog {
    id: root
    objectName: "scanImagesWarningsDialog"
    width: 520

    // The entry kind whose extra data is the serial number of a camera without its file.
    readonly property int thermalFileMissing: ScanImagesSummaryModel.SEQUOIA_THERM_DAT_MISSING
    // The entry kinds whose extra data is a help address (a serial number parses as a URL too).
    readonly property int unsupportedCameras: ScanImagesSummaryModel.UNSUPPORTED_CAMERAS
    readonly property int dewarpingTurnedOn: ScanImagesSummaryModel.DJI_MAVIC3_DEWARPING

    readonly property var processingService: AppManager.currentProject && AppManager.currentProject.customProperties
                                             && AppManager.currentProject.customProperties.processing
                                             ? AppManager.currentProject.customProperties.processing : null
    readonly property var scanImagesBackend: processingService ? processingService.scanImagesBackend : null
    // The camera whose file the file dialog is locating.
    property string locatingSerial: ""

    // The held report drops the solved entries once the dialog is gone.
    onClosed: if (scanImagesBackend) scanImagesBackend.updateDatasetReport()

    FileDialog {
        id: thermalFileDialog
        title: qsTr("Locate the thermal calibration file")
        nameFilters: root.scanImagesBackend ? [root.scanImagesBackend.sequoiaThermDatFileName] : []
        onAccepted: {
            if (root.scanImagesBackend)
                root.scanImagesBackend.setSequoiaThermDatFilePath(selectedFile, root.locatingSerial)
        }
    }

    contentItem: ColumnLayout {
        spacing: 14

        KwfText {
            text: qsTr("Detected issues in your dataset")
            font: Theme.bold16
            color: Theme.foregroundColor
        }

        ListView {
            id: entries
            objectName: "scanWarningsList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 360)
            clip: true
            spacing: 12
            model: root.scanImagesBackend ? root.scanImagesBackend.warningsModel : null
            delegate: ColumnLayout {
                width: entries.width
                spacing: 4
                readonly property bool thermal: model.entryType === root.thermalFileMissing
                readonly property bool solved: thermal && String(model.extraData) === ""
                KwfText {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: model.summary
                    font: Theme.bold13
                    color: Theme.foregroundColor
                }
                KwfText {
                    Layout.fillWidth: true
                    visible: text !== ""
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    text: model.description
                    font: Theme.normal12
                    color: Theme.foregroundColor
                }
                KwfText {
                    objectName: "scanWarningHelpLink"
                    visible: model.isExtraDataUrl && (model.entryType === root.unsupportedCameras
                                                      || model.entryType === root.dewarpingTurnedOn)
                    textFormat: Text.RichText
                    text: "<a href=\"" + String(model.extraData) + "\">" + LinkTexts.learnMore() + "</a>"
                    font: Theme.normal12
                    onLinkActivated: function(link) { if (link.startsWith("https://")) Qt.openUrlExternally(link) }
                }
                Button {
                    objectName: "locateThermalFileButton"
                    visible: thermal && !solved
                    text: qsTr("Locate %1…").arg(root.scanImagesBackend ? root.scanImagesBackend.sequoiaThermDatFileName : "")
                    onClicked: {
                        root.locatingSerial = String(model.extraData)
                        thermalFileDialog.open()
                    }
                }
                KwfText {
                    objectName: "thermalFileSolved"
                    visible: solved
                    text: qsTr("Solved: the file was added.")
                    font: Theme.normal12
                    color: Theme.primaryColor
                }
            }
        }

        KwfText {
            objectName: "scanWarningsNone"
            visible: entries.count === 0
            text: qsTr("No issues were found.")
            font: Theme.normal12
            color: Theme.inactiveColor
        }

        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "scanWarningsCancelButton"
                text: ButtonTexts.cancel()
                onClicked: root.close()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "scanWarningsContinueButton"
                text: ButtonTexts.continueStr()
                highlighted: true
                onClicked: {
                    root.close()
                    if (root.processingService)
                        root.processingService.startProcessing(false)
                }
            }
        }
    }

    // The window's Escape acts as Cancel.
    function handleEscape() { root.close() }
}
