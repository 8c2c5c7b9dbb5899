import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// The month selector of the standard chart: the arrow and calendar icons on the left, the month
// after them.
KwfComboBox {
    id: root

    readonly property color contentColor: enabled ? Theme.foregroundLightColor : Theme.inactiveColor

    font: Theme.normal15
    backgroundColor: Theme.backgroundColor
    popupListHeight: 200

    indicator: Row {
        id: icons
        x: 0
        y: (root.height - height) / 2
        spacing: 3
        KwfColorizedImage {
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/images/arrow_down.svg"
            sourceSize: Qt.size(20, 20)
            width: 20
            height: 20
            color: root.contentColor
        }
        KwfColorizedImage {
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/images/calendar-16.svg"
            sourceSize: Qt.size(16, 16)
            width: 16
            height: 16
            color: root.contentColor
        }
    }
    contentItem: KwfText {
        objectName: "calendarText"
        leftPadding: icons.width + 6
        topPadding: Theme.menuItemTextPadding
        bottomPadding: Theme.menuItemTextPadding
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: root.displayText
        font: root.font
        color: root.contentColor
    }
}
