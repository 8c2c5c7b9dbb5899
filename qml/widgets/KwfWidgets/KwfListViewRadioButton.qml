import QtQuick
import QtQuick.Controls
import Theme 1.0
import KwfWidgets 1.0

// A list row with a radio button of a button group.
MouseArea {
    id: root

    readonly property alias radioButton: radio
    property ButtonGroup buttonGroupId: null
    property color materialAccent: Theme.foregroundLightColor

    signal radioButtonClicked()

    hoverEnabled: true
    acceptedButtons: Qt.NoButton
    implicitWidth: radio.implicitWidth
    implicitHeight: radio.implicitHeight

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: root.containsMouse ? 1 : 0
        border.color: Theme.primaryColor
    }
    KwfRadioButton {
        id: radio
        width: parent.width
        leftPadding: 4
        rightPadding: 4
        topPadding: 6
        bottomPadding: 6
        enabled: root.enabled
        materialAccent: root.materialAccent
        ButtonGroup.group: root.buttonGroupId
        onClicked: root.radioButtonClicked()
    }
}
