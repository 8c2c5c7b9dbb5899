import QtQuick
import QtQuick.Controls
import com.kwarel.Common
import com.kwarel.CommonUI

// The basemap type of the project's maps: satellite pictures or the street map. Its texts keep the
// translation context of the map tools.
MapToolButton {
    id: mapTypeButton
    objectName: "mapTypeButton"
    property var project: null
    property bool busy: false
    property var overlayController: null
    readonly property var mapService: project ? project.mapService : null
    readonly property int mapType: mapService ? mapService.mapType : ApplicationEnum.MapType.NONE
    enabled: !busy && mapService !== null && overlayController !== null && overlayController.mapTypeButtonEnabled
    text: mapType === ApplicationEnum.MapType.STREET ? qsTranslate("ProjectMapOverlayTools", "Street") : MiscTexts.satellite()
    onClicked: mapTypeMenu.open()
    Menu {
        id: mapTypeMenu
        objectName: "mapTypeMenu"
        y: -height
        Repeater {
            model: [{ text: MiscTexts.satellite(), type: ApplicationEnum.MapType.SATELLITE },
                    { text: qsTranslate("ProjectMapOverlayTools", "Street"), type: ApplicationEnum.MapType.STREET }]
            MenuItem {
                objectName: "mapTypeChoice"
                text: modelData.text
                checkable: true
                checked: mapTypeButton.mapType === modelData.type
                onTriggered: {
                    if (mapTypeButton.mapService)
                        mapTypeButton.mapService.mapType = modelData.type
                }
            }
        }
    }
}
