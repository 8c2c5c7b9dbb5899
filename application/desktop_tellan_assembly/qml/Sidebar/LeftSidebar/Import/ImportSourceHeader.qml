import QtQuick
import QtQuick.Layouts
import KwfWidgets
import Theme

// The header of one import source: its icon and its name.
RowLayout {
    id: root
    spacing: 20

    property alias headerText: label
    property alias headerIcon: icon

    KwfColorizedAlphaImage {
        id: icon
        Layout.alignment: Qt.AlignVCenter
        color: Theme.foregroundLighterColor
    }
    KwfText {
        id: label
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: true
        font: Theme.normal13
        color: Theme.foregroundLighterColor
    }
}
