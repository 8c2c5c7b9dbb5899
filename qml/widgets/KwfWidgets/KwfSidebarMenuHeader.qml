import QtQuick
import Theme 1.0

// The small upper-case title over a sidebar menu.
Text {
    font: Theme.boldUpper11
    color: Theme.foregroundDarkerColor
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.minimumFontPixelSize
    wrapMode: Text.WrapAnywhere
    verticalAlignment: Text.AlignVCenter
}
