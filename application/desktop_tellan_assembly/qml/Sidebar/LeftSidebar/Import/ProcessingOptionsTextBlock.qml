import KwfWidgets
import Theme
import QtQuick

// A paragraph of an option's description.
KwfText {
    font: Theme.light12
    lineHeight: 16
    lineHeightMode: Text.FixedHeight
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    textFormat: Text.RichText
    color: Theme.foregroundColor
}
