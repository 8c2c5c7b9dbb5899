import QtQuick
import com.kwarel.Common
import "../../../Workspace/Sidebar"

// Targeted operation: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("Targeted operation")
    isSubLevel: false
    headerBack: function() { if (AppManager.currentProject) AppManager.currentProject.goToNextProjectState() }
}
