import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// One acquisition of the high-resolution chart: check box and date, the overlay-date column, the
// cloud-coverage bar with its percentage and the hover area that shows its preview.
Item {
    id: root

    required property var acquisitionDate
    required property string localDate
    required property bool isDataAvailable
    required property bool isSelected
    required property int cloudCoverage
    required property bool isOverlayDate
    readonly property int gridHeight: 130
    readonly property color gridColor: Helpers.setAlpha(Theme.foregroundDarkColor, 0.4)

    signal dateSelected(var date, bool selected)
    signal itemClicked(var date)

    KwfCheckBox {
        id: check
        objectName: "acquisitionCheckBox"
        x: root.width >= 22 ? -2 : -3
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
    KwfText {
        objectName: "acquisitionDateLabel"
        x: check.x + check.width + 2
        y: check.y + check.height - 3 - height
        visible: root.isDataAvailable
        text: root.localDate
        font: Theme.normal12
        color: Theme.foregroundDarkColor
    }
    Rectangle {
        objectName: "overlayDateBar"
        x: 1
        width: Math.max(0, root.width - 2)
        height: root.gridHeight
        anchors.bottom: parent.bottom
        visible: root.isOverlayDate
        color: Theme.imageSelectionColor
    }
    Rectangle {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: 1
        height: root.gridHeight
        color: root.gridColor
    }
    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 1
        height: root.gridHeight
        color: root.gridColor
    }
    Rectangle {
        objectName: "cloudCoverageBar"
        x: 3
        width: Math.max(0, root.width - 6)
        height: (root.gridHeight - 15) * root.cloudCoverage / 100
        anchors.bottom: parent.bottom
        visible: root.isDataAvailable
        color: Helpers.setAlpha(Theme.selectionLightColor, 0.5)
    }
    KwfText {
        objectName: "cloudCoverageLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - root.gridHeight + 3
        visible: root.isDataAvailable
        text: root.cloudCoverage + "%"
        font: Theme.bold8
        color: Theme.foregroundDarkColor
    }
    MouseArea {
        id: hover
        objectName: "acquisitionHoverArea"
        anchors.bottom: parent.bottom
        width: root.width
        height: root.gridHeight
        enabled: root.isDataAvailable
        hoverEnabled: true
        onClicked: root.itemClicked(root.acquisitionDate)
        Rectangle {
            anchors.fill: parent
            visible: hover.containsMouse
            color: Helpers.setAlpha(Theme.foregroundLightColor, 0.2)
        }
    }
}
