import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import Theme
import com.kwarel.DesktopTellanAssembly
import com.kwarel.DesktopCommon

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

    // The size of a first start without a screen to fill; the geometry keeper then gives the
    // window the whole screen, or the size and place it had when the user last left it.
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
        geometryKeeper.window = window
    }
    onScreenChanged: console.log("[Screen info] App was moved on screen:", window.screen ? window.screen.name : "")
    WindowGeometryKeeper {
        id: geometryKeeper
    }
    onClosing: function (close) {
        geometryKeeper.save()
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

    Shortcut {
        sequence: "F5"
        onActivated: AppManager.localizationService.reloadLanguage()
    }
    // Escape closes the topmost open popup, dialog or map bubble first; only with none open does
    // the workspace leave its mode (or the dashboard its sub-page).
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
