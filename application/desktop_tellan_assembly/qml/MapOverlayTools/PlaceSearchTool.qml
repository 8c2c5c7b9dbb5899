import QtQuick
import QtQuick.Controls
import Theme

// The place search of the map tools item `tools`: place names and typed coordinates, through the
// project's geocoding controller `controller`.
// Its texts keep the translation context of the map tools.
Row {
    id: search
    property var tools
    property var controller
    property bool searchEnabled: false
    spacing: 4
    MapToolButton {
        id: searchButton
        objectName: "searchTool"
        text: qsTranslate("ProjectMapOverlayTools", "Search")
        enabled: search.searchEnabled
        highlighted: search.tools.unfolded === "search"
        onClicked: search.tools.toggle("search")
    }
    Column {
        visible: search.tools.unfolded === "search"
        TextField {
            id: searchField
            objectName: "searchField"
            // Beside the Search button, short of the right sidebar.
            width: Math.max(120, Math.min(260, search.tools.width - searchButton.width - 4))
            placeholderText: qsTranslate("ProjectMapOverlayTools", "Search place or coordinates")
            text: search.controller.searchString
            onTextEdited: search.controller.searchString = text
            onAccepted: if (search.controller.geoLocations.rowCount() > 0)
                            search.controller.selectSearchResult(Math.max(0, search.controller.geoLocations.selectedIndex))
        }
        Repeater {
            model: search.controller.geoLocations
            delegate: ItemDelegate {
                objectName: "searchResult"
                width: searchField.width
                text: model.name !== undefined ? model.name : ""
                font: Theme.normal12
                onClicked: search.controller.selectSearchResult(index)
            }
        }
    }
}
