import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import com.kwarel.CommonUI
import com.kwarel.ExportPaths

// The contact details and logo printed in PDF reports.
SidebarPage {
    id: reportPage
    objectName: "reportDetailsPage"
    title: qsTr("Customize PDF report")
    subPage: true
    // The signed-in user's details, loaded once the user is known.
    readonly property var login: appManager ? appManager.loginController : null
    UserStaticDataController {
        id: staticData
        userId: reportPage.login && reportPage.login.userId ? reportPage.login.userId : ""
    }
    readonly property var details: staticData
    readonly property var contact: staticData.userContactDetails
    enabled: !!contact && staticData.userId !== ""
    readonly property var emailPattern: Misc.validEmailRegEx()
    // The field's label, the language's word separator and the length it takes.
    function placeholder(label, limit) {
        return label + (typeof spaceTr === "function" ? spaceTr() : " ") + limit
    }

    function store(key, value) { if (contact) contact[key] = value }
    Component.onDestruction: {
        store("name", nameField.text)
        store("address", addressField.text)
        if (emailField.text === "" || emailPattern.test(emailField.text.trim()))
            store("emailAddress", emailField.text.trim())
        store("phoneNumber", phoneField.text)
    }

    TextField {
        id: nameField
        objectName: "reportNameField"
        Layout.fillWidth: true
        maximumLength: 40
        placeholderText: reportPage.placeholder(ValueLabels.name(), qsTr("(max. 40 characters)"))
        text: reportPage.contact ? reportPage.contact.name : ""
        onEditingFinished: reportPage.store("name", text)
    }
    TextField {
        id: addressField
        Layout.fillWidth: true
        maximumLength: 60
        placeholderText: reportPage.placeholder(qsTr("Address"), qsTr("(max. 60 characters)"))
        text: reportPage.contact ? reportPage.contact.address : ""
        onEditingFinished: reportPage.store("address", text)
    }
    TextField {
        id: emailField
        objectName: "reportEmailField"
        Layout.fillWidth: true
        maximumLength: 60
        placeholderText: reportPage.placeholder(qsTr("Email address"), qsTr("(max. 60 characters)"))
        text: reportPage.contact ? reportPage.contact.emailAddress : ""
        readonly property bool invalid: text !== "" && !reportPage.emailPattern.test(text.trim())
        onEditingFinished: if (!invalid) reportPage.store("emailAddress", text.trim())
    }
    Label { objectName: "reportEmailError"; visible: emailField.invalid; text: qsTr("Please enter a valid email address."); color: "#d0342c" }
    TextField {
        id: phoneField
        Layout.fillWidth: true
        maximumLength: 60
        placeholderText: reportPage.placeholder(qsTr("Phone number"), qsTr("(max. 60 characters)"))
        text: reportPage.contact ? reportPage.contact.phoneNumber : ""
        onEditingFinished: reportPage.store("phoneNumber", text)
    }
    Rectangle {
        width: 150
        height: 150
        color: "#e8ebee"
        Image {
            objectName: "reportLogo"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: reportPage.details && reportPage.details.logoFilePath ? reportPage.details.logoFilePath : ""
        }
        // Without a logo, a picture in its place.
        Image {
            objectName: "reportLogoPlaceholder"
            anchors.centerIn: parent
            visible: !(reportPage.details && reportPage.details.logoFilePath)
            source: "qrc:/images/image_multiple_outline.svg"
            sourceSize.width: 64
            sourceSize.height: 64
        }
    }
    RowLayout {
        Button { text: qsTr("Add logo"); onClicked: logoDialog.open() }
        Button {
            text: qsTr("Delete logo")
            enabled: !!(reportPage.details && reportPage.details.logoFilePath)
            onClicked: reportPage.details.deleteLogoFile()
        }
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.")
    }
    FileDialog {
        id: logoDialog
        title: qsTr("Select image")
        nameFilters: paths.anyCaseNameFilters(["JPEG" + FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.JPG),
                                                             "PNG" + FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.PNG)])
        onAccepted: reportPage.details.saveLogoFile(selectedFile)
    }
    ExportPathResolver { id: paths }
    LearnMoreLink {
        url: reportPage.appManager && reportPage.appManager.product && reportPage.appManager.product.customizePDFReportLearnMoreUrl
             ? reportPage.appManager.product.customizePDFReportLearnMoreUrl.toString() : ""
    }
}
