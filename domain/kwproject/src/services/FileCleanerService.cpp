#include "kwproject/services/FileCleanerService.h"

#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/helpers/GeometryAttributes.h"
#include "utils/Log.h"

#include "geometryio/ShapeFileWrapper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace core::services {

namespace {
constexpr qint64 kRetentionDays = 120;
constexpr int kRetryDelayMs = 1000;
constexpr int kStorageMode = 1;

quint64 nowSeconds()
{
    return static_cast<quint64>(QDateTime::currentSecsSinceEpoch());
}

// The path of a name inside the data folder, or empty (logged) when the name leaves it.
QString dataFilePath(const QString& name)
{
    const QString root = ApplicationPaths::projectsDataPath();
    // The names come from callers and from the list file on disk: one that leaves the folder is refused.
    if (name.isEmpty())
        return root;
    if (!fileService::isSafeRelativePath(root, name)) {
        CORV_LOG(corv::log::Warning) << "FileCleanerService: refusing to remove '" << name.toStdString()
                                     << "': not inside the projects data folder";
        return {};
    }
    return root + name;
}

bool isRegularFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isSymLink();
}
} // namespace

FileCleanerService& FileCleanerService::instance()
{
    static FileCleanerService service;
    return service;
}

FileCleanerService::FileCleanerService()
{
    timer.setInterval(kRetryDelayMs);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &FileCleanerService::retryPendingRemovals);
    connect(this, &FileCleanerService::numberOfItemsChanged, &timer, qOverload<>(&QTimer::start));
}

FileCleanerService::~FileCleanerService()
{
    writePendingList();
}

QString FileCleanerService::pendingListPath()
{
    return helpers::withTrailingSlash(ApplicationPaths::tempStoragePath()) + QStringLiteral(".toRemove");
}

QString FileCleanerService::databasesRoot()
{
    const QString root = ApplicationPaths::applicationDataRoot();
    return root.isEmpty() ? QString() : helpers::withTrailingSlash(root) + QStringLiteral("DBS/");
}

bool FileCleanerService::removeFile(const QString& fileName)
{
    const QString path = dataFilePath(fileName);
    if (path.isEmpty())
        return false;
    if (!isRegularFile(path) || QFile::remove(path))
        return true;
    CORV_LOG(corv::log::Debug) << "FileCleanerService: Unable to remove " << path.toStdString()
                               << ", file will be removed later";
    pending[fileName] = nowSeconds();
    emit numberOfItemsChanged();
    return false;
}

void FileCleanerService::removeFileWithRelatedFiles(const QString& fileName)
{
    if (dataFilePath(fileName).isEmpty())
        return;
    removeFile(fileName);
    for (const QString& side : fileService::relatedFiles(fileName))
        removeFile(side);
}

void FileCleanerService::loadAndRetry()
{
    readPendingList();
    retryPendingRemovals();
}

void FileCleanerService::retryPendingRemovals()
{
    bool removedSome = false;
    for (auto it = pending.begin(); it != pending.end();) {
        const QString path = dataFilePath(it.key());
        if (path.isEmpty() || !isRegularFile(path) || QFile::remove(path)) {
            it = pending.erase(it);
            removedSome = true;
        } else {
            ++it;
        }
    }
    if (removedSome && !pending.isEmpty()) {
        writePendingList();
        emit numberOfItemsChanged();
    }
}

void FileCleanerService::readPendingList()
{
    QFile file(pendingListPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CORV_LOG(corv::log::Error) << "FileCleanerService: Failed to open file list for reading";
        return;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QStringList parts = stream.readLine().split(QLatin1Char('|'));
        if (parts.size() < 2)
            continue;
        bool ok = false;
        const quint64 seconds = parts.at(1).trimmed().toULongLong(&ok);
        if (!ok || seconds == 0)
            continue;
        // Whole days of 24 hours: counting the midnights passed would drop a line a day early.
        const qint64 age = now.toSecsSinceEpoch() - static_cast<qint64>(seconds);
        if (age < 0 || age / (24 * 3600) < kRetentionDays)
            pending[parts.at(0)] = seconds;
    }
}

void FileCleanerService::writePendingList() const
{
    const QString path = pendingListPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    for (auto it = pending.cbegin(); it != pending.cend(); ++it)
        bytes += (it.key() + QLatin1Char('|') + QString::number(it.value()) + QLatin1Char('\n')).toUtf8();
    // Written whole or not at all: a list cut off mid-write would forget files still to remove.
    if (!fileService::writeFileAtomically(path, bytes))
        CORV_LOG(corv::log::Error) << "FileCleanerService: Failed to open deleted files list";
}

void FileCleanerService::deleteOrphanedFiles()
{
    deleteOrphans({});
}

QStringList FileCleanerService::deleteOrphanedFilesModifiedSince(const QDateTime& modifiedSince)
{
    return deleteOrphans(modifiedSince);
}

QStringList FileCleanerService::deleteOrphans(const QDateTime& modifiedSince)
{
    storage = std::make_shared<json_storage::JsonStorage>(kStorageMode);
    const QDir dataFolder(ApplicationPaths::projectsDataPath());
    // Without any database no raster can be told apart from an orphan: keep every one. Counting
    // them all as orphans deleted every map of the data folder when the "DBS" folder was missing.
    const QString root = databasesRoot();
    if (root.isEmpty() || QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) {
        CORV_LOG(corv::log::Warning) << "FileCleanerService: no local database found in "
                                     << (root.isEmpty() ? std::string("(no data root)") : root.toStdString())
                                     << "; no file deleted";
        return {};
    }
    QStringList removed;
    for (const QFileInfo& file :
         dataFolder.entryInfoList({QStringLiteral("*.tif")}, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Unsorted)) {
        if (modifiedSince.isValid() && file.lastModified() < modifiedSince)
            continue;
        if (isOrphan(file.fileName())) {
            removeOrphan(file.fileName());
            removed << file.fileName();
        }
    }
    return removed;
}

bool FileCleanerService::isOrphan(const QString& name) const
{
    const QString root = databasesRoot();
    // Without a data root there is no "DBS" folder, hence no database (not the working folder's),
    // and nothing tells a raster apart from an orphan: it is kept.
    const QStringList databases =
        root.isEmpty() ? QStringList() : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (databases.isEmpty())
        return false;
    for (const QString& database : databases) {
        if (!storage->open(root + database + QStringLiteral("/DB/")))
            return false;
        bool referenced = false;
        for (const auto& project : storage->projects()) {
            for (const QUuid& layerId : project->layers()) {
                const auto layer = storage->layer(layerId);
                if (!layer)
                    continue;
                if (layer->fileName() == name) {
                    referenced = true;
                    break;
                }
                const QString items = layer->annotationFileName();
                if (items.isEmpty() || !fileService::isSafeRelativePath(ApplicationPaths::projectsDataPath(), items))
                    continue;
                const std::string itemsPath = (ApplicationPaths::projectsDataPath() + items).toStdString();
                try {
                    const auto features = corv::geometryio::readShapeFile(itemsPath, true);
                    for (const auto& feature : features) {
                        QStringList paths;
                        if (helpers::geometry::geometryListAttribute(feature, helpers::geometry::AttributeKey::ATTACHMENT_PATH, paths) &&
                            paths.contains(name)) {
                            referenced = true;
                            break;
                        }
                    }
                } catch (const std::exception& e) {
                    // An unreadable items file references nothing.
                    CORV_LOG(corv::log::Error) << "Cannot parse shape file meta data: " << itemsPath
                                               << " with reason: " << e.what();
                }
                if (referenced)
                    break;
            }
            if (referenced)
                break;
        }
        storage->close();
        if (referenced)
            return false;
    }
    return true;
}

void FileCleanerService::removeOrphan(const QString& name) const
{
    const QString root = ApplicationPaths::projectsDataPath();
    const auto removeOne = [&root](const QString& entry) {
        const QString path = root + entry;
        if (isRegularFile(path))
            QFile::remove(path);
        if (!QFileInfo::exists(path))
            CORV_LOG(corv::log::Info) << "FileCleanerService: Removed orphan file " << entry.toStdString();
    };
    removeOne(name);
    for (const QString& side : fileService::relatedFiles(name))
        removeOne(side);
}

} // namespace core::services
