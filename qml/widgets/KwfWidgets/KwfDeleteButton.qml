import QtQuick
import KwfWidgets 1.0

// The small delete button of list rows.
KwfRoundButtonWithImage {
    showBackground: false
    imageSource: "qrc:/images/delete.svg"
    imageSourceSize: Qt.size(24, 24)
    buttonSize: 24
}
