import QtQuick
import com.kwarel.Tellan 1.0
import "../../Workspace"

// The left sidebar: the page of the project's workspace state.
ProjectViewSidebar {
    id: root
    objectName: "leftSidebar"
    controller: leftController

    ProjectLeftSidebarController {
        id: leftController
        objectName: "leftSidebarController"
    }
}
