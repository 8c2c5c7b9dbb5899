import QtQuick
import Theme 1.0

// The program's label text.
Text {
    font: Theme.light13
    color: enabled ? Theme.foregroundLightColor : Theme.inactiveColor
}
