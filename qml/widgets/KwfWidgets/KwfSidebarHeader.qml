import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A sidebar section's title.
KwfText {
    font: Theme.boldUpper14
    color: Theme.foregroundDarkerColor
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.minimumFontPixelSize
    wrapMode: Text.WrapAnywhere
    verticalAlignment: Text.AlignVCenter
}
