import QtQuick
import QtQuick.Controls.Material
import Theme 1.0

BusyIndicator {
    Material.theme: Theme.materialTheme
    Material.accent: Theme.foregroundLightColor
    Material.background: Theme.backgroundDarkColor
    Material.foreground: Theme.foregroundLightColor
}
