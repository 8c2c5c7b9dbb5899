import QtQuick
import Theme 1.0

// A text whose links show a pointing hand.
KwfText {
    id: root
    linkColor: Theme.primaryColor

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: root.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
