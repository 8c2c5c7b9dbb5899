import QtQuick
import Theme

// The compare mode: the two maps show the layers chosen for each side; the back button leaves the
// mode.
ProjectViewSidebarContent {
    id: root
    objectName: "comparisonPage"

    readonly property var project: AppManager.currentProject

    headerTitle: qsTr("Compare")
    headerBack: function() { if (root.project) root.project.goToNextProjectState() }

    Text {
        width: parent.width
        padding: Theme.sidebarMenuSideMargin * 2
        wrapMode: Text.WordWrap
        text: qsTr("Left map: %1").arg(root.project && root.project.selectedLayer ? root.project.selectedLayer.displayName : "-")
              + "\n" + qsTr("Right map: %1").arg(root.project && root.project.rightMapSelectedLayer
                                                  ? root.project.rightMapSelectedLayer.displayName : "-")
        font: Theme.normal12
        color: Theme.foregroundColor
    }
}
