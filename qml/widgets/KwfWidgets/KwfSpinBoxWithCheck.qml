import QtQuick
import QtQuick.Layouts
import KwfWidgets 1.0

// A spin box with a check box at its right; Tab in the spin box goes on to the check box.
RowLayout {
    id: root

    readonly property alias checkbox: check
    readonly property alias spinbox: spin

    KwfSpinBox {
        id: spin
        objectName: "spinBox"
        Layout.fillWidth: true
        onTabPressed: check.forceActiveFocus()
    }
    KwfCheckBox {
        id: check
        objectName: "checkBox"
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
    }
}
