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

    implicitHeight: panSharpeningRow.visible ? panSharpeningRow.y + panSharpeningRow.height + 4
                                             : estimates.y + estimates.height + 4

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
        y: 16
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

    // What the chosen resolution gives, under the slider's right end.
    Grid {
        id: estimates
        objectName: "processingEstimates"
        anchors.right: parent.right
        anchors.rightMargin: 5
        y: slider.y + slider.height + 4
        columns: 2
        columnSpacing: 8
        rowSpacing: 2
        KwfText {
            text: "<i>" + qsTr("File size") + "</i>" + noTr(":")
            textFormat: Text.RichText
            font: Theme.light12
            color: Theme.foregroundColor
        }
        KwfText {
            objectName: "estimatedOrthoSizeLabel"
            text: root.controller ? root.controller.estimatedOrthoSize : ""
            font: Theme.light12
            color: Theme.foregroundColor
        }
        KwfText {
            text: "<i>" + qsTr("Processing time") + "</i>" + noTr(":")
            textFormat: Text.RichText
            font: Theme.light12
            color: Theme.foregroundColor
        }
        KwfText {
            objectName: "processingTimeLabel"
            text: root.controller ? root.controller.processingTime : ""
            font: Theme.light12
            color: Theme.foregroundColor
        }
    }

    // Pan-sharpening, for datasets with a panchromatic band.
    Row {
        id: panSharpeningRow
        objectName: "panSharpeningRow"
        visible: root.controller !== null && root.controller.enablePanSharpeningSwitch
        y: estimates.y + estimates.height + 37
        width: parent.width
        spacing: 24
        Item {
            id: panToggle
            width: panContent.width
            height: panContent.height
            anchors.verticalCenter: parent.verticalCenter
            Row {
                id: panContent
                spacing: 8
                KwfSwitch {
                    id: panSwitch
                    objectName: "panSharpeningSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    isChecked: root.controller !== null && root.controller.enablePanSharpening
                    isHovered: panArea.containsMouse
                }
                KwfText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Pansharpening")
                    font: Theme.normal13
                    color: panSwitch.isChecked ? Theme.foregroundColor : Theme.inactiveColor
                }
            }
            MouseArea {
                id: panArea
                objectName: "panSharpeningToggle"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: if (root.controller) root.controller.enablePanSharpening = !panSwitch.isChecked
            }
        }
        KwfText {
            width: parent.width - panToggle.width - parent.spacing
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            text: "<i>" + qsTr("Use panchromatic band to sharpen other channels.") + "</i><br><i>"
                  + qsTr("Note: This may lower the accuracy of the radiometric correction.") + "</i>" + spaceTr()
            font: Theme.light12
            color: Theme.foregroundColor
        }
    }
}
