import QtQuick
import QtQuick.Controls
import KwfWidgets
import Theme
import com.kwarel.ProjectsIO

// The current application page with the busy indicator over it and the global progress bar
// along the bottom edge.
Item {
    id: root

    // The page that shows the dashboard. Everything else comes from the page service.
    readonly property string dashboardPageSource: "qrc:/DashboardHost.qml"
    readonly property string dashboardPageName: "qrc:/Dashboard/Dashboard.qml"
    readonly property string pageSource: AppManager.pages.currentPageSource === dashboardPageName
                                         ? dashboardPageSource : AppManager.pages.currentPageSource

    // A page compiling in the background ahead of being shown (the project view while a project
    // loads); the loader then finds it compiled. Dropped once a page is loaded.
    property var preparedPage: null

    Connections {
        target: AppManager.pages
        function onPagePreparationRequested(source) {
            root.preparedPage = Qt.createComponent(source, Component.Asynchronous)
        }
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: progressStrip.visible ? progressStrip.top : parent.bottom
        source: root.pageSource
        onLoaded: {
            if (root.preparedPage && root.preparedPage.url.toString() === root.pageSource)
                root.preparedPage = null
        }
    }

    MainBusyIndicator {
        anchors.fill: parent
    }

    // Archives that failed to export or import.
    ProjectsIOErrorsDialog {
        id: projectsIOErrors
        objectName: "projectsIOErrorsDialog"
    }

    // The usage terms of commercial satellite imagery, asked before such a project is exported.
    Dialog {
        id: usageTerms
        objectName: "usageTermsDialog"
        anchors.centerIn: parent
        modal: true
        title: qsTr("Satellite imagery usage terms")
        standardButtons: Dialog.Ok | Dialog.Cancel
        Label {
            width: 420
            wrapMode: Text.WordWrap
            text: qsTr("This project holds commercial satellite imagery. Its licence allows use for your own "
                       + "operations only; do not pass the exported imagery on to third parties.")
        }
        onAccepted: AppManager.answerUsageTerms(true)
        onRejected: AppManager.answerUsageTerms(false)
    }

    Connections {
        target: AppManager
        function onProjectsIOErrorsRequested(title, subtitle, projects) {
            projectsIOErrors.title = title
            projectsIOErrors.subtitle = subtitle
            projectsIOErrors.projectsList = projects
            projectsIOErrors.open()
        }
        function onUsageTermsRequested() { usageTerms.open() }
    }

    MainStatusBar {
        id: progressStrip
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
