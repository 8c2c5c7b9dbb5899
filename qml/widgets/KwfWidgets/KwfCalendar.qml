import QtQuick
import QtQuick.Controls
import Theme 1.0
import KwfWidgets 1.0

// A month calendar from February 1990 to lastAvailableDate; only days in that range react, and
// the month buttons stop at the first and last month of the range.
Item {
    id: root

    property date selectedDate
    property string navigationBarText: ""
    readonly property alias monthGrid: grid
    readonly property real itemMargin: Theme.sidebarMenuSideMargin
    readonly property color backgroundColor: Theme.backgroundDarkColor
    property date lastAvailableDate: new Date()
    property int _monthIndex: 0
    readonly property var _firstDate: new Date(1990, 1, 1)
    readonly property alias _monthCount: calendarModel.count

    function isValid(date) {
        const day = new Date(date.getFullYear(), date.getMonth(), date.getDate())
        const last = new Date(lastAvailableDate.getFullYear(), lastAvailableDate.getMonth(), lastAvailableDate.getDate())
        return day >= _firstDate && day <= last
    }
    function previousMonth() {
        if (_monthIndex > 0)
            --_monthIndex
    }
    function nextMonth() {
        if (_monthIndex < calendarModel.count - 1)
            ++_monthIndex
    }

    width: Theme.sidebarWidth + 2 * itemMargin
    height: Theme.sidebarWidth

    CalendarModel {
        id: calendarModel
        from: root._firstDate
        to: root.lastAvailableDate
    }
    Component.onCompleted: _monthIndex = calendarModel.indexOf(lastAvailableDate)

    Rectangle {
        anchors.fill: parent
        radius: Theme.barRadius
        color: root.backgroundColor
    }
    Column {
        anchors.fill: parent
        anchors.margins: root.itemMargin
        Item {
            width: parent.width
            height: label.implicitHeight + root.itemMargin
            KwfRoundButtonWithImage {
                objectName: "previousMonth"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                buttonSize: 24
                showBackground: false
                imageSource: "qrc:/images/arrow_left.svg"
                imageSourceSize: Qt.size(24, 24)
                enabled: root._monthIndex > 0
                onClicked: root.previousMonth()
            }
            KwfText {
                id: label
                anchors.centerIn: parent
                width: parent.width - 60
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font: Theme.bold13
                text: root.navigationBarText
            }
            KwfRoundButtonWithImage {
                objectName: "nextMonth"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                buttonSize: 24
                showBackground: false
                imageSource: "qrc:/images/arrow_right.svg"
                imageSourceSize: Qt.size(24, 24)
                enabled: root._monthIndex < calendarModel.count - 1
                onClicked: root.nextMonth()
            }
        }
        KwfHorizontalLine {
            width: parent.width
            color: Theme.foregroundDarkerColor
        }
        DayOfWeekRow {
            width: parent.width
            locale: grid.locale
            delegate: KwfText {
                required property string narrowName
                text: narrowName
                font: Theme.bold13
                color: Theme.foregroundDarkerColor
                horizontalAlignment: Text.AlignHCenter
            }
        }
        MonthGrid {
            id: grid
            width: parent.width
            spacing: root.itemMargin
            month: calendarModel.monthAt(root._monthIndex)
            year: calendarModel.yearAt(root._monthIndex)
            delegate: KwfText {
                id: day
                required property var model
                readonly property bool valid: root.isValid(model.date)
                readonly property bool selected: model.date.toLocaleDateString() === root.selectedDate.toLocaleDateString()
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: model.day
                color: selected ? (area.containsMouse ? Theme.primaryHighlightColor : Theme.primaryColor)
                       : valid ? (area.containsMouse ? Theme.foregroundLightColor : Theme.foregroundColor)
                       : (model.month !== grid.month ? Theme.foregroundDarkColor : Theme.inactiveColor)
                KwfRipple {
                    displayRipple: area.containsMouse
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    enabled: day.valid
                    hoverEnabled: true
                    onClicked: {
                        if (!day.selected)
                            root.selectedDate = new Date(day.model.year, day.model.month, day.model.day)
                    }
                }
            }
        }
    }
}
