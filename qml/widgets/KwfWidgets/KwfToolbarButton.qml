import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A button of a toolbar group: square corners where it touches its neighbours, and an optional
// separator line on its left or top edge.
KwfCustomCornerButton {
    id: root

    enum ButtonType { MIDDLE, LEFT, RIGHT, TOP, BOTTOM }
    enum BorderDirection { NONE, LEFT, TOP }

    property int buttonType: KwfToolbarButton.ButtonType.MIDDLE
    property int borderDirection: KwfToolbarButton.BorderDirection.NONE
    readonly property real implicitContentWidth: row.implicitWidth

    boundingSide: buttonType === KwfToolbarButton.ButtonType.TOP ? KwfCustomCornerButton.BoundingSide.BOTTOM
                  : buttonType === KwfToolbarButton.ButtonType.BOTTOM ? KwfCustomCornerButton.BoundingSide.TOP
                  : buttonType === KwfToolbarButton.ButtonType.LEFT ? KwfCustomCornerButton.BoundingSide.RIGHT
                  : buttonType === KwfToolbarButton.ButtonType.RIGHT ? KwfCustomCornerButton.BoundingSide.LEFT
                  : KwfCustomCornerButton.BoundingSide.ALL

    Rectangle {
        objectName: "separator"
        visible: root.borderDirection !== KwfToolbarButton.BorderDirection.NONE
        width: root.borderDirection === KwfToolbarButton.BorderDirection.LEFT ? 1 : parent.width
        height: root.borderDirection === KwfToolbarButton.BorderDirection.LEFT ? parent.height : 1
        color: Theme.foregroundDarkerColor
    }
}
