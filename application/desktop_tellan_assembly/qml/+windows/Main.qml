import QtQuick
import QtQuick.Window
import com.kwarel.CommonUI

// The program's window on Windows: its least size stays within what the screen shows beside the
// task bar and the window's frame, asked again on every change of screen; after a change of screen
// and whenever the window returns to the windowed state its height fits that screen.
MainBase {
    id: window

    property size availableScreenSize: Qt.size(0, 0)
    function updateScreenLimits() {
        availableScreenSize = Misc.availableCurrentScreenSize(window.screen ? window.screen.virtualX : 0,
                                                              window.screen ? window.screen.virtualY : 0)
        updateFrameMargins()
    }
    function fitHeight() { window.height = Math.min(768, availableScreenSize.height - frameMargins) }

    minimumWidth: Math.min(900, availableScreenSize.width)
    minimumHeight: Math.min(765, availableScreenSize.height - frameMargins)
    Component.onCompleted: updateScreenLimits()
    onScreenChanged: {
        updateScreenLimits()
        fitHeight()
    }
    onVisibilityChanged: function (visibility) {
        if (visibility === Window.Windowed)
            fitHeight()
    }
}
