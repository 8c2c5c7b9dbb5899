import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../../Workspace/Sidebar"
import com.kwarel.CommonUI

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
            controller.exitMode()
        else if (AppManager.currentProject)
            AppManager.currentProject.goToNextProjectState()
    }


    // Offers the boundary and obstacle ticks, moves the map per step and puts the map overlay back
    // when the tool ends.
    PlantCountingController {
        id: controller
        objectName: "plantCountingController"
        backend: root.backend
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
            onLoaded: {
                item.backend = Qt.binding(function() { return root.backend })
                if (item.hasOwnProperty("controller"))
                    item.controller = controller
            }
        }

        Button {
            objectName: "plantCountingNextButton"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 16
            text: root.step === 0 ? qsTr("Next")
                : root.step === 1 ? qsTr("Start counting")
                : root.step === 2 ? ButtonTexts.continueStr()
                : qsTr("Convert")
            enabled: root.backend !== null && root.backend.canGoToNextState && root.step < 4
            onClicked: root.backend.goToNextState()
        }
    }
}
