import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// "What do you want to do?" with the new-project card.
Rectangle {
    color: Theme.backgroundDarkColor

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 20
        Label {
            text: noTr("What do you want to do?")
            font: Theme.normal20
            color: Theme.foregroundColor
        }
        Label {
            text: noTr("A project can target a wide span of things you want to do inside %1.").arg(AppManager.product.uiApplicationName)
            color: Theme.foregroundDarkColor
        }
        RowLayout {
            Button {
                text: noTr("New Project")
                onClicked: AppManager.projects.createEmptyProject()
            }
            Button {
                text: noTr("Close")
                onClicked: AppManager.pages.currentPage = 3
            }
        }
    }
}
