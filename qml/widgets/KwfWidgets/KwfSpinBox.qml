import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A floating-point spin box: a number field with "+" and "-" buttons that repeat while held.
Item {
    id: root

    property alias value: field.value
    property alias from: field.minValue
    property alias to: field.maxValue
    property alias stepSize: field.stepSize
    property alias maxDecimals: field.maxDecimals
    property alias unitsText: field.unitsText
    readonly property alias unitsTextWidth: field.unitsTextWidth
    property real indicatorWidth: height
    property color indicatorHoverColor: Theme.selectionColor
    property color backgroundColor: Theme.backgroundDarkerColor

    signal tabPressed()
    signal valueModified()

    implicitWidth: 100
    implicitHeight: 40

    Rectangle {
        id: frame
        anchors.left: parent.left
        anchors.right: up.left
        anchors.rightMargin: 5
        height: parent.height
        radius: Theme.sharpRadius
        color: root.backgroundColor

        KwfNumberField {
            id: field
            objectName: "numberField"
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            textHorizontalAlignment: TextInput.AlignLeft
            textTopPadding: 0
            textBottomPadding: 0
            textColor: enabled ? Theme.foregroundLightColor : Theme.inactiveColor
            unitsColor: enabled ? Theme.foregroundColor : Theme.inactiveColor
            textFont: Theme.light13
            textBackground: Item {}
            onValueChanged: root.valueModified()
            onTabPressed: root.tabPressed()
        }
        Rectangle {
            anchors.fill: parent
            visible: field.hasError
            color: "transparent"
            radius: parent.radius
            border.width: 1
            border.color: Theme.errorColor
        }
    }

    KwfSpinBoxIndicator {
        id: up
        objectName: "up"
        anchors.right: parent.right
        width: root.indicatorWidth
        height: parent.height / 2
        text: "+"
        clipEdge: KwfSpinBoxIndicator.Edge.BOTTOM
        color: isHovered ? root.indicatorHoverColor : root.backgroundColor
        onClicked: field.increase()
        onPressAndHold: repeat.start()
    }
    KwfSpinBoxIndicator {
        id: down
        objectName: "down"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: root.indicatorWidth
        height: parent.height / 2
        text: "-"
        clipEdge: KwfSpinBoxIndicator.Edge.TOP
        color: isHovered ? root.indicatorHoverColor : root.backgroundColor
        onClicked: field.decrease()
        onPressAndHold: repeat.start()
    }
    // Held: one step every 100 ms while a button stays pressed.
    Timer {
        id: repeat
        interval: 100
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            if (up.pressed)
                field.increase()
            else if (down.pressed)
                field.decrease()
            else
                stop()
        }
    }
}
