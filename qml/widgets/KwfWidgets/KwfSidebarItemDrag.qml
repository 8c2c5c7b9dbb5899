import QtQuick
import QtQml.Models

// A delegate of a DelegateModel shown in a ListView that the user reorders by press-and-hold and
// drag. While dragging, the rows of the delegate model rearrange under the pointer and the view
// scrolls at its edges; on release the row reports its old and new index so that the owner can
// move its real items (the underlying model is not touched here).
Item {
    id: root

    default property alias dragDelegate: content.data
    property DelegateModel delegateModel: null
    property ListView view: null
    property bool draggable: true
    readonly property alias pressed: dragArea.pressed
    readonly property bool dragging: dragArea.held
    readonly property int delegateIndex: delegateModel ? DelegateModel.itemsIndex : -1
    property int scrollIndex: -1
    readonly property bool shouldScroll: internal.draggedToTop || internal.draggedToBottom

    signal moveItemsRequest(int oldIndex, int newIndex)

    // Which edge of the view the dragged content reaches.
    QtObject {
        id: internal
        readonly property bool draggedToTop: root.dragging && content.y <= 0
        readonly property bool draggedToBottom: root.dragging && !!root.view && content.y + content.height >= root.view.height
    }

    // One step of automatic scrolling towards the edge the row is dragged to.
    function scroll() {
        if (!view) {
            scrollTimer.stop()
            return
        }
        scrollIndex += internal.draggedToTop ? -1 : 1
        if (scrollIndex < 0 || scrollIndex >= view.count) {
            scrollTimer.stop()
            return
        }
        view.positionViewAtIndex(scrollIndex, internal.draggedToTop ? ListView.Beginning : ListView.End)
        // Moved away and back so that the drop areas see the drag again.
        content.x -= 1
        content.x += 1
    }

    implicitWidth: content.childrenRect.width
    implicitHeight: content.childrenRect.height

    onShouldScrollChanged: {
        if (shouldScroll && view) {
            scrollIndex = delegateIndex
            scrollTimer.start()
        } else {
            scrollTimer.stop()
        }
    }

    Timer {
        id: scrollTimer
        interval: 100
        repeat: true
        triggeredOnStart: true
        onTriggered: root.scroll()
    }

    MouseArea {
        id: dragArea
        objectName: "dragArea"

        property bool held: false
        property int startIndex: -1

        anchors.fill: parent
        pressAndHoldInterval: 200
        drag.target: held ? content : undefined
        drag.axis: Drag.YAxis
        drag.minimumY: 0
        drag.maximumY: root.view ? root.view.height - root.height : 0

        onPressAndHold: {
            if (!root.draggable)
                return
            startIndex = root.delegateIndex
            held = true
        }
        onReleased: {
            if (!held)
                return
            held = false
            if (root.delegateIndex !== startIndex)
                root.moveItemsRequest(startIndex, root.delegateIndex)
        }
        onCanceled: held = false
    }

    Item {
        id: content
        objectName: "dragContent"
        width: root.width
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter

        Drag.active: dragArea.held
        Drag.source: root
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2

        states: State {
            when: dragArea.held && !!root.view
            ParentChange { target: content; parent: root.view }
            AnchorChanges {
                target: content
                anchors.horizontalCenter: undefined
                anchors.verticalCenter: undefined
            }
            PropertyChanges { target: content; z: 1 }
        }
    }

    DropArea {
        anchors.fill: parent
        anchors.margins: 10
        onEntered: (drag) => {
            const source = drag.source
            if (!root.delegateModel || !source || source === root || source.delegateModel !== root.delegateModel)
                return
            root.delegateModel.items.move(source.delegateIndex, root.delegateIndex)
        }
    }
}
