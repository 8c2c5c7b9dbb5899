import QtQuick
import Theme

// A two-column table of names and values (a list of maps with "name" and "value").
Grid {
    id: root

    property var rows: []
    property color textColor: Theme.foregroundColor
    // How a value shows: integers unchanged, other finite numbers as legend values (fixed point,
    // five decimals, in the user's locale), "-" else.
    function valueText(value) {
        if (Number.isInteger(value))
            return String(value)
        if (!isFinite(value))
            return "-"
        const units = AppManager.measurementSystemHelper
        return units ? units.formatLegendValue(value, 0, true, 5) : Number(value).toFixed(5)
    }

    columns: 2
    columnSpacing: 10
    rowSpacing: 2

    Repeater {
        model: root.rows.length * 2
        delegate: Text {
            readonly property var row: root.rows[Math.floor(index / 2)]
            text: index % 2 === 0 ? row.name : root.valueText(row.value)
            font: index % 2 === 0 ? Theme.normal11 : Theme.bold11
            color: root.textColor
        }
    }
}
