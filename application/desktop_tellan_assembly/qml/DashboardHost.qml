import QtQuick
import QtQuick.Controls
import com.kwarel.Dashboard
import com.kwarel.ProjectsIO
import Theme

// The dashboard page with the project archive dialogs it asks for.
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
            onImportRequested: (files) => root.openDialog(importDialog, { importSelection: files })
            onExportRequested: root.openDialog(exportDialog, {})
        }
    }

    // One dialog at a time; it goes when it is closed.
    function openDialog(component, properties) {
        properties.appManager = AppManager
        const dialog = component.createObject(root, properties)
        if (!dialog) {
            console.warn("DashboardHost: the dialog could not be created")
            return
        }
        dialog.open()
    }

    Component { id: importDialog; ProjectsImport { onClosed: destroy() } }
    Component { id: exportDialog; ProjectsExport { onClosed: destroy() } }
}
