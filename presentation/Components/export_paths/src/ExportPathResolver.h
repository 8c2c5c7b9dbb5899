#pragma once

#include "core/FileExtensionHelper.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace exportUI::utils {

// What the export save and folder dialogs make of a path the user typed or picked, and the
// overwrite question before an existing file is chosen. Typed paths may be absolute, start with
// "~" (the home folder) or be relative to the dialog's current folder.
class ExportPathResolver : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ExportPathResolver(QObject* parent = nullptr) : QObject(parent) {}

    // The existing folder that `typed` names (`current` itself for an empty text); an empty URL
    // when there is no such folder.
    Q_INVOKABLE QUrl existingFolder(const QUrl& current, const QString& typed) const;
    // The file that a typed name means in `folder`, with the default suffix of `kind` added when
    // the name has none of its suffixes; an empty URL for an empty name, a name that ends with a
    // separator or names a folder, or a name whose folder does not exist.
    Q_INVOKABLE QUrl typedFile(const QUrl& folder, const QString& typed, FileExtensionHelper::Extension kind) const;
    // Why `typed` names no existing folder, or why it cannot be saved under (`file` true) in
    // `folder`; empty when it can be used or nothing is typed.
    Q_INVOKABLE QString problem(const QUrl& folder, const QString& typed, FileExtensionHelper::Extension kind,
                                bool file) const;
    // The folder above `folder` (the same for a root).
    Q_INVOKABLE QUrl parentFolder(const QUrl& folder) const;
    // The user's home folder.
    Q_INVOKABLE QUrl homeFolder() const;
    // Where the dialogs start: the folder an export dialog last chose while it still exists, else
    // the home folder.
    Q_INVOKABLE QUrl lastFolder() const;
    // The folder a dialog asked to start in `wanted` (a file URL or a plain path) opens: that
    // folder while it exists, else `lastFolder`; never the program's working folder.
    Q_INVOKABLE QUrl startFolder(const QUrl& wanted) const;
    // Keeps `folder` as the one the next export dialog starts in.
    Q_INVOKABLE void rememberFolder(const QUrl& folder) const;
    // Where a dialog that opens files of a kind ("photos", "geotiff", "shapes", "archives")
    // starts: the folder it was last used in for that kind while it still exists, else the home
    // folder. Kept in the settings, apart from the export folder.
    Q_INVOKABLE QUrl openedFolder(const QString& kind) const;
    Q_INVOKABLE void rememberOpenedFolder(const QString& kind, const QUrl& folder) const;
    // Makes the folder `name` in `folder` (an existing one is simply gone into) and answers it;
    // an empty URL, with `folderProblem` set, when the name is unusable or the folder cannot be made.
    Q_INVOKABLE QUrl createFolder(const QUrl& folder, const QString& name);
    // How many files in `folder` match one of the name patterns ("*.jpg"), in any letter case.
    Q_INVOKABLE int matchingFiles(const QUrl& folder, const QStringList& patterns) const;
    // The file dialogs' filters with the upper-case form of each pattern of their "(...)" added
    // after the given ones; patterns already there are not repeated. Qt's file dialog on this
    // platform matches patterns case-sensitively, so with "*.jpg" alone a camera's "IMG_0001.JPG"
    // could not be picked at all.
    Q_INVOKABLE static QStringList anyCaseNameFilters(const QStringList& filters);
    // The local path of a file URL, for display.
    Q_INVOKABLE QString localPath(const QUrl& url) const { return url.toLocalFile(); }
    // Emits `confirmed` with the file at once when nothing exists there; otherwise asks the
    // overwrite question and emits it on YES only.
    Q_INVOKABLE void confirmOverwrite(const QUrl& file);

    Q_PROPERTY(QString folderProblem READ folderProblem NOTIFY folderProblemChanged)
    QString folderProblem() const { return m_folderProblem; }

signals:
    void confirmed(const QUrl& file);
    void folderProblemChanged();

private:
    void setFolderProblem(const QString& problem);
    QString m_folderProblem;
};

} // namespace exportUI::utils
