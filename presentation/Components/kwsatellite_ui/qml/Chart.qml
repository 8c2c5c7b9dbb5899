import QtQuick
import QtQuick.Shapes
import Theme 1.0
import KwfWidgets 1.0
import com.kwarel.CommonUI
import com.kwarel.KwSatellite

// The standard-resolution chart: 31 daily columns with the cloud coverage, the date's check box
// and, on clear days, the mean NDVI joined by a line; the month selector and moves of 14 days.
Item {
    id: root

    required property SatelliteController controller
    readonly property var satelliteModel: controller ? controller.satelliteData : null
    readonly property bool small: width < 790
    readonly property int columnWidth: width < 680 ? 18 : 21
    readonly property int columns: 31
    readonly property int gridHeight: 130
    readonly property int drawingHeight: gridHeight - 15
    readonly property bool boundaryValid: controller !== null
                                          && controller.boundaryState === SatelliteController.BoundaryState.BOUNDARY_SELECTED
    readonly property bool modelReady: satelliteModel !== null && !satelliteModel.searchInProgress
    property string linePath: ""

    Connections {
        target: root.controller
        function onDataAboutToBeReset() { root.linePath = "" }
    }

    CalendarComboBox {
        id: months
        objectName: "monthSelector"
        x: area.x
        y: 10
        width: 190
        enabled: root.boundaryValid && root.modelReady
        model: root.satelliteModel && root.satelliteModel.calendarList !== undefined ? root.satelliteModel.calendarList : []
        currentIndexBinding: root.satelliteModel && root.satelliteModel.calendarIndex !== undefined ? root.satelliteModel.calendarIndex : -1
        displayText: root.satelliteModel && root.satelliteModel.calendarCurrentMonth !== undefined ? root.satelliteModel.calendarCurrentMonth : ""
        onActivated: (index) => { if (root.satelliteModel) root.satelliteModel.setMonth(index) }
    }

    Item {
        id: area
        objectName: "chartArea"
        width: root.columnWidth * root.columns + 1
        height: root.gridHeight + 55
        anchors.horizontalCenter: parent.horizontalCenter
        y: 55

        Row {
            id: grid
            objectName: "chartGrid"
            x: 1
            y: area.height - 15 - root.gridHeight
            Repeater {
                model: root.columns
                delegate: Item {
                    required property int index
                    width: root.columnWidth
                    height: root.gridHeight
                    Rectangle {
                        visible: parent.index === 0
                        x: -1
                        width: 1
                        height: parent.height
                        color: Helpers.setAlpha(Theme.foregroundDarkColor, 0.4)
                    }
                    Rectangle {
                        anchors.right: parent.right
                        width: 1
                        height: parent.height
                        color: Helpers.setAlpha(Theme.foregroundDarkColor, 0.4)
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Helpers.setAlpha(Theme.foregroundDarkColor, 0.4)
                    }
                }
            }
        }

        KwfText {
            objectName: "addBoundaryText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: grid.top
            anchors.bottomMargin: 15
            visible: !root.boundaryValid
            text: SatelliteLabels.addBoundary()
            font: Theme.bold12
            color: Theme.foregroundDarkColor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        ListView {
            id: cloudColumns
            objectName: "cloudCoverageColumns"
            x: 1
            y: 0
            width: root.columnWidth * root.columns
            height: grid.y + root.gridHeight - 1
            orientation: ListView.Horizontal
            interactive: false
            clip: false
            model: root.satelliteModel
            delegate: CloudCoverageDelegate {
                width: root.columnWidth
                height: cloudColumns.height
                onDateSelected: (date, selected) => { if (root.satelliteModel) root.satelliteModel.dateSelected(date, selected) }
            }
        }

        Item {
            id: ndviLayer
            objectName: "ndviLayer"
            x: 1
            y: grid.y + root.gridHeight - 1 - root.drawingHeight
            width: root.columnWidth * root.columns
            height: root.drawingHeight

            Shape {
                objectName: "ndviLine"
                anchors.fill: parent
                layer.enabled: true
                // Four samples, which GL 3 and GLES 3 require every device to offer. Eight is refused
                // by many (Mesa's software renderer among them): the line is then drawn without
                // smoothing and the scene graph warns "Attempted to set unsupported sample count 8"
                // at every frame, filling the log.
                layer.samples: 4
                layer.smooth: true
                ShapePath {
                    strokeWidth: 2
                    strokeColor: Theme.foregroundDarkColor
                    fillColor: "transparent"
                    strokeStyle: ShapePath.SolidLine
                    capStyle: ShapePath.RoundCap
                    PathSvg { path: root.linePath }
                }
            }
            ListView {
                id: ndviColumns
                objectName: "ndviColumns"
                anchors.fill: parent
                orientation: ListView.Horizontal
                interactive: false
                clip: false
                model: root.satelliteModel
                delegate: NdviDelegate {
                    id: day
                    width: root.columnWidth
                    height: root.drawingHeight
                    onItemClicked: { if (root.satelliteModel) root.satelliteModel.updateOverlayDate(day.acquisitionDate) }
                    Component.onCompleted: root.linePath = day.updateLinePath(root.linePath)
                }
            }
        }
    }

    KwfTextButtonWithArrow {
        id: moveLeftButton
        objectName: "moveLeftButton"
        text: SatelliteLabels.label14days()
        arrowDirection: KwfTextButtonWithArrow.ArrowDirection.Left
        enabled: root.modelReady && root.satelliteModel.canMoveLeft
        x: root.small ? pagingRow.x : area.x - width - 4
        y: root.small ? pagingRow.y : area.y + (area.height - height) / 2
        onClicked: if (root.satelliteModel) root.satelliteModel.moveLeft()
    }
    KwfTextButtonWithArrow {
        id: moveRightButton
        objectName: "moveRightButton"
        text: SatelliteLabels.label14days()
        arrowDirection: KwfTextButtonWithArrow.ArrowDirection.Right
        enabled: root.modelReady && root.satelliteModel.canMoveRight
        x: root.small ? pagingRow.x + moveLeftButton.width + 7 : area.x + area.width + 4
        y: root.small ? pagingRow.y : area.y + (area.height - height) / 2
        onClicked: if (root.satelliteModel) root.satelliteModel.moveRight()
    }
    // Where the paging buttons sit in a small chart: at the upper right, centred on the month selector.
    Item {
        id: pagingRow
        width: moveLeftButton.width + 7 + moveRightButton.width
        height: moveLeftButton.height
        x: area.x + area.width - 14 - width
        y: months.y + (months.height - height) / 2
    }

    ChartLegend {
        objectName: "chartLegend"
        x: area.x
        y: area.y + area.height + 7
    }
}
