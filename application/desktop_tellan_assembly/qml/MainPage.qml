import QtQuick
import QtQuick.Controls
import KwfWidgets
import Theme

// The current application page with the busy indicator over it and the global progress bar
// along the bottom edge.
Item {
    id: root

    // The page that shows the dashboard. Everything else comes from the page service.
    readonly property string dashboardPageSource: "qrc:/DashboardArea.qml"
    readonly property string dashboardPageName: "qrc:/Dashboard/Dashboard.qml"
    readonly property string pageSource: AppManager.pages.currentPageSource === dashboardPageName
                                         ? dashboardPageSource : AppManager.pages.currentPageSource

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: progressStrip.visible ? progressStrip.top : parent.bottom
        source: root.pageSource
    }

    MainBusyIndicator {
        anchors.fill: parent
    }

    MainStatusBar {
        id: progressStrip
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
