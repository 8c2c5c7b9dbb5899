import QtQuick
import com.kwarel.Common
import "../../Workspace/Sidebar"

// Magic tool: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("Magic tool")
    isSubLevel: false
    headerBack: function() { if (AppManager.currentProject) AppManager.currentProject.goToNextProjectState() }
}
