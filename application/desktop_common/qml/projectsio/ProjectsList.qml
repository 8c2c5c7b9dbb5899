import QtQuick
import QtQuick.Layouts
import Theme
import KwfWidgets
import com.kwarel.CommonUI

// The checkable list of projects under its header row: a toggle that checks or unchecks all rows
// and the sortable column headers, in the columns of the rows below.
KwfCheckListWithTitle {
    id: list
    required property var controller
    property bool importMode: false
    // The date columns widen to their longest text, which the language's date format sets.
    property real dateColumnWidth: Theme.projectsIOColumnDateWidth
    readonly property var columnWidths: [Theme.projectsIOColumnNameWidth, Theme.projectsIOColumnSizeWidth,
                                         dateColumnWidth, dateColumnWidth]
    // The part of a row left of its texts: the box's padding, indicator and spacing.
    readonly property real boxColumnWidth: metricBox.leftPadding + metricBox.indicator.width + metricBox.spacing
    readonly property real rowHeight: Theme.projectsIOListElementsHeight

    headerText: qsTr("Select projects")
    useSelectionHelper: false
    backgroundHighlightActive: false
    model: controller.projectsModel
    // Room beside the last column for the scroll bar.
    Layout.minimumWidth: boxColumnWidth + columnWidths.reduce((sum, width) => sum + width, 0) + 12
    // The rows scroll once they need more than the theme's list height.
    Layout.preferredHeight: Math.min(implicitHeight, implicitHeight - view.implicitHeight + Theme.projectsIOListHeight)

    KwfCheckBox {
        id: metricBox
        visible: false
        leftPadding: 4
    }

    descriptionItem: Row {
        objectName: "projectsHeaderRow"
        KwfColumnHeaderButton {
            id: toggleAll
            objectName: "toggleAllButton"
            // Checks all rows when none is checked, else unchecks them; then each click undoes the one before.
            property bool checkNext: list.controller.projectsModel.numberOfCheckedItems === 0
            width: list.boxColumnWidth
            height: list.rowHeight
            topPadding: 9
            bottomPadding: 9
            leftPadding: (width - 14) / 2
            rightPadding: (width - 14) / 2
            sortIconSourceCenter: "qrc:/images/tick.svg"
            onClicked: {
                // Set before the model changes, which would move the starting binding.
                const checking = checkNext
                checkNext = !checking
                if (checking)
                    list.controller.projectsModel.checkAll()
                else
                    list.controller.projectsModel.uncheckAll()
            }
        }
        Repeater {
            id: headers
            model: [ValueLabels.name(), ValueLabels.sizeWithMeaningSizeOnDisk(), ValueLabels.created(), ValueLabels.modified()]
            delegate: KwfColumnHeaderButton {
                objectName: "projectsColumnHeader"
                required property int index
                required property string modelData
                width: list.columnWidths[index]
                height: list.rowHeight
                leftPadding: 0
                rightPadding: 0
                margin: Theme.projectsIOColumnHeaderCorrection
                text: modelData
                font: Theme.normal13
                onClicked: {
                    incrementState()
                    for (let other = 0; other < headers.count; ++other)
                        if (other !== index)
                            headers.itemAt(other).stateIndex = 0
                    list.controller.sortProjects(index, stateIndex === 1)
                }
            }
        }
    }

    delegate: KwfListViewCheckBox {
        id: row
        required property int index
        required property var model
        objectName: "projectRow" + index
        width: ListView.view.width - ListView.view.leftMargin
        rowModel: model
        checkBox.objectName: "projectCheckBox"
        // Not drawn (the columns are), but it keeps the box at the row's start.
        checkBox.text: model.name
        customContentItem: Component {
            Row {
                objectName: "projectColumns"
                KwfText {
                    objectName: "projectName"
                    width: list.columnWidths[0] - (missingIcon.visible ? missingIcon.width + 6 : 0)
                    height: parent.height
                    leftPadding: Theme.projectsIOColumnHeaderCorrection
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: row.model.name + (list.importMode && row.model.isAlreadyPresent ? " " + qsTr("(duplicate)") : "")
                }
                KwfColorizedImage {
                    id: missingIcon
                    objectName: "missingDataIcon"
                    visible: !list.importMode && !!row.model.hasMissingItems
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/images/warning-16.svg"
                    sourceSize: Qt.size(16, 16)
                    width: 16
                    height: 16
                    color: Theme.warningColor
                }
                Item { width: missingIcon.visible ? 6 : 0; height: 1 }
                Repeater {
                    model: [row.model.diskSize, row.model.creationDate, row.model.modifiedDate]
                    delegate: KwfText {
                        required property int index
                        required property string modelData
                        objectName: "projectColumnText"
                        width: list.columnWidths[index + 1]
                        height: parent.height
                        leftPadding: Theme.projectsIOColumnHeaderCorrection
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: modelData
                        function widenColumn() {
                            if (index > 0)
                                list.dateColumnWidth = Math.max(list.dateColumnWidth, implicitWidth + 2 * leftPadding)
                        }
                        onImplicitWidthChanged: widenColumn()
                        Component.onCompleted: widenColumn()
                    }
                }
            }
        }
    }
}
