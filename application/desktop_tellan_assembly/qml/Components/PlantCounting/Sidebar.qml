import QtQuick
import com.kwarel.Common
import "../../Workspace/Sidebar"

// Plant counting: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("Plant counting")
    isSubLevel: false
    headerBack: function() { if (AppManager.currentProject) AppManager.currentProject.goToNextProjectState() }
}
