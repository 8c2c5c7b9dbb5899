import QtQuick
import KwfWidgets 1.0

// The "don't show again" choice under a dialog's text.
KwfCheckBox {
    padding: 0
    text: qsTr("Don't show this again")
    checked: false
    indicator.width: 15
    indicator.height: 15
}
