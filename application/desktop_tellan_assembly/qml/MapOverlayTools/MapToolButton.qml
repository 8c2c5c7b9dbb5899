import QtQuick
import QtQuick.Controls
import Theme

// A map tool's button. The style's buttons are translucent: over a bright layer the map would show
// through them and wash out their labels, so each sits on an opaque plate of the window's
// background.
Button {
    id: button
    Rectangle {
        z: -2
        x: button.leftInset
        y: button.topInset
        width: button.width - button.leftInset - button.rightInset
        height: button.height - button.topInset - button.bottomInset
        radius: button.background && button.background.radius !== undefined ? button.background.radius : 0
        color: Theme.backgroundColor
    }
}
