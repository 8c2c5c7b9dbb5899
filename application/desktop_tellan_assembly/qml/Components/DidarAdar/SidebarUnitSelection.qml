import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import KwfWidgets 1.0 as Kwf

// The unit of an operation result's prescription rates.
ColumnLayout {
    id: root
    property var backend: null
    spacing: 8

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Choose the unit for your prescription rates. You can still change it later.")
        font: Theme.light12
        color: Theme.inactiveColor
    }
    // The three units side by side; the row shows the choice, the page makes it.
    Kwf.KwfToolbarButtonRow {
        id: units
        objectName: "prescriptionUnitRow"
        firstButtonText: qsTr("Volume")
        middleButtonText: qsTr("Weight")
        lastButtonText: qsTr("Pieces")
        // The buttons in the order of the units: volume, weight, pieces.
        function choose(unit) {
            selectedButton = unit
            if (root.backend)
                root.backend.setPrescriptionUnit(unit)
        }
        onFirstButtonClicked: choose(Kwf.KwfToolbarButtonRow.Button.FIRST)
        onMiddleButtonClicked: choose(Kwf.KwfToolbarButtonRow.Button.MIDDLE)
        onLastButtonClicked: choose(Kwf.KwfToolbarButtonRow.Button.LAST)
    }
}
