import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// A sortable column header: clicks cycle unset, ascending, descending, ascending...
KwfButton {
    id: root

    property int stateIndex: 0
    property url sortAscIconSource: "qrc:/images/arrow_down.svg"
    property url sortDescIconSource: "qrc:/images/arrow_up.svg"
    property url unsetHeaderIconSource: ""
    property url sortIconSourceCenter: ""
    readonly property int headerIconSize: 18
    property real margin: Theme.textAreaTextMargin
    property real iconX: headerText.contentWidth + 1.3 * margin
    property real minimumHeight: 10
    property color buttonColor: Theme.backgroundColor
    property color buttonHoverColor: Theme.backgroundLightColor
    property color color: Theme.foregroundColor
    property color hoverColor: Theme.foregroundLighterColor
    property color disabledColor: Theme.inactiveColor

    function incrementState() {
        stateIndex = stateIndex === 1 ? 2 : 1
    }

    radius: Theme.sharpRadius
    state: stateIndex === 1 ? "asc" : (stateIndex === 2 ? "desc" : "unset")
    states: [
        State { name: "unset" },
        State { name: "asc" },
        State { name: "desc" }
    ]

    background: Rectangle {
        implicitHeight: root.minimumHeight
        radius: root.radius
        color: root.isHovered ? root.buttonHoverColor : root.buttonColor
    }
    contentItem: Item {
        KwfButtonText {
            id: headerText
            buttonItem: root
            x: root.margin
            height: parent.height
        }
        KwfColorizedImage {
            objectName: "ascIcon"
            x: root.iconX
            anchors.verticalCenter: parent.verticalCenter
            width: root.headerIconSize
            height: root.headerIconSize
            visible: root.text !== "" && root.state === "asc"
            source: root.sortAscIconSource
            color: headerText.color
        }
        KwfColorizedImage {
            objectName: "descIcon"
            x: root.iconX
            anchors.verticalCenter: parent.verticalCenter
            width: root.headerIconSize
            height: root.headerIconSize
            visible: root.text !== "" && root.state === "desc"
            source: root.sortDescIconSource
            color: headerText.color
        }
        KwfColorizedImage {
            anchors.fill: parent
            visible: root.text === ""
            source: root.sortIconSourceCenter
            color: headerText.color
        }
    }
}
