import QtQuick
import QtQuick.Controls.Material
import Theme 1.0

// A menu bar with the colours of the program's menus.
MenuBar {
    Material.accent: Theme.primaryColor
    Material.background: Theme.backgroundDarkerColor
    Material.foreground: Theme.foregroundLightColor
    Material.theme: Theme.materialTheme
}
