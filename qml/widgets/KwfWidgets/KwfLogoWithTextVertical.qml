import QtQuick

Image {
    sourceSize: Qt.size(299, 235)
    fillMode: Image.PreserveAspectFit
}
