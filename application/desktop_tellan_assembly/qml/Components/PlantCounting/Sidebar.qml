import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import "../../Workspace/Sidebar"

// The plant counting tool's steps: layer and boundaries, crop details, marking examples, naming
// the result. The back end comes from the project's plant counting service.
ProjectViewSidebarContent {
    id: root
    objectName: "plantCountingSidebar"

    readonly property var service: AppManager.currentProject && AppManager.currentProject.customProperties
                                   ? AppManager.currentProject.customProperties.plantCountingService : null
    readonly property var backend: service ? service.plantCountingBackend : null
    readonly property int step: backend ? backend.currentState : 0

    headerTitle: qsTr("Plant counting")
    isSubLevel: false
    headerBack: function() {
        if (root.backend)
            root.backend.exitCurrentState()
        else if (AppManager.currentProject)
            AppManager.currentProject.goToNextProjectState()
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        Loader {
            objectName: "plantCountingStep"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 12
            source: root.step === 0 ? "SidebarLayerSelection.qml"
                  : root.step === 1 ? "SidebarCropSelection.qml"
                  : root.step === 2 ? "SidebarLabelSelection.qml"
                  : "SidebarSaveResult.qml"
            onLoaded: item.backend = Qt.binding(function() { return root.backend })
        }

        Button {
            objectName: "plantCountingNextButton"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 16
            text: root.step === 0 ? qsTr("Next")
                : root.step === 1 ? qsTr("Start counting")
                : root.step === 2 ? qsTr("Continue")
                : qsTr("Convert")
            enabled: root.backend !== null && root.backend.canGoToNextState && root.step < 4
            onClicked: root.backend.goToNextState()
        }
    }
}
