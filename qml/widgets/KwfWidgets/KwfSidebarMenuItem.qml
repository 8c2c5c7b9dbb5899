import QtQuick
import Theme 1.0
import KwfWidgets 1.0

// One sidebar row: a main text (optionally editable) with optional left and right icons and a
// short right-hand text. The variants of the sidebar build on it.
Rectangle {
    id: root

    // Main (left) text
    property string leftText: ""
    property string leftTextPlaceholder: ""
    property font leftTextFont: Theme.normal16
    property bool leftTextEditable: false
    property bool leftTextSupportsEdit: false
    property bool leftTextHasError: false
    readonly property alias leftTextLoader: leftTextLoader
    property real leftTextMargin: 8
    // Right text
    property string rightText: ""
    property int rightTextElide: Text.ElideMiddle
    property int rightTextMinimumPixelSize: 13
    // Left icon
    readonly property alias leftIcon: leftIcon
    property alias leftIconSource: leftIcon.source
    property alias leftIconSourceSize: leftIcon.sourceSize
    property color leftIconColor: Theme.foregroundLightColor
    property bool leftIconVisible: true
    readonly property bool hasLeftIcon: String(leftIconSource) !== ""
    // Right icon
    property string rightIconSource: ""
    property size rightIconSourceSize: Qt.size(20, 20)
    property color rightIconColor: Theme.foregroundColor
    property bool rightIconVisible: rightIconSource !== ""
    property Component rightIconComponent: defaultRightIcon
    readonly property alias rightIconItem: rightIconLoader.item
    // Spacing
    property real leftMargin: Theme.sidebarMenuSideMargin
    property real rightMargin: Theme.sidebarMenuSideMargin
    property real leftTextIconSpacing: 6
    readonly property real rightTextPotentialSpace: 80
    readonly property real leftTextUnusedSpace: {
        const text = leftTextLoader.item
        const content = text && text.contentWidth !== undefined ? text.contentWidth : leftTextLoader.width
        return Math.max(0, leftTextLoader.width - content - 20)
    }
    // Input
    property bool isSelected: false
    property bool mouseAreaEnabled: true
    property bool mouseAreaHovered: mouseArea.containsMouse
    readonly property alias mouseArea: mouseArea
    readonly property alias isPressedAndHeld: mouseArea.isPressedAndHeld
    readonly property bool isHovered: mouseAreaHovered

    signal clicked(int mouseX, int mouseY)
    signal leftTextEdited()
    signal leftTextEnterPressedOrFocusLost()

    QtObject {
        id: internal
        readonly property bool editForm: root.leftTextEditable && root.leftTextSupportsEdit
        readonly property bool showsRightText: root.rightText !== ""
    }

    implicitHeight: Theme.sidebarMenuItemHeight
    implicitWidth: Math.max(Theme.sidebarWidth, parent ? parent.width : 0)
    color: isSelected ? Theme.selectionColor : (isHovered ? Theme.backgroundLightColor : Theme.backgroundColor)

    KwfColorizedImage {
        id: leftIcon
        objectName: "leftIcon"
        width: Math.max(25, implicitWidth)
        anchors.left: parent.left
        anchors.leftMargin: root.leftMargin
        anchors.verticalCenter: parent.verticalCenter
        visible: root.hasLeftIcon && root.leftIconVisible
        color: root.enabled ? root.leftIconColor : Theme.inactiveColor
    }

    Loader {
        id: leftTextLoader
        objectName: "leftText"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        // A row with an icon keeps the icon's place while it is hidden, where a delete button may stand.
        anchors.left: root.hasLeftIcon ? leftIcon.right : parent.left
        anchors.leftMargin: root.hasLeftIcon ? root.leftTextIconSpacing : root.leftMargin
        anchors.right: rightIconLoader.visible ? rightIconLoader.left : parent.right
        anchors.rightMargin: internal.showsRightText ? root.leftTextIconSpacing + root.rightTextPotentialSpace
                             : (rightIconLoader.visible ? root.leftTextIconSpacing : root.rightMargin)
        sourceComponent: internal.editForm ? editableText : displayText
    }

    Component {
        id: editableText
        KwfTextField {
            id: leftTextField
            objectName: "leftTextField"
            topPadding: 6; bottomPadding: 6; leftPadding: 6; rightPadding: 6
            topInset: -6; bottomInset: -6; leftInset: -6; rightInset: -6
            autoScroll: activeFocus
            textBinding: root.leftText
            placeholderText: root.leftTextPlaceholder
            font: root.leftTextFont
            color: root.leftTextHasError && text !== "" ? Theme.errorColor : root.leftIconColor
            accentColor: color
            background: Rectangle {
                color: Theme.backgroundDarkColor
                radius: Theme.sharpRadius
                // The field draws no placeholder of its own; this one sits where its text starts.
                KwfText {
                    objectName: "leftTextPlaceholder"
                    x: leftTextField.leftPadding - leftTextField.leftInset
                    y: leftTextField.topPadding - leftTextField.topInset
                    width: leftTextField.availableWidth
                    height: leftTextField.availableHeight
                    visible: leftTextField.length === 0 && leftTextField.preeditText === ""
                    text: root.leftTextPlaceholder
                    font: leftTextField.font
                    color: Theme.foregroundDarkerColor
                    verticalAlignment: leftTextField.verticalAlignment
                    elide: Text.ElideRight
                }
            }
            onTextChanged: {
                if (text !== root.leftText) {
                    root.leftText = text
                    root.leftTextEdited()
                }
            }
            onEnterPressedOrFocusLost: root.leftTextEnterPressedOrFocusLost()
        }
    }

    Component {
        id: displayText
        KwfText {
            objectName: "leftTextDisplay"
            text: root.leftText
            font: root.leftTextFont
            color: root.leftIconColor
            verticalAlignment: Text.AlignVCenter
            topPadding: root.leftTextMargin
            bottomPadding: root.leftTextMargin
            wrapMode: root.leftTextSupportsEdit ? Text.NoWrap : Text.WrapAnywhere
            elide: root.leftTextSupportsEdit ? Text.ElideMiddle : Text.ElideNone
            fontSizeMode: root.leftTextSupportsEdit ? Text.FixedSize : Text.Fit
            minimumPixelSize: Theme.minimumFontPixelSize
        }
    }

    KwfMouseAreaWithPressAndHold {
        id: mouseArea
        objectName: "rowArea"
        anchors.fill: parent
        hoverEnabled: true
        visible: root.mouseAreaEnabled
        enabled: root.mouseAreaEnabled
        onClicked: (mouse) => root.clicked(mouse.x, mouse.y)
    }

    KwfText {
        id: rightTextItem
        objectName: "rightText"
        visible: internal.showsRightText
        text: root.rightText
        font: Theme.light16
        color: root.leftIconColor
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        anchors.right: rightIconLoader.visible ? rightIconLoader.left : parent.right
        anchors.rightMargin: rightIconLoader.visible ? 0 : root.rightMargin
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.rightTextPotentialSpace + root.leftTextUnusedSpace)
        elide: root.rightTextElide
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: root.rightTextMinimumPixelSize
        // Both texts on one line: the left display text may have shrunk.
        topPadding: (!internal.editForm && leftTextLoader.item && leftTextLoader.item.fontInfo)
                    ? Math.max(0, leftTextLoader.item.fontInfo.pixelSize - fontInfo.pixelSize) : 0
    }

    Loader {
        id: rightIconLoader
        objectName: "rightIcon"
        visible: root.rightIconVisible
        active: root.rightIconVisible
        anchors.right: parent.right
        anchors.rightMargin: root.rightMargin
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.rightIconComponent
    }

    Component {
        id: defaultRightIcon
        KwfColorizedImage {
            source: root.rightIconSource
            sourceSize: root.rightIconSourceSize
            width: root.rightIconSourceSize.width
            height: root.rightIconSourceSize.height
            color: root.enabled ? root.rightIconColor : Theme.inactiveColor
        }
    }
}
