import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import Theme
import com.kwarel.ShellHelpers
import com.kwarel.CommonUI

// The main window: the current page with the splash screen, the busy indicator, the global
// progress bar, notifications and the window-wide shortcuts.
ApplicationWindow {
    id: window

    property bool showSelectAllMenu: false
    property var splash: null

    function dismissSplash() {
        if (!splash)
            return
        const pageShown = AppManager.pages.currentPage !== -1
        const notificationShown = AppManager.notificationWindowBackend.visible
        if (!pageShown && !notificationShown)
            return
        splash.width = 0
        window.opacity = 1
        splash.close()
    }

    width: Theme.appWindowDefaultWidth
    height: Theme.appWindowDefaultHeight
    minimumWidth: 900
    minimumHeight: 765
    visible: true
    opacity: 0
    title: AppManager.product ? AppManager.product.uiApplicationName : ""
    color: Theme.backgroundDarkColor
    Material.theme: Material.Dark
    // Checked controls, the chosen entry of a list and the dialogs' main buttons: a blue that reads
    // on the dark panels (the selection colour is too dark for text).
    Material.accent: Theme.primaryColor

    Component.onCompleted: {
        escapeCloser.window = window
        console.log("[Screen info] App started on screen:", window.screen ? window.screen.name : "")
        splash = splashComponent.createObject(null)
        splash.show()
        // A display without a window manager ignores the maximise request: the window takes the
        // screen's free area first.
        if (window.screen)
            window.setGeometry(window.screen.virtualX, window.screen.virtualY,
                               window.screen.desktopAvailableWidth, window.screen.desktopAvailableHeight)
        window.showMaximized()
    }
    onScreenChanged: console.log("[Screen info] App was moved on screen:", window.screen ? window.screen.name : "")
    onClosing: function (close) {
        close.accepted = false
        AppManager.askCloseApplication()
    }

    Connections {
        target: AppManager.pages
        function onFirstPageReached() { window.dismissSplash() }
    }
    Connections {
        target: AppManager.notificationWindowBackend
        function onVisibleChanged() { window.dismissSplash() }
    }
    Connections {
        target: AppManager
        function onShowSplashScreen() {
            window.opacity = 0
            if (!window.splash)
                window.splash = splashComponent.createObject(null)
            window.splash.width = 600
            window.splash.show()
        }
    }

    // Ctrl+Q leaves the program as the window's close button does (asking what it must first);
    // without it the key every desktop program ends with did nothing here.
    Shortcut {
        objectName: "quitShortcut"
        sequence: "Ctrl+Q"
        onActivated: window.close()
    }
    Shortcut {
        sequence: "F5"
        onActivated: AppManager.localizationService.reloadLanguage()
    }
    // A window-wide Escape left the mode beneath an open dialog or popup, which stayed open: the
    // topmost popup, dialog or map bubble closes first.
    EscapeCloser {
        id: escapeCloser
    }
    Shortcut {
        sequence: "Escape"
        onActivated: if (!escapeCloser.closeTopmost()) AppManager.exitCurrentMode()
    }

    Component {
        id: splashComponent
        SplashScreen {}
    }

    MainPage {
        anchors.fill: parent
    }

    OverlayController {
        anchors.fill: parent
    }
}
