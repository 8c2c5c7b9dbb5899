import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// Three dots that open a context menu where they were clicked.
KwfMenuHorizontalButton {
    id: root

    default property alias contentData: menu.contentData

    buttonSize: 20
    buttonInteractionOffset: 6
    buttonColor: Theme.foregroundColor
    buttonHoverColor: Theme.foregroundLighterColor
    onClicked: (mouseX, mouseY) => menu.showContext(root, mouseX, mouseY)

    KwfMenu { id: menu; objectName: "contextMenu" }
}
