import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// The annotations whose areas pre-fill the grid with one rate.
StateSidebarBase {
    id: page
    objectName: "annotationsSelection"

    description: qsTr("Choose the annotations that will pre-fill your grid with a single prescription rate")

    Label {
        text: qsTr("Origin for annotations")
        font: Theme.bold12
    }
    ComboBox {
        id: origin
        objectName: "annotationsOriginCombo"
        Layout.fillWidth: true
        model: page.wizard ? page.wizard.controller.sourceLayersModel : null
        textRole: "displayName"
        onActivated: function(index) { page.wizard.controller.setSourceLayerForAnnotations(index) }
        Component.onCompleted: if (page.wizard) page.wizard.controller.setSourceLayerForAnnotations(Math.max(0, currentIndex))
    }
    CheckList {
        objectName: "annotationsList"
        Layout.fillWidth: true
        title: qsTr("Select annotations")
        listModel: page.wizard ? page.wizard.controller.annotationsModel : null
        emptyText: qsTr("No annotations on this layer")
    }
}
