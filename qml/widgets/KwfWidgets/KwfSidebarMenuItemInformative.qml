import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A sidebar row with an information button right after its text.
KwfSidebarMenuItem {
    id: root

    property alias link: infoButton.link
    property alias toolTipText: infoButton.toolTipText

    mouseAreaHovered: mouseArea.containsMouse || infoButton.isHovered

    KwfLinkInfoButton {
        id: infoButton
        objectName: "infoButton"
        x: root.leftTextLoader.x + (root.leftTextLoader.item && root.leftTextLoader.item.contentWidth !== undefined
                                     ? root.leftTextLoader.item.contentWidth : root.leftTextLoader.width)
        y: 8
    }
}
