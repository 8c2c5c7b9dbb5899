import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import QtQml.Models
import com.kwarel.CommonUI
import com.kwarel.Dashboard
import com.kwarel.Tellan
import Theme

// The start page once the user is signed in: the stored projects as cards, grouped and sorted,
// the tutorial cards, and the sidebar of help, settings and project settings.
// `appManager` offers: dashboard, projects, settings, localizationService, projectsIOBackend,
// busyStateController.
Item {
    id: page
    objectName: "dashboardPage"

    required property QtObject appManager
    readonly property var dashboard: appManager ? appManager.dashboard : null
    readonly property var sidebar: dashboard ? dashboard.dashboardSidebarController : null
    readonly property bool grouped: controller.projectGroup !== 0
    readonly property int cellWidth: 451
    readonly property int cellHeight: 136
    readonly property var measurement: appManager && appManager.measurementSystemHelper !== undefined
                                       ? appManager.measurementSystemHelper : null
    readonly property string logoSource: appManager && appManager.product ? appManager.product.logoPath : ""

    DashboardController {
        id: controller
        backend: page.dashboard ? page.dashboard.dashboardBackend : null
        localizationService: page.appManager ? page.appManager.localizationService : null
    }

    Connections {
        target: controller.backend
        property real savedPosition: 0
        function onProjectsAboutToBeSet() {
            savedPosition = Math.max(0, Math.min(1, scroll.ScrollBar.vertical.position))
        }
        function onProjectsSet() {
            if (scroll.ScrollBar.vertical.position !== savedPosition)
                scroll.ScrollBar.vertical.position = savedPosition
        }
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.topMargin: 20
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 30
        spacing: 10

        RowLayout {
            id: toolbar
            objectName: "dashboardToolbar"
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            spacing: 15

            // The product's horizontal logo with its name; the name alone when there is no logo.
            Image {
                id: productLogo
                objectName: "productLogo"
                Layout.preferredHeight: 30
                Layout.preferredWidth: status === Image.Ready ? implicitWidth * 30 / Math.max(1, implicitHeight) : 0
                visible: status === Image.Ready
                fillMode: Image.PreserveAspectFit
                sourceSize.height: 60
                source: page.appManager && page.appManager.product && page.appManager.product.logoTextHorizontalPath
                        ? page.appManager.product.logoTextHorizontalPath : ""
            }
            Label {
                objectName: "productName"
                visible: !productLogo.visible
                text: page.appManager && page.appManager.product && page.appManager.product.uiApplicationName
                      ? page.appManager.product.uiApplicationName : Qt.application.name
                font.bold: true
                font.pixelSize: 18
            }
            DashboardToolbarMenu {
                objectName: "groupingMenu"
                items: controller.projectGroups
                selectedIndex: controller.projectGroup
                iconSource: function(index) { return controller.projectGroupIconSource(index) }
                onMenuItemSelected: (index) => controller.projectGroup = index
            }
            DashboardToolbarMenu {
                objectName: "sortMenu"
                items: controller.projectSortOptions
                selectedIndex: controller.projectSortOption
                onMenuItemSelected: (index) => controller.projectSortOption = index
            }
            Item { Layout.fillWidth: true }
            ToolButton {
                objectName: "helpButton"
                focusPolicy: Qt.NoFocus
                display: AbstractButton.IconOnly
                icon.width: 24
                icon.height: 24
                text: qsTr("Help")
                icon.source: "qrc:/images/help.svg"
                checked: page.sidebar && page.sidebar.shown && page.sidebar.page === DashboardSidebarController.HELP
                ToolTip.visible: hovered && !pressed && !(page.sidebar && page.sidebar.shown)
                ToolTip.delay: 600
                ToolTip.text: qsTr("Help and Resources")
                onClicked: page.sidebar.toggle(DashboardSidebarController.HELP)
            }
            ToolButton {
                objectName: "settingsButton"
                focusPolicy: Qt.NoFocus
                display: AbstractButton.IconOnly
                icon.width: 24
                icon.height: 24
                text: qsTr("Settings")
                icon.source: "qrc:/images/settings.svg"
                checked: page.sidebar && page.sidebar.shown && page.sidebar.page === DashboardSidebarController.SETTINGS
                ToolTip.visible: hovered && !pressed && !(page.sidebar && page.sidebar.shown)
                ToolTip.delay: 600
                ToolTip.text: qsTr("Settings")
                onClicked: page.sidebar.toggle(DashboardSidebarController.SETTINGS)
            }
            // Users of several organizations switch between them here.
            readonly property var login: page.appManager ? page.appManager.loginController : null
            Rectangle {
                visible: toolbar.login ? toolbar.login.showOrganizationSwitch : false
                Layout.preferredWidth: 1
                Layout.preferredHeight: 24
                color: palette.mid
            }
            ToolButton {
                id: organizationButton
                objectName: "organizationButton"
                visible: toolbar.login ? toolbar.login.showOrganizationSwitch : false
                focusPolicy: Qt.NoFocus
                Layout.maximumWidth: 200
                text: toolbar.login ? toolbar.login.organizationName : ""
                contentItem: RowLayout {
                    spacing: 6
                    IconImage {
                        source: "qrc:/images/users_no_margin.svg"
                        sourceSize.width: 20
                        sourceSize.height: 20
                        color: organizationButton.palette.buttonText
                    }
                    Label { text: organizationButton.text; elide: Text.ElideMiddle; Layout.fillWidth: true }
                }
                ToolTip.visible: hovered && !(page.sidebar && page.sidebar.shown)
                ToolTip.delay: 600
                ToolTip.text: qsTr("Change organization")
                onClicked: toolbar.login.switchOrganization()
            }
        }

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            enabled: page.dashboard ? page.dashboard.canInteractWithProjects : false
            contentWidth: availableWidth

            Column {
                id: content
                // The values of the chosen grouping; none while the projects are not grouped.
                readonly property var groupValues: page.grouped && controller.projectGroupModel ? controller.projectGroupModel : null
                width: scroll.availableWidth - 80
                x: 30
                spacing: 0

                // One section per value of the grouping. A value without projects has its section
                // in the empty group, which shows nothing; it moves to the visible group when a
                // project receives the value, and back when the last one loses it.
                DelegateModel {
                    id: groupSections
                    model: content.groupValues
                    groups: [
                        DelegateModelGroup { id: visibleGroup; name: "visibleGroup" },
                        DelegateModelGroup { id: emptyGroup; name: "emptyGroup"; includeByDefault: true }
                    ]
                    filterOnGroup: "visibleGroup"
                    items.onCountChanged: Qt.callLater(groupSections.sortIntoGroups)

                    function sortIntoGroups() {
                        for (let i = 0; i < items.count; ++i) {
                            const cards = controller.getProjectGroupFilterModel(items.get(i).model.value)
                            const shown = cards ? cards.hasNonInvalidItems : false
                            if (items.get(i).inVisibleGroup !== shown)
                                items.setGroups(i, 1, shown ? ["items", "visibleGroup"] : ["items", "emptyGroup"])
                        }
                    }

                    delegate: DashboardSection {
                        id: groupSection
                        objectName: "groupSection"
                        required property string value
                        required property bool collapsed
                        readonly property int row: DelegateModel.itemsIndex
                        width: content.width
                        title: value
                        editable: true
                        isCollapsed: collapsed
                        cardsModel: controller.getProjectGroupFilterModel(value)
                        cellWidth: page.cellWidth
                        cellHeight: page.cellHeight
                        logoSource: page.logoSource
                        measurement: page.measurement
                        titleExists: function(text) { return controller.projectGroupExists(text) }
                        onToggleCollapsed: controller.projectGroupModel.setData(
                                               controller.projectGroupModel.index(row, 0), !collapsed, 258)
                        // The kind the section was made for: a rename attempted while the section
                        // goes, after the grouping changed, still names that kind's value. Once the
                        // projects are no longer grouped, an edit left open renames nothing.
                        property int kind: -1
                        Component.onCompleted: kind = controller.projectGroup
                        onRenameRequested: (text) => {
                            if (page.grouped)
                                page.dashboard.renameProjectGroup(kind, value, text)
                        }
                        onDeleteRequested: page.dashboard.deleteProjectGroup(controller.projectGroup, value)
                        onProjectClicked: (id) => page.appManager.projects.loadDBProject(id)
                        onProjectSettingsClicked: (id) => page.openProjectSettings(id)
                        onNewProjectClicked: page.appManager.projects.createEmptyProject(controller.projectGroup, value)
                    }
                }
                // Watches every value's cards, shown or not, for the move between the two groups.
                Instantiator {
                    model: content.groupValues
                    delegate: QtObject {
                        required property string value
                        readonly property var cards: controller.getProjectGroupFilterModel(value)
                        readonly property bool shown: cards ? cards.hasNonInvalidItems : false
                        onShownChanged: Qt.callLater(groupSections.sortIntoGroups)
                        Component.onCompleted: Qt.callLater(groupSections.sortIntoGroups)
                    }
                }
                // A project given a value shows that value's section at once.
                Connections {
                    target: controller.projectsModel
                    function onItemGroupChanged() { groupSections.sortIntoGroups() }
                }
                Repeater {
                    objectName: "groupSections"
                    model: groupSections
                }

                DashboardSection {
                    id: projectsSection
                    objectName: "projectsSection"
                    // Asked again whenever the grouping or the back end is announced, even when
                    // `grouped` keeps its value (the back end replaces its filter models then).
                    readonly property var ungroupedModel: {
                        controller.projectGroupModel
                        controller.projectsModel
                        return page.grouped ? controller.getProjectGroupFilterModel("") : null
                    }
                    width: content.width
                    title: page.grouped ? qsTr("Ungrouped") : qsTr("Projects")
                    cardsModel: page.grouped ? ungroupedModel : controller.projectsModel
                    isCollapsed: page.grouped ? controller.ungroupedCollapsed : controller.projectsCollapsed
                    // Grouped, it shows when it has projects or when no group section shows, so
                    // that a "New project" card is always there.
                    visible: !page.grouped || (ungroupedModel && ungroupedModel.hasNonInvalidItems)
                             || visibleGroup.count === 0
                    logoSource: page.logoSource
                    measurement: page.measurement
                    cellWidth: page.cellWidth
                    cellHeight: page.cellHeight
                    onToggleCollapsed: {
                        if (page.grouped)
                            controller.ungroupedCollapsed = !controller.ungroupedCollapsed
                        else
                            controller.projectsCollapsed = !controller.projectsCollapsed
                    }
                    onProjectClicked: (id) => page.appManager.projects.loadDBProject(id)
                    onProjectSettingsClicked: (id) => page.openProjectSettings(id)
                    onNewProjectClicked: page.appManager.projects.createEmptyProject()
                }

                DashboardSection {
                    objectName: "resourcesSection"
                    // Only the cards with an address are listed (a card without one did nothing when
                    // clicked); with none left the section would be a bare heading over nothing.
                    visible: shownCount > 0
                    width: content.width
                    title: qsTr("Resources")
                    cardsModel: controller.projectsDemoModel
                    tutorial: true
                    isCollapsed: controller.demoCollapsed
                    cellWidth: page.cellWidth
                    cellHeight: page.cellHeight
                    onToggleCollapsed: controller.demoCollapsed = !controller.demoCollapsed
                    onTutorialClicked: (link) => { if (link !== "") Qt.openUrlExternally(link) }
                }
            }
        }

        Label {
            objectName: "storageFolderText"
            Layout.fillWidth: true
            elide: Text.ElideMiddle
            text: qsTr("Storage folder") + ": "
                  + (page.appManager && page.appManager.settings ? Misc.toLocalPathSeparators(page.appManager.settings.storageFolder) : "")
        }
    }

    RoundButton {
        objectName: "newProjectButton"
        width: 50
        height: 50
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        text: "+"
        display: AbstractButton.IconOnly
        icon.source: "qrc:/images/plus.svg"
        icon.width: 30
        icon.height: 30
        onClicked: page.appManager.projects.createEmptyProject()
    }

    function openProjectSettings(id) {
        controller.projectsModel.setSelectedId(id)
        page.sidebar.toggle(DashboardSidebarController.PROJECT)
    }

    // Dims the page under the toolbar while the sidebar is shown; a click closes the sidebar. The
    // toolbar stays usable: its help and settings buttons switch or close the sidebar.
    readonly property real sidebarTop: layout.y + toolbar.y + toolbar.height + 10
    Rectangle {
        objectName: "dashboardDimmer"
        y: page.sidebarTop
        width: parent.width
        height: parent.height - y
        color: "#66000000"
        visible: page.sidebar ? page.sidebar.shown : false
        MouseArea {
            anchors.fill: parent
            onClicked: page.sidebar.close()
            // The dimmed cards stay where they are while the sidebar is open.
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    DashboardSidebar {
        id: sidebarPanel
        objectName: "dashboardSidebar"
        width: Theme.dashboardSidebarWidth
        y: page.sidebarTop
        height: parent.height - y
        x: page.sidebar && page.sidebar.shown ? page.width - width : page.width
        visible: x < page.width
        appManager: page.appManager
        controller: controller
        Behavior on x { NumberAnimation { duration: Theme.sidebarSlideDuration; easing.type: Easing.InOutQuad } }
    }
}
