/*
 * Collects TIF and JPG files from chosen paths into one set per kind, along with running byte
 * totals, folder lists and suffixes. Scanning also derives an image type (none, TIF, JPG or
 * mixed), and most getters use that type to decide which kind's data to report, so changing it
 * changes their answers without touching the collected files. A mutex guards the shared state.
 * Methods that change the state from outside emit summaryChanged after releasing the lock, so
 * directly connected slots do not run while it is held.
 */
#include "import/ScanImagesSummary.h"
#include "common/Product.h"
#include "core/DateTimeHelpers.h"
#include "core/DisplayTexts.h"
#include "import/DatasetChecks.h"
#include "localization/TrHelpers.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMutexLocker>

#include <algorithm>

using scanImages::ScannedImageType;

namespace {
const char* kLog = "Scan File: ";
}

ScanImagesSummary::ScanImagesSummary(QObject* parent) : QObject(parent) {}

// Compares in lower case, so "TIF" and "Tiff" match as well.
bool ScanImagesSummary::isTifSuffix(const QString& suffix)
{
    const QString lower = suffix.toLower();
    return lower == QLatin1String("tif") || lower == QLatin1String("tiff");
}

bool ScanImagesSummary::isJpgSuffix(const QString& suffix)
{
    const QString lower = suffix.toLower();
    return lower == QLatin1String("jpg") || lower == QLatin1String("jpeg");
}

// Files named directly are not tested against nameFilters, which apply only to files found inside
// folders; scanFile still checks their suffix. The signal comes once after the whole batch, even
// if nothing was added, so listeners do not refresh for each file.
void ScanImagesSummary::addFilesOrFolder(const QList<QUrl>& filesOrFolder, const QStringList& nameFilters)
{
    for (const QUrl& url : filesOrFolder) {
        // toLocalFile gives an empty string for a URL that is not a local file, so such URLs are
        // skipped below together with missing paths.
        const QString path = url.toLocalFile();
        const QFileInfo info(path);
        if (path.isEmpty() || !info.exists()) {
            CORV_LOG(corv::log::Warning) << kLog << QStringLiteral("Ignoring non-existing file path '%1'").arg(path).toStdString();
            continue;
        }
        if (info.isDir())
            walkFolder(info.absoluteFilePath(), nameFilters);
        else
            scanFile(info.absoluteFilePath());
    }
    emit summaryChanged();
}

void ScanImagesSummary::walkFolder(const QString& folder, const QStringList& nameFilters)
{
    // Files are scanned first, then each subfolder is walked recursively. The name filters are
    // passed only to the file listing: applied to folders, a filter such as "*.tif" would hide a
    // subfolder called "day1" and every image in it.
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(nameFilters, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort))
        scanFile(file.absoluteFilePath());
    // Linked folders are not followed: a link to a parent folder would make the walk endless.
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                  QDir::NoSort))
        walkFolder(sub.absoluteFilePath(), nameFilters);
}

// Takes the lock for one file at a time, so other threads can read the summary between files
// during a long walk. It emits nothing itself; addFilesOrFolder does that at the end.
void ScanImagesSummary::scanFile(const QString& path)
{
    const QFileInfo info(path);
    // The absolute path is the key in the image sets. removeFiles builds its key the same way, and
    // the two must stay alike or removals would find nothing.
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    const QString suffix = info.suffix();
    QMutexLocker lock(&m_mutex);
    // For the Dornal product TIF files are not accepted, so they fall through to the discard
    // branch below.
    const bool tif = isTifSuffix(suffix) && !Product::isDornal();
    const bool jpg = isJpgSuffix(suffix);
    // The duplicate test must come before the totals are raised. Choosing a folder and then a file
    // inside it would otherwise count that file's bytes twice, while the set still held it once.
    if (m_tifImages.contains(url) || m_jpgImages.contains(url) || (!tif && !jpg)) {
        CORV_LOG(corv::log::Debug) << kLog << QStringLiteral("Discarding file '%1'").arg(path).toStdString();
        return;
    }
    const QString folder = info.absolutePath();
    if (tif) {
        CORV_LOG(corv::log::Debug) << kLog << QStringLiteral("Adding TIF image '%1'").arg(path).toStdString();
        m_tifStorageBytes += info.size();
        m_tifImages.insert(url);
        if (!m_tifFolders.contains(folder))
            m_tifFolders.append(folder);
        // The suffix is stored as spelled on disk, so "tif" and "TIF" become two entries.
        m_tifSuffixes.insert(suffix);
    } else {
        CORV_LOG(corv::log::Debug) << kLog << QStringLiteral("Adding JPG image '%1'").arg(path).toStdString();
        m_jpgStorageBytes += info.size();
        m_jpgImages.insert(url);
        if (!m_jpgFolders.contains(folder))
            m_jpgFolders.append(folder);
        m_jpgSuffixes.insert(suffix);
    }
    const ScannedImageType kind = tif ? ScannedImageType::TIF : ScannedImageType::JPG;
    // The first file sets the type and a file of the other kind turns it into MIXED, which then
    // stays because it differs from both kinds. TIF, JPG, TIF gives TIF, MIXED, MIXED. A type set
    // through setScannedImageType is the starting point for later scans too.
    if (m_scannedImageType == ScannedImageType::NONE)
        m_scannedImageType = kind;
    else if (m_scannedImageType != kind)
        m_scannedImageType = ScannedImageType::MIXED;
}

// Narrows or widens what the getters report without dropping images: after a mixed scan, setting
// TIF makes files() leave out the JPG images, and setting MIXED brings them back.
void ScanImagesSummary::setScannedImageType(ScannedImageType type)
{
    {
        QMutexLocker lock(&m_mutex);
        m_scannedImageType = type;
    }
    emit summaryChanged();
}

ScannedImageType ScanImagesSummary::scannedImageType() const
{
    QMutexLocker lock(&m_mutex);
    return m_scannedImageType;
}

// The lists are built from hash sets, so callers must not rely on the order. With type NONE the
// result is empty.
QList<QUrl> ScanImagesSummary::files() const
{
    QMutexLocker lock(&m_mutex);
    QList<QUrl> list;
    if (m_scannedImageType == ScannedImageType::TIF || m_scannedImageType == ScannedImageType::MIXED)
        list += QList<QUrl>(m_tifImages.begin(), m_tifImages.end());
    if (m_scannedImageType == ScannedImageType::JPG || m_scannedImageType == ScannedImageType::MIXED)
        list += QList<QUrl>(m_jpgImages.begin(), m_jpgImages.end());
    return list;
}

// Counts for the type passed in, regardless of the current one.
int ScanImagesSummary::imageCount(ScannedImageType type) const
{
    QMutexLocker lock(&m_mutex);
    switch (type) {
    case ScannedImageType::TIF:
        return int(m_tifImages.size());
    case ScannedImageType::JPG:
        return int(m_jpgImages.size());
    case ScannedImageType::MIXED:
        return int(m_tifImages.size() + m_jpgImages.size());
    default:
        return 0;
    }
}

int ScanImagesSummary::imageCount() const { return imageCount(scannedImageType()); }

qint64 ScanImagesSummary::storageSize() const
{
    QMutexLocker lock(&m_mutex);
    switch (m_scannedImageType) {
    case ScannedImageType::TIF:
        return m_tifStorageBytes;
    case ScannedImageType::JPG:
        return m_jpgStorageBytes;
    case ScannedImageType::MIXED:
        return m_tifStorageBytes + m_jpgStorageBytes;
    default:
        return 0;
    }
}

void ScanImagesSummary::removeFiles(const QStringList& paths)
{
    {
        QMutexLocker lock(&m_mutex);
        for (const QString& path : paths) {
            const QFileInfo info(path);
            const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
            // The size is read now, not remembered from the scan. If the only TIF was added at 100
            // bytes and has since grown to 150, the subtraction gives -50, and the clamp below
            // keeps the total at 0.
            const qint64 size = info.size();
            // Only a file still in the set lowers the size: a path listed twice, or one that was
            // never added, would otherwise take its bytes off again and the import screen would
            // show less storage than the images left take.
            if (m_tifImages.remove(url))
                m_tifStorageBytes = std::max<qint64>(0, m_tifStorageBytes - size);
            if (m_jpgImages.remove(url))
                m_jpgStorageBytes = std::max<qint64>(0, m_jpgStorageBytes - size);
        }
    }
    emit summaryChanged();
}

QSet<QString> ScanImagesSummary::fileSuffixes() const
{
    QMutexLocker lock(&m_mutex);
    switch (m_scannedImageType) {
    case ScannedImageType::TIF:
        return m_tifSuffixes;
    case ScannedImageType::JPG:
        return m_jpgSuffixes;
    case ScannedImageType::MIXED:
        return m_tifSuffixes + m_jpgSuffixes;
    default:
        return {};
    }
}

bool ScanImagesSummary::multipleFoldersImported() const
{
    QMutexLocker lock(&m_mutex);
    qsizetype folders = 0;
    if (m_scannedImageType == ScannedImageType::TIF || m_scannedImageType == ScannedImageType::MIXED)
        folders += m_tifFolders.size();
    if (m_scannedImageType == ScannedImageType::JPG || m_scannedImageType == ScannedImageType::MIXED)
        folders += m_jpgFolders.size();
    return folders > 1;
}

// Covers only files of the current type. Paths are compared as exact strings, so the report must
// spell them as toLocalFile does. No lock is taken here because files() returns its own list.
QSet<QString> ScanImagesSummary::unprocessedFiles(const corv::pipeline::DatasetReport& report) const
{
    // The report's processed files are the image paths of all its capture events.
    const QStringList paths = import::checks::processedFiles(report);
    const QSet<QString> processed(paths.begin(), paths.end());
    QSet<QString> unprocessed;
    for (const QUrl& url : files()) {
        const QString path = url.toLocalFile();
        if (!processed.contains(path))
            unprocessed.insert(path);
    }
    return unprocessed;
}

QStringList ScanImagesSummary::selectedFolders() const
{
    QMutexLocker lock(&m_mutex);
    switch (m_scannedImageType) {
    case ScannedImageType::TIF:
        return m_tifFolders;
    case ScannedImageType::JPG:
        return m_jpgFolders;
    // Merges both lists without repeats, TIF folders first: A, B and B, C give A, B, C.
    case ScannedImageType::MIXED: {
        QStringList all = m_tifFolders;
        for (const QString& folder : m_jpgFolders)
            if (!all.contains(folder))
                all.append(folder);
        return all;
    }
    default:
        return {};
    }
}

QString ScanImagesSummary::imagesImportFolders() const
{
    const QStringList folders = selectedFolders();
    // A single folder is returned plain, and no folder gives an empty string, since value(0)
    // tolerates an empty list.
    if (folders.size() < 2)
        return folders.value(0);
    QStringList lines;
    for (int i = 0; i < folders.size(); ++i)
        lines.append(QStringLiteral("%1. %2").arg(i + 1).arg(folders[i]));
    return lines.join('\n');
}

QString ScanImagesSummary::imagesFileStatsString() const
{
    return imageFileStatsForScannedImageType(scannedImageType(), scanImages::ShowFileType::SHOW);
}

QString ScanImagesSummary::imageFileStatsForScannedImageType(ScannedImageType type,
                                                             scanImages::ShowFileType showFileType) const
{
    // NONE must leave here, because the two tests below would otherwise treat it like MIXED and
    // add both kinds.
    if (type == ScannedImageType::NONE)
        return {};
    int count = 0;
    qint64 bytes = 0;
    {
        QMutexLocker lock(&m_mutex);
        // Each test excludes only the other kind, so MIXED passes both. With 3 TIF and 2 JPG
        // images, TIF counts 3, JPG 2 and MIXED 5.
        if (type != ScannedImageType::JPG) {
            count += int(m_tifImages.size());
            bytes += m_tifStorageBytes;
        }
        if (type != ScannedImageType::TIF) {
            count += int(m_jpgImages.size());
            bytes += m_jpgStorageBytes;
        }
    }
    const QString kind = type == ScannedImageType::TIF   ? QStringLiteral("TIF")
                         : type == ScannedImageType::JPG ? QStringLiteral("JPG")
                                                         : QStringLiteral("TIF") + helpers::listSeparator() + QStringLiteral("JPG");
    // The context string is part of the translation lookup, so changing it would lose existing
    // translations.
    const auto tr = [](const char* text) { return QCoreApplication::translate("ScanImagesSummary", text); };
    QStringList lines;
    if (showFileType == scanImages::ShowFileType::SHOW)
        lines << tr("File type") + QStringLiteral(": ") + kind;
    lines << tr("Number of images") + QStringLiteral(": ") + QString::number(count);
    lines << tr("Storage size") + QStringLiteral(": ")
                 + helpers::formatDataSize(bytes, 2);
    return lines.join(QLatin1Char('\n'));
}

QString ScanImagesSummary::imageAcquisitionString() const
{
    QMutexLocker lock(&m_mutex);
    return helpers::datetime::acquisitionTimeText(m_acquisitionStart, m_acquisitionDuration);
}

// A tie returns true, including when there are no images at all.
bool ScanImagesSummary::hasMoreTifThanJpgImages() const
{
    QMutexLocker lock(&m_mutex);
    return m_tifImages.size() >= m_jpgImages.size();
}

void ScanImagesSummary::setAcquisitionTime(qint64 startSeconds, float durationSeconds)
{
    {
        // Both values change under one lock, so a reader cannot pair a new start with an old
        // duration.
        QMutexLocker lock(&m_mutex);
        m_acquisitionStart = startSeconds;
        m_acquisitionDuration = durationSeconds;
    }
    emit summaryChanged();
}

QDateTime ScanImagesSummary::acquisitionStart() const
{
    QMutexLocker lock(&m_mutex);
    return helpers::datetime::acquisitionStartTime(m_acquisitionStart, m_acquisitionDuration, 0);
}

int ScanImagesSummary::acquisitionDuration() const
{
    QMutexLocker lock(&m_mutex);
    // The conversion drops the fraction: 12.9 seconds becomes 12.
    return int(m_acquisitionDuration);
}
