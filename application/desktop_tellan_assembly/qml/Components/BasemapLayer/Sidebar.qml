import QtQuick
import com.kwarel.Common
import "../../Workspace/Sidebar"

// Layer from basemap: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("Layer from basemap")
    isSubLevel: false
    headerBack: function() { if (AppManager.currentProject) AppManager.currentProject.goToNextProjectState() }
}
