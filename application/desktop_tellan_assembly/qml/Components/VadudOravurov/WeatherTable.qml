import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Theme

// The monthly weather of a report: one equal column per weather column, a header with the
// description, unit and icon, and one row per month. Without data a short note.
Item {
    id: root
    objectName: "weatherTable"
    property var weatherData: null
    readonly property var columns: weatherData ? weatherData.columns : []
    readonly property int months: weatherData ? weatherData.numberOfMonths : 0
    readonly property real columnWidth: columns.length > 0 ? width / columns.length - 2 : 0

    implicitHeight: table.implicitHeight

    ColumnLayout {
        id: table
        width: parent.width
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 120
            color: "transparent"
            border.color: Theme.inactiveColor
            Row {
                anchors.fill: parent
                spacing: 2
                Repeater {
                    model: root.columns
                    Item {
                        width: root.columnWidth
                        height: 120
                        Column {
                            anchors.centerIn: parent
                            width: parent.width
                            spacing: 6
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                textFormat: Text.PlainText
                                text: modelData.description + " " + modelData.unit
                                font: Theme.bold11
                                color: Theme.foregroundColor
                            }
                            Image {
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: modelData.icon !== ""
                                source: modelData.icon
                                sourceSize: Qt.size(22, 22)
                                layer.enabled: visible
                                layer.effect: ColorOverlay { color: Theme.foregroundColor }
                            }
                        }
                    }
                }
            }
        }

        Repeater {
            model: root.months
            Rectangle {
                objectName: "weatherRow"
                readonly property var cells: root.weatherData ? root.weatherData.getDataPerIndex(index) : []
                Layout.fillWidth: true
                implicitHeight: 35
                color: hover.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
                border.color: Theme.inactiveColor
                HoverHandler { id: hover }
                Row {
                    anchors.fill: parent
                    spacing: 2
                    Repeater {
                        model: cells
                        Text {
                            width: root.columnWidth
                            height: 35
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                            text: modelData
                            font: Theme.light12
                            color: Theme.foregroundColor
                        }
                    }
                }
            }
        }

        Rectangle {
            visible: root.months === 0
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.inactiveColor
        }
        Text {
            objectName: "weatherNoData"
            visible: root.months === 0
            Layout.fillWidth: true
            topPadding: 10
            horizontalAlignment: Text.AlignHCenter
            text: "Data currently not available."
            font: Theme.light12
            color: Theme.inactiveColor
        }
    }
}
