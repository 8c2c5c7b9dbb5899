import QtQuick

// The first choice of language, region and units after a first sign-in.
Loader {
    source: "qrc:/pages/Localization.qml"
}
