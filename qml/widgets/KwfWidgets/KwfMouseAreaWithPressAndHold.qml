import QtQuick

// A mouse area that tells whether the press is being held.
MouseArea {
    property bool isPressedAndHeld: false

    onPressAndHold: isPressedAndHeld = true
    onReleased: isPressedAndHeld = false
    onCanceled: isPressedAndHeld = false
}
