import QtQuick
import QtQuick.Controls

// A bare popup that never closes by itself.
Popup {
    padding: 0
    closePolicy: Popup.NoAutoClose
}
