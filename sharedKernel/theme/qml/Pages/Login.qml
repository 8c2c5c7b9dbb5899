import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// The login page: e-mail and password for the account cloud, bound to the login controller.
Rectangle {
    id: root

    property var loginController: typeof AppManager !== "undefined" ? AppManager.loginController : null
    property var product: typeof AppManager !== "undefined" ? AppManager.product : null
    property var settingsService: typeof AppManager !== "undefined" ? AppManager.settingsService : null
    // The shell gives the expression of its QML singleton Misc; the plain one serves without a shell.
    property var emailRegEx: typeof Misc !== "undefined" ? Misc.validEmailRegEx() : /^[^@\s]+@[^@\s]+\.[^@\s]+$/
    readonly property bool emailAcceptable: emailField.acceptableInput
    readonly property bool loginEnabled: loginButton.enabled
    property alias emailText: emailField.text
    property alias passwordText: passwordField.text

    color: Theme.backgroundDarkColor

    function logIn() {
        if (loginButton.enabled)
            loginController.userEnteredCredentials(emailField.text, passwordField.text)
    }

    Connections {
        target: root.loginController
        function onClearPassword() { passwordField.text = "" }
    }

    Image {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: form.top
        anchors.bottomMargin: 40
        source: root.product && root.product.logoTextVerticalPath ? root.product.logoTextVerticalPath : ""
    }

    ColumnLayout {
        id: form
        anchors.centerIn: parent
        spacing: 16

        TextField {
            id: emailField
            objectName: "emailField"
            Layout.preferredWidth: 370
            Layout.preferredHeight: 40
            text: root.loginController ? root.loginController.userEmail : ""
            placeholderText: qsTr("Email address") //: Placeholder of the e-mail field on the login page
            color: Theme.backgroundDarkColor
            validator: RegularExpressionValidator { regularExpression: root.emailRegEx }
            focus: true
            Keys.onReturnPressed: root.logIn()
            Keys.onEnterPressed: root.logIn()
        }
        Text {
            visible: emailField.text.length > 0 && !emailField.acceptableInput
            text: qsTr("Please enter a valid email address.") //: Error under the e-mail field
            color: Theme.dataRedColor
            font: Theme.light12
        }
        TextField {
            id: passwordField
            objectName: "passwordField"
            Layout.preferredWidth: 370
            Layout.preferredHeight: 40
            echoMode: TextInput.Password
            passwordCharacter: "*"
            placeholderText: qsTr("Password") //: Placeholder of the password field
            color: Theme.backgroundDarkColor
            Keys.onReturnPressed: root.logIn()
            Keys.onEnterPressed: root.logIn()
        }
        RowLayout {
            Layout.preferredWidth: 370
            Text {
                text: qsTr("Forgot password") //: Link to the password reset page
                color: Theme.primaryColor
                font: Theme.normal12
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (root.product) Qt.openUrlExternally(root.product.resetPasswordUrl)
                }
            }
            Item { Layout.fillWidth: true }
            Text {
                text: qsTr("Sign up here") //: Link to the account sign-up page
                color: Theme.primaryColor
                font: Theme.normal12
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (root.product) Qt.openUrlExternally(root.product.signUpUrl)
                }
            }
        }
        Button {
            id: loginButton
            objectName: "loginButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 124
            Layout.preferredHeight: 39
            text: qsTr("Log in") //: Button of the login page
            enabled: emailField.acceptableInput && passwordField.text.length > 0
                     && root.loginController !== null && root.loginController.canLogin
            onClicked: root.logIn()
        }
    }

    Rectangle {
        id: bubble
        objectName: "multipleAccountsBubble"
        visible: !(root.settingsService && root.settingsService.messageDisabled("using_multiple_accounts"))
        anchors.left: form.right
        anchors.leftMargin: 24
        anchors.top: form.top
        width: 260
        height: bubbleText.implicitHeight + 24
        radius: Theme.popupRadius
        color: Theme.backgroundLightColor
        Column {
            id: bubbleText
            anchors.fill: parent
            anchors.margins: 12
            spacing: 6
            Text {
                width: parent.width
                text: qsTr("Using multiple accounts?") //: Title of the hint beside the e-mail field
                color: Theme.foregroundLighterColor
                font: Theme.bold13
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Please note projects can only be accessed by the account used to create them.")
                color: Theme.foregroundLighterColor
                font: Theme.light12
            }
        }
        Text {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 6
            text: "\u00d7"
            color: Theme.foregroundLighterColor
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (root.settingsService)
                        root.settingsService.disableMessage("using_multiple_accounts")
                    bubble.visible = false
                }
            }
        }
    }
}
