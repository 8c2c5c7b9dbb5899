import QtQuick
import QtQuick.Controls
import KwfWidgets
import Theme
import com.kwarel.CommonUI

// The resolution limit: a slider from low (left) to full resolution (right) that writes the
// controller's minimum ground sampling distance, and the distance it gives.
Item {
    id: root

    required property var controller

    implicitHeight: slider.y + slider.height + 4

    KwfText {
        anchors.left: parent.left
        anchors.leftMargin: 5
        anchors.top: parent.top
        text: qsTr("Low resolution")
        font: Theme.light10
        color: Theme.foregroundColor
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        spacing: 4
        KwfText {
            text: "<i>" + ValueLabels.gsd() + "</i>" + noTr(":")
            textFormat: Text.RichText
            font: Theme.normal13
            color: Theme.foregroundColor
            MouseArea {
                id: gsdHover
                anchors.fill: parent
                hoverEnabled: true
            }
            ToolTip.visible: gsdHover.containsMouse
            ToolTip.text: qsTr("Ground sampling distance")
        }
        KwfText {
            objectName: "orthoMinGsdLabel"
            text: root.controller ? root.controller.orthoMinGsdString : ""
            font: Theme.bold13
            color: Theme.foregroundColor
        }
    }
    KwfText {
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.top: parent.top
        text: qsTr("Full resolution")
        font: Theme.light10
        color: Theme.foregroundColor
    }
    KwfSlider {
        id: slider
        objectName: "resolutionSlider"
        anchors.left: parent.left
        anchors.right: parent.right
        y: 16 + 16
        // Low resolution on the left: the slider runs from 110 down to 0.
        from: 110
        to: 0
        stepSize: 1
        wheelEnabled: true
        // Starts from the controller's current value.
        Component.onCompleted: value = root.controller ? root.controller.minGSDSliderValue : 0
        // Only what the user moves is written back (a read value may round one step lower).
        onMoved: if (root.controller) root.controller.minGSDSliderValue = Math.round(value)
    }
}
