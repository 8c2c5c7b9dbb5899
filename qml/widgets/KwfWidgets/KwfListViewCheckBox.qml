import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A list row with a check box; with multiClickable only the box itself toggles and a click on
// the rest of the row is reported as backgroundClicked. Given its row of a checkable model
// (`rowModel`, the delegate's model), box and checked role stay in step in both directions.
Rectangle {
    id: root

    readonly property alias checkBox: box
    property bool multiClickable: false
    property alias hasColorSample: box.hasColorSample
    property alias colorSample: box.colorSample
    property alias customContentItem: box.customContentItem
    property var rowModel: null

    signal clicked()
    signal backgroundClicked()

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight
    color: "transparent"
    border.width: rowArea.containsMouse || box.hovered ? 1 : 0
    border.color: Theme.primaryColor

    QtObject {
        id: internal
        readonly property bool rowChecked: !!root.rowModel && !!root.rowModel.checked
        onRowCheckedChanged: if (root.rowModel) box.checked = rowChecked
    }
    Component.onCompleted: if (rowModel) box.checked = internal.rowChecked
    Connections {
        target: box
        enabled: !!root.rowModel
        function onCheckedChanged() {
            if (root.rowModel && !!root.rowModel.checked !== box.checked)
                root.rowModel.checked = box.checked
        }
    }

    MouseArea {
        id: rowArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.multiClickable || true
        onClicked: if (root.multiClickable) root.backgroundClicked()
    }
    KwfCheckBox {
        id: box
        width: parent.width
        leftPadding: 4
        rightPadding: 4
        topPadding: 7
        bottomPadding: 7
        onClicked: root.clicked()
    }
}
