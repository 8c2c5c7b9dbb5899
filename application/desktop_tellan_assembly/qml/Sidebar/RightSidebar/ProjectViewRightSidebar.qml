import QtQuick
import com.kwarel.Tellan 1.0
import "../../Workspace"

// The right sidebar: layer settings of the selected layer, the export and share pages, the
// boundaries and the zonation settings, as the workspace state asks.
ProjectViewSidebar {
    id: root
    objectName: "rightSidebar"
    rightSide: true
    controller: rightController

    ProjectRightSidebarController {
        id: rightController
        objectName: "rightSidebarController"
    }
}
