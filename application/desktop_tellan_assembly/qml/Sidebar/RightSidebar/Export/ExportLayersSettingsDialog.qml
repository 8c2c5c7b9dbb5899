import QtQuick
import QtQuick.Layouts
import Theme
import KwfWidgets
import com.kwarel.CommonUI

// "Export settings" of the layer export: what to write, overviews and scale, the approximate
// size of the files; Export asks for the destination folder and starts the export there.
KwfDialogWithCloseButton {
    id: root
    objectName: "exportLayersSettingsDialog"

    property var controller: null
    readonly property var options: controller ? controller.options : null

    width: 720
    height: 490
    headerText: qsTr("Export settings")
    headerLink: AppManager.product ? String(AppManager.product.exportLayersUrl) : ""

    sourceComponent: Item {
        implicitHeight: 490 - 60

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.dialogMarginSize
            spacing: 14

            KwfText {
                text: qsTr("Export type")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            RowLayout {
                spacing: 16
                Repeater {
                    model: [
                        { name: "Rgb", text: "*.rgb.tif" + spaceTr()
                                             + qsTr("(displayed RGB data with JPEG-compression)"),
                          value: Exports.LayerExportType.RGB },
                        { name: "Data", text: "*.data.tif" + spaceTr()
                                              + qsTr("(all color bands, lossless compression)"),
                          value: Exports.LayerExportType.DATA },
                        { name: "Both", text: qsTr("Both"), value: Exports.LayerExportType.BOTH }
                    ]
                    delegate: KwfRadioButton {
                        required property var modelData
                        objectName: "exportType" + modelData.name
                        Layout.maximumWidth: 260
                        text: modelData.text
                        textWrapMode: Text.WordWrap
                        checked: root.options && root.options.exportType === modelData.value
                        onClicked: if (root.options) root.options.exportType = modelData.value
                    }
                }
            }

            RowLayout {
                spacing: 6
                KwfText {
                    text: qsTr("Overviews (image pyramids)")
                    font: Theme.bold13
                    color: Theme.foregroundColor
                }
                // As drawn: a colourised copy would fill the letter in with the disc.
                Image {
                    objectName: "overviewsInfo"
                    source: "qrc:/images/info-16.svg"
                    sourceSize: Qt.size(16, 16)
                    KwfMouseAreaWithToolTip {
                        anchors.fill: parent
                        text: qsTr("Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.")
                    }
                }
            }
            RowLayout {
                spacing: 16
                Repeater {
                    model: [
                        { name: "None", text: qsTr("No overviews"), value: Exports.OverviewsType.NONE },
                        { name: "Embedded", text: qsTr("Embedded overviews"), value: Exports.OverviewsType.EMBEDDED }
                    ]
                    delegate: KwfRadioButton {
                        required property var modelData
                        objectName: "overviews" + modelData.name
                        text: modelData.text
                        checked: root.options && root.options.overviewsType === modelData.value
                        onClicked: if (root.options) root.options.overviewsType = modelData.value
                    }
                }
            }

            KwfText {
                text: qsTr("Image scale")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            KwfToggle {
                objectName: "exportScaleToggle"
                Layout.preferredWidth: 300
                model: [
                    { text: "25%", value: Exports.ImageScale.SCALE_25 + 1 },
                    { text: "50%", value: Exports.ImageScale.SCALE_50 + 1 },
                    { text: "100%", value: Exports.ImageScale.SCALE_100 + 1 }
                ]
                // The toggle's values are offset by one: it reads 0 as "none selected".
                selectedValue: root.options ? root.options.scaleType + 1 : null
                onSelectedValueChanged: if (root.options && selectedValue) root.options.scaleType = selectedValue - 1
            }

            RowLayout {
                spacing: 6
                KwfText {
                    text: qsTr("Total export size (approx.):")
                    font: Theme.normal13
                }
                KwfText {
                    objectName: "exportLayersSize"
                    readonly property real size: root.controller ? root.controller.estimatedFileSize : 0
                    text: size < 1 ? qsTr("Calculating…") : "~" + Misc.formattedDataSize(size, 1)
                    font.italic: size < 1
                    font.pixelSize: Theme.normal13.pixelSize
                }
            }

            Item { Layout.fillHeight: true }

            KwfDialogButtonRow {
                Layout.fillWidth: true
                leftButton.text: ButtonTexts.cancel()
                rightButton.text: qsTr("Export")
                rightButton.objectName: "exportLayersStart"
                onLeftButtonClicked: root.close()
                onRightButtonClicked: folderDialog.open()
            }
        }
    }

    ExportFolderDialog {
        id: folderDialog
        onChosen: function(folder) {
            if (root.controller)
                root.controller.showTermsAndExport(folder)
            root.close()
        }
    }
}
