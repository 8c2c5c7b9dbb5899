import QtQuick
import QtQuick.Controls
import com.kwarel.Dashboard
import Theme

// The dashboard page; the project archive dialogs it asks for are the overlay controller's.
Item {
    id: root
    objectName: "dashboardHost"

    // The page's cards are drawn in the palette's base colour: the window's dark one here, so
    // that the dark theme's light text stays readable on them.
    Control {
        anchors.fill: parent
        palette.base: Theme.backgroundAlmostDarkColor
        palette.alternateBase: Theme.backgroundColor
        palette.text: Theme.foregroundColor
        contentItem: DashboardPage {
            id: page
            appManager: AppManager
        }
    }
}
