import QtQuick
import KwfWidgets 1.0

// "What do you want to do?": one choice, a new project; the corner button goes to the dashboard.
// The texts stay untranslated.
KwfDescriptiveButtonPanel {
    id: panel
    objectName: "gettingStartedPanel"

    headerText: noTr("What do you want to do?")
    onLeftButtonClicked: AppManager.projects.createEmptyProject()
    onCloseButtonClicked: AppManager.pages.currentPage = 3 // the dashboard

    Component.onCompleted: {
        leftButton.textTitle.text = noTr("New Project")
        leftButton.text.text = noTr("A project can target a wide span of things you want to do inside %1.")
                                   .arg(AppManager.product ? AppManager.product.uiApplicationName : "")
        leftButton.button.text = noTr("New Project")
        leftButton.image.source = "qrc:/images/project.svg"
        leftButton.image.width = 120
        leftButton.image.height = 120
        leftButton.image.sourceSize = Qt.size(120, 120)
        middleButton.visible = false
        rightButton.visible = false
    }
}
