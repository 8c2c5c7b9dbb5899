import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A smaller line under a sidebar header.
KwfText {
    font: Theme.light12
    color: Theme.foregroundDarkColor
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
}
