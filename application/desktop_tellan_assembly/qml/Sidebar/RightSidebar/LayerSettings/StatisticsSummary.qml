import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common

// The mean of a layer's values with their standard deviation, and the area they cover. They are
// computed in the background the first time they are shown; until then a calculating text with a
// busy indicator stands in their place, and what could not be computed reads "-".
Column {
    id: root

    property var statistics: null
    // Orthomosaics have no values to average: their area alone is shown.
    property bool showMean: true
    readonly property bool ready: statistics !== null && statistics !== undefined && statistics.ready
    readonly property var units: AppManager.measurementSystemHelper
    readonly property int legendType: statistics ? statistics.legendType() : ApplicationEnum.LegendType.NONE

    function valueText(value) {
        return units ? units.formatLegendValue(value, legendType) : value.toFixed(3)
    }
    readonly property string meanText: !ready || !statistics.meanValid() ? "-"
                                       : statistics.stddevValid() ? valueText(statistics.mean()) + " ± " + valueText(statistics.stddev())
                                       : valueText(statistics.mean())
    readonly property string areaText: !ready || !statistics.areaValid() ? "-"
                                       : units ? units.areaToString(statistics.area()) : (statistics.area() / 10000).toFixed(3) + " ha"

    onStatisticsChanged: if (statistics) statistics.requestStatistics()
    Component.onCompleted: if (statistics) statistics.requestStatistics()

    spacing: 6
    visible: statistics !== null && statistics !== undefined

    Row {
        objectName: "statisticsCalculating"
        visible: !root.ready
        spacing: 6
        BusyIndicator {
            width: 18
            height: 18
            running: parent.visible
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Calculating statistics…")
            font: Theme.light11
            color: Theme.inactiveColor
        }
    }
    Repeater {
        model: !root.ready ? [] : root.showMean ? [[qsTr("Mean ± standard deviation"), root.meanText], [qsTr("Area"), root.areaText]]
                                                : [[qsTr("Area"), root.areaText]]
        Column {
            width: root.width
            spacing: 1
            Text {
                text: modelData[0]
                font: Theme.light11
                color: Theme.inactiveColor
            }
            Text {
                objectName: "statisticsValue"
                width: parent.width
                wrapMode: Text.WordWrap
                text: modelData[1]
                font: Theme.normal12
                color: Theme.foregroundColor
            }
        }
    }
}
