import QtQuick
import com.kwarel.Common
import "../../Workspace/Sidebar"

// Trim layers: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("Trim layers")
    isSubLevel: false
    headerBack: function() { if (AppManager.currentProject) AppManager.currentProject.goToNextProjectState() }
}
