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
    // An item kept under the scrolled content, always in sight (a page's closing buttons).
    property Item footer: null

    enabled: !(AppManager.busyStateController && AppManager.busyStateController.isBusy)

    onFooterChanged: if (footer) footer.parent = footerHolder

    ScrollView {
        id: scroll
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: footerHolder.top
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
    Item {
        id: footerHolder
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.footer && root.footer.visible ? root.footer.height : 0
    }
}
