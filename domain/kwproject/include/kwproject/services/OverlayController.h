#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AttachmentModel;

// Which modal content the main window shows over everything: the current dialog (with its
// properties), the full-window overlay view and the notification window. Services open dialogs
// through it and hear their answers. Every workspace state change and closing the project close
// the dialog and the overlay view.
class OverlayController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString overlayPath READ overlayPath NOTIFY overlayPathChanged)
    Q_PROPERTY(QString dialogPath READ dialogPath NOTIFY dialogPathChanged)
    Q_PROPERTY(QString notificationPath READ notificationPath NOTIFY notificationPathChanged)
    Q_PROPERTY(QVariantMap dialogProperties READ dialogProperties CONSTANT)
public:
    explicit OverlayController(QObject* parent = nullptr);
    ~OverlayController() override;

    QString overlayPath() const { return m_overlayPath; }
    QString dialogPath() const { return m_dialogPath; }
    QString notificationPath() const { return m_notificationPath; }
    QVariantMap dialogProperties() const { return m_dialogProperties; }
    application::OverlayControllerDialog currentDialog() const { return m_currentDialog; }

    Q_INVOKABLE void showDialog(application::OverlayControllerDialog dialog, const QVariantMap& properties = {});
    Q_INVOKABLE void showOverlayView(application::OverlayView view, const QVariantMap& properties = {});

    // Opens the folder dialog; the answer reaches only this request: `chosen` with the folder, or
    // `cancelled` when the dialog answers without one, is closed unanswered or another request
    // replaces it. (A request left pending would run its action on a later, unrelated answer.)
    void showFileDialog(std::function<void(const QUrl&)> chosen, std::function<void()> cancelled);
    // Opens the usage terms; `accepted` runs only when this dialog is accepted (an abandoned
    // purchase or export must not go on when the terms are accepted later for another one).
    void showUsageTerms(std::function<void()> accepted);

signals:
    void overlayPathChanged();
    void dialogPathChanged();
    void notificationPathChanged();
    void sendFileDialogResponse(const QUrl& selectedFolder = {});
    void termsAccepted();

private slots:
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);

private:
    static QString dialogFile(application::OverlayControllerDialog dialog);
    void setOverlayPath(const QString& value);
    void setDialogPath(const QString& value);
    void closeAll();
    // Ends the waiting request: a file request hears its cancellation, terms are dropped.
    void endPendingRequest();
    void onCurrentProjectChanged();

    application::OverlayControllerDialog m_currentDialog = application::OverlayControllerDialog::NONE;
    QVariantMap m_dialogProperties;
    QString m_notificationPath;
    QString m_overlayPath;
    QString m_dialogPath;
    std::function<void(const QUrl&)> fileChosen;
    std::function<void()> fileCancelled;
    std::function<void()> usageAccepted;
    QMetaObject::Connection projectConnection;
};

// Drives the media overlay that shows the pictures attached to an annotation.
class MediaController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("kwproject/models/AttachmentModel.h")
    Q_PROPERTY(application::MediaControllerState state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool controlOverlayVisible READ controlOverlayVisible WRITE setControlOverlayVisible NOTIFY
                   controlOverlayVisibleChanged)
    Q_PROPERTY(AttachmentModel* attachmentModel READ attachmentModel NOTIFY attachmentModelChanged)
public:
    using QObject::QObject;

    application::MediaControllerState state() const { return m_state; }
    void setState(application::MediaControllerState value);
    bool controlOverlayVisible() const { return m_controlOverlayVisible; }
    void setControlOverlayVisible(bool value);
    AttachmentModel* attachmentModel() const;

    Q_INVOKABLE void hideMediaOverlay();
    Q_INVOKABLE void showImagesWithMediaOverlay(AttachmentModel* model);

signals:
    void stateChanged();
    void controlOverlayVisibleChanged();
    void attachmentModelChanged();

private:
    application::MediaControllerState m_state = application::MediaControllerState::NONE;
    bool m_controlOverlayVisible = false;
    // Not owned: guarded so that the viewer sees null, not freed memory, once the annotation
    // holding the model is deleted while its images are shown.
    QPointer<AttachmentModel> m_attachmentModel;
};
