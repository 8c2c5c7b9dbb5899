import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme 1.0

// The notification window: one notification of the window back end at a time, its buttons,
// keys and the show-again box. Loaded afresh for every notification shown.
Popup {
    id: root

    // Type values of the back end (notification::Type).
    readonly property int typeInvalid: -1
    readonly property int typeError: 0
    readonly property int typeWarning: 1
    readonly property int typeMessage: 2
    readonly property int typeQuestion: 3

    property var backend: (typeof AppManager !== "undefined" && AppManager) ? AppManager.notificationWindowBackend : null
    readonly property var buttons: backend ? backend.buttons : []
    // The button that Return and Enter click; initially the last one.
    property int selectedIndex: buttons.length - 1
    readonly property real columnWidth: keys.naturalWidth

    function clickButton(index) {
        if (!backend || index < 0 || index >= buttons.length)
            return
        backend.clicked(buttons[index].option)
    }

    function iconSource(type) {
        switch (type) {
        case typeError: return "qrc:/images/error.svg"
        case typeWarning: return "qrc:/images/warning.svg"
        case typeMessage: return "qrc:/images/info.svg"
        case typeQuestion: return "qrc:/images/question.svg"
        }
        return ""
    }

    function iconColor(type) {
        switch (type) {
        case typeError: return Theme.errorColor
        case typeWarning: return Theme.warningColor
        }
        return Theme.primaryColor
    }

    modal: true
    focus: true
    // Escape belongs to the window's own key handling.
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: parent
    padding: Theme.dialogMarginSize

    background: Rectangle {
        color: Theme.backgroundColor
        radius: Theme.popupRadius
    }

    onVisibleChanged: if (visible) keys.forceActiveFocus()
    // The keys stay with the question while it is open: a control behind it that takes the focus
    // (the page under the question reacting to it) would otherwise get Tab, Return and Escape.
    function keepKeys() {
        if (!root.opened)
            return
        let item = keys.Window.window ? keys.Window.window.activeFocusItem : null
        while (item && item !== keys)
            item = item.parent
        if (!item)
            keys.forceActiveFocus()
    }
    onOpened: keepKeys()
    Connections {
        target: keys.Window.window
        function onActiveFocusItemChanged() { Qt.callLater(root.keepKeys) }
    }

    contentItem: FocusScope {
        id: keys
        focus: true
        // The largest of 350 and the natural widths of the button row, title, message and box.
        readonly property real naturalWidth: Math.max(350, buttonRow.implicitWidth, titleRow.implicitWidth,
                                                      message.naturalWidth,
                                                      showAgain.visible ? showAgain.implicitWidth : 0)
        implicitWidth: naturalWidth
        implicitHeight: content.implicitHeight

        Keys.onPressed: (event) => {
            switch (event.key) {
            case Qt.Key_Return:
            case Qt.Key_Enter:
                root.clickButton(root.selectedIndex)
                event.accepted = true
                break
            case Qt.Key_Escape:
                root.clickButton(0)
                event.accepted = true
                break
            case Qt.Key_Tab:
                if (root.buttons.length > 0)
                    root.selectedIndex = (root.selectedIndex + 1) % root.buttons.length
                event.accepted = true
                break
            }
        }
        // Escape before any shortcut of the program.
        Keys.onShortcutOverride: (event) => event.accepted = (event.key === Qt.Key_Escape)

        ColumnLayout {
            id: content

            readonly property real textLimit: Math.max(500, buttonRow.implicitWidth)

            spacing: 10
            width: keys.naturalWidth

            RowLayout {
                id: titleRow
                objectName: "titleRow"
                spacing: 10
                Layout.maximumWidth: content.textLimit

                Image {
                    objectName: "typeIcon"
                    readonly property int side: root.backend && root.backend.type === root.typeMessage ? 24 : 20
                    visible: source != ""
                    source: root.backend ? root.iconSource(root.backend.type) : ""
                    sourceSize: Qt.size(side, side)
                    Layout.preferredWidth: side
                    Layout.preferredHeight: side
                }
                Text {
                    objectName: "title"
                    text: root.backend ? root.backend.title : ""
                    font: Theme.bold16
                    color: Theme.overlayForegroundLighterColor
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    Layout.maximumWidth: content.textLimit - 30
                }
            }

            TextEdit {
                id: message
                objectName: "message"
                readonly property real naturalWidth: Math.min(metrics.advanceWidth, content.textLimit)
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.RichText
                wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                font: Theme.light13
                color: Theme.overlayForegroundLighterColor
                text: "<style>a { color: " + Theme.primaryColor + "; }</style>" + (root.backend ? root.backend.message : "")
                Layout.fillWidth: true
                Layout.maximumWidth: content.textLimit
                onLinkActivated: (link) => Qt.openUrlExternally(link)

                TextMetrics {
                    id: metrics
                    font: message.font
                    text: message.getText(0, message.length)
                }
                HoverHandler {
                    cursorShape: message.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor
                }
            }

            RowLayout {
                id: link
                objectName: "link"
                visible: root.backend !== null && root.backend.linkText !== "" && root.backend.linkUrl.toString() !== ""
                spacing: 6
                Layout.topMargin: 5
                Image {
                    objectName: "linkIcon"
                    source: "qrc:/images/link.svg"
                    sourceSize: Qt.size(16, 16)
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                }
                Text {
                    objectName: "linkText"
                    text: root.backend ? "<a href=\"" + root.backend.linkUrl + "\">" + root.backend.linkText + "</a>" : ""
                    textFormat: Text.StyledText
                    linkColor: Theme.primaryColor
                    font: Theme.light13
                    onLinkActivated: (url) => Qt.openUrlExternally(url)
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }

            CheckBox {
                id: showAgain
                objectName: "showAgain"
                visible: root.backend !== null && root.backend.canDisableNotification
                checked: root.backend ? root.backend.notificationDisabled : false
                text: qsTr("Don't show this again")
                font: Theme.light13
                focusPolicy: Qt.NoFocus
                Layout.topMargin: 5
                Layout.maximumWidth: content.textLimit
                onToggled: root.backend.notificationDisabled = !root.backend.notificationDisabled
            }

            Row {
                id: buttonRow
                objectName: "buttonRow"
                spacing: Theme.dialogButtonSpacing
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 10

                Repeater {
                    model: root.buttons
                    delegate: Button {
                        required property var modelData
                        required property int index
                        readonly property bool selected: index === root.selectedIndex
                        text: modelData.title
                        focusPolicy: Qt.NoFocus
                        width: Math.max(Theme.dialogButtonWidth, implicitWidth)
                        height: Theme.dialogButtonHeight
                        font: Theme.bold13
                        onPressed: root.selectedIndex = index
                        onClicked: root.clickButton(index)
                        background: Rectangle {
                            radius: Theme.buttonRadius
                            color: parent.selected ? Theme.primaryColor : "transparent"
                            border.width: parent.selected ? 0 : 1
                            border.color: Theme.primaryColor
                            // The button that Return clicks, outlined as keyboard focus is.
                            Rectangle {
                                objectName: "selectedButtonOutline"
                                visible: parent.parent.selected
                                anchors.fill: parent
                                anchors.margins: -3
                                radius: parent.radius + 3
                                color: "transparent"
                                border.width: 2
                                border.color: Theme.foregroundColor
                            }
                        }
                    }
                }
            }
        }
    }
}
