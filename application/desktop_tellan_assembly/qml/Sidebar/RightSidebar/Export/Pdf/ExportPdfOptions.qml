import QtQuick
import Theme
import KwfWidgets
import com.kwarel.Common
import com.kwarel.CommonUI
// The report controller's base and its layer list.
import com.kwarel.ExportUI
import com.kwarel.Tellan 1.0
import ".."
import "../../../../Workspace/Sidebar"

// Export PDF report in two steps: the report's title and description and the layers to put in
// it; then the annotation colours (one box per palette colour, enabled and ticked where the
// checked layers have annotations of it), the field report, the basemap, the paper size and the
// contact details; Export asks for the PDF file.
ProjectViewSidebarContent {
    id: root
    objectName: "exportPdfPage"

    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4
    readonly property alias controller: controller
    readonly property var project: AppManager.currentProject
    // 0: title and layers, 1: what goes into the report.
    property int step: 0
    // The height of a check box row of the second step.
    readonly property int rowHeight: 28
    // The chosen entry of the paper sizes (A4 first, as the controller starts).
    property int paperSizeIndex: 0

    headerTitle: qsTr("Export PDF report")
    isSubLevel: true
    headerBack: function() {
        if (root.step > 0)
            root.step = 0
        else if (sidebarController)
            sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU)
    }

    function showContents() {
        controller.calculateAnnotationsByColor()
        controller.checkHasVadudOravurov()
        root.step = 1
    }

    ExportPdfController {
        id: controller
        objectName: "exportPdfController"
        mapService: root.project ? root.project.mapService : null
        localizationService: AppManager.localizationService
        controlAnnotationDisplayState: false
    }

    Column {
        objectName: "exportPdfLayersStep"
        width: parent.width
        visible: root.step === 0
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 12

        Column {
            spacing: 4
            KwfText {
                text: qsTr("Title")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            KwfTextField {
                objectName: "exportPdfTitle"
                width: root.contentWidth
                textBinding: controller.reportTitle
                onTextEdited: controller.reportTitle = text
            }
            KwfText {
                text: qsTr("Description")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            KwfTextArea {
                objectName: "exportPdfDescription"
                width: root.contentWidth
                height: 72
                textBinding: controller.reportDescription
                onTextChanged: if (text !== controller.reportDescription) controller.reportDescription = text
            }
        }
        ExportCheckList {
            id: layers
            objectName: "exportPdfList"
            width: root.contentWidth
            rowName: "exportPdfLayer"
            title: qsTr("Select layers")
            emptyText: qsTr("This project has no layers to put in a report.")
            model: controller.completed ? controller.layersCheckableModel() : null
        }
        KwfButtonWithText {
            objectName: "exportPdfContinue"
            width: root.contentWidth
            text: ButtonTexts.continueStr()
            enabled: layers.checkedCount > 0
            onClicked: root.showContents()
        }
    }

    Column {
        objectName: "exportPdfContentsStep"
        width: parent.width
        visible: root.step === 1
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 12

        Column {
            spacing: 2
            KwfText {
                text: qsTr("Annotations")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            // Compact rows, so that all ten palette colours leave the rest of the step in view.
            Column {
                objectName: "exportPdfColors"
                Repeater {
                    // Rebuilt on every visit of the step, when the checked layers may have changed.
                    model: root.step === 1 ? Theme.annotationsColorItemList : []
                    delegate: KwfCheckBox {
                        required property var modelData
                        required property int index
                        readonly property bool present: controller.hasAnnotationsWithColor(modelData.color)
                        objectName: "exportPdfColor" + index
                        width: root.contentWidth
                        height: root.rowHeight
                        topPadding: 0
                        bottomPadding: 0
                        hasColorSample: true
                        colorSample: modelData.color
                        text: modelData.colorNameTitleCase
                        enabled: present
                        checked: present
                        Component.onCompleted: controller.setIncludeAnnotations(present, modelData.color)
                        onToggled: controller.setIncludeAnnotations(checked, modelData.color)
                    }
                }
            }
        }
        Column {
            spacing: 2
            KwfCheckBox {
                objectName: "exportPdfFieldReport"
                width: root.contentWidth
                // A long translation takes a second line instead of losing its middle.
                height: Math.max(root.rowHeight, implicitHeight)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                topPadding: 0
                bottomPadding: 0
                text: qsTr("Include field report")
                enabled: controller.canExportVadudOravurov
                checked: controller.includeVadudOravurov
                onToggled: controller.includeVadudOravurov = checked
            }
            KwfCheckBox {
                objectName: "exportPdfBasemap"
                width: root.contentWidth
                // A long translation takes a second line instead of losing its middle.
                height: Math.max(root.rowHeight, implicitHeight)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                topPadding: 0
                bottomPadding: 0
                text: qsTr("Include basemap")
                checked: controller.includeBasemap
                onToggled: controller.setIncludeBasemap(checked)
            }
            KwfCheckBox {
                objectName: "exportPdfContactDetails"
                width: root.contentWidth
                // A long translation takes a second line instead of losing its middle.
                height: Math.max(root.rowHeight, implicitHeight)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                topPadding: 0
                bottomPadding: 0
                text: qsTr("Use my own contact details")
                onToggled: controller.setUseCustomizedContactDetails(checked)
            }
        }
        Column {
            spacing: 4
            KwfText {
                text: qsTr("Paper size")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            KwfComboBox {
                objectName: "exportPdfPaperSize"
                width: root.contentWidth
                textRole: "text"
                currentIndexBinding: root.paperSizeIndex
                model: [
                    { text: qsTr("A4"), value: Exports.PaperSize.A4 },
                    { text: qsTr("Letter"), value: Exports.PaperSize.Letter }
                ]
                onActivated: function(index) {
                    root.paperSizeIndex = index
                    controller.setPaperSize(model[index].value)
                }
            }
        }
        KwfButtonWithText {
            objectName: "exportPdfStart"
            width: root.contentWidth
            text: qsTr("Export")
            onClicked: fileDialog.open()
        }
    }

    ExportFileDialog {
        id: fileDialog
        kind: FileExtensionHelper.PDF
        kindName: qsTr("PDF files")
        onChosen: function(file) { controller.showTermsAndExport(file) }
    }
}
