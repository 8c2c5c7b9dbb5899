import QtQuick

// A list with the program's defaults: clipped, no overshoot, no automatic highlight.
ListView {
    clip: true
    highlightFollowsCurrentItem: false
    boundsBehavior: Flickable.StopAtBounds
    // A small cache buffer works around delegates not being created in some layouts.
    cacheBuffer: 2
}
