import QtQuick
import com.kwarel.Common
import "../../../Workspace/Sidebar"

// Zonation settings: its tools are not part of this build yet.
EmptyPage {
    headerTitle: qsTr("Zonation settings")
}
