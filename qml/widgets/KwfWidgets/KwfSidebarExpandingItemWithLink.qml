import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// An expanding sidebar row with a link arrow right of its title.
KwfSidebarExpandingItem {
    id: root

    property alias link: linkButton.link

    isHovered: headerMouseArea.containsMouse || linkButton.isHovered

    titleTextRightIcon: KwfLinkButton {
        id: linkButton
        objectName: "linkButton"
        hoverEnabled: true
        color: Theme.foregroundLightColor
    }
}
