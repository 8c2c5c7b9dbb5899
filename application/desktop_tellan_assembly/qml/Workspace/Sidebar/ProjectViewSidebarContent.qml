import QtQuick
import QtQuick.Controls

// The root of every sidebar page: what the sidebar frame reads (header title and buttons, whether
// the sidebar shows at all) and a vertical scroll view around the page's content.
Item {
    id: root

    property string headerTitle: ""
    property int headerTitleHeight: 44
    property int headerTitleWidth: 0
    property int headerBackWidth: 0
    property var infoClicked: null
    property var headerBack: null
    property bool collapseButtonVisible: true
    property bool sidebarPayloadVisible: true
    property var sidebarController: null
    property bool isSubLevel: false
    property int scrollbarEnabled: ScrollBar.AlwaysOff

    default property alias content: holder.data

    enabled: !(AppManager.busyStateController && AppManager.busyStateController.isBusy)

    ScrollView {
        id: scroll
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth
        contentHeight: holder.childrenRect.height
        ScrollBar.horizontal.policy: root.scrollbarEnabled

        Item {
            id: holder
            width: scroll.availableWidth
            height: childrenRect.height
        }
    }
}
