#include "core/FileService.h"

#include "common/Product.h"
#include "common/storage/StorageObject.h"
#include "core/ApplicationPaths.h"
#include "utils/FileUtils.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <iterator>
#include <mutex>
#include <thread>

namespace fileService {
namespace {

QString newUuidText() { return data::storage::uuidToString(QUuid::createUuid()); }

// Overview, lock, auxiliary-metadata and upscale files that raster tools leave beside a raster.
QStringList rasterSideFilesOf(const QString& name)
{
    QStringList files;
    for (const char* suffix : {".ovr", ".ovr.lock", ".ovr1", ".aux.xml", ".aux.json"})
        files << name + QLatin1String(suffix);
    const int dot = name.indexOf(QLatin1Char('.'));
    files << (dot < 0 ? name : name.left(dot)) + QStringLiteral("_upscale.tif");
    return files;
}

} // namespace

QString layerFileName(application::LayerType layerType, const QUuid& uuid, const QString& suffix)
{
    using application::LayerType;
    switch (layerType) {
    case LayerType::IMAGE:
    case LayerType::TARGETED_OPERATION:
        return QStringLiteral("img_%1.tif").arg(data::storage::uuidToString(uuid));
    case LayerType::ZONATION:
        return QStringLiteral("%1_%2.zip").arg(QStringLiteral("zon"), data::storage::uuidToString(uuid));
    case LayerType::BOUNDARY:
        return boundaryFileName(uuid, suffix);
    default:
        return {};
    }
}

QString boundaryFileName(const QUuid& uuid, const QString& suffix)
{
    return QStringLiteral("bdr_%1.%2")
        .arg(data::storage::uuidToString(uuid), suffix.isEmpty() ? QStringLiteral("zip") : suffix);
}

QString newLayerItemsFileName(application::LayerType layerType, const QString& suffix)
{
    if (layerType == application::LayerType::BOUNDARY)
        return boundaryFileName(QUuid::createUuid(), suffix);
    return newAnnotationFileName();
}

QString newAnnotationFileName() { return QStringLiteral("ann_%1.geojson").arg(newUuidText()); }

QString annotationAttachmentFileName(const QUuid& uuid, const QString& suffix)
{
    return QStringLiteral("ann_att_%1.%2")
        .arg(data::storage::uuidToString(uuid), suffix.isEmpty() ? QStringLiteral("unknown") : suffix);
}

QString newLogoFileName(const QString& suffix) { return QStringLiteral("logo_%1.%2").arg(newUuidText(), suffix); }

QStringList layerSideFiles(const QString& fileName)
{
    QStringList files = rasterSideFilesOf(fileName);
    if (fileName.startsWith(QLatin1String("zon"))) {
        const QString raster = fileName + QStringLiteral(".tif");
        files << raster << rasterSideFilesOf(raster);
    }
    return files;
}

} // namespace fileService

namespace fileService {
// The desktop hand-over; only tests put another one in place (they declare the setter themselves).
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpener(UrlOpener opener);

namespace {

// The programs Qt hands a file URL to on Linux desktops.
[[maybe_unused]] constexpr const char* kFolderLaunchers[] = {"xdg-open", "kfmclient", "gnome-open"};

std::mutex g_openerMutex;
UrlOpener g_opener;

constexpr qint64 kCopyChunk = 65536;

std::string local8(const QString& text) { return text.toLocal8Bit().toStdString(); }

// The file-system identity of an existing file, to recognise a copy onto itself.
bool sameExistingFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Removes whatever a staged copy left at the path, file or folder.
void removeStaged(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else if (info.exists() || info.isSymLink())
        QFile::remove(path);
}

bool deleteInsideDataFolder(const QString& relativeName, QString* fullPath)
{
    const QString dataFolder = ApplicationPaths::projectsDataPath();
    if (!isSafeRelativePath(dataFolder, relativeName) ||
        QDir::cleanPath(dataFolder + relativeName) == QDir::cleanPath(dataFolder)) {
        CORV_LOG(corv::log::Warning) << "FileService: refusing to delete '" << local8(relativeName)
                                     << "': it does not name a file inside the data folder";
        return false;
    }
    *fullPath = dataFolder + relativeName;
    return true;
}

} // namespace

QString errorMessage(FileErrorKind kind, const QString& path)
{
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("fileService", "Failed to delete file '%1'."),
        QT_TRANSLATE_NOOP("fileService", "Failed to delete directory '%1'."),
        QT_TRANSLATE_NOOP("fileService", "Failed to copy directory '%1'."),
        QT_TRANSLATE_NOOP("fileService", "Failed to copy file '%1'."),
        QT_TRANSLATE_NOOP("fileService", "Failed to copy as file '%1' already exists."),
        QT_TRANSLATE_NOOP("fileService", "Failed to write file '%1'."),
        QT_TRANSLATE_NOOP("fileService", "Cannot open file '%1'."),
        QT_TRANSLATE_NOOP("fileService", "Failed to read file '%1'."),
    };
    return QCoreApplication::translate("fileService", texts[static_cast<int>(kind)]).arg(path);
}

ResultWrapper copyFile(const QString& source, const QString& destination, ExistingFileHandling handling,
                       const ProgressCallback& progress)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists() || !(sourceInfo.isDir() || sourceInfo.isFile()))
        return ResultWrapper::withResult(application::Result::SUCCESS);
    if (sourceInfo.isDir()) {
        if (copyDirectory(source, destination, handling))
            return ResultWrapper::withResult(application::Result::SUCCESS);
        return ResultWrapper::failure(errorMessage(FileErrorKind::COPY_DIRECTORY, source));
    }
    if (QFileInfo::exists(destination)) {
        if (handling != ExistingFileHandling::OVERWRITE)
            return ResultWrapper::failure(errorMessage(FileErrorKind::ALREADY_EXISTS, destination));
        // Overwriting a file with itself: removing the destination would destroy the source.
        if (sameExistingFile(source, destination))
            return ResultWrapper::withResult(application::Result::SUCCESS);
        if (!removeFile(destination))
            return ResultWrapper::failure(errorMessage(FileErrorKind::DELETE_FILE, destination));
    }
    if (progress)
        return copyFileWithProgress(source, destination, progress);
    if (!QFile::copy(source, destination))
        return ResultWrapper::failure(errorMessage(FileErrorKind::COPY_FILE, source));
    return ResultWrapper::withResult(application::Result::SUCCESS);
}

ResultWrapper copy(const QString& source, const QString& destination, const ProgressCallback& progress)
{
    const QFileInfo sourceInfo(source);
    // A copy that replaces its destination with a missing source would delete the destination
    // and answer success: it fails instead and leaves the destination as it is.
    if (!sourceInfo.exists() || !(sourceInfo.isDir() || sourceInfo.isFile())) {
        CORV_LOG(corv::log::Warning) << "FileService: Cannot copy " << local8(source) << " to "
                                     << local8(destination) << ": the source does not exist";
        return ResultWrapper::failure(
            errorMessage(sourceInfo.isDir() ? FileErrorKind::COPY_DIRECTORY : FileErrorKind::COPY_FILE, source));
    }
    if (sameExistingFile(source, destination))
        return ResultWrapper::withResult(application::Result::SUCCESS);
    const QFileInfo destinationInfo(destination);
    if (!destinationInfo.exists() && !destinationInfo.isSymLink())
        return copyFile(source, destination, ExistingFileHandling::OVERWRITE, progress);

    // What is there is replaced only by a whole copy: the copy is made beside it first, so a copy
    // that fails or is cancelled leaves the old destination as it was.
    const QString staged = destinationInfo.absolutePath() + QLatin1Char('/') + QLatin1Char('.') +
                           destinationInfo.fileName() + QStringLiteral(".copy-") +
                           QUuid::createUuid().toString(QUuid::Id128).left(12);
    const ResultWrapper copied = copyFile(source, staged, ExistingFileHandling::FAIL, progress);
    if (copied != application::Result::SUCCESS) {
        removeStaged(staged);
        return copied;
    }
    if (destinationInfo.isDir() && !destinationInfo.isSymLink()) {
        if (!deleteDirectory(destination)) {
            CORV_LOG(corv::log::Warning) << "Failed to delete directory " << local8(destination)
                                         << " for copying from " << local8(source);
            removeStaged(staged);
            return ResultWrapper::failure(errorMessage(FileErrorKind::DELETE_DIRECTORY, destination));
        }
    } else if (!deleteFile(destination)) {
        CORV_LOG(corv::log::Warning) << "Failed to delete file " << local8(destination) << " for copying from "
                                     << local8(source);
        removeStaged(staged);
        return ResultWrapper::failure(errorMessage(FileErrorKind::DELETE_FILE, destination));
    }
    if (!QDir().rename(staged, destination)) {
        // The copy is whole and kept under its staged name: nothing of the source is lost.
        CORV_LOG(corv::log::Error) << "FileService: the copy of " << local8(source) << " is kept as "
                                   << local8(staged) << ": it could not be renamed to " << local8(destination);
        return ResultWrapper::failure(errorMessage(FileErrorKind::COPY_FILE, source));
    }
    return copied;
}

bool copyDirectory(const QString& source, const QString& destination, ExistingFileHandling handling)
{
    const QString from = QDir::cleanPath(source) + QLatin1Char('/');
    const QString to = QDir::cleanPath(destination) + QLatin1Char('/');
    // A destination inside the source would be copied into itself without end.
    const QString canonicalFrom = QFileInfo(source).canonicalFilePath() + QLatin1Char('/');
    const QString absoluteFrom = QDir::cleanPath(QFileInfo(source).absoluteFilePath()) + QLatin1Char('/');
    const QString absoluteTo = QDir::cleanPath(QFileInfo(destination).absoluteFilePath()) + QLatin1Char('/');
    if (absoluteTo.startsWith(absoluteFrom) || (canonicalFrom.size() > 1 && absoluteTo.startsWith(canonicalFrom))) {
        CORV_LOG(corv::log::Warning) << "FileService: refusing to copy directory " << local8(source) << " into itself ("
                                     << local8(destination) << ")";
        return false;
    }
    QDir sourceDir(from);
    if (!QFileInfo(to).isDir())
        QDir().mkpath(to);
    for (const QString& name : sourceDir.entryList(QDir::Files, QDir::NoSort)) {
        const QString target = to + name;
        if (QFileInfo::exists(target)) {
            if (handling == ExistingFileHandling::KEEP_EXISTING)
                continue;
            if (handling == ExistingFileHandling::FAIL || !QFile::remove(target))
                return false;
        }
        if (!QFile::copy(from + name, target))
            return false;
    }
    for (const QString& name : sourceDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort)) {
        if (!QDir().mkpath(to + name) || !copyDirectory(from + name, to + name, handling))
            return false;
    }
    return true;
}

ResultWrapper copyFileWithProgress(const QString& source, const QString& destination, const ProgressCallback& progress)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        CORV_LOG(corv::log::Error) << "Failed to copy file: Cannot open " << local8(source);
        return ResultWrapper::failure(errorMessage(FileErrorKind::OPEN_FILE, source));
    }
    QFile out(destination);
    if (!out.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        CORV_LOG(corv::log::Error) << "Failed to copy file: Cannot open " << local8(destination);
        return ResultWrapper::failure(errorMessage(FileErrorKind::OPEN_FILE, destination));
    }
    const qint64 sourceSize = in.size();
    QByteArray buffer(kCopyChunk, Qt::Uninitialized);
    qint64 totalRead = 0;
    bool writesWhole = true;
    while (!in.atEnd()) {
        const qint64 read = in.read(buffer.data(), kCopyChunk);
        if (read <= 0)
            break;
        totalRead += read;
        const qint64 written = out.write(buffer.constData(), read);
        if (written < read) {
            writesWhole = false;
            break;
        }
        const float fraction = static_cast<float>(out.size()) / static_cast<float>(sourceSize);
        if (!progress(fraction)) {
            CORV_LOG(corv::log::Debug) << "Copying " << local8(source) << " to " << local8(destination)
                                       << " canceled.";
            out.close();
            removeFile(destination);
            return ResultWrapper::withResult(application::Result::CANCELLED);
        }
    }
    if (writesWhole && totalRead == sourceSize && out.flush())
        return ResultWrapper::withResult(application::Result::SUCCESS);
    CORV_LOG(corv::log::Error) << "Failed to copy file: Read size is " << totalRead << "/" << sourceSize
                               << ". Deleting file " << local8(destination);
    out.close();
    removeFile(destination);
    return ResultWrapper::failure(errorMessage(FileErrorKind::COPY_FILE, source));
}

bool removeFile(const QString& path)
{
    QFile file(path);
    if (file.remove())
        return true;
    CORV_LOG(corv::log::Error) << "Failed to remove file " << local8(path) << ": " << local8(file.errorString());
    return false;
}

bool deleteFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    if (info.isFile())
        return removeFile(path);
    CORV_LOG(corv::log::Warning) << "Ignoring attempt to delete non-file " << local8(path);
    return false;
}

bool deleteDirectory(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    // A link to a folder is refused: QDir::removeRecursively goes through the link and would empty
    // the folder it points to, which may be anywhere on the disk and is not ours to delete.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    CORV_LOG(corv::log::Warning) << "Ignoring attempt to delete non-directory " << local8(path);
    return false;
}

bool deleteProjectDataFile(const QString& relativeName)
{
    QString path;
    return deleteInsideDataFolder(relativeName, &path) && deleteFile(path);
}

bool deleteLayerFiles(const QString& relativeName)
{
    QString path;
    if (!deleteInsideDataFolder(relativeName, &path) || !deleteFile(path))
        return false;
    const QString dataFolder = ApplicationPaths::projectsDataPath();
    for (const QString& side : layerSideFiles(relativeName))
        if (!deleteFile(dataFolder + side))
            return false;
    return true;
}

// Tests put their own opener here, so that a test run never opens the desktop's file browser.
void setUrlOpener(UrlOpener opener)
{
    std::lock_guard<std::mutex> lock(g_openerMutex);
    g_opener = std::move(opener);
}

void openInFileBrowser(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        CORV_LOG(corv::log::Error) << "Could not open file or folder " << local8(path) << " as it does not exist";
        return;
    }
    const QUrl url = QUrl::fromLocalFile(info.isDir() ? helpers::withTrailingSlash(path) : path);
    UrlOpener opener;
    {
        std::lock_guard<std::mutex> lock(g_openerMutex);
        opener = g_opener;
    }
    if (opener) {
        opener(url);
        return;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt hands a file URL to xdg-open or the desktop's own opener; where there is none it could
    // only warn "Unable to detect a launcher for file://..." after every export, and the user, who
    // asked to see the result, got no window and no word of where it is: the folder is named in
    // the log instead.
    const bool launcher = std::any_of(std::begin(kFolderLaunchers), std::end(kFolderLaunchers), [](const char* name) {
        return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
    });
    if (!launcher) {
        CORV_LOG(corv::log::Notice) << "No program to show folders is installed (xdg-open); the result is in "
                                    << local8(path);
        return;
    }
#endif
    QDesktopServices::openUrl(url);
}

void openUrlInFileBrowser(const QUrl& url) { openInFileBrowser(url.toLocalFile()); }

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    constexpr int kAttempts = 3;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        QSaveFile file(path);
        QString error;
        if (!file.open(QIODevice::WriteOnly)) {
            error = file.errorString();
            file.cancelWriting();
        } else if (file.write(bytes) != bytes.size()) {
            error = file.errorString();
            file.cancelWriting();
        } else if (!file.commit()) {
            error = file.errorString();
        } else {
            return true;
        }
        CORV_LOG(corv::log::Warning) << "FileService: Atomic write attempt " << attempt << " failed for "
                                     << local8(path) << ": " << local8(error);
        if (attempt < kAttempts)
            std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
    }
    CORV_LOG(corv::log::Error) << "FileService: Could not write file " << local8(path);
    return false;
}

bool checkNotInDataFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() &&
        QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(ApplicationPaths::projectsDataPath())) {
        CORV_LOG(corv::log::Warning) << "Overwriting file " << local8(path) << " in data folder.";
        return false;
    }
    return true;
}

void forEachFile(const QString& folder, const QStringList& nameFilters,
                 const std::function<void(const QFileInfo&)>& callback, bool recursive)
{
    QDir dir(folder);
    dir.setNameFilters(nameFilters);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted))
        callback(info);
    if (!recursive)
        return;
    dir.setNameFilters({});
    // Linked folders are not entered: a link back up the tree would recurse for ever.
    for (const QString& sub :
         dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted))
        forEachFile(folder + QLatin1Char('/') + sub, nameFilters, callback, true);
}

QList<QFileInfo> fileInfoList(const QString& folder, const QStringList& nameFilters)
{
    QDir dir(folder);
    dir.setNameFilters(nameFilters);
    return dir.entryInfoList(QDir::Files, QDir::Unsorted);
}

} // namespace fileService

namespace fileService {

bool isFileUrl(const QString& text) { return text.startsWith(QLatin1String("file:")); }

bool isQrcPath(const QString& text) { return text.startsWith(QLatin1String("qrc:")); }

QUrl pathToUrl(const QString& path)
{
    if (isQrcPath(path))
        return QUrl(path, QUrl::TolerantMode);
    return QUrl::fromLocalFile(path);
}

QString urlToPath(const QUrl& url)
{
    const QString text = url.toString();
    if (isQrcPath(text) || !url.isLocalFile())
        return text;
    return url.toLocalFile();
}

QString absoluteFolderPath(const QString& path)
{
    return helpers::withTrailingSlash(QFileInfo(QDir::cleanPath(path)).absoluteFilePath());
}

bool makePath(const QString& path) { return QDir().mkpath(path); }

qint64 fileSize(const QString& path) { return QFileInfo(path).size(); }

// The path library's extension rule: a name that only starts with a dot (".kwf") has none.
QString fileSuffix(const QString& path)
{
    if (path.isEmpty())
        return {};
    return QString::fromStdString(corv::utils::extensionWithoutDot(path.toStdString()));
}

bool isProjectFile(const QString& path)
{
    const QFileInfo info(path);
    const Product* product = Product::instance();
    if (!product || !info.exists() || !info.isFile())
        return false;
    const QString suffix = fileSuffix(path);
    return !suffix.isEmpty() && QLatin1Char('.') + suffix == product->projectFileSuffix();
}

} // namespace fileService

namespace helpers {

QString withTrailingSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace helpers
