import QtQuick
import com.kwarel.Common
import "../../Workspace/Sidebar"

// Index calculator: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("Index calculator")
    isSubLevel: false
    headerBack: function() { if (AppManager.currentProject) AppManager.currentProject.goToNextProjectState() }
}
