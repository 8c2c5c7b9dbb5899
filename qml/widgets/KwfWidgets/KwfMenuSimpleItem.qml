import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A checkable menu entry without indicator whose background rounds only the edges that do not
// touch a neighbour.
KwfMenuItemWithText {
    id: root

    enum BoundingSide { NONE, TOP, BOTTOM, ALL }
    readonly property bool enumValid: KwfMenuSimpleItem.BoundingSide.ALL === 3
    property int boundingSide: KwfMenuSimpleItem.BoundingSide.NONE

    checkable: true
    indicator: null
    textColor: !enabled ? Theme.inactiveColor
                        : checkable ? (checked ? Theme.selectionLightColor : Theme.foregroundLightColor)
                                    : (hovered ? Theme.selectionLightColor : Theme.foregroundLightColor)

    background: Rectangle {
        id: backgroundRectangle
        objectName: "simpleItemBackground"
        implicitWidth: root.menu ? root.menu.width : root.width
        width: root.menu ? root.menu.width : root.width
        color: root.hovered ? (root.checkable ? Theme.backgroundLightColor : Theme.selectionColor)
                            : (root.checked ? Theme.selectionColor : "transparent")
        radius: root.boundingSide === KwfMenuSimpleItem.BoundingSide.ALL ? 0 : Theme.sharpRadius

        // Squares that cover the rounded corners of the edge facing a neighbour.
        Repeater {
            model: root.boundingSide === KwfMenuSimpleItem.BoundingSide.TOP
                   || root.boundingSide === KwfMenuSimpleItem.BoundingSide.BOTTOM ? 2 : 0
            Rectangle {
                objectName: "cornerCover"
                width: Theme.sharpRadius
                height: Theme.sharpRadius
                x: index === 0 ? 0 : backgroundRectangle.width - width
                y: root.boundingSide === KwfMenuSimpleItem.BoundingSide.TOP ? 0 : backgroundRectangle.height - height
                color: backgroundRectangle.color
            }
        }
    }
}
