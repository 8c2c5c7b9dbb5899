import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import KwfWidgets
import com.kwarel.Common
import com.kwarel.CommonUI
import com.kwarel.Tellan 1.0

// The zone statistics of an operation layer: per zone its mean index (or elevation), the deviation
// from the whole boundary's mean and the share of the boundary it covers, with the zone's area when
// the table shows areas; without areas the boundary's own mean and area follow below. A value that
// is still being computed shows a busy mark; while the zonation slider is held every value is "-".
ColumnLayout {
    id: root
    objectName: "topsStatisticsTable"

    readonly property var project: AppManager.currentProject
    readonly property var selectedLayer: project ? project.selectedLayer : null
    // The selected operation layer's zone list.
    property var zoneModel: selectedLayer && selectedLayer.layerType === ApplicationEnum.LayerType.TARGETED_OPERATION
                            ? selectedLayer.zoneDataModel : null
    // The operation back end whose zone grid the areas are counted from.
    property var backend: project && project.customProperties && project.customProperties.tOperationService
                          ? project.customProperties.tOperationService.backend : null
    property bool containsArea: false
    readonly property var zonationSettings: project && project.customProperties
                                            ? project.customProperties.zonationSettingsController : null
    readonly property bool sliderPressed: zonationSettings !== null && zonationSettings !== undefined
                                          && zonationSettings.isSliderPressed

    // Rows match the prescription table's.
    readonly property int rowHeight: 41
    readonly property int swatchSize: 16
    readonly property int rowSpacing: 4

    // The value columns share the width the host gives (80 pixels each without one).
    readonly property int columns: containsArea ? 4 : 3
    readonly property int columnWidth: width > 0 ? Math.max(50, Math.floor((width - 40 - rowSpacing * columns) / columns)) : 80
    readonly property var helper: AppManager.measurementSystemHelper

    function areaText(squareMetres) {
        if (squareMetres === undefined || squareMetres === null || !root.helper)
            return "-"
        return root.helper.areaToString(squareMetres, MeasurementTOpsHelper.displayPrecision())
    }

    spacing: 4

    Loader {
        active: root.containsArea && root.zoneModel !== null && root.backend !== null
                && root.backend.zonesGridImageManager !== null
        sourceComponent: ZoneAreaCalculator {
            objectName: "topsStatisticsAreas"
            zoneGridManager: root.backend.zonesGridImageManager
            zoneDataModel: root.zoneModel
        }
    }

    component Cell: Item {
        id: cell
        property string text: ""
        property bool busy: false
        Layout.preferredWidth: root.columnWidth
        implicitHeight: root.rowHeight
        Text {
            objectName: "topsStatisticsValue"
            anchors.fill: parent
            visible: !cell.busy
            text: root.sliderPressed ? "-" : cell.text
            font: Theme.normal11
            color: Theme.foregroundColor
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        KwfBusyIndicator {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            visible: cell.busy && !root.sliderPressed
            running: visible
        }
    }
    component Heading: Text {
        id: heading
        property string tip: ""
        Layout.preferredWidth: root.columnWidth
        font: Theme.bold11
        color: Theme.inactiveColor
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        HoverHandler { id: hover }
        ToolTip {
            visible: hover.hovered && heading.tip !== ""
            width: Math.min(130, implicitWidth)
            contentItem: Text {
                text: heading.tip
                wrapMode: Text.WordWrap
                font: Theme.normal10
                color: Theme.foregroundColor
            }
        }
    }

    RowLayout {
        objectName: "topsStatisticsHeader"
        spacing: root.rowSpacing
        Item { Layout.preferredWidth: 40 }
        Heading { text: ValueLabels.meanIndex() }
        Heading {
            text: qsTr("Deviation")
            tip: qsTr("Difference of the mean index of this rate to the mean index of the whole boundary area")
        }
        Heading {
            text: qsTr("Coverage")
            tip: qsTr("How much of the total area of the boundary is covered by the cells with this rate")
        }
        Heading {
            visible: root.containsArea
            text: ValueLabels.area()
        }
    }

    Repeater {
        objectName: "topsStatisticsRows"
        model: root.zoneModel ? root.zoneModel.createdOrEmptyItems() : null
        RowLayout {
            id: row
            objectName: "topsStatisticsRow_" + index
            required property int index
            required property var model
            readonly property bool empty: !model.isCreated
            spacing: root.rowSpacing
            Item {
                Layout.preferredWidth: 40
                implicitHeight: root.rowHeight
                Row {
                    visible: !row.empty
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text {
                        text: (row.index + 1) + "."
                        font: Theme.normal11
                        color: Theme.foregroundColor
                    }
                    Rectangle {
                        width: root.swatchSize
                        height: root.swatchSize
                        anchors.verticalCenter: parent.verticalCenter
                        color: row.model.color
                    }
                }
                // The cells without a zone, as the palette's empty-cells button.
                Button {
                    objectName: "topsStatisticsEmptyCells"
                    visible: row.empty
                    enabled: false
                    width: root.swatchSize + 4
                    height: root.swatchSize + 4
                    padding: 0
                    anchors.verticalCenter: parent.verticalCenter
                    contentItem: Text {
                        text: "\u2715"
                        font: Theme.bold11
                        color: Theme.errorColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle { color: "transparent"; border.color: Theme.inactiveColor; radius: 2 }
                }
            }
            Cell {
                text: row.model.meanIndex
                busy: root.zoneModel !== null && !root.zoneModel.statisticsReady
            }
            Cell {
                text: row.model.deviation
                busy: root.zoneModel !== null && !root.zoneModel.statisticsReady
            }
            Cell {
                text: row.model.coverage
                busy: root.zoneModel !== null && !root.zoneModel.areaReady
            }
            Cell {
                visible: root.containsArea
                text: root.areaText(row.model.area)
                busy: root.zoneModel !== null && !root.zoneModel.areaReady
            }
        }
    }

    // The whole boundary, when the rows give no areas.
    ColumnLayout {
        objectName: "topsStatisticsBoundary"
        visible: !root.containsArea
        spacing: 4
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.inactiveColor }
        Text {
            text: SpatialEntityTexts.boundary()
            font: Theme.bold11
            color: Theme.foregroundColor
        }
        RowLayout {
            spacing: root.rowSpacing
            Text {
                Layout.preferredWidth: 40 + root.rowSpacing + root.columnWidth
                text: ValueLabels.meanIndex()
                font: Theme.normal11
                color: Theme.inactiveColor
            }
            Cell {
                objectName: "topsStatisticsBoundaryMean"
                text: root.zoneModel ? root.zoneModel.totalMeanIndex : "-"
                busy: root.zoneModel !== null && !root.zoneModel.statisticsReady
            }
        }
        RowLayout {
            spacing: root.rowSpacing
            Text {
                Layout.preferredWidth: 40 + root.rowSpacing + root.columnWidth
                text: ValueLabels.area()
                font: Theme.normal11
                color: Theme.inactiveColor
            }
            Cell {
                objectName: "topsStatisticsBoundaryArea"
                text: root.zoneModel ? root.areaText(root.zoneModel.totalArea) : "-"
            }
        }
    }
}
