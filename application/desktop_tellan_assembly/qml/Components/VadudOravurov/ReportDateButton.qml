import QtQuick
import QtQuick.Controls
import Theme

// A date chooser of the field report: a button showing the chosen day that opens a month grid,
// whose days after lastDate cannot be chosen and whose months end at lastDate's month.
Button {
    id: root

    // The chosen day; an invalid date until one is chosen.
    property date date
    property date lastDate: new Date()
    readonly property bool hasDate: !isNaN(date.getTime())
    // The month shown, counted as year * 12 + month.
    property int shownMonth: 0
    readonly property int lastMonth: lastDate.getFullYear() * 12 + lastDate.getMonth()
    signal chosen(date value)

    function dayOf(d) { return new Date(d.getFullYear(), d.getMonth(), d.getDate()) }
    function choose(d) {
        popup.close()
        root.chosen(d)
    }

    text: hasDate ? date.toLocaleDateString(Qt.locale(), Locale.ShortFormat) : qsTr("Select date")
    onClicked: popup.open()

    Popup {
        id: popup
        objectName: root.objectName + "Popup"
        y: root.height + 2
        width: 300
        padding: 8
        onAboutToShow: {
            const shown = root.hasDate && root.date <= root.lastDate ? root.date : root.lastDate
            root.shownMonth = shown.getFullYear() * 12 + shown.getMonth()
        }
        background: Rectangle {
            color: Theme.backgroundDarkColor
            radius: Theme.barRadius
        }
        contentItem: Column {
            spacing: 4
            Item {
                width: parent.width
                height: 28
                Button {
                    objectName: "previousMonth"
                    anchors.left: parent.left
                    flat: true
                    text: "\u2039"
                    onClicked: --root.shownMonth
                }
                Label {
                    objectName: "shownMonth"
                    anchors.centerIn: parent
                    font: Theme.bold13
                    color: Theme.foregroundColor
                    text: Qt.locale().standaloneMonthName(grid.month, Locale.LongFormat) + " " + grid.year
                }
                Button {
                    objectName: "nextMonth"
                    anchors.right: parent.right
                    flat: true
                    text: "\u203A"
                    enabled: root.shownMonth < root.lastMonth
                    onClicked: ++root.shownMonth
                }
            }
            DayOfWeekRow {
                width: parent.width
                locale: grid.locale
            }
            MonthGrid {
                id: grid
                objectName: "monthGrid"
                width: parent.width
                month: root.shownMonth % 12
                year: Math.floor(root.shownMonth / 12)
                delegate: Label {
                    required property var model
                    readonly property bool valid: model.month === grid.month
                                                  && root.dayOf(model.date) <= root.dayOf(root.lastDate)
                    readonly property bool selected: root.hasDate && model.date.toDateString() === root.date.toDateString()
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: model.day
                    color: selected ? Theme.primaryColor : valid ? Theme.foregroundColor : Theme.inactiveColor
                    opacity: model.month === grid.month ? 1.0 : 0.4
                }
                onClicked: function(date) {
                    const day = new Date(date.getFullYear(), date.getMonth(), date.getDate())
                    if (date.getMonth() === grid.month && day <= root.dayOf(root.lastDate))
                        root.choose(day)
                }
            }
        }
    }
}
