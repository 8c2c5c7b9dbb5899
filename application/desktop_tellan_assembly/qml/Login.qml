import QtQuick

// The sign-in page of the account service, with the settings service that keeps its
// "do not show again" choices.
Loader {
    Component.onCompleted: setSource("qrc:/pages/Login.qml", { "settingsService": AppManager.settings })
}
