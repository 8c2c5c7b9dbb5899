import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import com.kwarel.CommonUI

// The contact details and logo printed in PDF reports.
SidebarPage {
    id: reportPage
    objectName: "reportDetailsPage"
    title: qsTr("Customize PDF report")
    subPage: true
    readonly property var details: appManager ? appManager.userStaticDataController : null
    readonly property var contact: details ? details.userContactDetails : null
    enabled: contact !== null && contact !== undefined
    readonly property var emailPattern: /^[^\s@]+@[^\s@]+\.[^\s@]+$/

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
        Layout.fillWidth: true
        maximumLength: 40
        placeholderText: qsTr("Name") + " " + qsTr("(max. 40 characters)")
        text: reportPage.contact ? reportPage.contact.name : ""
        onEditingFinished: reportPage.store("name", text)
    }
    TextField {
        id: addressField
        Layout.fillWidth: true
        maximumLength: 60
        placeholderText: qsTr("Address") + " " + qsTr("(max. 60 characters)")
        text: reportPage.contact ? reportPage.contact.address : ""
        onEditingFinished: reportPage.store("address", text)
    }
    TextField {
        id: emailField
        Layout.fillWidth: true
        maximumLength: 60
        placeholderText: qsTr("Email address") + " " + qsTr("(max. 60 characters)")
        text: reportPage.contact ? reportPage.contact.emailAddress : ""
        readonly property bool invalid: text !== "" && !reportPage.emailPattern.test(text.trim())
        onEditingFinished: if (!invalid) reportPage.store("emailAddress", text.trim())
    }
    Label { visible: emailField.invalid; text: qsTr("Please enter a valid email address."); color: "#d0342c" }
    TextField {
        id: phoneField
        Layout.fillWidth: true
        maximumLength: 60
        placeholderText: qsTr("Phone number") + " " + qsTr("(max. 60 characters)")
        text: reportPage.contact ? reportPage.contact.phoneNumber : ""
        onEditingFinished: reportPage.store("phoneNumber", text)
    }
    Rectangle {
        width: 150
        height: 150
        color: "#e8ebee"
        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: reportPage.details && reportPage.details.logoFilePath ? reportPage.details.logoFilePath : ""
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
        nameFilters: FileExtensionHelper.anyCaseNameFilters(["JPEG" + FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.JPG),
                                                             "PNG" + FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.Extension.PNG)])
        onAccepted: reportPage.details.saveLogoFile(selectedFile)
    }
    LearnMoreLink {
        url: reportPage.appManager && reportPage.appManager.product && reportPage.appManager.product.customizePDFReportLearnMoreUrl
             ? reportPage.appManager.product.customizePDFReportLearnMoreUrl.toString() : ""
    }
}
