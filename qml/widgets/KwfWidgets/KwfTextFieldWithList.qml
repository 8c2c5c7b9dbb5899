import QtQuick
import QtQuick.Controls
import Theme 1.0
import KwfWidgets 1.0

// A single-line input with a list of suggestions under it while it has the focus; choosing a
// row puts its text into the field.
KwfTextField {
    id: root

    property alias model: list.model
    property alias currentIndex: list.currentIndex
    property alias delegate: list.delegate
    property var textRole: null
    readonly property int minimumItemHeight: 26

    signal itemClicked(int index)

    function close() {
        focus = false
        popup.close()
    }

    // A row's text: its textRole value, or the row itself without a textRole.
    QtObject {
        id: internal
        function rowText(modelData, row) {
            const role = root.textRole
            if (role === null || role === undefined || role === "")
                return Array.isArray(root.model) ? String(modelData) : String(modelData !== undefined ? modelData : row)
            return Array.isArray(root.model) ? modelData[role] : row[role]
        }
    }

    onActiveFocusChanged: activeFocus ? popup.open() : popup.close()

    KwfMenu {
        id: popup
        objectName: "suggestions"
        y: root.height - 8
        width: root.width
        height: list.count > 0 ? Math.min(250, list.contentHeight + topPadding + bottomPadding) : 0
        closePolicy: Popup.NoAutoClose
        focus: false
        enter: null
        exit: null

        background: Rectangle {
            color: Theme.backgroundDarkColor
            radius: Theme.sharpRadius
        }
        contentItem: KwfListView {
            id: list
            objectName: "suggestionList"
            implicitHeight: contentHeight
            highlight: KwfListViewHighlight {}
            ScrollBar.vertical: KwfScrollBarVertical {}
            delegate: MouseArea {
                id: row
                objectName: "suggestion" + index
                width: ListView.view.width
                height: Math.max(root.minimumItemHeight, label.implicitHeight)
                hoverEnabled: true
                onContainsMouseChanged: if (containsMouse) list.currentIndex = index
                onClicked: {
                    root.itemClicked(index)
                    root.text = label.text
                    root.close()
                }
                KwfText {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    x: 10
                    width: parent.width - 20
                    font: root.font
                    wrapMode: Text.WrapAnywhere
                    text: internal.rowText(typeof modelData !== "undefined" ? modelData : undefined, model)
                }
            }
        }
    }
}
