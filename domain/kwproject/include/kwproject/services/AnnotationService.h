#pragma once

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

// The attachments an annotation file lists.
struct AnnotationAttachmentList {
    QList<QPair<QString, QString>> attachments; // display name, stored path
    bool missingImage = false;
    qint64 totalSize = 0;
};

// Questions about annotation files and their attachments for file listings, size estimates and
// availability checks. Reads the files on every call and never changes them.
class AnnotationService {
public:
    enum ListFlag { ListMissing = 1, CountOnce = 8 };

    static AnnotationService* instance();

    // A named annotation file of the projects data folder that is missing or misses a picture.
    bool hasUnavailableDataItems(const QString& fileName) const;
    bool hasMissingImageAttachments(const QString& filePath) const;
    // More than one stored layer refers to the file.
    bool isAnnotationFileShared(const QString& fileName) const;
    // With CountOnce each file's size counts once across calls sharing `seen`.
    AnnotationAttachmentList listAttachments(const QString& filePath, QSet<QString>* seen, int flags) const;

private:
    AnnotationService() = default;
};
