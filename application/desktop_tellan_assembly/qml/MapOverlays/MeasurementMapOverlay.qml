import QtQuick
import Tillora.MapView

// The overlay of a tool that is not part of this build yet: it draws nothing.
MapItemGroup {
    objectName: "MeasurementMapOverlay"
    property var map: null
    property var project: null
}
