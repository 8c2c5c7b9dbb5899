import QtQuick
import QtQuick.Controls
import Theme

// A dialog heading with the light-bulb icon before its text.
Row {
    property alias text: label.text
    spacing: 8

    Image {
        objectName: "lightBulbIcon"
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/images/lightbulb.svg"
        sourceSize: Qt.size(24, 24)
    }
    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.bold14
        color: Theme.foregroundColor
    }
}
