import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common

// What every step of the creation wizard shows: the step display, the step's description, its own
// controls and the next button. The button is enabled when the back end allows the next step and
// the page's own condition holds.
ColumnLayout {
    id: step

    // The wizard sidebar: the back end, its controllers and the step values.
    property var wizard: null
    property string description: ""
    property bool nextVisible: true
    property string nextText: qsTr("Next")
    property bool pageComplete: true
    default property alias content: body.data

    spacing: 12

    Label {
        objectName: "createOperationStepIndicator"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.topMargin: 12
        text: step.wizard ? qsTr("Step %1 of %2").arg(step.wizard.stepIndex + 1).arg(step.wizard.stepCount) : ""
        font: Theme.normal11
        color: Theme.inactiveColor
    }
    Label {
        objectName: "createOperationDescription"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        visible: step.description !== ""
        wrapMode: Text.WordWrap
        text: step.description
        font: Theme.normal12
        color: Theme.foregroundColor
    }
    ColumnLayout {
        id: body
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        spacing: 8
    }
    // A step whose next one has to be worked out first (the layer created, the zonation
    // calculated) stays on screen meanwhile: its button then waits, showing so, and takes no
    // second click, which would start the same work again. The wait ends with the step, or when
    // the work the program showed as busy ends without leaving it (cancelled or failed).
    property bool waiting: false
    Connections {
        target: AppManager.busyStateController
        ignoreUnknownSignals: true
        function onIsBusyChanged() { if (!AppManager.busyStateController.isBusy) step.waiting = false }
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        Layout.rightMargin: 16
        Layout.bottomMargin: 12
        visible: step.nextVisible
        spacing: 8
        BusyIndicator {
            objectName: "createOperationNextWaiting"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            visible: step.waiting
            running: visible
        }
        Button {
            objectName: "createOperationNextButton"
            text: step.nextText
            highlighted: true
            enabled: step.wizard !== null && step.wizard.canGoNext && step.pageComplete && !step.waiting
            // A step left at once takes its page with it; nothing is read after the call.
            onClicked: {
                step.waiting = true
                step.wizard.backend.goToNextState()
            }
        }
    }
}
