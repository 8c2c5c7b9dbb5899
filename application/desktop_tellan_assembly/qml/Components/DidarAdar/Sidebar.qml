import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0
import "../../Workspace/Sidebar"
import com.kwarel.CommonUI

// The magic tool's steps: layer and boundaries, grid, what to select, marking cells, clean-up,
// unit (operations only) and the conversion. The back end comes from the project's magic tool
// service.
ProjectViewSidebarContent {
    id: root
    objectName: "didarAdarSidebar"

    readonly property var service: AppManager.currentProject && AppManager.currentProject.customProperties
                                   ? AppManager.currentProject.customProperties.didarAdarService : null
    readonly property var backend: service ? service.didarAdarBackend : null
    // The back end's step (its MagicToolState value).
    readonly property int step: backend ? backend.currentState : 0

    headerTitle: qsTr("Magic tool")
    isSubLevel: false
    headerBack: function() {
        if (root.backend)
            controller.exitMode()
        else if (AppManager.currentProject)
            AppManager.currentProject.goToNextProjectState()
    }


    // Offers the boundary and obstacle ticks, moves the map per step and puts the map overlay back
    // when the tool ends.
    DidarAdarController {
        id: controller
        objectName: "didarAdarController"
        backend: root.backend
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        Text {
            objectName: "didarAdarStepCounter"
            Layout.leftMargin: 16
            visible: root.backend !== null
            text: root.backend ? qsTr("Step %1 of %2").arg(root.backend.stateIndex + 1).arg(root.backend.totalStates) : ""
            font: Theme.light12
            color: Theme.inactiveColor
        }
        // What keeps the tool's network from opening, said before any work starts.
        Text {
            objectName: "didarAdarModelProblem"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: text !== ""
            wrapMode: Text.WordWrap
            text: root.backend ? root.backend.modelProblem : ""
            font: Theme.normal12
            color: Theme.errorColor
        }
        // The model key, given here when the installation has none (or a wrong one); it is kept,
        // enciphered, in place of the installation's.
        RowLayout {
            objectName: "didarAdarModelKeyRow"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.backend !== null && root.backend.modelProblem !== ""
            spacing: 8
            TextField {
                id: modelKeyField
                objectName: "didarAdarModelKeyField"
                Layout.fillWidth: true
                placeholderText: qsTr("Model key (64 hexadecimal digits)")
                echoMode: TextInput.Password
                maximumLength: 200
                onAccepted: modelKeyButton.clicked()
            }
            Button {
                id: modelKeyButton
                objectName: "didarAdarModelKeyButton"
                text: qsTr("Use key")
                enabled: modelKeyField.text.trim() !== ""
                onClicked: {
                    if (root.backend && root.backend.giveModelKey(modelKeyField.text))
                        modelKeyField.text = ""
                }
            }
        }
        Text {
            objectName: "didarAdarModelKeyError"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: text !== "" && root.backend !== null && root.backend.modelProblem !== ""
            wrapMode: Text.WordWrap
            text: root.backend ? root.backend.modelKeyError : ""
            font: Theme.light12
            color: Theme.errorColor
        }
        Loader {
            objectName: "didarAdarStep"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            source: root.step === 0 ? "SidebarLayerSelection.qml"
                  : root.step === 1 ? "SidebarGridSetup.qml"
                  : root.step === 2 ? "SidebarSearchTerm.qml"
                  : root.step === 3 ? "SidebarLabelSelection.qml"
                  : root.step === 4 ? "SidebarCleanUp.qml"
                  : root.step === 5 ? "SidebarUnitSelection.qml"
                  : "SidebarSaveResult.qml"
            onLoaded: {
                item.backend = Qt.binding(function() { return root.backend })
                if (item.hasOwnProperty("controller"))
                    item.controller = controller
            }
        }
        Button {
            objectName: "didarAdarNextButton"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 16
            text: root.step === 2 ? qsTr("Start magic")
                : root.step === 3 ? qsTr("Clean up")
                : root.step === 4 ? qsTr("Output settings")
                : root.step >= 6 ? qsTr("Convert")
                : ButtonTexts.continueStr()
            enabled: root.backend !== null && root.backend.canGoToNextState && root.step < 8
            onClicked: root.backend.goToNextState()
        }
    }
}
