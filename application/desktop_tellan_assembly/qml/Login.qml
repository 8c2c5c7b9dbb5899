import QtQuick
import com.kwarel.CommonUI

// The sign-in page of the account service, with the settings service that keeps its
// "do not show again" choices and the e-mail expression its address field accepts.
Loader {
    Component.onCompleted: setSource("qrc:/pages/Login.qml", {
                                         "settingsService": AppManager.settings,
                                         "emailRegEx": Misc.validEmailRegEx()
                                     })
}
