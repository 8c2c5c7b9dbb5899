#pragma once

#include "qtgenerics/AbstractListModel.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

// One file attached to an annotation. The stored path is a name inside the projects data folder
// or a "qrc:" path.
struct Attachment {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString filePath MEMBER filePath)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(int type MEMBER type)
public:
    enum Type { UNSUPPORTED = 0, IMAGE = 1 };
    Q_ENUM(Type)

    QUuid id;
    QString filePath;
    QString displayName;
    int type = UNSUPPORTED;
};

// The record made for each attached file: a new random id, the file's path, the name shown and
// whether the file is an image; an attachment model's row is made from it.
struct AttachmentEntry {
    AttachmentEntry(const QString& path, const QString& name);

    // Judged by the lower-case suffix alone (the attachment image extensions); the file need not exist.
    static bool isImageFile(const QString& path);

    QUuid id;
    QString path;
    QString name;
    bool image = false;
};

// The attachments of one annotation, in insertion order.
class AttachmentModel : public AbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        DisplayNameRole,
        AttachmentFileUrlRole,
        AttachmentTypeRole,
        AttachmentFileExistsRole,
    };
    explicit AttachmentModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE bool canShowAttachment(int attachmentIndex) const;
    Q_INVOKABLE QString filePath(int attachmentIndex) const;
    Q_INVOKABLE QString displayName(int attachmentIndex) const;

    // An empty name becomes "Attachment <position>"; the new row is selected.
    bool addAttachment(const QString& storedPath, const QString& displayName);
    void removeAttachment(const QUuid& id);
    void renameAttachment(const QUuid& id, const QString& name);
    QString filePathById(const QUuid& id) const;
    QSet<QString> allFilePaths() const;
    // The layer helpers' name for it: the stored file name of every attachment.
    QSet<QString> storedFilePaths() const { return allFilePaths(); }
    void clear();
    const QList<Attachment>& attachments() const { return m_attachments; }

private:
    static bool fileExists(const QString& storedPath);
    int rowOf(const QUuid& id) const;
    QList<Attachment> m_attachments;
};

// What the annotation side panel uses while an annotation is edited: adds pictures (copied into
// the projects data folder), renames and removes attachments, and remembers the files it added
// and the ones the user removed, so that the edit can be undone or finished.
class AttachmentController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString lastImportPath READ lastImportPath WRITE setLastImportPath NOTIFY lastImportPathChanged)
    Q_PROPERTY(AttachmentModel* attachmentModel READ attachmentModel CONSTANT)
public:
    explicit AttachmentController(AttachmentModel* model, QObject* parent = nullptr);

    AttachmentModel* attachmentModel() const { return m_attachmentModel; }
    // The folder of the last attached picture as a local-file URL text (Pictures by default).
    QString lastImportPath() const;
    void setLastImportPath(const QString& path);

    Q_INVOKABLE bool addAttachment(const QUrl& filePath);
    Q_INVOKABLE void rename(const QUuid& attachmentId, const QString& newName);
    Q_INVOKABLE void confirmRemove(const QUuid& attachmentId);
    Q_INVOKABLE void notifyMissingData();
    Q_INVOKABLE void notifyUnsupportedAttachmentType(const QString& filePath);

    // Deletes the files this edit copied into the data folder (the edit was cancelled).
    void discardAddedFiles();
    const QSet<QString>& attachmentsForDeletion() const { return m_attachmentsForDeletion; }

signals:
    void lastImportPathChanged();

private:
    AttachmentModel* m_attachmentModel;
    QSet<QString> m_attachmentsForDeletion;
    QSet<QString> m_addedFiles;
};
