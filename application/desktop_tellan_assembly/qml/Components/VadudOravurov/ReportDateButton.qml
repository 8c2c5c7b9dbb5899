import QtQuick
import QtQuick.Controls
import Theme
import KwfWidgets

// A date chooser of the field report: a button showing the chosen day that opens a month
// calendar whose last selectable day is lastDate.
Button {
    id: root

    // The chosen day; an invalid date until one is chosen.
    property date date
    property date lastDate: new Date()
    readonly property bool hasDate: !isNaN(date.getTime())
    readonly property alias calendar: calendar
    signal chosen(date value)

    text: hasDate ? date.toLocaleDateString(Qt.locale(), Locale.ShortFormat) : qsTr("Select date")
    onClicked: popup.open()

    Popup {
        id: popup
        objectName: root.objectName + "Popup"
        y: root.height + 2
        padding: 0
        background: null
        KwfCalendar {
            id: calendar
            lastAvailableDate: root.lastDate
            selectedDate: root.hasDate ? root.date : root.lastDate
            navigationBarText: Qt.locale().standaloneMonthName(monthGrid.month, Locale.LongFormat) + " " + monthGrid.year
            onSelectedDateChanged: {
                if (popup.opened) {
                    root.chosen(selectedDate)
                    popup.close()
                }
            }
        }
    }
}
