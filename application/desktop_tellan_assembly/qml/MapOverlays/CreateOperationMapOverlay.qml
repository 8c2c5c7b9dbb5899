import QtQuick
import Tillora.MapView

// The overlay of the operation creation wizard (zone grid preview) is not part of this build yet:
// it draws nothing.
MapItemGroup {
    objectName: "CreateOperationMapOverlay"
    property var map: null
    property var project: null
}
