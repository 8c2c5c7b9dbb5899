import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A sidebar row that leads somewhere: an arrow on the right.
KwfSidebarMenuItem {
    rightIconSource: "qrc:/images/arrow_right.svg"
    rightIconVisible: true
}
