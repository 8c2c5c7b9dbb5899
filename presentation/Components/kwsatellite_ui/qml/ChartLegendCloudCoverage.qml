import QtQuick
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.CommonUI

// The legend of the cloud-coverage bars.
Row {
    height: 15
    spacing: 5
    Rectangle {
        width: 15
        height: 15
        color: Theme.selectionLightColor
        opacity: 0.4
    }
    KwfText {
        anchors.verticalCenter: parent.verticalCenter
        text: SatelliteLabels.cloudCoverage()
        font: Theme.bold10
        color: Theme.foregroundDarkColor
    }
}
