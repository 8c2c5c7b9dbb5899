import QtQuick
import QtQuick.Layouts
import KwfWidgets
import Theme

// One import button with its icon on the left and the file kinds it accepts under it.
GridLayout {
    id: root
    columns: 2
    rows: 2
    columnSpacing: 20
    rowSpacing: 5

    property alias imageSource: icon.source
    property alias button: button
    property alias text: extensions.text

    KwfColorizedAlphaImage {
        id: icon
        Layout.alignment: Qt.AlignCenter
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        sourceSize: Qt.size(24, 24)
        color: Theme.foregroundDarkerColor
    }
    KwfButtonWithText {
        id: button
        Layout.alignment: Qt.AlignCenter
        Layout.preferredWidth: 175
        showBorder: true
        fitTextToWidth: true
        textWrapMode: Text.WordWrap
        font: Theme.normal12
    }
    // Under the icon: as wide as the icon only while there is an extension line.
    Item {
        Layout.preferredWidth: extensions.text !== "" ? 24 : 0
        Layout.preferredHeight: 1
    }
    KwfText {
        id: extensions
        Layout.alignment: Qt.AlignCenter
        Layout.maximumWidth: button.width
        font: Theme.normal12
        color: Theme.foregroundLighterColor
        wrapMode: Text.WrapAnywhere
    }
}
