#pragma once

#include "import/ProcessingPipeline.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>

namespace scanImages {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
enum class ScannedImageType : int { NONE = 0, TIF = 1, JPG = 2, MIXED = 3 };
Q_ENUM_NS(ScannedImageType)
enum class ShowFileType : int { SHOW = 0, NOT_SHOW = 1 };
Q_ENUM_NS(ShowFileType)
} // namespace scanImages

// The image files among what the user added, sorted into TIFF and JPEG images, with counts,
// storage sizes and folders. Collection runs on a pool thread; the rest on the owner's thread.
class ScanImagesSummary : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString imagesImportFolders READ imagesImportFolders NOTIFY summaryChanged)
    Q_PROPERTY(QString imagesFileStatsString READ imagesFileStatsString NOTIFY summaryChanged)
    Q_PROPERTY(QString imageAcquisitionString READ imageAcquisitionString NOTIFY summaryChanged)
public:
    explicit ScanImagesSummary(QObject* parent = nullptr);

    // Walks folders (recursively, hidden entries included, files matching `nameFilters`) and takes
    // single files whatever their name; only TIFF and JPEG files are kept.
    void addFilesOrFolder(const QList<QUrl>& filesOrFolder, const QStringList& nameFilters);
    void setScannedImageType(scanImages::ScannedImageType type);
    scanImages::ScannedImageType scannedImageType() const;
    QList<QUrl> files() const;
    int imageCount() const;
    qint64 storageSize() const;
    int imageCount(scanImages::ScannedImageType type) const;
    // Suffixes, as written, of the files of the selected kind (none for NONE).
    QSet<QString> fileSuffixes() const;
    // Whether the images of the selected kind come from more than one folder entry in all.
    bool multipleFoldersImported() const;
    // Lowers the storage size by each file's current size (never below 0) and forgets the file.
    void removeFiles(const QStringList& paths);
    // The selected files that the report does not list as processed.
    QSet<QString> unprocessedFiles(const corv::pipeline::DatasetReport& report) const;
    QString imagesImportFolders() const;
    QString imagesFileStatsString() const;
    // File type (unless NOT_SHOW), number and storage size of the images of one kind, a line each.
    Q_INVOKABLE QString imageFileStatsForScannedImageType(scanImages::ScannedImageType type,
                                                          scanImages::ShowFileType showFileType) const;
    QString imageAcquisitionString() const;
    Q_INVOKABLE bool hasMoreTifThanJpgImages() const;
    void setAcquisitionTime(qint64 startSeconds, float durationSeconds);
    // The start of the capture, in the default time-zone kind.
    QDateTime acquisitionStart() const;
    int acquisitionDuration() const;


signals:
    void summaryChanged();

private:
    static bool isTifSuffix(const QString& suffix);
    static bool isJpgSuffix(const QString& suffix);
    void scanFile(const QString& path);
    void walkFolder(const QString& folder, const QStringList& nameFilters);
    QStringList selectedFolders() const;

    // The addition fills the sets on a pool thread while the import screen's bindings may read
    // them on the GUI thread; unguarded, a read during an insert touches a rehashing set.
    mutable QMutex m_mutex;
    scanImages::ScannedImageType m_scannedImageType = scanImages::ScannedImageType::NONE;
    QSet<QUrl> m_tifImages;
    QSet<QUrl> m_jpgImages;
    QStringList m_tifFolders;
    QStringList m_jpgFolders;
    qint64 m_tifStorageBytes = 0;
    qint64 m_jpgStorageBytes = 0;
    QSet<QString> m_tifSuffixes;
    QSet<QString> m_jpgSuffixes;
    qint64 m_acquisitionStart = 0;
    float m_acquisitionDuration = 0.0f;
};
