import QtQuick
import Tillora.MapView

// The overlay of a tool that is not part of this build yet: it draws nothing.
MapItemGroup {
    objectName: "IndexCalculatorMapOverlay"
    property var map: null
    property var project: null
}
