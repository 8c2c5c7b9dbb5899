import QtQuick
import Theme
import KwfWidgets
import com.kwarel.Common
import com.kwarel.ExportUI
import "../../../Workspace/Sidebar"

// Export statistics (CSV): the surface-model and index layers whose statistics, and those of their
// annotations, to write, and the decimal separator (the system's at first); Export asks for the
// folder.
ProjectViewSidebarContent {
    id: root
    objectName: "exportCsvPage"

    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4
    readonly property alias controller: controller
    property string decimalSeparator: Qt.locale().decimalPoint === "," ? "," : "."

    headerTitle: qsTr("Export statistics")
    isSubLevel: true
    headerBack: function() { if (sidebarController) sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_MENU) }

    ExportCsvController {
        id: controller
        objectName: "exportCsvController"
    }

    Column {
        width: parent.width
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 12

        ExportCheckList {
            id: layers
            objectName: "exportCsvList"
            width: root.contentWidth
            rowName: "exportCsvLayer"
            title: qsTr("Select layers")
            emptyText: qsTr("Statistics can be exported for surface models and index layers; this project has none.")
            model: controller.completed ? controller.layersCheckableModel() : null
        }
        Column {
            spacing: 4
            KwfText {
                text: qsTr("Decimal separator")
                font: Theme.bold13
                color: Theme.foregroundColor
            }
            Repeater {
                model: [
                    { name: "Point", text: qsTr("Point (1.5)"), value: "." },
                    { name: "Comma", text: qsTr("Comma (1,5)"), value: "," }
                ]
                delegate: KwfRadioButton {
                    required property var modelData
                    objectName: "decimalSeparator" + modelData.name
                    text: modelData.text
                    checked: root.decimalSeparator === modelData.value
                    onClicked: root.decimalSeparator = modelData.value
                }
            }
        }
        KwfButtonWithText {
            objectName: "exportCsvStart"
            width: root.contentWidth
            text: qsTr("Export")
            enabled: layers.checkedCount > 0
            onClicked: folderDialog.open()
        }
    }

    ExportFolderDialog {
        id: folderDialog
        onChosen: function(folder) { controller.doExport(folder, root.decimalSeparator) }
    }
}
