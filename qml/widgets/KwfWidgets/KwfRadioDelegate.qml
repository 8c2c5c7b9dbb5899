import QtQuick
import QtQuick.Controls.Material
import Theme 1.0

// A radio row of menus and lists in the program's colours.
RadioDelegate {
    Material.accent: Theme.foregroundLightColor
    Material.background: Theme.backgroundDarkColor
    Material.foreground: Theme.foregroundLightColor
}
