import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// The text of a button, in the button's text, font and state colour.
KwfText {
    property var buttonItem: null

    text: buttonItem ? buttonItem.text : ""
    font: buttonItem ? buttonItem.font : Theme.normal12
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.minimumFontPixelSize
    color: !buttonItem ? Theme.inactiveColor
           : (!buttonItem.enabled ? buttonItem.disabledColor
                                  : (buttonItem.isHovered ? buttonItem.hoverColor : buttonItem.color))
}
