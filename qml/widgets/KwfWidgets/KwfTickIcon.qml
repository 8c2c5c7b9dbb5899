import QtQuick
import Theme 1.0
import KwfWidgets 1.0

KwfCircle {
    border.width: 2
    border.color: Theme.primaryColor
    color: "transparent"

    KwfColorizedImage {
        anchors.centerIn: parent
        width: 10
        height: 10
        sourceSize: Qt.size(10, 10)
        source: "qrc:/images/tick.svg"
        color: Theme.primaryColor
    }
}
