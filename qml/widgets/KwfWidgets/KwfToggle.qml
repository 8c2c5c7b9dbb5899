import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A segmented choice: one button per model element ({text, value}); the checked one follows
// selectedValue, or currentIndex while no value is selected.
Rectangle {
    id: root

    readonly property int buttonMargin: 2
    property var model: []
    property int currentIndex: 0
    property var selectedValue: null

    function isChecked(index) {
        const element = model[index]
        return (element !== undefined && element.value === selectedValue) || (!selectedValue && index === currentIndex)
    }

    color: Theme.backgroundLightColor
    radius: Theme.barRadius
    implicitHeight: 32

    Row {
        anchors.fill: parent
        anchors.margins: root.buttonMargin
        Repeater {
            model: root.model
            KwfButtonWithText {
                required property var modelData
                required property int index
                readonly property bool segmentChecked: root.isChecked(index)
                objectName: "toggle" + index
                width: (root.width - 2 * root.buttonMargin) / Math.max(1, root.model.length)
                height: root.height - 2 * root.buttonMargin
                font: Theme.bold12
                radius: Theme.barRadius
                text: modelData.text
                buttonColor: segmentChecked ? Theme.selectionColor : root.color
                buttonHoverColor: Theme.backgroundLighterColor
                buttonDisabledColor: segmentChecked ? Theme.backgroundLightColor : Theme.backgroundDarkColor
                textDisabledColor: Theme.inactiveColor
                onClicked: {
                    root.currentIndex = index
                    root.selectedValue = modelData.value
                }
            }
        }
    }
}
