import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A sidebar switch row with an information button right after its text; always enabled.
KwfSidebarMenuSwitch {
    id: root

    property alias link: infoButton.link
    property alias toolTipText: infoButton.toolTipText

    enabled: true
    mouseArea.hoverEnabled: false
    mouseAreaHovered: hoverWatch.hovered || infoButton.isHovered

    // The row's own area has no hover; a passive handler tells whether the pointer is over it.
    HoverHandler { id: hoverWatch }

    KwfLinkInfoButton {
        id: infoButton
        objectName: "infoButton"
        x: root.leftTextLoader.x + (root.leftTextLoader.item && root.leftTextLoader.item.contentWidth !== undefined
                                     ? root.leftTextLoader.item.contentWidth : root.leftTextLoader.width)
        y: 8
    }
}
