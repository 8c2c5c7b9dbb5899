import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A button whose corners are rounded except on the side that touches a neighbour.
Item {
    id: root

    enum BoundingSide { NONE, TOP, RIGHT, BOTTOM, LEFT, TOPLEFT, TOPRIGHT, BOTTOMRIGHT, BOTTOMLEFT, ALL }

    readonly property bool isHovered: area.containsMouse
    readonly property real rowImplicitWidth: row.implicitWidth
    readonly property alias image: image
    property real buttonRadius: Theme.smoothSharpRadius
    property color buttonColor: Theme.backgroundDarkColor
    property color buttonHoverColor: Theme.backgroundLightColor
    property alias imageSource: image.source
    property size imageSourceSize: Qt.size(16, 16)
    property color imageColor: Theme.foregroundLightColor
    property color imageDisabledColor: Theme.inactiveColor
    property string buttonText: ""
    property alias tooltip: area.text
    property bool displayRipple: true
    property int boundingSide: KwfCustomCornerButton.BoundingSide.NONE
    property alias additionalContent: extra.data
    readonly property alias row: row
    readonly property color backgroundColor: isHovered ? buttonHoverColor : buttonColor

    signal buttonClicked()

    // Whether a corner is square: it is the bounding side, lies on it, or every corner is.
    function _squareCorner(corner, sideA, sideB) {
        const side = boundingSide
        return side === corner || side === sideA || side === sideB || side === KwfCustomCornerButton.BoundingSide.ALL
    }
    readonly property bool _topLeftSquare: _squareCorner(KwfCustomCornerButton.BoundingSide.TOPLEFT,
                                                       KwfCustomCornerButton.BoundingSide.TOP, KwfCustomCornerButton.BoundingSide.LEFT)
    readonly property bool _topRightSquare: _squareCorner(KwfCustomCornerButton.BoundingSide.TOPRIGHT,
                                                        KwfCustomCornerButton.BoundingSide.TOP, KwfCustomCornerButton.BoundingSide.RIGHT)
    readonly property bool _bottomRightSquare: _squareCorner(KwfCustomCornerButton.BoundingSide.BOTTOMRIGHT,
                                                           KwfCustomCornerButton.BoundingSide.BOTTOM, KwfCustomCornerButton.BoundingSide.RIGHT)
    readonly property bool _bottomLeftSquare: _squareCorner(KwfCustomCornerButton.BoundingSide.BOTTOMLEFT,
                                                          KwfCustomCornerButton.BoundingSide.BOTTOM, KwfCustomCornerButton.BoundingSide.LEFT)

    clip: true

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: root.buttonRadius
        color: root.backgroundColor
        // Square corners: a patch of the background colour over the rounded one.
        Repeater {
            model: [
                {square: root._topLeftSquare, x: 0, y: 0},
                {square: root._topRightSquare, x: 1, y: 0},
                {square: root._bottomRightSquare, x: 1, y: 1},
                {square: root._bottomLeftSquare, x: 0, y: 1}
            ]
            Rectangle {
                required property var modelData
                visible: modelData.square
                width: root.buttonRadius
                height: root.buttonRadius
                x: modelData.x ? root.width - width : 0
                y: modelData.y ? root.height - height : 0
                color: root.backgroundColor
            }
        }
    }
    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        height: parent.height
        spacing: 5
        KwfColorizedImage {
            id: image
            anchors.verticalCenter: parent.verticalCenter
            sourceSize: root.imageSourceSize
            visible: source.toString() !== ""
            color: root.enabled ? root.imageColor : root.imageDisabledColor
        }
        KwfText {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.buttonText !== ""
            text: root.buttonText
            font: Theme.normal12
            color: image.color
        }
        Item {
            id: extra
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
    KwfMouseAreaWithToolTip {
        id: area
        anchors.fill: parent
        onClicked: {
            root.forceActiveFocus()
            root.buttonClicked()
        }
    }
    KwfRipple {
        displayRipple: root.displayRipple && area.pressed
    }
}
