import QtQuick
import QtQuick.Layouts
import Theme 1.0

// An inline note: a type icon beside one text.
RowLayout {
    id: root

    enum Type { INFO, WARNING, ERROR }

    property int type: NotificationText.Type.INFO
    property alias icon: icon
    property alias text: label.text
    property alias textFont: label.font
    property alias textColor: label.color
    property alias textElide: label.elide
    property alias textMaximumLineCount: label.maximumLineCount

    spacing: 8

    Image {
        id: icon
        source: root.type === NotificationText.Type.WARNING ? "qrc:/images/warning-16.svg"
              : root.type === NotificationText.Type.ERROR ? "qrc:/images/error-16.svg" : "qrc:/images/info-16.svg"
        sourceSize: Qt.size(16, 16)
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        Layout.alignment: Qt.AlignTop
    }
    Text {
        id: label
        font: Theme.normal13
        color: Theme.overlayForegroundLighterColor
        wrapMode: Text.WordWrap
        visible: text !== ""
        Layout.fillWidth: true
    }
}
