import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 1024
    height: 768
    visible: true
    Rectangle {
        objectName: "page"
        anchors.fill: parent
        color: "#212121"
        Label { anchors.centerIn: parent; text: "Page" }
    }
}
