import QtQuick
import com.kwarel.KwSatellite

// The standard chart's legend: NDVI circles and cloud-coverage bars.
Row {
    height: 15
    spacing: 30
    ChartLegendNdvi {}
    ChartLegendCloudCoverage {}
}
