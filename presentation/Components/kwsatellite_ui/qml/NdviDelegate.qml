import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// One day of the standard chart's NDVI layer: the circle with the day's mean NDVI (only on days
// with 10 % clouds or less) and the hover area that shows the day's preview on a click.
Item {
    id: root

    required property var acquisitionDate
    required property bool isDataAvailable
    required property int cloudCoverage
    required property real ndvi
    required property int index
    readonly property int drawingHeight: 115
    readonly property bool circleShown: isDataAvailable && cloudCoverage <= 10
    readonly property real circleY: circleTop(ndvi)

    signal itemClicked()

    // The top of the 18-pixel circle for the value: 0 at the bottom of the drawing height, 1 at
    // its top, pinned inside it.
    function circleTop(value) {
        let y = drawingHeight - drawingHeight * value - 9
        if (y + 18 > drawingHeight)
            y = drawingHeight - 18
        if (y - 9 < 0)
            y = 0
        return y
    }
    // The path with this day's circle centre appended ("M" for the first point, "L" after it).
    function updateLinePath(path) {
        if (!circleShown)
            return path
        const x = root.x + width / 2 + index * width
        const y = root.y + 9 + circleY
        return path === "" ? "M %1 %2 ".arg(x).arg(y) : path + "L %1 %2 ".arg(x).arg(y)
    }

    Rectangle {
        objectName: "ndviCircle"
        x: root.width > 18 ? 1 : 0
        y: root.circleY
        width: 18
        height: 18
        radius: Theme.buttonRadius
        visible: root.circleShown
        color: Theme.foregroundDarkColor
        KwfText {
            anchors.centerIn: parent
            text: root.ndvi.toFixed(2)
            font: Theme.bold8
            color: Theme.backgroundDarkerColor
        }
    }
    MouseArea {
        id: hover
        objectName: "ndviHoverArea"
        x: 0
        y: -14
        width: root.width - 1
        height: 129
        enabled: root.isDataAvailable
        hoverEnabled: true
        onClicked: root.itemClicked()
        Rectangle {
            anchors.fill: parent
            visible: hover.containsMouse
            color: Helpers.setAlpha(Theme.foregroundLightColor, 0.2)
        }
    }
}
