import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models

// One section of the dashboard: a separator, a header with the title (editable for group
// sections), a menu and a collapse arrow, then the cards in a centred grid.
Column {
    id: section

    property string title
    property bool editable: false
    property bool tutorial: false
    property bool isCollapsed: false
    property var cardsModel: null
    property int cellWidth: 451
    property int cellHeight: 136
    property var titleExists: null
    // The picture of a project card without a snapshot of its own: the product's logo.
    property string logoSource
    property var measurement: null

    signal toggleCollapsed()
    signal renameRequested(string text)
    signal deleteRequested()
    signal projectClicked(string id)
    signal projectSettingsClicked(string id)
    signal newProjectClicked()
    signal tutorialClicked(string link)

    // The cards the grid shows: in the tutorial section only those with an address. A card whose
    // address is empty (the default of this build) did nothing when clicked, a dead end users
    // met; it is left out, as the help page's buttons are.
    readonly property int shownCount: grid.count
    function sortCards() {
        for (let i = 0; i < cards.items.count; ++i) {
            const card = cards.items.get(i)
            card.inShown = !section.tutorial || (card.model.link !== undefined && card.model.link !== "")
        }
    }
    onTutorialChanged: sortCards()
    // A section can go (the grouping changes, the page closes) without its title ever losing the
    // focus: an edited title that is not in error is renamed then.
    Component.onDestruction: {
        if (editable && !titleField.readOnly && titleField.text !== title && !titleField.hasError)
            renameRequested(titleField.text)
    }

    Rectangle { width: section.width; height: 2; color: "#d0d4d8" }

    Item {
        width: section.width
        height: 40

        TextField {
            id: titleField
            objectName: "sectionTitle"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 120, Math.max(200, implicitWidth))
            readOnly: true
            font.bold: true
            font.pixelSize: 16
            text: section.title
            background: null
            readonly property bool hasError: text !== section.title
                                             && (text.trim() === "" || (section.titleExists && section.titleExists(text)))
            color: hasError ? "#d0342c" : palette.text
            function finish(restore) {
                if (readOnly)
                    return
                readOnly = true
                if (text === section.title)
                    return
                if (restore || hasError) {
                    text = section.title
                    return
                }
                section.renameRequested(text)
                text = Qt.binding(function() { return section.title })
            }
            onAccepted: finish(false)
            onActiveFocusChanged: if (!activeFocus) finish(false)
            Keys.onEscapePressed: finish(hasError)
            // Escape ends the title's editing, before the window's Escape.
            Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape && !readOnly
        }

        ToolButton {
            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            visible: section.editable
            text: "\u22EF"
            onClicked: sectionMenu.open()
            Menu {
                id: sectionMenu
                MenuItem {
                    text: qsTr("Rename")
                    onTriggered: {
                        titleField.readOnly = false
                        titleField.forceActiveFocus()
                        titleField.selectAll()
                    }
                }
                MenuItem {
                    text: qsTr("Delete")
                    onTriggered: section.deleteRequested()
                }
            }
        }

        ToolButton {
            id: arrow
            objectName: "collapseArrow"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon.source: section.isCollapsed ? "qrc:/images/arrow_down.svg" : "qrc:/images/arrow_up.svg"
            text: section.isCollapsed ? "\u25BE" : "\u25B4"
            display: AbstractButton.IconOnly
            onClicked: section.toggleCollapsed()
        }
    }

    GridView {
        id: grid
        objectName: "sectionGrid"
        readonly property int columns: Math.max(1, Math.floor(section.width / section.cellWidth))
        width: columns * section.cellWidth
        x: (section.width - width) / 2
        height: section.isCollapsed ? 0 : Math.ceil(count / columns) * section.cellHeight
        visible: !section.isCollapsed
        interactive: false
        enabled: titleField.readOnly
        cellWidth: section.cellWidth
        cellHeight: section.cellHeight
        model: DelegateModel {
            id: cards
            model: section.cardsModel
            groups: DelegateModelGroup { name: "shown" }
            filterOnGroup: "shown"
            items.onChanged: section.sortCards()
            // A card (435 x 120) in the middle of its cell, so that 16 px lie between neighbours.
            delegate: Item {
                id: cellFrame
                required property var model
                width: section.cellWidth
                height: section.cellHeight
                Loader {
                    id: cell
                    readonly property var model: cellFrame.model
                    anchors.centerIn: parent
                    sourceComponent: section.tutorial ? tutorialCard : (model.isInvalid ? newProjectCard : projectCard)

                    Component {
                        id: projectCard
                        ProjectCard {
                            title: cell.model.title
                            description: cell.model.description
                            snapshot: cell.model.snapshotFilePath ? cell.model.snapshotFilePath.toString() : ""
                            logoSource: section.logoSource
                            measurement: section.measurement
                            fieldSize: cell.model.fieldSize
                            cropType: cell.model.cropType || ""
                            hasUnavailableDataItems: cell.model.hasUnavailableDataItems
                            isSupportedVersion: cell.model.isSupportedVersion
                            onClicked: section.projectClicked(cell.model.id)
                            onSettingsClicked: section.projectSettingsClicked(cell.model.id)
                        }
                    }
                    Component {
                        id: newProjectCard
                        NewProjectCard { onClicked: section.newProjectClicked() }
                    }
                    Component {
                        id: tutorialCard
                        TutorialCard {
                            title: cell.model.title
                            description: cell.model.description
                            snapshot: cell.model.snapshotFilePath ? cell.model.snapshotFilePath.toString() : ""
                            onClicked: section.tutorialClicked(cell.model.link)
                        }
                    }
                }
            }
        }
    }
}
