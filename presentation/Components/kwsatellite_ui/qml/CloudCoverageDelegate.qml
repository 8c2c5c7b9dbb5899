import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// One day of the standard chart: its check box, the overlay-date column, the cloud-coverage bar
// with its percentage and the date under the grid.
Item {
    id: root

    required property var acquisitionDate
    required property string localDate
    required property bool isDataAvailable
    required property bool isSelected
    required property int cloudCoverage
    required property bool isOverlayDate
    readonly property int gridHeight: 130
    readonly property real barHeight: (gridHeight - 15) * cloudCoverage / 100

    signal dateSelected(var date, bool selected)

    KwfCheckBox {
        id: check
        objectName: "dayCheckBox"
        x: root.width < 21 ? -4 : -3
        y: 4
        width: indicator.width + 8
        height: indicator.height + 8
        padding: 0
        indicator.x: 4
        indicator.y: 3
        visible: root.isDataAvailable
        checked: root.isSelected
        onClicked: root.dateSelected(root.acquisitionDate, !root.isSelected)
    }
    Rectangle {
        objectName: "overlayDateBar"
        anchors.bottom: parent.bottom
        x: 0
        width: root.width - 1
        height: root.gridHeight - 1
        visible: root.isOverlayDate
        color: Theme.imageSelectionColor
    }
    Rectangle {
        objectName: "cloudCoverageBar"
        anchors.bottom: parent.bottom
        x: 3
        width: Math.max(0, root.width - 3 - 4)
        height: root.barHeight
        visible: root.isDataAvailable
        color: Helpers.setAlpha(Theme.selectionLightColor, 0.5)
    }
    KwfText {
        objectName: "cloudCoverageLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - (root.gridHeight - 1) + 3
        visible: root.isDataAvailable
        text: root.cloudCoverage + "%"
        font: Theme.bold8
        color: Theme.foregroundDarkColor
    }
    KwfText {
        objectName: "dateLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: 2
        visible: root.isDataAvailable
        text: root.localDate
        font: Theme.normal8
        color: Theme.foregroundDarkColor
    }
}
