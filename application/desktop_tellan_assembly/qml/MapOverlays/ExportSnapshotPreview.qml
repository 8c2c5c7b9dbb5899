import QtQuick
import QtPositioning

// The map dimmed outside the snapshot area, with a dashed border around it. Whenever the area,
// the map's centre or its zoom change, the area's geographic corners are written back from the
// rectangle's screen corners.
Item {
    id: root

    // The map view (any item with toCoordinate(point, clip)), and the snapshot area to draw.
    property var map: null
    property var snapshotArea: null

    readonly property rect areaRect: snapshotArea
        ? Qt.rect(snapshotArea.originInPixels.x, snapshotArea.originInPixels.y,
                  snapshotArea.sizeInPixels.width, snapshotArea.sizeInPixels.height)
        : Qt.rect(0, 0, 0, 0)
    property color shadeColor: Qt.rgba(0, 0, 0, 0.45)

    function updateCorners() {
        if (!map || !snapshotArea || areaRect.width <= 0 || areaRect.height <= 0)
            return
        snapshotArea.topLeftCorner = map.toCoordinate(Qt.point(areaRect.x, areaRect.y), false)
        snapshotArea.bottomRightCorner = map.toCoordinate(Qt.point(areaRect.x + areaRect.width,
                                                                   areaRect.y + areaRect.height), false)
    }

    onAreaRectChanged: updateCorners()
    onMapChanged: updateCorners()
    Connections {
        target: root.map
        ignoreUnknownSignals: true
        function onCenterChanged() { root.updateCorners() }
        function onZoomLevelChanged() { root.updateCorners() }
    }

    Rectangle { x: 0; y: 0; width: root.width; height: root.areaRect.y; color: root.shadeColor }
    Rectangle {
        x: 0; y: root.areaRect.y + root.areaRect.height
        width: root.width; height: Math.max(0, root.height - y); color: root.shadeColor
    }
    Rectangle {
        x: 0; y: root.areaRect.y; width: root.areaRect.x; height: root.areaRect.height; color: root.shadeColor
    }
    Rectangle {
        x: root.areaRect.x + root.areaRect.width; y: root.areaRect.y
        width: Math.max(0, root.width - x); height: root.areaRect.height; color: root.shadeColor
    }

    // Dashed border: short dashes along the four edges.
    Repeater {
        model: root.areaRect.width > 0 ? Math.ceil(root.areaRect.width / 12) : 0
        delegate: Item {
            required property int index
            Rectangle {
                x: root.areaRect.x + index * 12; y: root.areaRect.y - 1
                width: Math.min(6, root.areaRect.width - index * 12); height: 2; color: "white"
            }
            Rectangle {
                x: root.areaRect.x + index * 12; y: root.areaRect.y + root.areaRect.height - 1
                width: Math.min(6, root.areaRect.width - index * 12); height: 2; color: "white"
            }
        }
    }
    Repeater {
        model: root.areaRect.height > 0 ? Math.ceil(root.areaRect.height / 12) : 0
        delegate: Item {
            required property int index
            Rectangle {
                x: root.areaRect.x - 1; y: root.areaRect.y + index * 12
                width: 2; height: Math.min(6, root.areaRect.height - index * 12); color: "white"
            }
            Rectangle {
                x: root.areaRect.x + root.areaRect.width - 1; y: root.areaRect.y + index * 12
                width: 2; height: Math.min(6, root.areaRect.height - index * 12); color: "white"
            }
        }
    }
}
