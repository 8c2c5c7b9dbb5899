import QtQuick

// The sign-in page of the account service.
Loader {
    source: "qrc:/pages/Login.qml"
}
