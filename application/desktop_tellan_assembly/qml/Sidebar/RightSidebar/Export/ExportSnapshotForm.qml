import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The snapshot export page: layer, current view or full map, output size, label size, format and
// overlays, with the estimated resolution, dimensions and file size. `controller` is the
// page's ExportSnapshotController; the export button asks the shell for a destination file.
Pane {
    id: root

    property var controller: null
    signal exportRequested()

    padding: 16
    background: Rectangle { color: "#1E1E1E" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label { text: qsTr("Snapshot"); color: "#F2F2F2"; font.pixelSize: 18; font.bold: true }

        Label { text: qsTr("Layer"); color: "#9E9E9E"; font.pixelSize: 12 }
        ComboBox {
            objectName: "layerBox"
            Layout.fillWidth: true
            model: root.controller ? root.controller.sourceLayersModel : null
            textRole: "displayName"
            currentIndex: root.controller && root.controller.sourceLayersModel
                          ? root.controller.sourceLayersModel.selectedIndex : -1
            onActivated: index => root.controller.sourceLayersModel.selectedIndex = index
        }

        RowLayout {
            RadioButton {
                objectName: "currentView"
                text: qsTr("Current view")
                checked: root.controller ? root.controller.exportType === 0 : true
                onToggled: if (checked) root.controller.exportType = 0
            }
            RadioButton {
                objectName: "fullMap"
                text: qsTr("Full map")
                checked: root.controller ? root.controller.exportType === 1 : false
                onToggled: if (checked) root.controller.exportType = 1
            }
        }

        Label { text: qsTr("Quality"); color: "#9E9E9E"; font.pixelSize: 12 }
        Slider {
            objectName: "qualitySlider"
            Layout.fillWidth: true
            from: root.controller ? root.controller.minQuality : 0
            to: root.controller ? root.controller.maxQuality : 100
            stepSize: (to - from) / 100
            value: root.controller ? root.controller.quality : 75
            onMoved: root.controller.quality = value
        }

        GridLayout {
            columns: 2
            columnSpacing: 12
            Label { text: qsTr("GSD:"); color: "#9E9E9E"; font.pixelSize: 12 }
            Label { objectName: "gsdText"; color: "#F2F2F2"; font.pixelSize: 13; text: root.controller ? root.controller.estimatedGSD : "" }
            Label { text: qsTr("Dimensions:"); color: "#9E9E9E"; font.pixelSize: 12 }
            Label { objectName: "dimensionsText"; color: "#F2F2F2"; font.pixelSize: 13; text: root.controller ? root.controller.estimatedDimensions : "" }
            Label { text: qsTr("File size:"); color: "#9E9E9E"; font.pixelSize: 12 }
            Label { objectName: "fileSizeText"; color: "#F2F2F2"; font.pixelSize: 13; text: root.controller ? root.controller.estimatedFileSize : "" }
        }

        Label { text: qsTr("Label size"); color: "#9E9E9E"; font.pixelSize: 12 }
        ComboBox {
            id: labelBox
            objectName: "labelBox"
            Layout.fillWidth: true
            enabled: root.controller ? root.controller.annotationsDisplayState === 1 : false
            model: root.controller ? root.controller.labelSizeModel : null
            textRole: "description"
            currentIndex: root.controller ? root.controller.labelSize : 0
            onActivated: index => root.controller.labelSize = model.get(index).type
            onEnabledChanged: if (!enabled && root.controller) root.controller.labelSize = model.get(0).type
        }

        Label { text: qsTr("Format"); color: "#9E9E9E"; font.pixelSize: 12 }
        ComboBox {
            objectName: "formatBox"
            Layout.fillWidth: true
            model: ["JPEG", "PNG"]
            currentIndex: root.controller ? root.controller.imageFormat : 0
            onActivated: index => root.controller.imageFormat = index
        }

        CheckBox {
            objectName: "basemapBox"
            text: qsTr("Include basemap")
            checked: root.controller ? root.controller.includeBasemap : true
            onToggled: root.controller.setIncludeBasemap(checked)
        }
        CheckBox {
            objectName: "boundariesBox"
            text: qsTr("Include boundaries")
            checked: root.controller ? root.controller.includeBoundaries : true
            onToggled: root.controller.includeBoundaries = checked
        }

        Item { Layout.fillHeight: true }

        Button {
            objectName: "exportButton"
            Layout.fillWidth: true
            text: qsTr("Export")
            enabled: root.controller !== null
            onClicked: root.exportRequested()
        }
    }
}
