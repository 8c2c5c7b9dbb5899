import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Tellan 1.0
import com.kwarel.CommonUI

// The zones of an operation layer with their rates, areas, amounts, coverage and mean index (or
// elevation), and the totals; "-" where a value is not known yet. The zones' areas are counted
// from the zone grid while the summary exists.
Rectangle {
    id: root
    objectName: "topsPrescriptionSummary"

    property var zoneModel: null
    property var zoneGridManager: null
    // Fills the empty cells (through its replace) when given.
    property var toolbar: null
    readonly property var unit: zoneModel ? zoneModel.prescriptionUnit : 0
    // Narrower columns where the map leaves little room (a window of 1024 pixels).
    property bool compact: false
    readonly property int cellWidth: compact ? 56 : 66
    readonly property int wideWidth: 470
    readonly property int compactWidth: 386

    readonly property var measure: AppManager.measurementSystemHelper
    // Areas in the user's unit (hectares or acres), named once in the column's heading.
    readonly property string areaUnit: measure ? measure.areaUnitText : "ha"
    function areaText(squareMetres) {
        // Read first, so that the texts follow a change of the measurement system.
        const unit = root.areaUnit
        if (squareMetres === undefined || squareMetres === null || unit === "")
            return "-"
        return measure ? measure.areaToLocalUnitsString(squareMetres, 3) : (squareMetres / 10000).toFixed(3)
    }
    function withUnit(heading, unitText) {
        return unitText === "" ? heading : heading + " [" + unitText + "]"
    }

    ZoneAreaCalculator {
        objectName: "topsZoneAreas"
        zoneGridManager: root.zoneGridManager
        zoneDataModel: root.zoneModel
    }

    implicitWidth: compact ? compactWidth : wideWidth
    implicitHeight: table.implicitHeight + 24
    radius: Theme.barRadius
    color: Theme.backgroundColor

    ColumnLayout {
        id: table
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 4

        component Cell: Text {
            Layout.preferredWidth: root.cellWidth
            font: Theme.normal11
            color: Theme.foregroundColor
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
        }
        component Heading: Cell {
            font: Theme.bold11
            color: Theme.inactiveColor
            // A long heading ("Coverage") is set smaller in the narrow columns.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
            minimumPointSize: 6
        }

        RowLayout {
            spacing: 6
            Heading { text: qsTr("Zone"); horizontalAlignment: Text.AlignLeft; Layout.preferredWidth: 52 }
            Heading {
                objectName: "topsRateHeading"
                text: root.withUnit(qsTr("Rate"), MeasurementTOpsHelper.prescriptionUnitPerAreaTextBehindValue(root.unit))
            }
            Heading { objectName: "topsAreaHeading"; text: root.withUnit(qsTr("Area"), root.areaUnit) }
            Heading {
                objectName: "topsAmountHeading"
                text: root.withUnit(qsTr("Amount"), MeasurementTOpsHelper.prescriptionUnitTextBehindValue(root.unit))
            }
            Heading { text: qsTr("Coverage") }
            Heading { text: qsTr("Mean") }
        }
        Repeater {
            objectName: "topsPrescriptionRows"
            model: root.zoneModel ? root.zoneModel.createdOrEmptyItems() : null
            RowLayout {
                id: row
                required property int index
                required property var model
                readonly property bool empty: !model.isCreated
                spacing: 6
                Row {
                    Layout.preferredWidth: 52
                    spacing: 6
                    Rectangle {
                        width: 14
                        height: 14
                        anchors.verticalCenter: parent.verticalCenter
                        color: row.empty ? "transparent" : row.model.color
                        border.color: Theme.foregroundColor
                        border.width: row.empty ? 1 : 0
                    }
                    Text {
                        text: row.empty ? "\u2715" : (row.index + 1) + "."
                        font: Theme.normal11
                        color: row.empty ? Theme.errorColor : Theme.foregroundColor
                    }
                }
                Cell {
                    visible: row.empty
                    text: "-"
                }
                // A zone's rate is typed in the unit per area the table shows; Enter or leaving the
                // box stores it, a text that is no number puts the stored rate back.
                TextField {
                    id: rateBox
                    objectName: "topsRateField_" + row.index
                    visible: !row.empty
                    Layout.preferredWidth: root.cellWidth
                    font: Theme.normal11
                    horizontalAlignment: Text.AlignRight
                    selectByMouse: true
                    readonly property string stored: row.model.rate === undefined ? ""
                                                     : String(MeasurementTOpsHelper.ratePerArea(root.unit, row.model.rate))
                    text: stored
                    validator: DoubleValidator { bottom: 0; notation: DoubleValidator.StandardNotation }
                    ToolTip.visible: hovered
                    ToolTip.text: MeasurementTOpsHelper.prescriptionUnitPerAreaTextBehindValue(root.unit)
                    onEditingFinished: {
                        const typed = Number(text.replace(",", "."))
                        if (text.trim() !== "" && !isNaN(typed) && typed >= 0)
                            root.zoneModel.setPrescriptionRate(row.index, MeasurementTOpsHelper.ratePerSquareMeter(root.unit, typed))
                        text = Qt.binding(function() { return rateBox.stored })
                    }
                }
                Cell { objectName: "topsAreaCell_" + row.index; text: root.areaText(row.model.area) }
                Cell { text: row.empty ? "-" : row.model.amount }
                Cell { objectName: "topsCoverageCell_" + row.index; text: row.model.coverage }
                Cell { text: row.empty ? "-" : row.model.meanIndex }
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.inactiveColor }
        RowLayout {
            objectName: "topsPrescriptionTotals"
            spacing: 6
            Heading { text: qsTr("Total"); horizontalAlignment: Text.AlignLeft; Layout.preferredWidth: 52 }
            Cell {
                text: root.zoneModel ? MeasurementTOpsHelper.ratePerAreaString(root.unit, root.zoneModel.meanRate) : "-"
            }
            Cell { objectName: "topsTotalArea"; text: root.zoneModel ? root.areaText(root.zoneModel.totalArea) : "-" }
            Cell { objectName: "topsTotalAmount"; text: root.zoneModel ? root.zoneModel.totalAmount : "-" }
            Cell { text: "100%" }
            Cell { text: root.zoneModel ? root.zoneModel.totalMeanIndex : "-" }
        }
        Button {
            objectName: "topsFillEmptyCells"
            visible: root.toolbar !== null
            text: qsTr("Fill all empty cells")
            enabled: root.zoneModel !== null && root.zoneModel.emptyCellsArea > 0
            onClicked: fillMenu.open()
        }
    }

    // Which zone the empty cells get: an existing one or a new one.
    Popup {
        id: fillMenu
        objectName: "topsFillEmptyCellsMenu"
        property int choice: -1
        x: 12
        y: root.height
        width: 240
        padding: 10
        modal: true
        onOpened: choice = -1
        background: Rectangle { color: Theme.backgroundColor; radius: Theme.barRadius; border.color: Theme.inactiveColor }
        contentItem: Column {
            spacing: 6
            Text { text: qsTr("Fill all empty rate cells with:"); font: Theme.bold11; color: Theme.foregroundColor }
            Repeater {
                model: root.zoneModel ? root.zoneModel.prescriptionRatesCount : 0
                RadioButton {
                    required property int index
                    text: qsTr("%1. rate").arg(index + 1)
                    font: Theme.normal11
                    checked: fillMenu.choice === index
                    onClicked: fillMenu.choice = index
                }
            }
            RadioButton {
                objectName: "topsFillWithNewRate"
                visible: root.zoneModel !== null && root.zoneModel.prescriptionRatesCount < root.zoneModel.maximalNumberOfZones
                text: qsTr("New rate")
                font: Theme.normal11
                checked: root.zoneModel !== null && fillMenu.choice === root.zoneModel.prescriptionRatesCount
                onClicked: fillMenu.choice = root.zoneModel.prescriptionRatesCount
            }
            Row {
                spacing: 8
                Button {
                    text: ButtonTexts.cancel()
                    onClicked: fillMenu.close()
                }
                Button {
                    objectName: "topsFillNow"
                    text: qsTr("Fill now")
                    enabled: fillMenu.choice >= 0
                    onClicked: {
                        const row = fillMenu.choice
                        if (row === root.zoneModel.prescriptionRatesCount)
                            root.zoneModel.addZoneColor(row)
                        root.toolbar.replace(251, root.zoneModel.toZoneIndex(row))
                        fillMenu.close()
                    }
                }
            }
        }
    }
}
