import QtQuick

Image {
    sourceSize: Qt.size(185, 54)
    fillMode: Image.PreserveAspectFit
}
