import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme
import com.kwarel.Common
import com.kwarel.Tellan 1.0

// The rate brackets: one row per created zone of the selected operation layer, with the zone's
// number and colour and its lower and upper boundary. In the manual mode the boundaries can be
// typed (the lower one only in the first row), and every box from the first wrong boundary on is
// marked.
Repeater {
    id: root
    objectName: "rateBrackets"

    property var controller: null
    property var creationBackend: null

    readonly property var layerItem: AppManager.currentProject ? AppManager.currentProject.selectedLayer : null
    readonly property bool manual: controller !== null && controller !== undefined
                                   && controller.binGenerationMode === Zonation.BinGenerationMode.MANUAL
    readonly property bool dsm: layerItem !== null && layerItem.imageLayerType === ApplicationEnum.ImageLayerType.DSM
    readonly property var helper: AppManager.measurementSystemHelper
    readonly property int itemMargin: Theme.sidebarMenuSideMargin
    readonly property int itemSize: 16
    readonly property int fieldWidth: Math.round((Theme.sidebarWidth - (5 * itemMargin + 3 * itemSize)) / 2)

    // At most three decimals, about six digits in all.
    function rangeText(index) {
        const ranges = controller ? controller.ranges : []
        let value = index < ranges.length ? Number(ranges[index]) : 0
        if (dsm && helper)
            value = helper.lengthToLocalUnits(value)
        const whole = Math.floor(Math.abs(value)).toString().length
        return value.toFixed(Math.min(3, Math.max(6 - whole, 0)))
    }
    function typedValue(text) {
        const value = Number(text)
        return dsm && helper ? helper.lengthFromLocalUnits(value) : value
    }
    function wrong(rangeIndex) {
        return controller !== null && controller.manualIndexError >= 0 && rangeIndex >= controller.manualIndexError
    }

    model: layerItem && layerItem.zoneDataModel ? layerItem.zoneDataModel.createdItems() : null

    RowLayout {
        id: bracket
        required property int index
        required property var model
        Layout.leftMargin: root.itemMargin
        Layout.rightMargin: root.itemMargin
        spacing: root.itemMargin / 2

        Label {
            text: (bracket.index + 1) + "."
            font: Theme.normal11
        }
        Rectangle {
            objectName: "rateBracketColour"
            width: root.itemSize
            height: root.itemSize
            radius: Theme.smallRadius
            color: bracket.model.color
        }
        TextField {
            objectName: "rateBracketLower"
            Layout.preferredWidth: root.fieldWidth
            enabled: root.manual && bracket.index === 0
            text: root.rangeText(bracket.index)
            Layout.preferredHeight: 30
            topPadding: 4
            bottomPadding: 4
            // Inside the frame the number keeps off its sides (the frame was drawn against the
            // minus sign of a negative bound).
            leftPadding: 6
            rightPadding: 6
            font: Theme.normal11
            color: root.wrong(bracket.index) ? Theme.errorColor : Theme.foregroundColor
            background: Rectangle {
                color: "transparent"
                border.width: 1
                border.color: root.wrong(bracket.index) ? Theme.errorColor : Theme.inactiveColor
                radius: Theme.smallRadius
            }
            onEditingFinished: if (enabled) root.controller.updateManualIndex(bracket.index, root.typedValue(text))
        }
        Image {
            objectName: "rateBracketInterval"
            Layout.preferredWidth: root.itemSize
            Layout.preferredHeight: root.itemSize
            source: "qrc:/images/targeted_operation/interval-15.svg"
            sourceSize: Qt.size(root.itemSize, root.itemSize)
        }
        TextField {
            objectName: "rateBracketUpper"
            Layout.preferredWidth: root.fieldWidth
            enabled: root.manual
            text: root.rangeText(bracket.index + 1)
            Layout.preferredHeight: 30
            topPadding: 4
            bottomPadding: 4
            leftPadding: 6
            rightPadding: 6
            font: Theme.normal11
            color: root.wrong(bracket.index + 1) ? Theme.errorColor : Theme.foregroundColor
            background: Rectangle {
                color: "transparent"
                border.width: 1
                border.color: root.wrong(bracket.index + 1) ? Theme.errorColor : Theme.inactiveColor
                radius: Theme.smallRadius
            }
            onEditingFinished: if (enabled) root.controller.updateManualIndex(bracket.index + 1, root.typedValue(text))
        }
    }
}
