import QtQuick
import QtQuick.Layouts
import Theme
import com.kwarel.Tellan 1.0

// The zones of an operation layer with their rates, areas, amounts, coverage and mean index (or
// elevation), and the totals; "-" where a value is not known yet.
Rectangle {
    id: root
    objectName: "topsStatisticsTable"

    property var zoneModel: null
    readonly property var unit: zoneModel ? zoneModel.prescriptionUnit : 0

    function hectares(squareMetres) {
        return squareMetres === undefined || squareMetres === null ? "-" : (squareMetres / 10000).toFixed(2) + " ha"
    }

    implicitWidth: 470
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
            Layout.preferredWidth: 66
            font: Theme.normal11
            color: Theme.foregroundColor
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
        }
        component Heading: Cell {
            font: Theme.bold11
            color: Theme.inactiveColor
        }

        RowLayout {
            spacing: 6
            Heading { text: qsTr("Zone"); horizontalAlignment: Text.AlignLeft; Layout.preferredWidth: 52 }
            Heading { text: qsTr("Rate") }
            Heading { text: qsTr("Area") }
            Heading { text: qsTr("Amount") }
            Heading { text: qsTr("Coverage") }
            Heading { text: qsTr("Mean") }
        }
        Repeater {
            objectName: "topsStatisticsRows"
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
                    text: row.empty || row.model.rate === undefined ? "-"
                          : MeasurementTOpsHelper.ratePerAreaString(root.unit, row.model.rate)
                }
                Cell { text: root.hectares(row.model.area) }
                Cell { text: row.empty ? "-" : row.model.amount }
                Cell { text: row.model.coverage }
                Cell { text: row.empty ? "-" : row.model.meanIndex }
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.inactiveColor }
        RowLayout {
            objectName: "topsStatisticsTotals"
            spacing: 6
            Heading { text: qsTr("Total"); horizontalAlignment: Text.AlignLeft; Layout.preferredWidth: 52 }
            Cell {
                text: root.zoneModel ? MeasurementTOpsHelper.ratePerAreaString(root.unit, root.zoneModel.meanRate) : "-"
            }
            Cell { text: root.zoneModel ? root.hectares(root.zoneModel.totalArea) : "-" }
            Cell { text: root.zoneModel ? root.zoneModel.totalAmount : "-" }
            Cell { text: "100 %" }
            Cell { text: root.zoneModel ? root.zoneModel.totalMeanIndex : "-" }
        }
    }
}
