#include "kwproject/services/OverlayController.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/AttachmentModel.h"
#include "kwproject/services/project/ProjectService.h"

using application::OverlayControllerDialog;

OverlayController::OverlayController(QObject* parent) : QObject(parent)
{
    m_notificationPath = QStringLiteral("qrc:/AppWidgets/Notifications/NotificationWindow.qml");
    emit notificationPathChanged();
    connect(ProjectService::instance(), &ProjectService::currentProjectChanged, this,
            &OverlayController::onCurrentProjectChanged);
    // One handler each: an answer goes to the request of the dialog that is open, never to a
    // request abandoned earlier (its export or purchase would run on another dialog's answer).
    connect(this, &OverlayController::sendFileDialogResponse, this, [this](const QUrl& folder) {
        auto chosen = std::exchange(fileChosen, nullptr);
        auto cancelled = std::exchange(fileCancelled, nullptr);
        if (folder.isEmpty()) {
            if (cancelled)
                cancelled();
        } else if (chosen) {
            chosen(folder);
        }
    });
    connect(this, &OverlayController::termsAccepted, this, [this] {
        if (auto accepted = std::exchange(usageAccepted, nullptr))
            accepted();
    });
}

OverlayController::~OverlayController()
{
    disconnect(projectConnection);
}

QString OverlayController::dialogFile(OverlayControllerDialog value)
{
    switch (value) {
    case OverlayControllerDialog::RENAME_ATTACHMENT:
        return QStringLiteral("qrc:/MapOverlays/Annotation/Attachment/RenameAttachmentDialog.qml");
    case OverlayControllerDialog::RENAME_PROJECT:
        return QStringLiteral("qrc:/Workspace/Dialogs/RenameProjectDialog.qml");
    case OverlayControllerDialog::PROCESSING_SETTINGS:
        return QStringLiteral("qrc:/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml");
    case OverlayControllerDialog::RESTRICT_SCANNED_IMAGE_TYPE:
        return QStringLiteral("qrc:/Workspace/Dialogs/RestrictScannedImageTypeDialog.qml");
    case OverlayControllerDialog::SCAN_IMAGES_WARNINGS:
        return QStringLiteral("qrc:/Workspace/Dialogs/ScanImagesWarningsDialog.qml");
    case OverlayControllerDialog::FILE_DIALOG:
        return QStringLiteral("qrc:/Workspace/Dialogs/ExportFolderDialog.qml");
    case OverlayControllerDialog::RELEASE_NOTES:
        return QStringLiteral("qrc:/Dashboard/ReleaseNotesDialog.qml");
    case OverlayControllerDialog::DIDAR_ADAR_USER_CONSENT:
        return QStringLiteral("qrc:/Components/DidarAdar/UserConsentDialog.qml");
    case OverlayControllerDialog::DUZUZ_UVO_USER_CONSENT:
        return QStringLiteral("qrc:/Components/PlantCounting/DuzuzUvoConsentDialog.qml");
    case OverlayControllerDialog::VADUD_ORAVUROV_SETTINGS:
        return QStringLiteral("qrc:/Components/VadudOravurov/ReportSettings.qml");
    case OverlayControllerDialog::VADUD_ORAVUROV_REPORT:
        return QStringLiteral("qrc:/Components/VadudOravurov/ReportData.qml");
    case OverlayControllerDialog::VADUD_ORAVUROV_OTHER_CROP:
        return QStringLiteral("qrc:/Components/VadudOravurov/ReportOtherCrop.qml");
    case OverlayControllerDialog::EXPORT_TOPS_DISCLAIMER:
        return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/TargetedOperations/DisclaimerDialog.qml");
    case OverlayControllerDialog::PROJECTS_IO_EXPORT:
        return QStringLiteral("qrc:/Components/ProjectsIO/ProjectsExport.qml");
    case OverlayControllerDialog::PROJECTS_IO_IMPORT:
        return QStringLiteral("qrc:/Components/ProjectsIO/ProjectsImport.qml");
    case OverlayControllerDialog::PROJECTS_IO_INCOMPLETE_LIST:
        return QStringLiteral("qrc:/Workspace/Dialogs/ProjectsIOErrorsDialog.qml");
    case OverlayControllerDialog::SATELLITE_DATA_PURCHASE:
        return QStringLiteral("qrc:/com/kwarel/KwSatellite/qml/DataPurchaseDialog.qml");
    case OverlayControllerDialog::SATELLITE_TERMS:
        return QStringLiteral("qrc:/com/kwarel/KwSatellite/qml/UsageTerms.qml");
    default:
        return {};
    }
}

void OverlayController::setOverlayPath(const QString& value)
{
    if (m_overlayPath == value)
        return;
    m_overlayPath = value;
    emit overlayPathChanged();
}

void OverlayController::setDialogPath(const QString& value)
{
    if (m_dialogPath == value)
        return;
    m_dialogPath = value;
    emit dialogPathChanged();
}

void OverlayController::endPendingRequest()
{
    usageAccepted = nullptr;
    fileChosen = nullptr;
    if (auto cancelled = std::exchange(fileCancelled, nullptr))
        cancelled();
}

void OverlayController::showDialog(OverlayControllerDialog value, const QVariantMap& dialogProperties)
{
    // A request waits only while its own dialog is open.
    if ((value != OverlayControllerDialog::FILE_DIALOG && fileCancelled) ||
        (value != OverlayControllerDialog::SATELLITE_TERMS && usageAccepted))
        endPendingRequest();
    m_dialogProperties = dialogProperties;
    m_currentDialog = value;
    setDialogPath(dialogFile(value));
}

void OverlayController::showOverlayView(application::OverlayView view, const QVariantMap&)
{
    setOverlayPath(view == application::OverlayView::ATTACHMENTS_VIEWER
                       ? QStringLiteral("qrc:/MapOverlays/Annotation/Attachment/AttachmentsViewer.qml")
                       : QString());
}

void OverlayController::showFileDialog(std::function<void(const QUrl&)> chosen, std::function<void()> cancelled)
{
    endPendingRequest();
    fileChosen = std::move(chosen);
    fileCancelled = std::move(cancelled);
    showDialog(OverlayControllerDialog::FILE_DIALOG);
}

void OverlayController::showUsageTerms(std::function<void()> accepted)
{
    endPendingRequest();
    usageAccepted = std::move(accepted);
    showDialog(OverlayControllerDialog::SATELLITE_TERMS);
}

void OverlayController::closeAll()
{
    endPendingRequest();
    setOverlayPath({});
    setDialogPath({});
}

void OverlayController::onCurrentProjectChanged()
{
    disconnect(projectConnection);
    if (const auto project = ProjectService::instance()->currentProject()) {
        projectConnection =
            connect(project.get(), &Project::projectStateChanged, this, &OverlayController::onProjectStateChanged);
        return;
    }
    closeAll();
}

void OverlayController::onProjectStateChanged(application::ProjectState, application::ProjectState)
{
    closeAll();
}

// --- media ---

void MediaController::setState(application::MediaControllerState value)
{
    if (value == m_state)
        return;
    m_state = value;
    emit stateChanged();
}

void MediaController::setControlOverlayVisible(bool value)
{
    if (value == m_controlOverlayVisible)
        return;
    m_controlOverlayVisible = value;
    emit controlOverlayVisibleChanged();
}

AttachmentModel* MediaController::attachmentModel() const
{
    return m_attachmentModel.data();
}

void MediaController::hideMediaOverlay()
{
    setControlOverlayVisible(false);
    setState(application::MediaControllerState::NONE);
    m_attachmentModel = nullptr;
    emit attachmentModelChanged();
}

void MediaController::showImagesWithMediaOverlay(AttachmentModel* model)
{
    setControlOverlayVisible(true);
    setState(application::MediaControllerState::IMAGE);
    m_attachmentModel = model;
    emit attachmentModelChanged();
}
