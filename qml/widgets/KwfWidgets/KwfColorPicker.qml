import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Theme 1.0
import KwfWidgets 1.0

// A colour swatch; a click opens a grid of the model's colours beside it. The grid's menu is made
// when it opens and destroyed when it closes; `menu` is the open one, or null.
Item {
    id: root

    enum MenuPopsSide { RIGHT, LEFT, TOP }

    property int initialIndex: -1
    property int currentIndex: initialIndex
    property real size: 25
    property var model: []
    property real delegateSize: size
    readonly property real delegateSpacing: 10
    property int menuPopsSide: KwfColorPicker.MenuPopsSide.LEFT
    property color defaultColor: Theme.noColor
    property alias mouseAreaEnabled: area.enabled
    readonly property bool isHovered: area.containsMouse
    readonly property color swatchColor: currentIndex >= 0 && currentIndex < model.length ? _colorAt(currentIndex) : defaultColor
    readonly property real swatchRadius: Theme.smoothSharpRadius
    property alias swatchBorder: swatch.border
    readonly property real overlayColorPickerHighlightAlpha: 0.33
    property int numberOfRows: 1
    readonly property bool _plainColors: model.length === 0 || model[0].color === undefined
    readonly property Popup menu: _menu
    property Popup _menu: null

    signal activated()

    function _colorAt(index) {
        return _plainColors ? model[index] : model[index].color
    }
    function getColorIndex(color) {
        for (let i = 0; i < model.length; ++i)
            if (Qt.colorEqual(_colorAt(i), color))
                return i
        return -1
    }
    function showPicker() {
        if (_menu)
            return
        _menu = menuComponent.createObject(root, { parent: root })
        _menu.open()
    }

    onInitialIndexChanged: currentIndex = initialIndex
    width: size
    height: size

    Rectangle {
        id: swatch
        objectName: "swatch"
        anchors.fill: parent
        radius: root.swatchRadius
        color: root.swatchColor
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: root.isHovered
            color: Helpers.setAlpha(Theme.foregroundLighterColor, root.overlayColorPickerHighlightAlpha)
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.showPicker()
    }

    Component {
        id: menuComponent
        Popup {
            id: menu
            objectName: "colorMenu"
            readonly property real cell: root.delegateSize + root.delegateSpacing
            readonly property int columns: Math.ceil(root.model.length / Math.max(1, root.numberOfRows))
            padding: 1
            margins: 0
            focus: true
            x: root.menuPopsSide === KwfColorPicker.MenuPopsSide.LEFT ? -width - 6
               : (root.menuPopsSide === KwfColorPicker.MenuPopsSide.RIGHT ? root.width + 6 : 0)
            y: root.menuPopsSide === KwfColorPicker.MenuPopsSide.TOP ? -height - 5 : -5
            onClosed: {
                if (root._menu === menu)
                    root._menu = null
                menu.destroy()
            }
            background: Rectangle {
                objectName: "colorMenuBackground"
                color: Theme.backgroundDarkColor
                radius: root.swatchRadius
                layer.enabled: true
                layer.effect: DropShadow {
                    objectName: "colorMenuShadow"
                    transparentBorder: true
                    color: Helpers.setAlpha(Theme.backgroundShadowColor, Theme.overlayUIAlpha)
                    horizontalOffset: 2
                    verticalOffset: 2
                    radius: 8
                    samples: 17
                }
            }
            contentItem: Grid {
                objectName: "colorGrid"
                rows: root.numberOfRows
                columns: menu.columns
                Repeater {
                    model: root.model
                    Item {
                        required property int index
                        width: menu.cell
                        height: menu.cell
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 5 - 1.5
                            visible: index === root.currentIndex
                            color: "transparent"
                            radius: root.swatchRadius
                            border.color: Theme.foregroundLighterColor
                        }
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 5
                            radius: root.swatchRadius
                            color: root._colorAt(index)
                        }
                        Rectangle {
                            objectName: "cellHighlight"
                            anchors.fill: parent
                            anchors.margins: 5
                            radius: root.swatchRadius
                            visible: cellArea.containsMouse
                            color: Helpers.setAlpha(Theme.foregroundLighterColor, root.overlayColorPickerHighlightAlpha)
                        }
                        MouseArea {
                            id: cellArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: {
                                root.currentIndex = index
                                root.activated()
                                menu.close()
                            }
                        }
                        KwfToolTip {
                            text: root._plainColors ? "" : (root.model[index].colorNameTitleCase || "")
                        }
                    }
                }
            }
        }
    }
}
