import QtQuick

// A grid with the program's defaults.
GridView {
    clip: true
    boundsBehavior: Flickable.StopAtBounds
}
