import QtQuick
import QtQuick.Controls.Material
import Theme 1.0

// A menu entry; a hidden one takes no height.
MenuItem {
    height: visible ? implicitHeight : 0
    implicitHeight: implicitContentHeight + 2 * Theme.menuItemTextPadding
    topPadding: 0
    bottomPadding: 0
    leftPadding: Theme.menuItemTextPadding
    rightPadding: Theme.menuItemTextPadding
}
