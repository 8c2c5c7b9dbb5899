import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme 1.0
import KwfWidgets 1.0

// The shape-detail slider and the key hints of the segmentation tool, at the bottom of the map.
Item {
    id: root

    property var currentProject: null
    // The width of each of the workspace's sidebars, between which the map shows the panel.
    property real sidebarWidth: Theme.sidebarWidth
    readonly property var customProperties: currentProject ? currentProject.customProperties : null
    readonly property var samService: customProperties ? (customProperties["samService"] || null) : null
    readonly property var controller: customProperties ? (customProperties["editableSAMController"] || null) : null
    readonly property var handler: controller ? (controller.userInputHandler || null) : null
    readonly property bool smallWindow: Window.window ? Window.window.width < 720 + 2 * sidebarWidth + 50 + 40 : false
    readonly property bool macOS: Qt.platform.os === "osx"
    readonly property real clickBoxWidth: Math.min(90, Math.max(leftClickMetrics.width, rightClickMetrics.width) + 16)
    readonly property real keyBoxWidth: Math.min(90, Math.max(tabMetrics.width, undoMetrics.width) + 16)
    // The map's own controls along the bottom (the basemap button, the scale bar, the zoom
    // buttons): where the panel's place at the bottom would reach one of them, as between the
    // sidebars of a narrow window (1024 x 768), the panel stands above them instead. Left at the
    // bottom, it covers the basemap and zoom buttons, which then take no click while the tool
    // is in use.
    property var avoidedItems: []
    readonly property real bottomClearance: {
        const left = (width - hints.width) / 2
        const right = left + hints.width
        let clearance = 16
        for (const avoided of avoidedItems) {
            // Read so that the clearance follows the item's moves and size.
            if (!avoided || !avoided.visible || avoided.width <= 0 || avoided.x === undefined || avoided.y === undefined)
                continue
            const at = avoided.mapToItem(root, 0, 0, avoided.width, avoided.height)
            if (at.x < right && at.x + at.width > left && at.y < height)
                clearance = Math.max(clearance, height - at.y + 8)
        }
        return clearance
    }

    anchors.fill: parent

    TextMetrics { id: leftClickMetrics; font: Theme.bold12; text: qsTr("LEFT CLICK") }
    TextMetrics { id: rightClickMetrics; font: Theme.bold12; text: qsTr("RIGHT CLICK") }
    TextMetrics { id: tabMetrics; font: Theme.bold12; text: tabHint.hintKeyText }
    TextMetrics { id: undoMetrics; font: Theme.bold12; text: undoHint.hintKeyText }

    Connections {
        target: root.handler
        ignoreUnknownSignals: true
        function onMouseLeftButtonClicked() { leftHint.isHighlighted = true }
        function onMouseRightButtonClicked() { rightHint.isHighlighted = true }
        function onTabClicked() { tabHint.isHighlighted = true }
        function onOneClicked() { oneHint.isHighlighted = true }
        function onTwoClicked() { twoHint.isHighlighted = true }
        function onCtrlZClicked() { undoHint.isHighlighted = true }
    }

    Column {
        id: hints
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.bottomClearance
        spacing: 8

        Rectangle {
            objectName: "samShapeDetail"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 48
            radius: 6
            color: Theme.backgroundColor
            ToolTip.visible: detailHover.hovered
            ToolTip.text: qsTr("Shape detail")
            HoverHandler { id: detailHover }

            KwfSlider {
                id: slider
                objectName: "samShapeDetailSlider"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 4
                from: root.samService ? root.samService.minSimplificationDistance : 0.0
                to: root.samService ? root.samService.maxSimplificationDistance : 10.0
                value: root.samService ? root.samService.defaultSimplificationDistance : 1.0
                stepSize: 1
                handleSize: 10
                onMoved: if (root.handler) root.handler.setMaxDistanceForSimplification(value)
                Connections {
                    target: root.samService
                    ignoreUnknownSignals: true
                    function onDefaultSimplificationDistanceChanged() {
                        slider.value = root.samService.defaultSimplificationDistance
                    }
                }
            }
            Text {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 4
                text: qsTr("Fine")
                font: Theme.light10
                color: Theme.foregroundColor
            }
            Text {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 4
                text: qsTr("Coarse")
                font: Theme.light10
                color: Theme.foregroundColor
            }
        }

        Rectangle {
            objectName: "samHintPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: grid.implicitWidth + 24
            height: Math.min(140, grid.implicitHeight + 36)
            radius: 6
            color: Theme.backgroundColor

            GridLayout {
                id: grid
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 12
                columns: 3
                columnSpacing: 16
                rowSpacing: 8

                SAMHintItem {
                    id: leftHint
                    objectName: "leftHint"
                    hintKeyText: qsTr("LEFT CLICK")
                    hintDescription: qsTr("Add object to selection.")
                    isHintButtonActivated: false
                    keyBoxWidth: root.clickBoxWidth
                    showDescription: !root.smallWindow
                    highlightBackgroundColor: Theme.didarAdarPosLabelColor
                }
                SAMHintItem {
                    id: tabHint
                    objectName: "tabHint"
                    hintKeyText: "↹ " + qsTr("TAB")
                    hintDescription: qsTr("Finish object.")
                    hintButton: "qrc:/images/sam/forward.svg"
                    hintButtonImageSize: Qt.size(28, 28)
                    keyBoxWidth: root.keyBoxWidth
                    showDescription: !root.smallWindow
                    onButtonClicked: if (root.handler) root.handler.onTabKeyClicked()
                }
                SAMHintItem {
                    id: oneHint
                    objectName: "oneHint"
                    hintKeyText: "1"
                    hintDescription: qsTr("Enlarge current object.")
                    hintButton: "qrc:/images/sam/enlarge.svg"
                    keyBoxWidth: 30
                    showDescription: !root.smallWindow
                    onButtonClicked: if (root.handler) root.handler.onNumberOneKeyClicked()
                }
                ColumnLayout {
                    spacing: 2
                    SAMHintItem {
                        id: rightHint
                        objectName: "rightHint"
                        hintKeyText: qsTr("RIGHT CLICK")
                        hintDescription: qsTr("Select what you do NOT want.")
                        isHintButtonActivated: false
                        inactive: !root.handler
                        keyBoxWidth: root.clickBoxWidth
                        showDescription: !root.smallWindow
                        highlightBackgroundColor: Theme.didarAdarNegLabelColor
                    }
                    Text {
                        visible: !root.smallWindow
                        text: qsTr("(or ⇧ Shift + left click)")
                        font: Theme.light10
                        color: Theme.foregroundDarkColor
                    }
                }
                SAMHintItem {
                    id: undoHint
                    objectName: "undoHint"
                    hintKeyText: root.macOS ? "⌘Z" : qsTr("CTRL + Z")
                    hintDescription: qsTr("Undo last step.")
                    hintButton: "qrc:/images/sam/undo.svg"
                    keyBoxWidth: root.keyBoxWidth
                    showDescription: !root.smallWindow
                    onButtonClicked: if (root.handler) root.handler.onCtrlZKeyClicked()
                }
                SAMHintItem {
                    id: twoHint
                    objectName: "twoHint"
                    hintKeyText: "2"
                    hintDescription: qsTr("Shrink current object.")
                    hintButton: "qrc:/images/sam/shrink.svg"
                    hintButtonImageSize: Qt.size(28, 28)
                    keyBoxWidth: 30
                    showDescription: !root.smallWindow
                    onButtonClicked: if (root.handler) root.handler.onNumberTwoKeyClicked()
                }
            }

            Text {
                objectName: "samLearnMore"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 6
                text: "<a href='learn'>" + qsTr("Learn more") + "</a>"
                font: Theme.light10
                color: Theme.foregroundColor
                linkColor: Theme.primaryColor
                onLinkActivated: {
                    if (typeof AppManager !== "undefined" && AppManager.product)
                        Qt.openUrlExternally(AppManager.product.samToolLearnMoreUrl)
                }
            }
        }
    }
}
