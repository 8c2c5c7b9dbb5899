import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI

// The basemap type of the project's maps: satellite pictures or the street map, with the message
// above the button when the chosen type's tiles have no address. Its texts keep the translation
// context of the map tools.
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
                    // A type whose tiles have no address shows nothing: say so at once.
                    mapTypeProblem.text = AppManager.mapSettings
                                          ? AppManager.mapSettings.basemapMissingReason(modelData.type) : ""
                    if (mapTypeProblem.text !== "")
                        mapTypeProblemTimer.restart()
                }
            }
        }
    }
    Label {
        id: mapTypeProblem
        objectName: "mapTypeProblem"
        anchors.left: parent.left
        anchors.bottom: parent.top
        anchors.bottomMargin: 8
        width: Math.min(implicitWidth, 340)
        visible: text !== ""
        wrapMode: Text.WordWrap
        padding: 6
        font: Theme.normal12
        color: Theme.foregroundColor
        background: Rectangle { color: Theme.backgroundColor; radius: 4; border.color: Theme.errorColor }
        Timer {
            id: mapTypeProblemTimer
            interval: 10000
            onTriggered: mapTypeProblem.text = ""
        }
    }
}
